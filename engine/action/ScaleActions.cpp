/*
 * Blends a node's two scale factors linearly from the values read in startWithTarget to an end
 * value. ScaleBy reuses that update and only computes its end from the start, so its own start
 * must go through ScaleTo's first.
 */
#include "engine/action/ScaleActions.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<ScaleTo> ScaleTo::create(double duration, double scale) {
    return create(duration, scale, scale);
}

RefPtr<ScaleTo> ScaleTo::create(double duration, double scaleX, double scaleY) {
    return RefPtr<ScaleTo>(new ScaleTo("ScaleTo", duration, scaleX, scaleY));
}

ScaleTo::ScaleTo(std::string kind, double duration, double sx, double sy)
    : ActionInterval(std::move(kind), duration), _endX(sx), _endY(sy) {}

RefPtr<Action> ScaleTo::clone() const { return create(_duration, _endX, _endY); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(double t) {
    // Each axis is set outright, not added to: x from 1 to 3 at t 0.5 gives 2.
    if (_target)
        _target->setScale(_startX + (_endX - _startX) * t, _startY + (_endY - _startY) * t);
}

RefPtr<ScaleBy> ScaleBy::create(double duration, double factor) {
    return create(duration, factor, factor);
}

RefPtr<ScaleBy> ScaleBy::create(double duration, double factorX, double factorY) {
    return RefPtr<ScaleBy>(new ScaleBy(duration, factorX, factorY));
}

// The ends of 1 are placeholders that startWithTarget overwrites; the factors are kept apart so
// that they survive it.
ScaleBy::ScaleBy(double duration, double fx, double fy)
    : ScaleTo("ScaleBy", duration, 1, 1), _factorX(fx), _factorY(fy) {}

// Copies the factors, since the ends belong to one run.
RefPtr<Action> ScaleBy::clone() const { return create(_duration, _factorX, _factorY); }

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Factor 2 on a scale of 1.5 ends at 3. Each rerun multiplies again: three rounds from 1 end
    // at 2, 4 and 8.
    _endX = _startX * _factorX;
    _endY = _startY * _factorY;
}

}  // namespace engine
