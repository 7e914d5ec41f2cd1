#pragma once
// The step kinds a step record may name (its "kind"), each the step class
// that runs it. The three data-level kinds take their target from the step
// after them, so a guide never ends on one.
#include <string>

namespace game::GuideStepRegistry {

bool isStepKind(const std::string& kind);
bool takesNextTarget(const std::string& kind);

}  // namespace game::GuideStepRegistry
