#include "game/manager/guide/GuideStepRegistry.h"

#include <set>

namespace game::GuideStepRegistry {

namespace {
const std::set<std::string>& dataLevelKinds() {
    static const std::set<std::string> kinds = {"BattleAutoExitAction", "JumpModuleAction",
                                                "MoveSceneAction"};
    return kinds;
}
}  // namespace

bool isStepKind(const std::string& kind) {
    return kind == "DialogueAction" || kind == "AreaClickAction" || kind == "AutoClickAction" ||
           dataLevelKinds().count(kind) > 0;
}

bool takesNextTarget(const std::string& kind) { return dataLevelKinds().count(kind) > 0; }

}  // namespace game::GuideStepRegistry
