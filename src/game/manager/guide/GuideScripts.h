#pragma once
// Reads the tutorial scripts: the guide record "guideData/guide/Guide<id>.json"
// and the step records "guideData/action/[<folder>/]<name>.json" that it names
// (docs/guide-data.md), through the resource search path. A record that does
// not read as one (a field of the wrong type, an unknown field, kind or
// addition) is no record. Step records stay cached once read, as the guides
// reuse them at every start.
//
// checkChain says whether a guide can run from its first step to its last:
// every step it names is a record of a registered kind, and a step that takes
// its target from the step after it (a scene move, a jump, a battle exit) is
// never the last one.
#include <map>
#include <optional>
#include <string>

#include "game/manager/guide/GuideStepData.h"

namespace engine {
class FileUtils;
}

namespace game {

class GuideScripts {
public:
    // Larger files are refused unread: the biggest record is well under a kilobyte.
    static constexpr std::size_t MAX_RECORD_BYTES = 64 * 1024;

    explicit GuideScripts(const engine::FileUtils& files) : _files(files) {}

    std::optional<GuideRecord> loadGuide(int id) const;
    // Null for a name that is not a step record's; `why` says what failed.
    const GuideStepData* loadStep(const std::string& name, std::string* why = nullptr) const;
    bool checkChain(const GuideRecord& guide, std::string* why = nullptr) const;

    // The file of a step name, or "" for a name that cannot be one (only
    // letters and digits, with at most one sub-folder "new" or "newD").
    static std::string stepPath(const std::string& name);

private:
    const engine::FileUtils& _files;
    mutable std::map<std::string, GuideStepData> _steps;
};

}  // namespace game
