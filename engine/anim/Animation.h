#pragma once
// A frame-by-frame animation: sprite frames shown one after another, each
// for the same delay. Animate plays it on a sprite.
#include <vector>

#include "engine/action/Action.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class Animation : public Ref {
public:
    static RefPtr<Animation> create(std::vector<RefPtr<SpriteFrame>> frames, double delayPerUnit);

    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return _frames; }
    double getDelayPerUnit() const { return _delay; }
    double getDuration() const { return _delay * static_cast<double>(_frames.size()); }

private:
    Animation(std::vector<RefPtr<SpriteFrame>> frames, double delayPerUnit);

    std::vector<RefPtr<SpriteFrame>> _frames;
    double _delay;
};

// Shows frame i of the animation from i x delay on; a target that is not a
// sprite is left alone.
class Animate : public ActionInterval {
public:
    static RefPtr<Animate> create(RefPtr<Animation> animation);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;
    Animation* getAnimation() const { return _animation.get(); }

private:
    explicit Animate(RefPtr<Animation> animation);

    RefPtr<Animation> _animation;
    int _shown = -1;
};

}  // namespace engine
