#pragma once
// Reads timeline effects ("ccb/ccbi/<name>.ccbi", our JSON format, see
// docs/timeline-effects.md) through the search path into a node tree under a
// TimelineEffect root, stores the named nodes in the owner record and starts
// the main timeline. A file that cannot be read or does not follow the format
// is rejected: null, with one logged line that says why. While a
// TimelineCache is current a file is read and checked once, and later
// effects are only made from its description.
#include <string>
#include <string_view>

#include "engine/anim/TimelineEffect.h"

namespace engine {

class FileUtils;
class TimelineCache;
struct TimelineDescription;

class TimelineReader {
public:
    static constexpr std::size_t MAX_FILE_BYTES = 4u << 20;
    static constexpr int MAX_DEPTH = 64;          // node nesting in one file
    static constexpr int MAX_NESTED_EFFECTS = 8;  // effects inside effects
    static constexpr std::size_t MAX_NODES = 10000;

    explicit TimelineReader(const FileUtils& files) : _files(files) {}

    // "ccb/ccbi/<name>.ccbi".
    static std::string pathOf(const std::string& name);
    // `owner` is the record whose functions the callbacks call and into which
    // named nodes go; it may be null.
    RefPtr<TimelineEffect> readNodeGraphFromFile(const std::string& path, Value owner = {});
    RefPtr<TimelineEffect> readNodeGraphFromText(std::string_view json, Value owner,
                                                 const std::string& where);

private:
    friend class TimelineNodeBuilder;
    RefPtr<TimelineEffect> readNested(const std::string& path, int nesting);
    RefPtr<TimelineEffect> read(const std::string& path, Value owner, int nesting);
    // Checks the text and makes the effect; a description that passed is
    // kept in `keepIn` when given.
    RefPtr<TimelineEffect> build(std::string_view json, Value owner, const std::string& where,
                                 int nesting, TimelineCache* keepIn);
    RefPtr<TimelineEffect> make(const TimelineDescription& description, Value owner,
                                const std::string& where, int nesting);

    const FileUtils& _files;
};

}  // namespace engine
