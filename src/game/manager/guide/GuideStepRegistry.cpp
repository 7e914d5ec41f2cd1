/*
 * Turns the kind string of a step record into a step object. One constant table pairs each string
 * with a factory and with a flag for kinds that borrow the target of the following step. The
 * queries and the creation are lookups in that table, so an entry added there is known to all of
 * them at once.
 */
#include "game/manager/guide/GuideStepRegistry.h"

#include <functional>
#include <map>

#include "game/manager/guide/GuideStepData.h"
#include "game/manager/guide/action/AreaClickAction.h"
#include "game/manager/guide/action/AutoClickAction.h"
#include "game/manager/guide/action/BattleAutoExitAction.h"
#include "game/manager/guide/action/DialogueAction.h"
#include "game/manager/guide/action/JumpModuleAction.h"
#include "game/manager/guide/action/MoveSceneAction.h"

namespace game::GuideStepRegistry {

namespace {

using Factory = std::function<engine::RefPtr<GuideAction>(const GuideStepData&)>;

template <class Step>
Factory factoryOf() {
    return [](const GuideStepData& data) { return engine::RefPtr<GuideAction>(engine::make<Step>(data)); };
}

struct Kind {
    Factory create;
    bool takesNextTarget = false;
};

const std::map<std::string, Kind>& kinds() {
    // A function-local static is built on the first call, so no other static object can see the
    // table before it is filled.
    static const std::map<std::string, Kind> KINDS = {
        {"AreaClickAction", {factoryOf<AreaClickAction>()}},
        {"AutoClickAction", {factoryOf<AutoClickAction>()}},
        {"BattleAutoExitAction", {factoryOf<BattleAutoExitAction>(), true}},
        {"DialogueAction", {factoryOf<DialogueAction>()}},
        {"JumpModuleAction", {factoryOf<JumpModuleAction>(), true}},
        {"MoveSceneAction", {factoryOf<MoveSceneAction>(), true}},
    };
    return KINDS;
}

}  // namespace

bool isStepKind(const std::string& kind) { return kinds().count(kind) > 0; }

bool takesNextTarget(const std::string& kind) {
    auto it = kinds().find(kind);
    return it != kinds().end() && it->second.takesNextTarget;
}

// at() throws std::out_of_range for an unknown kind, so check isStepKind first.
engine::RefPtr<GuideAction> create(const GuideStepData& data) { return kinds().at(data.kind).create(data); }

}  // namespace game::GuideStepRegistry
