/*
 * Turns one-finger touches into scrolling and taps. onTouchBegan stores the starting point,
 * onTouchMoved passes each delta to onSceneMove, and onTouchEnd compares the end with the start to
 * detect a tap. The listener calls these virtual methods through this, so a subclass's overrides
 * take effect.
 */
#include "component/UIBaseMap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace component {

namespace {

constexpr double DESIGN_WIDTH = 640;
constexpr double TAP_TOLERANCE = 10;

}  // namespace

UIBaseMap::UIBaseMap(std::string kind) : UIMapNodeExtend(std::move(kind)) {
    const engine::Size visible = engine::Director::current()->getVisibleSize();
    setContentSize(visible);
    // Scales the tolerance with the screen: a visible width of 1280 gives 10 * 1280 / 640 = 20
    // points.
    ignoreMove = TAP_TOLERANCE * visible.width / DESIGN_WIDTH;
}

void UIBaseMap::onEnter() {
    UIMapNodeExtend::onEnter();
    // The listener is kept across exits, so entering the scene again does not register a second
    // one.
    if (!_touchListener) touchOneByOne();
}

void UIBaseMap::onExit() {
    engine::logDebug(getDescription() + " left the scene");
    UIMapNodeExtend::onExit();
}

void UIBaseMap::touchOneByOne() {
    _touchListener = engine::EventListenerTouchOneByOne::create();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](engine::Touch& t) { return onTouchBegan(t); };
    _touchListener->onTouchMoved = [this](engine::Touch& t) { onTouchMoved(t); };
    _touchListener->onTouchEnded = [this](engine::Touch& t) { onTouchEnd(t); };
    engine::Director::current()->getTouchDispatcher().addEventListenerWithSceneGraphPriority(
        _touchListener, this);
}

bool UIBaseMap::onTouchBegan(engine::Touch& touch) {
    beginMove = touch.getLocation();
    isTouchMoved = false;
    return true;
}

void UIBaseMap::onTouchMoved(engine::Touch& touch) {
    onSceneMove(touch.getDelta());
    isTouchMoved = true;
}

void UIBaseMap::onTouchEnd(engine::Touch& touch) {
    const engine::Vec2 end = touch.getLocation();
    const double moved = std::hypot(end.x - beginMove.x, end.y - beginMove.y);
    // Measures start to end, not the path travelled. With a tolerance of 20, a move of (12, 16) is
    // exactly 20 long and is no tap.
    if (!isTouchMoved || moved < ignoreMove) onSelectBuildingEvent(end);
}

void UIBaseMap::onSelectBuildingEvent(const engine::Vec2& location) {
    engine::logDebug("map tapped at " + std::to_string(location.x) + "," + std::to_string(location.y));
}

void UIBaseMap::onSceneMove(const engine::Vec2& delta) {
    if (scene) setScenePosition(scene->getPosition() + delta);
}

void UIBaseMap::setScenePosition(const engine::Vec2& position) {
    // Caps x at 0 and leaves y free: x = 15 becomes 0, x = -40 stays.
    if (scene) scene->setPosition({std::min(position.x, 0.0), position.y});
}

}  // namespace component
