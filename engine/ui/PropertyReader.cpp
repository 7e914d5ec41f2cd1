/*
 * Reads one JSON object into a flat list of members in a single pass, then answers typed reads by
 * key from that list. The order is collect, the reads, then finish, since finish reports a member
 * that no read has marked. An absent key gives the default without an error; a value of the wrong
 * kind records an error and gives the default as well, so callers can read on and check at the
 * end. The first error is kept and later ones are dropped.
 */
#include "engine/ui/PropertyReader.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Keys mostly differ in length or first letter: tell those apart before memcmp.
bool sameKey(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a.empty() || a[0] == b[0]) && a == b;
}

}  // namespace

bool PropertyReader::collect(JsonCursor& in) {
    _members.clear();
    JsonCursor::Kind kind = in.peek();
    _at = in.offset();
    // A null in place of the object counts as no properties.
    if (kind == JsonCursor::Kind::Null) return in.readNull();
    if (kind != JsonCursor::Kind::Object || !in.enterObject()) return false;
    std::string_view key;
    while (in.nextKey(key))
        if (!add(in, key)) return false;
    // The loop ends both after the last member and on a failure; failed() tells the two apart.
    return !in.failed();
}

bool PropertyReader::add(JsonCursor& in, std::string_view key) {
    if (_members.empty()) _members.reserve(8);
    // A repeated key gets an entry of its own; last and find choose among them.
    Member& m = _members.emplace_back();
    m.key = key;
    m.keyAt = in.keyOffset();
    m.kind = in.peek();
    m.valueAt = in.offset();
    bool flag = false;
    switch (m.kind) {
        case JsonCursor::Kind::Number: return in.readNumber(m.numbers[0]);
        case JsonCursor::Kind::Bool:
            if (!in.readBool(flag)) return false;
            m.numbers[0] = flag ? 1 : 0;
            return true;
        case JsonCursor::Kind::Text: return in.readText(m.text);
        case JsonCursor::Kind::List:
            // shortList stays true for up to SHORT_LIST items, all of them numbers. Another kind
            // of item, or one too many, clears it for good and the rest is skipped, so [1, "a", 2]
            // is refused later by numbers().
            m.shortList = in.enterList();
            while (in.nextItem()) {
                if (m.shortList && m.count < SHORT_LIST && in.peek() == JsonCursor::Kind::Number) {
                    in.readNumber(m.numbers[m.count++]);
                } else {
                    m.shortList = false;
                    in.skip(JsonCursor::MAX_SKIP_DEPTH - 1);
                }
            }
            return !in.failed();
        // Objects are passed over here; image() parses them again from valueAt.
        default: return in.skip();
    }
}

const PropertyReader::Member* PropertyReader::last(std::string_view key) const {
    for (auto it = _members.rbegin(); it != _members.rend(); ++it)
        if (sameKey(it->key, key)) return &*it;
    return nullptr;
}

// Walks the whole list so that every entry of a repeated key is marked and finish does not report
// the earlier ones. The last entry counts: with 1 followed by null the key is treated as absent.
const PropertyReader::Member* PropertyReader::find(std::string_view key) {
    const Member* found = nullptr;
    for (Member& m : _members) {
        if (!sameKey(m.key, key)) continue;
        m.read = true;
        found = &m;
    }
    return found && found->kind != JsonCursor::Kind::Null ? found : nullptr;
}

// True for a null value too, and leaves the key unread, so the caller still has to read it before
// finish.
bool PropertyReader::has(std::string_view key) const { return last(key) != nullptr; }

// For values the caller parses itself: marks the key as read and gives the offset of its value, or
// npos when it is absent or null.
std::size_t PropertyReader::accept(std::string_view key) {
    const Member* m = find(key);
    return m ? m->valueAt : std::string_view::npos;
}

void PropertyReader::fail(std::string_view reason, std::size_t at) {
    if (!_error.empty()) return;
    _error = std::string(reason) + " (" +
             JsonCursor::position(_text, at == std::string_view::npos ? _at : at) + ")";
}

// An absent key has no place of its own, so the error then points at the start of the object.
void PropertyReader::wrongType(std::string_view key, const char* expected) {
    const Member* m = last(key);
    fail("property \"" + std::string(key) + "\" must be " + expected, m ? m->valueAt : _at);
}

double PropertyReader::number(std::string_view key, double def) {
    const Member* m = find(key);
    if (!m) return def;
    if (m->kind != JsonCursor::Kind::Number) {
        wrongType(key, "a number");
        return def;
    }
    return m->numbers[0];
}

int PropertyReader::integer(std::string_view key, int def) {
    const Member* m = find(key);
    if (!m) return def;
    const double v = m->numbers[0];
    // 3.0 passes and 3.5 does not. The range is tested before the cast, as converting a double
    // that does not fit an int is undefined.
    if (m->kind != JsonCursor::Kind::Number || v != std::trunc(v) || v < -2147483648.0 ||
        v > 2147483647.0) {
        wrongType(key, "a whole number");
        return def;
    }
    return static_cast<int>(v);
}

int PropertyReader::integerIn(std::string_view key, int min, int max, int def) {
    bool given = has(key);
    int v = integer(key, def);
    // The default is not checked against the range. After an earlier error the check is skipped,
    // so the value can be relied on only while the reader has no error.
    if (given && _error.empty() && (v < min || v > max)) {
        std::string range =
            "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
        wrongType(key, range.c_str());
        return def;
    }
    return v;
}

double PropertyReader::numberIn(std::string_view key, double min, double max, double def) {
    bool given = has(key);
    double v = number(key, def);
    // The negated form also refuses NaN, which fails both comparisons.
    if (given && _error.empty() && !(v >= min && v <= max)) {
        std::string range = "a number from " + std::to_string(static_cast<long long>(min)) +
                            " to " + std::to_string(static_cast<long long>(max));
        wrongType(key, range.c_str());
        return def;
    }
    return v;
}

bool PropertyReader::flag(std::string_view key, bool def) {
    const Member* m = find(key);
    if (!m) return def;
    if (m->kind != JsonCursor::Kind::Bool) {
        wrongType(key, "true or false");
        return def;
    }
    return m->numbers[0] != 0;
}

std::string PropertyReader::text(std::string_view key, std::string_view def) {
    const Member* m = find(key);
    if (!m) return std::string(def);
    if (m->kind != JsonCursor::Kind::Text) {
        wrongType(key, "a text");
        return std::string(def);
    }
    return std::string(m->text);
}

// Null means absent or refused, and a refusal has also recorded an error. The pointer leads into
// _members, so it must not be kept across another collect.
const double* PropertyReader::numbers(std::string_view key, std::size_t minCount,
                                      std::size_t maxCount, const char* what, std::size_t* count) {
    const Member* m = find(key);
    if (!m) return nullptr;
    if (!m->shortList || m->count < minCount || m->count > maxCount) {
        wrongType(key, what);
        return nullptr;
    }
    if (count) *count = m->count;
    return m->numbers;
}

bool PropertyReader::numberList(std::string_view key, std::size_t count, const char* what,
                                double* out) {
    const double* v = numbers(key, count, count, what);
    if (v) std::copy_n(v, count, out);
    return v != nullptr;
}

Vec2 PropertyReader::point(std::string_view key, const Vec2& def) {
    const double* v = numbers(key, 2, 2, "a list [x, y]");
    return v ? Vec2(v[0], v[1]) : def;
}

Size PropertyReader::size(std::string_view key, const Size& def) {
    const double* v = numbers(key, 2, 2, "a list [width, height]");
    if (!v) return def;
    if (v[0] < 0 || v[1] < 0) {
        wrongType(key, "a list [width, height] of sizes of at least 0");
        return def;
    }
    return {v[0], v[1]};
}

Rect PropertyReader::rect(std::string_view key, const Rect& def) {
    const double* v = numbers(key, 4, 4, "a list [x, y, width, height]");
    return v ? Rect(v[0], v[1], v[2], v[3]) : def;
}

// Clamped, then cut to a whole number: 300 gives 255 and 127.9 gives 127.
static uint8_t channel(double v) { return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0)); }

Color3B PropertyReader::color(std::string_view key, const Color3B& def) {
    const double* v = numbers(key, 3, 3, "a list [red, green, blue]");
    return v ? Color3B{channel(v[0]), channel(v[1]), channel(v[2])} : def;
}

Color4B PropertyReader::color4(std::string_view key, const Color4B& def) {
    std::size_t count = 0;
    const double* v =
        numbers(key, 3, 4, "a list [red, green, blue] or [red, green, blue, alpha]", &count);
    if (!v) return def;
    return {channel(v[0]), channel(v[1]), channel(v[2]), count == 4 ? channel(v[3]) : uint8_t{255}};
}

ImageSource PropertyReader::image(std::string_view key) {
    const Member* m = find(key);
    if (!m) return {};
    JsonCursor in(_text, m->valueAt);
    std::string_view name, file, frame;
    bool hasFile = false, hasFrame = false;
    bool ok = m->kind == JsonCursor::Kind::Object && in.enterObject();
    while (ok && in.nextKey(name)) {
        // As a map of its members: the last of a repeated key counts.
        bool& given = name == "file" ? hasFile : hasFrame;
        std::string_view& value = name == "file" ? file : frame;
        // A name other than the two also binds to the frame variables above, but ok turns false
        // here and they are not used.
        ok = (name == "file" || name == "frame") && in.peek() == JsonCursor::Kind::Text &&
             in.readText(value);
        given = true;
    }
    // Equal flags mean both names or neither, and an image needs exactly one.
    if (!ok || hasFile == hasFrame) {
        wrongType(key, "an image {\"file\": ...} or {\"frame\": ...}");
        return {};
    }
    return hasFile ? ImageSource{std::string(file), ImageSourceType::File}
                   : ImageSource{std::string(frame), ImageSourceType::Frame};
}

int PropertyReader::choice(std::string_view key, std::initializer_list<const char*> names,
                           int def) {
    // text() comes first: it marks the key as read and reports a value that is not a text.
    std::string t = text(key);
    if (!has(key) || !_error.empty()) return def;
    int i = 0;
    for (const char* n : names) {
        if (t == n) return i;
        ++i;
    }
    std::string expected = "one of";
    for (const char* n : names) expected += std::string(" \"") + n + "\"";
    wrongType(key, expected.c_str());
    return def;
}

std::pair<double, double> PropertyReader::scale(std::string_view key) {
    if (const Member* m = last(key); m && m->kind == JsonCursor::Kind::Number) {
        // last does not mark the member, so find is called for that effect alone. A single 2 gives
        // (2, 2).
        find(key);
        return {m->numbers[0], m->numbers[0]};
    }
    const double* v = numbers(key, 2, 2, "a number or a list [scaleX, scaleY]");
    return v ? std::pair(v[0], v[1]) : std::pair(1.0, 1.0);
}

const std::string& PropertyReader::finish() {
    if (!_error.empty()) return _error;
    for (const Member& m : _members) {
        if (!m.read) {
            // Points at the name, not the value, and stops there, as fail would drop a second
            // error.
            fail("unknown property \"" + std::string(m.key) + "\"", m.keyAt);
            break;
        }
    }
    return _error;
}

}  // namespace engine
