/*
 * Expands a text template against named parameters. The text is split into literal and tag
 * segments, which Expander walks recursively, descending into conditions and parts;
 * ExpressionReader evaluates each expression while parsing it. Nested calls append to one output
 * string, but each part works on its own copy of the parameters. A fault ends the walk through
 * false or null returns, with its message in why, and the partial output is dropped.
 */
#include "SvgTemplate.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace art {
namespace {

// Ends the recursion of a part that includes itself. The main text has depth 0, so eight nested
// parts expand and a ninth faults.
constexpr int MAX_PART_DEPTH = 8;

// Holds either a number in n or a text, as the flag says. Parameters are stored as strings, so a
// value passes through str() when stored and ofText() when read back.
struct TemplateValue {
    bool number = false;
    double n = 0;
    std::string text;

    static TemplateValue of(double v) { return {true, v, {}}; }
    static TemplateValue ofText(std::string_view s) {
        TemplateValue v;
        v.text = std::string(s);
        char* end = nullptr;
        const double parsed = std::strtod(v.text.c_str(), &end);
        // Only a text that strtod reads to its end becomes a number: "12" and "1e3" do, "12px"
        // stays text.
        if (!v.text.empty() && end == v.text.c_str() + v.text.size()) v = of(parsed);
        return v;
    }
    // A parameter holding "0" is read as a number and is false, but the quoted literal '0' is
    // non-empty text and therefore true.
    bool truth() const { return number ? n != 0 : !text.empty(); }
    std::string str() const {
        if (!number) return text;
        // Absorbs floating-point noise, so 2.9999999999 prints as 3.
        if (std::fabs(n - std::round(n)) < 1e-9) return std::to_string(static_cast<long long>(std::llround(n)));
        char buf[48];
        // At most three decimals remain: 2.5 goes from "2.500" to "2.5", and 0.0001 from "0.000"
        // through "0." to "0".
        std::snprintf(buf, sizeof buf, "%.3f", n);
        std::string s = buf;
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
        return s;
    }
};

// Recursive descent over one expression; the first fault stops it.
class ExpressionReader {
public:
    ExpressionReader(std::string_view text, const TemplateParams& params) : _s(text), _params(params) {}

    // Blanks may trail the expression, but anything else left over is a fault, so "a b" is refused
    // instead of being read as a.
    std::optional<TemplateValue> read(std::string* why) {
        TemplateValue v = orExpr();
        skipBlanks();
        if (_fault.empty() && _i != _s.size()) _fault = "unexpected \"" + std::string(_s.substr(_i)) + "\"";
        if (!_fault.empty()) {
            if (why) *why = _fault + " in {{" + std::string(_s) + "}}";
            return std::nullopt;
        }
        return v;
    }

private:
    void skipBlanks() {
        while (_i < _s.size() && std::isspace(static_cast<unsigned char>(_s[_i]))) ++_i;
    }
    // Skips blanks even when the operator does not match, but moves past the operator only on a
    // match.
    bool take(std::string_view op) {
        skipBlanks();
        if (_s.substr(_i, op.size()) != op) return false;
        _i += op.size();
        return true;
    }
    TemplateValue fail(std::string why) {
        // Parsing goes on with the empty text returned here, which can cause further faults.
        // Keeping the first message makes "1/0+1" report the division and not the '+' that then
        // lacks a number.
        if (_fault.empty()) _fault = std::move(why);
        return {};
    }
    TemplateValue numeric(const TemplateValue& a, const TemplateValue& b, char op) {
        if (!a.number || !b.number) return fail(std::string("'") + op + "' needs numbers");
        switch (op) {
            case '+': return TemplateValue::of(a.n + b.n);
            case '-': return TemplateValue::of(a.n - b.n);
            case '*': return TemplateValue::of(a.n * b.n);
            case '/': return b.n == 0 ? fail("division by zero") : TemplateValue::of(a.n / b.n);
            // This is '%'. fmod accepts fractions and keeps the sign of the left side: 7.5 % 2 is
            // 1.5 and -7 % 3 is -1.
            default: return b.n == 0 ? fail("division by zero") : TemplateValue::of(std::fmod(a.n, b.n));
        }
    }

    TemplateValue orExpr() {
        TemplateValue v = andExpr();
        while (take("||")) {
            // The right side is evaluated even when the left is already true, because parsing and
            // evaluating are one step. An unknown parameter there is a fault either way, and the
            // same holds for &&. The result is 1 or 0, not one of the operands.
            TemplateValue r = andExpr();
            v = TemplateValue::of(v.truth() || r.truth());
        }
        return v;
    }
    TemplateValue andExpr() {
        TemplateValue v = comparison();
        while (take("&&")) {
            TemplateValue r = comparison();
            v = TemplateValue::of(v.truth() && r.truth());
        }
        return v;
    }
    TemplateValue comparison() {
        TemplateValue a = sum();
        // Two-character operators come before their prefixes; otherwise "a<=b" would match "<" and
        // leave "=b" behind. The first match returns, so comparisons do not chain: "1<2<3" leaves
        // "<3" over, which read() refuses.
        for (std::string_view op : {"==", "!=", "<=", ">=", "<", ">"}) {
            if (!take(op)) continue;
            TemplateValue b = sum();
            if (op == "==" || op == "!=") {
                // Unless both sides are numbers they are compared as printed text. The number 1
                // thus equals the quoted '1' but not the quoted '1.0', while a parameter holding
                // "1.0" does equal 1.
                const bool same = a.number && b.number ? a.n == b.n : a.str() == b.str();
                return TemplateValue::of(op == "==" ? same : !same);
            }
            if (!a.number || !b.number) return fail("'" + std::string(op) + "' needs numbers");
            if (op == "<=") return TemplateValue::of(a.n <= b.n);
            if (op == ">=") return TemplateValue::of(a.n >= b.n);
            return TemplateValue::of(op == "<" ? a.n < b.n : a.n > b.n);
        }
        return a;
    }
    TemplateValue sum() {
        TemplateValue v = product();
        // Folding into v at each turn makes the operators group from the left: 10-3-2 is 5.
        // product() has already bound the tighter operators.
        for (;;) {
            if (take("+")) v = numeric(v, product(), '+');
            else if (take("-")) v = numeric(v, product(), '-');
            else return v;
        }
    }
    TemplateValue product() {
        TemplateValue v = unary();
        for (;;) {
            if (take("*")) v = numeric(v, unary(), '*');
            else if (take("/")) v = numeric(v, unary(), '/');
            else if (take("%")) v = numeric(v, unary(), '%');
            else return v;
        }
    }
    TemplateValue unary() {
        // Negation is computed as 0 - x, so text faults through numeric(). Both prefix operators
        // bind tighter than a comparison: "!a == b" means "(!a) == b".
        if (take("-")) return numeric(TemplateValue::of(0), unary(), '-');
        if (take("!") ) return TemplateValue::of(!unary().truth());
        return atom();
    }
    TemplateValue atom() {
        skipBlanks();
        if (_i >= _s.size()) return fail("expression ends early");
        const char c = _s[_i];
        if (take("(")) {
            TemplateValue v = orExpr();
            return take(")") ? v : fail("missing ')'");
        }
        if (c == '\'') {
            const std::size_t end = _s.find('\'', _i + 1);
            if (end == std::string_view::npos) return fail("unclosed text");
            // Quoted text does not go through ofText(), so '5' stays text and '5'+1 faults. There
            // is no escape for a quote inside it.
            TemplateValue v;
            v.text = std::string(_s.substr(_i + 1, end - _i - 1));
            _i = end + 1;
            return v;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            // strtod needs a terminated string, which a view does not promise, so the rest is
            // copied first.
            const std::string rest(_s.substr(_i));
            char* end = nullptr;
            const double n = std::strtod(rest.c_str(), &end);
            _i += static_cast<std::size_t>(end - rest.c_str());
            return TemplateValue::of(n);
        }
        if (!std::isalpha(static_cast<unsigned char>(c)) && c != '_') return fail(std::string("unexpected '") + c + "'");
        const std::size_t start = _i;
        while (_i < _s.size() && (std::isalnum(static_cast<unsigned char>(_s[_i])) || _s[_i] == '_')) ++_i;
        const std::string name(_s.substr(start, _i - start));
        // A name followed by a parenthesis is a function call, even if a parameter has the same
        // name.
        if (take("(")) return call(name);
        auto found = _params.find(name);
        if (found == _params.end()) return fail("unknown parameter \"" + name + "\"");
        return TemplateValue::ofText(found->second);
    }
    TemplateValue call(const std::string& name) {
        const bool pair = name == "min" || name == "max";
        if (!pair && name != "sin" && name != "cos") return fail("unknown function \"" + name + "\"");
        TemplateValue a = orExpr();
        // Stays 0 for sin and cos, so that the number check below can cover one and two arguments
        // alike.
        TemplateValue b = TemplateValue::of(0);
        if (pair && !take(",")) return fail("missing ',' in " + name + "()");
        if (pair) b = orExpr();
        if (!take(")")) return fail("missing ')' in " + name + "()");
        if (!a.number || !b.number) return fail(name + "() needs numbers");
        if (name == "min") return TemplateValue::of(std::min(a.n, b.n));
        if (name == "max") return TemplateValue::of(std::max(a.n, b.n));
        // Angles are given in degrees: sin(30) is 0.5.
        const double radians = a.n * std::numbers::pi / 180;
        return TemplateValue::of(name == "sin" ? std::sin(radians) : std::cos(radians));
    }

    std::string_view _s;
    const TemplateParams& _params;
    std::size_t _i = 0;
    std::string _fault;
};

// The view points into the template text, which must stay alive while its segments are walked.
struct Segment {
    bool tag = false;
    std::string_view text;  // a tag's inside, without the braces
};

// "a{{b}}c" becomes literal a, tag b, literal c. A tag ends at the first }} after its opening,
// even inside quoted text.
std::optional<std::vector<Segment>> split(std::string_view text, std::string* why) {
    std::vector<Segment> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find("{{", i);
        if (open == std::string_view::npos) {
            out.push_back({false, text.substr(i)});
            break;
        }
        if (open > i) out.push_back({false, text.substr(i, open - i)});
        const std::size_t close = text.find("}}", open + 2);
        if (close == std::string_view::npos) {
            if (why) *why = "a tag is not closed with }}";
            return std::nullopt;
        }
        out.push_back({true, text.substr(open + 2, close - open - 2)});
        i = close + 2;
    }
    return out;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

class Expander {
public:
    Expander(const TemplatePartReader& parts, std::string* why) : _parts(parts), _why(why) {}

    // The scope is taken by value, so defaults set in a part do not reach its caller. A stop left
    // over at this level is an {{#else}} or {{/if}} that no condition consumed.
    bool expand(std::string_view text, TemplateParams scope, std::string& out, int depth) {
        auto segments = split(text, _why);
        if (!segments) return false;
        std::size_t i = 0;
        std::string_view stop;
        if (!block(*segments, i, scope, out, true, depth, stop)) return false;
        if (!stop.empty()) return fault("{{" + std::string(stop) + "}} without {{#if}}");
        return true;
    }

private:
    bool fault(std::string why) {
        if (_why) *_why = std::move(why);
        return false;
    }
    std::optional<TemplateValue> evaluate(std::string_view expr, const TemplateParams& scope) {
        return ExpressionReader(expr, scope).read(_why);
    }

    // Runs segments until the end or an {{#else}} / {{/if}}, which `stop` names.
    bool block(const std::vector<Segment>& segs, std::size_t& i, TemplateParams& scope, std::string& out, bool emit,
               int depth, std::string_view& stop) {
        // Stays empty if the segments run out, which tells ifBlock() that its end tag never came.
        stop = {};
        while (i < segs.size()) {
            // The index is shared by reference and advanced first, so a nested call consumes its
            // own segments and this loop resumes after them.
            const Segment& s = segs[i++];
            if (!s.tag) {
                if (emit) out += s.text;
                continue;
            }
            const std::string_view tag = trimmed(s.text);
            if (tag == "#else" || tag == "/if") {
                stop = tag;
                return true;
            }
            // Tested before the skip below, because conditions inside a skipped branch must still
            // be walked. Otherwise an inner {{/if}} would end the outer branch.
            if (tag.starts_with("#if ")) {
                if (!ifBlock(segs, i, scope, out, emit, depth, tag.substr(4))) return false;
            } else if (!emit) {
                // A skipped branch evaluates nothing, so it may name parameters or parts that do
                // not exist.
                continue;
            } else if (tag.starts_with("#default ")) {
                if (!setDefault(tag.substr(9), scope)) return false;
            } else if (tag.starts_with(">")) {
                if (!part(tag.substr(1), scope, out, depth)) return false;
            } else {
                auto v = evaluate(tag, scope);
                if (!v) return false;
                out += v->str();
            }
        }
        return true;
    }

    bool ifBlock(const std::vector<Segment>& segs, std::size_t& i, TemplateParams& scope, std::string& out, bool emit,
                 int depth, std::string_view condition) {
        bool holds = false;
        // In a skipped region the condition is not evaluated and both branches are walked
        // silently, just to find their end.
        if (emit) {
            auto v = evaluate(condition, scope);
            if (!v) return false;
            holds = v->truth();
        }
        std::string_view stop;
        if (!block(segs, i, scope, out, emit && holds, depth, stop)) return false;
        // The second walk overwrites stop, so a second {{#else}} ends up in the fault below, as
        // does the end of the text.
        if (stop == "#else" && !block(segs, i, scope, out, emit && !holds, depth, stop)) return false;
        if (stop != "/if") return fault("{{#if " + std::string(condition) + "}} is not closed with {{/if}}");
        return true;
    }

    // "name=expr": the whole rest is the expression.
    bool setDefault(std::string_view line, TemplateParams& scope) {
        // Only the first '=' separates, so "flag=a==1" stores the result of a==1 under flag.
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) return fault("expected {{#default name=value}}, not \"" + std::string(line) + "\"");
        const std::string name(trimmed(line.substr(0, eq)));
        // An existing value wins and the expression is not evaluated. The scope is shared with
        // enclosing blocks, so a default set inside a taken {{#if}} still holds after its {{/if}}.
        if (scope.count(name)) return true;
        auto v = evaluate(line.substr(eq + 1), scope);
        if (!v) return false;
        // Stored as printed, so rounded to three decimals: a default of 1/3 becomes "0.333", and
        // three times that prints 0.999.
        scope[name] = v->str();
        return true;
    }

    // "name=expr name=expr …" (an expression holds no blank outside quotes),
    // evaluated in `from`, written into `into`.
    bool assign(std::string_view list, const TemplateParams& from, TemplateParams& into) {
        list = trimmed(list);
        while (!list.empty()) {
            const std::size_t eq = list.find('=');
            if (eq == std::string_view::npos) return fault("expected name=value in \"" + std::string(list) + "\"");
            const std::string name(trimmed(list.substr(0, eq)));
            // The expression must follow '=' directly; in "w= 10" the scan below stops at once and
            // the empty expression faults.
            list.remove_prefix(eq + 1);
            std::size_t end = 0;
            bool quoted = false;
            // Stops at the first blank outside quotes: "w=10 label='big red'" yields 10 and then
            // 'big red'.
            while (end < list.size() && (quoted || !std::isspace(static_cast<unsigned char>(list[end])))) {
                if (list[end] == '\'') quoted = !quoted;
                ++end;
            }
            // Reading from the caller's scope keeps arguments from seeing one another, so "w=h
            // h=w" swaps the two values.
            auto v = evaluate(list.substr(0, end), from);
            if (!v) return false;
            into[name] = v->str();
            list = trimmed(list.substr(end));
        }
        return true;
    }

    bool part(std::string_view call, const TemplateParams& scope, std::string& out, int depth) {
        call = trimmed(call);
        const std::size_t blank = call.find_first_of(" \t\n");
        const std::string name(call.substr(0, blank));
        if (depth >= MAX_PART_DEPTH) return fault("parts nested deeper than " + std::to_string(MAX_PART_DEPTH) + " at \"" + name + "\"");
        // With no reader set, any part counts as unknown.
        auto text = _parts ? _parts(name) : std::nullopt;
        if (!text) return fault("unknown part \"" + name + "\"");
        // The part starts with all of the caller's parameters and the arguments override them, so
        // its own defaults fill in just what neither supplied.
        TemplateParams inner = scope;
        if (blank != std::string_view::npos && !assign(call.substr(blank), scope, inner)) return false;
        if (expand(*text, std::move(inner), out, depth + 1)) return true;
        // Each level adds its name on the way out, giving a path such as in part "a": in part "b":
        // and then the fault.
        if (_why) *_why = "in part \"" + name + "\": " + *_why;
        return false;
    }

    const TemplatePartReader& _parts;
    std::string* _why;
};

}  // namespace

std::optional<std::string> expandTemplate(std::string_view text, const TemplateParams& params,
                                          const TemplatePartReader& parts, std::string* why) {
    std::string out;
    // The parameters are copied into the top scope, so defaults in the template leave the caller's
    // map unchanged.
    if (!Expander(parts, why).expand(text, params, out, 0)) return std::nullopt;
    return out;
}

}  // namespace art
