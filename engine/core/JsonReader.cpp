// JSON text -> Value through the JSON library's SAX interface. The library's
// SAX parser keeps its own nesting on the heap, and the handler below stops it
// at the depth cap, so no input can exhaust the stack. The size cap is checked
// before parsing starts and the value cap while it runs, which bound memory.
#include <nlohmann/json.hpp>

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Value.h"

namespace engine {

namespace {

// Builds the tree from the parser's events. _open is the chain of containers not yet closed and
// _keys runs parallel to it; add() hangs each value on the innermost one, or makes it the root.
// Any handler that returns false stops the parse, with the cause kept in _reason.
class ValueBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit ValueBuilder(const JsonLimits& limits) : _limits(limits) {}

    bool null() override { return add(Value()); }
    bool boolean(bool b) override { return add(Value(b)); }
    bool number_integer(number_integer_t i) override { return add(Value(static_cast<int64_t>(i))); }
    // The library reports non-negative whole numbers here, negative ones through number_integer,
    // and those too large for 64 bits through number_float.
    bool number_unsigned(number_unsigned_t u) override {
        return add(Value(static_cast<uint64_t>(u)));
    }
    bool number_float(number_float_t d, const string_t&) override { return add(Value(d)); }
    bool string(string_t& s) override { return add(Value(std::move(s))); }
    bool binary(binary_t&) override { return fail("binary data has no JSON text form"); }

    bool start_object(std::size_t) override { return open(Value::map()); }
    bool key(string_t& k) override {
        // Kept until the member's value arrives, which may be a whole container; add() then reads
        // it.
        _keys.back() = std::move(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Value::list()); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        std::string message = error.what();
        // Drop the library's "[json.exception.parse_error.101] " prefix.
        if (const auto end = message.find("] ");
            message.starts_with("[json.") && end != std::string::npos) {
            // Testing for "[json." alone also covers the library's out_of_range errors, such as
            // the one for 1e999.
            message.erase(0, end + 2);
        }
        return fail("malformed JSON at byte " + std::to_string(position) + ": " + message);
    }

    Value result() const { return _root; }
    const std::string& reason() const { return _reason; }

private:
    bool open(Value container) {
        // Checked before the container is added: with maxDepth 2, [[1]] passes and a third '['
        // fails.
        if (_open.size() >= _limits.maxDepth) {
            return fail("JSON nested deeper than " + std::to_string(_limits.maxDepth) + " levels");
        }
        // The container is attached to its parent before it is filled, and must be added before it
        // is pushed, or it would become its own parent. Members put into the _open copy reach the
        // parent only if copies of a container share storage.
        if (!add(container)) return false;
        _open.push_back(std::move(container));
        // Lists get a slot as well, unused, so that both vectors can be popped together.
        _keys.emplace_back();
        return true;
    }

    bool close() {
        _open.pop_back();
        _keys.pop_back();
        return true;
    }

    bool add(Value v) {
        // Containers count and keys do not: [1,2] makes three values.
        if (++_values > _limits.maxValues) {
            return fail("JSON text holds more than " + std::to_string(_limits.maxValues) +
                        " values");
        }
        if (_open.empty()) {
            _root = std::move(v);
        } else if (_open.back().isList()) {
            _open.back().push(std::move(v));
        } else {
            _open.back().set(_keys.back(), std::move(v));  // a repeated key keeps the last value
        }
        return true;
    }

    bool fail(std::string reason) {
        if (_reason.empty()) _reason = std::move(reason);
        return false;
    }

    const JsonLimits& _limits;
    std::size_t _values = 0;
    Value _root;
    std::vector<Value> _open;
    std::vector<std::string> _keys;
    std::string _reason;
};

Value refuse(std::string reason, std::string* why, const JsonLimits& limits) {
    // Logged first, because the next line moves the reason away.
    if (limits.logFailure) logWarn("parseJson: " + reason);
    if (why) *why = std::move(reason);
    return Value();
}

}  // namespace

// A refusal returns a null Value, just as the valid text null does, so only why tells them apart:
// non-empty after a refusal, cleared on success.
Value parseJson(std::string_view text, std::string* why, const JsonLimits& limits) {
    if (text.size() > limits.maxBytes) {
        return refuse("JSON text of " + std::to_string(text.size()) + " bytes exceeds the cap of " +
                          std::to_string(limits.maxBytes) + " bytes",
                      why, limits);
    }
    try {
        ValueBuilder builder(limits);
        // The final true makes the parser demand the end of the text after the value, so "1 2"
        // fails.
        const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder,
                                                  nlohmann::json::input_format_t::json, true);
        if (!ok) {
            return refuse(builder.reason().empty() ? "malformed JSON" : builder.reason(), why, limits);
        }
        if (why) why->clear();
        return builder.result();
    } catch (const std::exception& e) {
        return refuse(std::string("JSON reader failed: ") + e.what(), why, limits);
    }
}

}  // namespace engine
