/*
 * Sets visibility or position in one go: each update ignores its progress argument, writes a fixed
 * value to the node, and does nothing when there is no target.
 */
#include "engine/action/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<Show> Show::create() { return RefPtr<Show>(new Show()); }
RefPtr<Action> Show::clone() const { return create(); }
void Show::update(double) {
    if (_target) _target->setVisible(true);
}

RefPtr<Hide> Hide::create() { return RefPtr<Hide>(new Hide()); }
RefPtr<Action> Hide::clone() const { return create(); }
void Hide::update(double) {
    if (_target) _target->setVisible(false);
}

RefPtr<Place> Place::create(const Vec2& position) { return RefPtr<Place>(new Place(position)); }
RefPtr<Action> Place::clone() const { return create(_position); }
void Place::update(double) {
    // An absolute write, so it replaces whatever position the node had.
    if (_target) _target->setPosition(_position);
}

}  // namespace engine
