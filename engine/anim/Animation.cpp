/*
 * Turns progress into a frame index and puts that frame on a sprite. Animation holds the frames
 * and the delay, and Animate takes its duration from them once, at construction.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/draw/Sprite.h"

namespace engine {

RefPtr<Animation> Animation::create(std::vector<RefPtr<SpriteFrame>> frames, double delayPerUnit) {
    return RefPtr<Animation>(new Animation(std::move(frames), delayPerUnit));
}

Animation::Animation(std::vector<RefPtr<SpriteFrame>> frames, double delayPerUnit)
    : Ref("Animation"), _frames(std::move(frames)), _delay(delayPerUnit < 0 ? 0 : delayPerUnit) {}

RefPtr<Animate> Animate::create(RefPtr<Animation> animation) {
    return RefPtr<Animate>(new Animate(std::move(animation)));
}

Animate::Animate(RefPtr<Animation> animation)
    : ActionInterval("Animate", animation->getDuration()), _animation(std::move(animation)) {}

// The clone shares the same Animation; only the playing state is its own.
RefPtr<Action> Animate::clone() const { return create(_animation); }

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No index equals -1, so the first update after a start sets its frame even when that is frame
    // 0.
    _shown = -1;
}

void Animate::update(double t) {
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    const auto& frames = _animation->getFrames();
    if (!sprite || frames.empty()) return;
    int count = static_cast<int>(frames.size());
    // With 4 frames, t = 0.6 gives index 2; t = 1 gives 4, which the clamp brings back to the last
    // frame, 3.
    int index = std::clamp(static_cast<int>(t * count), 0, count - 1);
    if (index == _shown) return;
    _shown = index;
    sprite->setSpriteFrame(frames[index]);
}

}  // namespace engine
