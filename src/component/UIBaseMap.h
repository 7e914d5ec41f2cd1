#pragma once
// The generic drag-and-tap layer of a scrolling map: the size of the visible
// screen, drawing nothing, with one one-finger touch listener registered
// with its scene-graph priority the first time it enters the scene. A drag
// moves `scene`, the moving content a subclass sets; a touch that ends
// without a move, or within `ignoreMove` points of where it began, is also
// a tap (though small moves have scrolled already). Touch cancellation is
// not handled. Subclasses replace the steps they need.
#include <string>

#include "component/UIMapNodeExtend.h"
#include "engine/core/Geometry.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace component {

class UIBaseMap : public UIMapNodeExtend<engine::Node> {
public:
    void onEnter() override;
    void onExit() override;

protected:
    explicit UIBaseMap(std::string kind);

    virtual bool onTouchBegan(engine::Touch& touch);
    virtual void onTouchMoved(engine::Touch& touch);
    virtual void onTouchEnd(engine::Touch& touch);
    virtual void onSelectBuildingEvent(const engine::Vec2& location);
    virtual void onSceneMove(const engine::Vec2& delta);
    virtual void setScenePosition(const engine::Vec2& position);
    void touchOneByOne();

    double ignoreMove = 10;
    engine::Vec2 beginMove;
    bool isTouchMoved = false;
    engine::RefPtr<engine::Node> scene;

private:
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
};

}  // namespace component
