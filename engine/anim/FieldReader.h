#pragma once
// Typed reads from a decoded file (a Value map) that remember the first
// problem with where it was, so a loader can check a whole record and then
// reject the file with one logged reason. An absent optional field gives the
// default; a present field of the wrong kind is a problem.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Value.h"

namespace engine {

class FieldReader {
public:
    // Files may not loop anything shorter: a lap far below a frame holds the frame.
    static constexpr double MIN_LOOP_SECONDS = 0.001;

    // `where` names the record in the reason ("bone \"arm\"").
    FieldReader(Value record, std::string where, std::string* problem);

    bool has(std::string_view key) const { return _record.has(key); }
    Value raw(std::string_view key) const { return _record.get(key); }
    std::string text(std::string_view key, std::string_view def = {});
    // A text that must be present and not empty.
    std::string requiredText(std::string_view key);
    double number(std::string_view key, double def = 0);
    bool flag(std::string_view key, bool def = false);
    // [x, y]; a single number stands for both.
    Vec2 pair(std::string_view key, Vec2 def = {});
    // [r, g, b] or [r, g, b, a], 0..255.
    Color4B color(std::string_view key, Color4B def = {});
    // A list (empty when absent), or a map.
    Value list(std::string_view key);
    Value map(std::string_view key);
    // A list of resource names in their normal form. A file may only name
    // files inside the search paths: an absolute or ".." name is a problem.
    std::vector<std::string> resourceNames(std::string_view key);

    // Records a problem of the caller's own (the first one is kept).
    void fail(const std::string& what);
    bool ok() const { return _problem->empty(); }

private:
    Value _record;
    std::string _where;
    std::string* _problem;
};

}  // namespace engine
