#pragma once
// Runs a step record's additions (docs/guide-data.md) for the guide that
// runs the step. An addition whose module, panel or store is absent does
// nothing. One with `delayMs` runs that much later, even when its guide has
// ended meanwhile (a last step's completion may close screens after it).
#include <vector>

#include "game/manager/guide/GuideStepData.h"

namespace game {

class Guide;

namespace GuideAdditions {

void run(const std::vector<GuideAddition>& additions, Guide& guide);

}  // namespace GuideAdditions
}  // namespace game
