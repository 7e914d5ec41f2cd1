/*
 * Reads typed fields from a record, returning a usable default where a value is absent or of the
 * wrong type. A wrong type is also reported through the shared problem string, which keeps only
 * the first message. Callers can therefore read a run of fields and test that string once at the
 * end. The string must outlive the reader.
 */
#include "engine/anim/FieldReader.h"

#include "engine/io/SafePath.h"

#include <algorithm>

namespace engine {

namespace {

// Clamping comes first, since converting a double beyond the range of the type is undefined.
// Adding 0.5 rounds: 127.6 gives 128, 300 gives 255.
uint8_t channel(double v) { return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0) + 0.5); }

}  // namespace

FieldReader::FieldReader(Value record, std::string where, std::string* problem)
    : _record(std::move(record)), _where(std::move(where)), _problem(problem) {
    if (!_record.isMap()) fail("is not a record");
}

void FieldReader::fail(const std::string& what) {
    // Later problems are often consequences of the first, so they don't replace it.
    if (_problem->empty()) *_problem = _where + ": " + what;
}

std::string FieldReader::text(std::string_view key, std::string_view def) {
    Value v = _record.get(key);
    // A null counts as absent: it gives the default and is no error.
    if (v.isNull()) return std::string(def);
    if (!v.isText()) {
        fail("\"" + std::string(key) + "\" is not a text");
        return std::string(def);
    }
    return v.asText();
}

std::string FieldReader::requiredText(std::string_view key) {
    std::string t = text(key);
    // An empty text counts as missing too. For a value of the wrong type, text() has already
    // reported, so this message is ignored.
    if (t.empty()) fail("\"" + std::string(key) + "\" is missing");
    return t;
}

double FieldReader::number(std::string_view key, double def) {
    Value v = _record.get(key);
    if (v.isNull()) return def;
    if (!v.isNumber()) {
        fail("\"" + std::string(key) + "\" is not a number");
        return def;
    }
    return v.asReal();
}

bool FieldReader::flag(std::string_view key, bool def) {
    Value v = _record.get(key);
    if (v.isNull()) return def;
    if (!v.isBool()) {
        fail("\"" + std::string(key) + "\" is not true or false");
        return def;
    }
    return v.asBool();
}

Vec2 FieldReader::pair(std::string_view key, Vec2 def) {
    Value v = _record.get(key);
    if (v.isNull()) return def;
    // A single number serves both axes: 2 gives (2, 2).
    if (v.isNumber()) return {v.asReal(), v.asReal()};
    if (v.isList() && v.size() == 2 && v.at(0).isNumber() && v.at(1).isNumber()) {
        return {v.at(0).asReal(), v.at(1).asReal()};
    }
    fail("\"" + std::string(key) + "\" is not a pair of numbers");
    return def;
}

Color4B FieldReader::color(std::string_view key, Color4B def) {
    Value v = _record.get(key);
    if (v.isNull()) return def;
    bool shaped = v.isList() && (v.size() == 3 || v.size() == 4);
    // The flag is also the loop condition, so the check ends at the first entry that is not a
    // number.
    for (std::size_t i = 0; shaped && i < v.size(); ++i) shaped = v.at(i).isNumber();
    if (!shaped) {
        fail("\"" + std::string(key) + "\" is not a colour [r, g, b(, a)]");
        return def;
    }
    // Without a fourth entry the colour is opaque: [300, -5, 127.6] gives 255, 0, 128, 255.
    return {channel(v.at(0).asReal()), channel(v.at(1).asReal()), channel(v.at(2).asReal()),
            v.size() == 4 ? channel(v.at(3).asReal()) : uint8_t(255)};
}

Value FieldReader::list(std::string_view key) {
    Value v = _record.get(key);
    if (v.isNull()) return Value::list();
    if (!v.isList()) {
        fail("\"" + std::string(key) + "\" is not a list");
        // An empty list lets callers loop without checking first; the reported problem still makes
        // the read fail.
        return Value::list();
    }
    return v;
}

std::vector<std::string> FieldReader::resourceNames(std::string_view key) {
    std::vector<std::string> names;
    for (Value all = list(key); const Value& name : all.items()) {
        // Empty both for a value that is not a text and for a path that normalizeRelativePath()
        // rejects; the message below tells them apart.
        std::optional<std::string> plain =
            name.isText() ? normalizeRelativePath(name.textRef()) : std::nullopt;
        if (!plain) {
            fail("\"" + std::string(key) + "\" holds " +
                 (name.isText() ? "a name outside the resources" : "a name that is not a text"));
            // One bad name discards the whole list, so a caller gets every name or none.
            return {};
        }
        names.push_back(std::move(*plain));
    }
    return names;
}

Value FieldReader::map(std::string_view key) {
    Value v = _record.get(key);
    if (v.isNull()) return Value::map();
    if (!v.isMap()) {
        fail("\"" + std::string(key) + "\" is not a record");
        // An empty record, for the same reason as in list().
        return Value::map();
    }
    return v;
}

}  // namespace engine
