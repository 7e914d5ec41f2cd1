/*
 * Turns ids, numbers, chat text and stored records into display text or data and back, and
 * measures or cuts text on the way. Character-wise methods walk the views made by characters(),
 * while several byte-wise ones carry step rules of their own, so two methods can count the same
 * text differently. The emoticon methods share one list of codes, read from the config on each
 * call. The count-up is the one operation that goes on after its call returns, through a CountUp
 * object kept by its timer.
 */
#include "framework/utils/StringUtils.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/proto/ProtoRegistry.h"
#include "framework/utils/JsonMemo.h"
#include "framework/utils/PlainText.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/TimerManager.h"

namespace framework {

using engine::Value;

namespace {

// Bytes of the character that starts with `lead`: ASCII 1, 0xE0.. 3, 0xF0.. 4
// (emoji stay whole), any other byte 2.
std::size_t charLength(unsigned char lead) {
    if (lead <= 0x7F) return 1;
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    return 2;
}

// The characters of a text, each cut short at the end of the text.
std::vector<std::string_view> characters(std::string_view text) {
    // The views point into the caller's bytes, so they hold only while that storage lives
    // unchanged.
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < text.size();) {
        // The clamp keeps the last view inside the text: a lone 0xE6 at the end yields one byte,
        // not three.
        std::size_t n = std::min(charLength(static_cast<unsigned char>(text[i])), text.size() - i);
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// Looks at the first byte only, which is enough for a view from characters(); an empty view is not
// ASCII.
bool isAscii(std::string_view ch) {
    return !ch.empty() && static_cast<unsigned char>(ch[0]) <= 0x7F;
}

// `fmt` must take exactly one double. snprintf cuts what does not fit, so the result has at most
// 63 characters.
std::string printf1(const char* fmt, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

struct Unit {
    double divisor;
    const char* suffix;
};

// The unit a number above 999 is abbreviated by, or nothing.
std::optional<Unit> unitOf(double n) {
    // Tested from the largest down with strict limits one below each divisor: 999 has no unit,
    // 1000 gives K, and so does 999.5. A negative number never gets a unit here, so callers that
    // want one strip the sign first.
    if (n > 999999999) return Unit{1000000000, "G"};
    if (n > 999999) return Unit{1000000, "M"};
    if (n > 999) return Unit{1000, "K"};
    return std::nullopt;
}

struct FaceCode {
    std::string code;
    int64_t iconID;
};

std::vector<FaceCode> faceCodes(game::ConfigDataManager& config) {
    std::vector<FaceCode> faces;
    for (const game::ConfigRow& row : config.getConfigDataBySortId("ChatFaceConfig")) {
        std::string code = row.getText("faceinstead");
        // An empty code must not get into the list: find("") matches at every position, so the
        // search loops over the codes would never move on or end.
        if (!code.empty()) faces.push_back({std::move(code), row.getInt("iconID")});
    }
    return faces;
}

// Counts matches that do not overlap: "aa" occurs once in "aaa". The code must not be empty.
std::size_t occurrences(std::string_view text, std::string_view code) {
    std::size_t n = 0;
    for (std::size_t at = text.find(code); at != std::string_view::npos;
         at = text.find(code, at + code.size()))
        ++n;
    return n;
}

// One count-up in progress. Its timer holds it, so it lives as long as a
// tick is pending and a setter without an owner still reaches its target.
struct CountUp : engine::Ref {
    CountUp(engine::Callback text, double from, double by, int steps, double to, int64_t interval,
            std::string unit)
        : Ref("CountUp"),
          setText(std::move(text)),
          value(from),
          step(by),
          stepsLeft(steps),
          target(to),
          intervalMs(interval),
          suffix(std::move(unit)) {}
    engine::Callback setText;
    double value;
    double step;
    // Ticks that still add a step; the tick that finds 0 here shows the target instead.
    int stepsLeft;
    double target;
    int64_t intervalMs;
    std::string suffix;
};

// One shown value: the next step, or the target once the steps are spent.
void countUpTick(CountUp& c) {
    // The label went away: the count shows nothing more.
    if (!c.setText.alive()) return;
    // The target is printed as given rather than reached by adding, so rounding in the step leaves
    // no error at the end. From 0 to 105 in 10 steps the step is 10: the label shows 10, 20 and so
    // on to 100, then 105.
    if (c.stepsLeft <= 0) {
        c.setText(Value(plainNumberText(c.target) + c.suffix));
        return;
    }
    c.value += c.step;
    c.setText(Value(plainNumberText(c.value) + c.suffix));
    --c.stepsLeft;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;  // lowercase digits are not hex record text
}

}  // namespace

StringUtils::Fixed64Atom StringUtils::fined64ToAtom(std::string_view id) {
    auto byte = [&](std::size_t i) -> uint32_t {
        // The cast through unsigned char stops bytes from 0x80 up from being sign-extended, and
        // the unsigned 32-bit result lets a shift by 24 fill the top bit without overflow.
        return i < id.size() ? static_cast<unsigned char>(id[i]) : 0u;
    };
    Fixed64Atom atom;
    atom.high = byte(7) << 24 | byte(6) << 16 | byte(5) << 8 | byte(4);
    atom.low = byte(3) << 24 | byte(2) << 16 | byte(1) << 8 | byte(0);
    return atom;
}

std::string StringUtils::fixed64ToNormalStr(std::string_view id) {
    Fixed64Atom atom = fined64ToAtom(id);
    // The halves are unpadded decimals, so the underscore is what keeps 1_23 and 12_3 apart.
    return std::to_string(atom.high) + "_" + std::to_string(atom.low);
}

// An empty or short id of zero bytes also counts as zero, because missing bytes read as 0.
bool StringUtils::isFixed64Zero(std::string_view id) {
    Fixed64Atom atom = fined64ToAtom(id);
    return atom.high == 0 && atom.low == 0;
}

bool StringUtils::isGmNotice(std::string_view id) {
    Fixed64Atom atom = fined64ToAtom(id);
    return atom.high == 0xFFFFFFFFu && atom.low == 0xFFFFFFFFu;
}

bool StringUtils::isFixed64Minus(std::string_view id) {
    // The length check comes first because byte 7 must exist to be read. An id that passes
    // isGmNotice passes here too, so code that tells the two apart has to ask isGmNotice first.
    return id.size() >= 8 && static_cast<unsigned char>(id[7]) == 0xFF;
}

std::string StringUtils::int32ToFixed64(uint32_t n) {
    std::string id(8, '\0');
    // 258 becomes the bytes 2, 1 and six zeros, which fined64ToAtom reads back as low 258 and high
    // 0.
    for (std::size_t i = 0; i < 4; ++i) id[i] = static_cast<char>((n >> (8 * i)) & 0xFF);
    return id;
}

std::string StringUtils::formatNumberByK(const Value& value) {
    std::optional<double> read = readNumber(value);
    if (!read) return "";
    double n = *read;
    // The sign is taken off before the unit is chosen, so -1500 becomes "-" and "1.5K". The
    // argument is positive the second time, so this recurses once at most.
    if (n < 0) return "-" + formatNumberByK(Value(-n));
    if (auto unit = unitOf(n)) return printf1("%.1f", n / unit->divisor) + unit->suffix;
    // Flooring after the sign is gone cuts toward zero: 12.7 shows 12 and -12.7 shows -12.
    return plainNumberText(std::floor(n));
}

std::string StringUtils::formatNumberByK3(const Value& value) {
    std::optional<double> read = readNumber(value);
    if (!read) return "";
    double n = *read;
    auto unit = unitOf(n);
    // Negative numbers end here as well, unabbreviated. A numeric value is printed as it came, a
    // text from the number read out of it.
    if (!unit) return value.isNumber() ? plainNumberText(value) : plainNumberText(n);
    double q = n / unit->divisor;
    // Decimals shrink as the quotient grows, which keeps about three digits: 1234 gives 1.23K,
    // 12345 gives 12.3K and 123456 gives 123K.
    const char* fmt = q > 99 ? "%3.0f" : q > 9 ? "%2.1f" : "%1.2f";
    return printf1(fmt, q) + unit->suffix;
}

std::string StringUtils::getWFormat(double n) {
    // The switch point and the divisor differ: 1000 is printed whole, 2000 becomes 0.2W and 23000
    // becomes 2.3W.
    if (n > 1000) return printf1("%0.1f", n / 10000) + "W";
    return plainNumberText(n);
}

Value StringUtils::getPreciseDecimal(const Value& v, double d) {
    std::optional<double> n = readNumber(v);
    if (!n) return v;
    // A fractional digit count is floored and a negative one becomes 0. The cap of 99 also bounds
    // the text: the largest double has 309 digits before the point, so sign, point and decimals
    // fit the 512-byte buffer.
    int digits = static_cast<int>(std::clamp(std::floor(d), 0.0, 99.0));
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", digits, *n);
    return Value(std::strtod(buf, nullptr));
}

StringUtils::StringSize StringUtils::getStringSize(std::string_view text) {
    StringSize size;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        ++size.units;
        if (b >= 0xE0) {
            // The step may pass the end when the last character is cut short; the loop only
            // compares i with the size, so nothing is read there.
            i += 3;
            continue;
        }
        if (b <= 0x7F) ++size.ascii;
        ++i;
    }
    return size;
}

bool StringUtils::checkStringSize(std::string_view text, int min, int max) {
    StringSize s = getStringSize(text);
    // Columns, with an ASCII byte as one and any other unit as two: "ab中" has 3 units, 2 of them
    // ASCII, so its width is 2 + 1 * 2 = 4. Both limits are inclusive.
    int width = s.ascii + (s.units - s.ascii) * 2;
    return min <= width && width <= max;
}

// Refuses "&", "#" and the blank; "&" separates records in customSplit and "#" marks placeholders
// in getSymmetricStr. An empty text passes.
bool StringUtils::checkStringValid(std::string_view text) {
    return text.find_first_of("&# ") == std::string_view::npos;
}

double StringUtils::getStringWidth(std::string_view text, double fontSize) {
    StringSize s = getStringSize(text);
    return (s.units - s.ascii) * fontSize + s.ascii * fontSize / 2;
}

engine::Size StringUtils::calcStringDimension(std::string_view text, double fontSize,
                                              double width) {
    StringSize s = getStringSize(text);
    // Divides the text's half-width columns by the columns a line holds: 15 ASCII characters at
    // size 20 in a width of 100 give 15 / 10, so 2 lines and a height of 40. Line feeds in the
    // text start no line here, and an empty text has height 0.
    double lines = std::ceil(((s.units - s.ascii) * 2 + s.ascii) / (width / (fontSize / 2)));
    return {width, fontSize * lines};
}

double StringUtils::getHeightFromString(std::string_view text, double fontSize, double maxWidth) {
    int lines = 1;
    double x = 0;
    for (std::string_view ch : characters(text)) {
        double w = isAscii(ch) ? fontSize / 2.5 : fontSize;
        // A character that does not fit opens the next line and x restarts at one full character.
        // At size 10 and width 25, three wide characters reach 10, 20, then 30, so the third wraps
        // and the height is 2 * 10 * 1.2 = 24. An empty text still has one line.
        if (ch == "\n" || x + w > maxWidth) {
            ++lines;
            x = fontSize;
        } else {
            x += w;
        }
    }
    return lines * fontSize * 1.2;
}

int StringUtils::utfstrlen(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        // Unlike charLength, this steps a stray continuation byte by one and knows lead bytes for
        // five and six bytes. A character cut off at the end still counts as one.
        i += b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : b < 0xF8 ? 4 : b < 0xFC ? 5 : 6;
    }
    return count;
}

int StringUtils::asciiLen(std::string_view text) {
    return static_cast<int>(std::count_if(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x7F; }));
}

int StringUtils::utf8Len(std::string_view text) {
    int ascii = asciiLen(text);
    // Two ASCII characters count as one, an odd one rounded up: "abc中" has 4 characters, 3 of them
    // ASCII, giving 1 + 2 = 3.
    return utfstrlen(text) - ascii + (ascii + 1) / 2;
}

int StringUtils::coutStrWidth(std::string_view text) {
    int width = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) > 128) {
            width += 27;
            i += 3;
        } else {
            width += 14;
            ++i;
        }
    }
    return width;
}

// The opposite of isAscii for a non-empty text; both are false for an empty one.
bool StringUtils::isUtf8Word(std::string_view ch) {
    return !ch.empty() && static_cast<unsigned char>(ch[0]) > 127;
}

std::optional<std::vector<std::string>> StringUtils::split(
    std::string_view text, std::string_view sep,
    const std::function<std::string(std::string)>& fn) {
    // An empty separator would be found at the same place forever, so it is refused before the
    // loop.
    if (sep.empty()) return std::nullopt;
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(sep, start);
        std::string field(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        fields.push_back(fn ? fn(std::move(field)) : std::move(field));
        // Leaving only after the push keeps the last field even when it is empty: "a," gives "a"
        // and "", and an empty text gives one empty field.
        if (at == std::string_view::npos) break;
        start = at + sep.size();
    }
    return fields;
}

std::vector<std::string> StringUtils::splitString(std::string_view text, std::string_view sep) {
    std::vector<std::string> runs;
    std::size_t i = 0;
    while (i < text.size()) {
        // `sep` is a set of bytes here, not a sequence as in split: with ", " the text "a, b"
        // gives "a" and "b".
        std::size_t start = text.find_first_not_of(sep, i);
        if (start == std::string_view::npos) break;
        std::size_t end = text.find_first_of(sep, start);
        if (end == std::string_view::npos) end = text.size();
        runs.emplace_back(text.substr(start, end - start));
        i = end;
    }
    return runs;
}

std::vector<std::string> StringUtils::splitUtf8String(std::string_view text, std::string_view sep) {
    std::vector<std::string> out;
    std::vector<std::string_view> chars = characters(text);
    if (sep.empty()) {
        if (text.empty()) return out;
        for (std::string_view ch : chars) out.emplace_back(ch);
        // getStringOutline gets its closing "&" from this empty entry, and
        // getStringAddBackEnterAndLine counts it as a one-byte entry. An empty text has no entries
        // at all.
        out.emplace_back();
        return out;
    }
    std::string field;
    for (std::string_view ch : chars) {
        // Compares one whole character with the separator, so a separator of several characters
        // never matches and the text comes back as a single field.
        if (ch == sep) {
            out.push_back(std::move(field));
            // A moved-from string has unspecified contents, so it is cleared before the next field
            // is collected.
            field.clear();
        } else {
            field += ch;
        }
    }
    out.push_back(std::move(field));
    return out;
}

Value StringUtils::customSplit(std::string_view text) {
    Value out = Value::map();
    for (const std::string& piece : splitString(text, "&")) {
        std::vector<std::string> kv = splitString(piece, ",");
        // A piece with fewer than two fields is dropped and fields past the second are ignored:
        // "a,1&b&c,3,x" keeps a as 1 and c as 3.
        if (kv.size() >= 2) out.set(kv[0], Value(kv[1]));
    }
    return out;
}

std::string StringUtils::getStringOutline(std::string_view text) {
    std::string out;
    std::vector<std::string> entries = splitUtf8String(text, "");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) out += '&';
        out += entries[i];
    }
    return out;
}

std::pair<std::string, int> StringUtils::getStringAddBackEnterAndLine(std::string_view text,
                                                                      int perLine) {
    std::string out;
    int lines = 1;
    bool firstLine = true;
    // splitString drops empty lines, so "a\n\nb" comes out as two lines.
    for (const std::string& line : splitString(text, "\n")) {
        if (!firstLine) {
            out += '\n';
            ++lines;
        }
        firstLine = false;
        int count = 0;
        int pair = 0;
        for (const std::string& entry : splitUtf8String(line, "")) {
            out += entry;
            // An entry of several bytes fills a column alone, while two one-byte entries share
            // one. `pair` is kept across a row break, so a lone half still pairs up with a later
            // one.
            if (entry.size() > 1) {
                ++count;
            } else if (++pair == 2) {
                ++count;
                pair = 0;
            }
            // Without the test for count > 0 a row would break after its first half column, as 0 %
            // perLine is 0 too. A perLine of 0 or less turns wrapping off and keeps the division
            // away from zero.
            if (count > 0 && perLine > 0 && count % perLine == 0) {
                out += '\n';
                ++lines;
                count = 0;
            }
        }
    }
    return {out, lines};
}

std::string StringUtils::getStringAddBackEnter(std::string_view text, int perLine) {
    return getStringAddBackEnterAndLine(text, perLine).first;
}

std::pair<std::string, int> StringUtils::getVerticalString(std::string_view text) {
    // One column per row: a wide character alone, or two ASCII characters side by side.
    return getStringAddBackEnterAndLine(text, 1);
}

std::pair<std::string, double> StringUtils::getFullSpaceToRichElement(std::string_view text,
                                                                      double fontSize,
                                                                      double lineWidth,
                                                                      double startX) {
    static constexpr std::string_view IDEOGRAPHIC_SPACE = "\xE3\x80\x80";
    std::vector<std::string> lines = splitUtf8String(text, "\n");
    const bool several = lines.size() > 1;
    double x = startX;
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        for (std::string_view ch : characters(line)) x += isAscii(ch) ? fontSize / 2 : fontSize;
        if (x > lineWidth && lineWidth > 0) {
            // Finds the position in the last wrapped row: with a width of 100, x = 250 becomes 50.
            // An exact multiple such as 200 means a full row, so it becomes 100 instead of 0.
            x = std::fmod(x, lineWidth);
            if (x == 0) x = lineWidth;
        }
        // A font size of 0 or below would never reach the line's end.
        if (several && i + 1 < lines.size() && fontSize > 0) {
            while (x < lineWidth) {
                // A rest narrower than one space gets none, but x advances all the same so that
                // the loop ends. At size 20 and width 100, a line ending at 60 gets two spaces.
                // The last line is never padded.
                if (x + fontSize <= lineWidth) line += IDEOGRAPHIC_SPACE;
                x += fontSize;
            }
        }
        out += line;
    }
    return {out, x};
}

std::string StringUtils::getFullName(std::string_view name) {
    std::vector<std::string_view> chars = characters(name);
    std::string out;
    double total = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        out += chars[i];
        total += isAscii(chars[i]) ? 0.5 : 1;
        // Halves are exact in binary, so the limit is hit precisely: 16 ASCII letters pass whole,
        // while 17 give the first 16 and the dots.
        if (total >= 8) {
            if (i + 1 < chars.size()) out += "...";
            break;
        }
    }
    return out;
}

std::string StringUtils::formatShortContent(std::string_view text, double n) {
    std::string out;
    double total = 0;
    for (std::string_view ch : characters(text)) {
        out += ch;
        total += isAscii(ch) ? 0.5 : 1;
        // The test follows the append, so a non-empty text yields at least one character and a
        // wide one may overshoot by half: n = 1 turns "a中" into "a中", with a total of 1.5.
        if (total >= n) break;
    }
    return out;
}

std::string StringUtils::getHtmlByLines(const Value& lines) {
    std::string out;
    for (const Value& line : lines.items()) {
        const auto& elements = line.items();
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const Value& e = elements[i];
            Value size = e.get("foneSize");
            Value color = e.get("color");
            // A missing size or color falls back to 22 or #ffffff. The break sits inside the last
            // element of a line, so a line without elements adds nothing, not even a break.
            out += "<font face=\"fn" + (size.isNull() ? std::string("22") : plainText(size)) +
                   "\" color = \"" + (color.isNull() ? std::string("#ffffff") : plainText(color)) +
                   "\">" + plainText(e.get("content")) +
                   (i + 1 == elements.size() ? "<br/></font>" : "</font>");
        }
    }
    return out;
}

std::string StringUtils::getSymmetricStr(std::string_view text, double factor) {
    // The placeholders are found in the unchanged text, then each is replaced
    // everywhere.
    std::vector<std::string> matches;
    for (std::size_t open = text.find('#'); open != std::string_view::npos;) {
        std::size_t close = text.find('#', open + 1);
        if (close == std::string_view::npos) break;
        matches.emplace_back(text.substr(open, close - open + 1));
        // Both marks of a match are used up, so in "#1#2#" only "#1#" is a placeholder.
        open = text.find('#', close + 1);
    }
    std::string out(text);
    for (const std::string& m : matches) {
        std::optional<double> n = readNumber(Value(m.substr(1, m.size() - 2)));
        if (!n) continue;  // not a number: the placeholder stays
        std::string product = plainNumberText(*n * factor);
        for (std::size_t at = out.find(m); at != std::string::npos;
             at = out.find(m, at + product.size())) {
            out.replace(at, m.size(), product);
        }
    }
    return out;
}

StringUtils::Parsed StringUtils::stringParse(std::string_view text) {
    Parsed p;
    bool inside = false;
    std::deque<std::string_view> queue;
    for (std::string_view ch : characters(text)) {
        if (ch == "[") {
            inside = true;
            queue.push_back(ch);
        } else if (ch == "]" && inside) {
            inside = false;
            std::string segment;
            int blanks = 0;
            bool doubled = false;
            // Taken before the blanks are appended, so it points at the first of them. "a[b#c]d"
            // gives the output "a   d", the name "bc", offset 1 and 3 blanks; asciiCount is 2
            // because blanks do not count.
            const int offset = static_cast<int>(p.output.size());
            for (std::string_view q : queue) {
                if (q == "[") continue;
                if (q == "#") {
                    doubled = true;
                    continue;
                }
                segment += q;
                int n = doubled ? 2 : 1;
                // The mark widens only the character right after it.
                doubled = false;
                p.output.append(static_cast<std::size_t>(n), ' ');
                blanks += n;
            }
            queue.clear();
            p.names.push_back(std::move(segment));
            p.offsets.push_back(offset);
            p.blankTotal += blanks;
        } else if (inside) {
            // Held back until a "]" arrives; the characters after a "[" that is never closed
            // appear in no part of the result.
            queue.push_back(ch);
        } else {
            p.output += ch;
            if (isAscii(ch)) ++p.asciiCount;
        }
    }
    return p;
}

std::string StringUtils::formatMsgForEmotion(game::ConfigDataManager& config,
                                             std::string_view msg) {
    std::string out(msg);
    for (const FaceCode& face : faceCodes(config)) {
        const std::string tag =
            "<img src=\"bg/face/face_" + std::to_string(face.iconID) + ".png\" />";
        // Codes are replaced one after the other in row order, so where one code begins another,
        // the earlier row takes the shared part. Searching on behind the inserted tag keeps this
        // code from matching inside it.
        for (std::size_t at = out.find(face.code); at != std::string::npos;
             at = out.find(face.code, at + tag.size())) {
            out.replace(at, face.code.size(), tag);
        }
    }
    return out;
}

std::pair<bool, std::string> StringUtils::getEmotionUrl(game::ConfigDataManager& config,
                                                        std::string_view msg) {
    std::pair<bool, std::string> found{false, ""};
    for (const FaceCode& face : faceCodes(config)) {
        // There is no early exit: a later row overwrites an earlier find, which is how the highest
        // ID wins.
        if (msg.find(face.code) != std::string_view::npos) {
            found = {true, "images/faceIcon/face_" + std::to_string(face.iconID) + ".png"};
        }
    }
    return found;
}

int StringUtils::getEmotionCount(game::ConfigDataManager& config, std::string_view msg) {
    std::size_t n = 0;
    // Each code is counted on its own, so text covered by two codes, one the beginning of the
    // other, counts twice.
    for (const FaceCode& face : faceCodes(config)) n += occurrences(msg, face.code);
    return static_cast<int>(n);
}

StringUtils::EmotionNumber StringUtils::isEmotion(std::string_view text, double max) {
    static constexpr std::string_view WORD = "emotions";
    if (text.find(WORD) == std::string_view::npos) return {};
    std::string rest;
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i, WORD.size()) == WORD) {
            i += WORD.size();
        } else {
            rest += text[i++];
        }
    }
    std::optional<double> n = readNumber(Value(rest));
    // The number is handed back even when it is out of range, so `found` has to be checked:
    // "emotions12" with a max of 20 is found with 12, while "emotions0" is not found but carries
    // 0.
    return {n && *n > 0 && *n <= max, n};
}

Value StringUtils::jsonDecode(std::string_view text) {
    if (JsonMemo* memo = JsonMemo::current()) return memo->decode(text);
    Value v = engine::parseJson(text);
    // Without a memo each call parses anew, yet the result is frozen as well, so callers follow
    // the same clone() rule on both paths.
    v.freeze();
    return v;
}

void StringUtils::rollToTargetNum(game::TimerManager& timers, const engine::Callback& setText,
                                  double target, double start, int steps, int64_t intervalMs,
                                  std::string suffix) {
    // With no steps the first tick finds stepsLeft at 0 and shows the target at once, and no timer
    // is added.
    double step = steps > 0 ? std::floor((target - start) / steps) : 0;
    engine::RefPtr<CountUp> c =
        engine::make<CountUp>(setText, start, step, steps, target, intervalMs, std::move(suffix));
    // This call uses up the first step, so the `steps` timer ticks that follow are the remaining
    // steps and one for the target.
    countUpTick(*c);
    // One repeating timer keeps its phase across frames, so the steps land
    // `intervalMs` apart on average even when a frame is longer than that.
    if (steps > 0)
        timers.add(intervalMs, engine::Callback::lambda([c] { countUpTick(*c); }), c.get(), steps);
}

void StringUtils::printKey(const Value& t) {
    if (!t.isList()) return;
    for (std::size_t i = 0; i < t.size(); ++i)
        engine::logDebug(std::to_string(i) + "======================");
}

std::string StringUtils::bin2hex(std::string_view bytes) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 3);
    for (unsigned char b : bytes) {
        out += DIGITS[b >> 4];
        out += DIGITS[b & 0xF];
        // The blank also follows the last byte, and hex2bin needs it there to recognize the last
        // pair.
        out += ' ';
    }
    return out;
}

std::string StringUtils::hex2bin(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // A pair counts only as two uppercase hex digits with whitespace behind them; anything
        // else is copied through byte by byte. "0A FF " gives two bytes, but "0A FF" gives 0x0A
        // and the letters "FF".
        if (i + 2 < text.size() && std::isspace(static_cast<unsigned char>(text[i + 2]))) {
            int hi = hexValue(text[i]);
            int lo = hexValue(text[i + 1]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 3;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

std::string StringUtils::protoEncode(const engine::ProtoRegistry& registry,
                                     std::string_view messageName, const Value& record) {
    engine::ProtoEncoded encoded = registry.encode(messageName, record);
    // A failure is logged because "" alone does not show it: a message of zero bytes would give
    // the same text.
    if (!encoded.ok) {
        engine::logError("protoEncode " + std::string(messageName) + ": " + encoded.error);
        return "";
    }
    std::string hex = bin2hex(encoded.bytes);
    engine::logDebug("key============\t" + hex);
    return hex;
}

Value StringUtils::protoDecode(const engine::ProtoRegistry& registry, std::string_view messageName,
                               std::string_view hexText) {
    std::string bytes = hex2bin(hexText);
    engine::logDebug("key============\t" + bytes);
    engine::ProtoDecoded decoded = registry.decode(messageName, bytes);
    return decoded.ok ? decoded.value : Value();
}

}  // namespace framework
