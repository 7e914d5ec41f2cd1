/*
 * Answers the activity list request from the call's clock alone, needing no role, and leaves other
 * commands unanswered.
 */
#include "support/devserver/DevBattleActivityRules.h"

#include "support/devserver/DevBattleActivities.h"

namespace testsupport {

std::optional<engine::Value> DevBattleActivityRules::answer(const DevCall& call) {
    if (call.cmdId != 310000) return std::nullopt;
    return engine::Value::map({{"rs", 0}, {"infos", DevBattleActivities::list(call.now, false)}});
}

}  // namespace testsupport
