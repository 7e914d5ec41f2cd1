#pragma once
// The step kinds a step record may name (its "kind"), each the step class
// that runs it. The three data-level kinds take their target from the step
// after them, so a guide never ends on one.
#include <string>

#include "engine/core/Ref.h"

namespace game {
class GuideAction;
struct GuideStepData;
}  // namespace game

namespace game::GuideStepRegistry {

bool isStepKind(const std::string& kind);
bool takesNextTarget(const std::string& kind);
// A new step of the record's kind; the record must be of a registered kind.
engine::RefPtr<GuideAction> create(const GuideStepData& data);

}  // namespace game::GuideStepRegistry
