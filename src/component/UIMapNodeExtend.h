#pragma once
// The one way a map node hears its scene events: a node class built on
// UIMapNodeExtend<Base> overrides the hooks it needs, and the others do
// nothing. onEnter and onExit are the engine node's own (an override calls
// the base); enter-transition-finish, exit-transition-start and cleanup
// arrive as onEnterTransitionFinish, onExitTransitionStart and onCleanup.
// The city map, the rich-text label and the world map's layer, floor and
// tile nodes are all built this way.
namespace component {

template <class Base>
class UIMapNodeExtend : public Base {
public:
    using Base::Base;

    void onEnterTransitionDidFinish() override {
        Base::onEnterTransitionDidFinish();
        onEnterTransitionFinish();
    }
    void onExitTransitionDidStart() override {
        Base::onExitTransitionDidStart();
        onExitTransitionStart();
    }
    void cleanup() override {
        onCleanup();
        Base::cleanup();
    }

protected:
    virtual void onEnterTransitionFinish() {}
    virtual void onExitTransitionStart() {}
    virtual void onCleanup() {}
};

}  // namespace component
