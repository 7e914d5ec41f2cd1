/*
 * Builds one action sequence for an icon and leaves the engine to run it; a null node is passed
 * over without calling done.
 */
#include "modules/battle/core/blood/effect/BirthBuffEffect.h"

#include "engine/action/Actions.h"

namespace battleCore {

void BirthBuffEffect::play(engine::Node* node, double delaySeconds, const engine::Callback& done,
                           double factor, double seconds) {
    if (!node) return;
    const engine::Vec2 at = node->getPosition();
    node->setVisible(false);
    node->setScale(0.1);
    // Both targets are absolute, measured from where the icon stood at the call: from y 100 with
    // factor 1 and the default 1.2 s it rises to 128 in 0.3 s and to 203 in the next 0.9 s.
    const engine::Vec2 first{at.x, at.y + 28 * factor};
    const engine::Vec2 top{at.x, at.y + 28 * factor + 75 * factor};
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(delaySeconds), engine::Show::create(),
        engine::Spawn::create(engine::MoveTo::create(seconds / 4, first),
                              engine::ScaleTo::create(seconds / 4, 1)),
        engine::Spawn::create(engine::MoveTo::create(3 * seconds / 4, top),
                              engine::FadeTo::create(3 * seconds / 4, 0)),
        engine::CallFunc::create(done)));
}

}  // namespace battleCore
