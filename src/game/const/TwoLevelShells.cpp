/*
 * Builds the pop-up's open and close actions, each a scale and a fade of equal length put
 * together, with a new action created on every call.
 */
#include "game/const/TwoLevelShells.h"

#include "engine/action/FadeActions.h"
#include "engine/action/ScaleActions.h"

namespace game {

engine::RefPtr<engine::Spawn> TwoLevelShells::opening() {
    return engine::Spawn::create(engine::ScaleTo::create(TIME, SCALE_MAX),
                                 engine::FadeTo::create(TIME, OPACITY_MAX));
}

engine::RefPtr<engine::Spawn> TwoLevelShells::closing() {
    return engine::Spawn::create(engine::ScaleTo::create(TIME, SCALE_MIN),
                                 engine::FadeTo::create(TIME, OPACITY_MIN));
}

}  // namespace game
