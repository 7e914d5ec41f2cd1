/*
 * Lays a tiled ground in one root node and turns touches into changes of that node's position and
 * scale. The one-finger handlers drag, fling and tap, the multi-touch handlers zoom, and
 * _multTouchScale makes the one-finger side stand back while a pinch runs. Scale and shift feed
 * _limits, and drags, zooms and slides are clamped by adjustPosition, so resetLimitHeight has to
 * follow a change of either before the ground moves again. Until onEnter has run, the map has no
 * size and hears no touches.
 */
#include "component/SceneMap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "game/const/GlobalConfig.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/TextureManager.h"

namespace component {
namespace {

constexpr double FLING_LIMIT_SECONDS = 1.2;
constexpr double FLING_DECELERATION = 4000;  // points per second squared
constexpr double FLING_SECONDS = 0.8;
constexpr double FLING_EASE_RATE = 2;
constexpr int TAP_CALLBACK_DELAY_MS = 220;
constexpr double TINT_SECONDS = 0.1;
constexpr double HUD_HEIGHT = 100;
const engine::Vec2 SCREEN_MIDDLE{320, 480};
const engine::Vec2 ENTRY_ZOOM_CENTRE{320, 320};

engine::Director& director() { return *engine::Director::current(); }

double manhattan(const engine::Vec2& a, const engine::Vec2& b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

}  // namespace

engine::RefPtr<SceneMap> SceneMap::create(UiServices& services, SceneMapOwner& owner) {
    return engine::RefPtr<SceneMap>(new SceneMap(services, owner));
}

engine::RefPtr<MainSceneMap> MainSceneMap::create(UiServices& services, SceneMapOwner& owner) {
    return engine::RefPtr<MainSceneMap>(new MainSceneMap(services, owner));
}

SceneMap::SceneMap(UiServices& services, SceneMapOwner& owner)
    : UIMapNodeExtend("SceneMap"),
      url(std::string("bg/scene/1_%02d") + game::TextureManager::bg_type),
      _services(services),
      _panel(owner),
      _rootNode(engine::Node::create()) {
    _rootNode->setContentSize(director().getWinSize());
    _rootNode->setAnchorPoint({0.5, 0.5});
    _rootNode->setIgnoreAnchorPointForPosition(true);
    addChild(_rootNode);
}

void SceneMap::onEnter() {
    engine::Node::onEnter();
    // A node can enter the scene more than once; a second pass would add the tiles and listeners
    // again and double _mapHeight.
    if (_laidOut) return;
    _laidOut = true;
    initMap();
    registerEvent();
}

void SceneMap::initMap() {
    double rowBottom = _dtSceneY;
    // Row 2 is laid first because y grows upwards: with 5 columns, tiles 6 to 10 form the bottom
    // row and 1 to 5 the one above.
    for (int row = 2; row >= 1; --row) {
        double centreX = 0, previousWidth = 0, rowWidth = 0, lastHeight = 0;
        for (int col = 1; col <= maxCol; ++col) {
            char file[256];
            std::snprintf(file, sizeof file, url.c_str(), col + (row - 1) * maxCol);
            auto tile = engine::Sprite::create(file);
            engine::Size size = tile->getContentSize();
            // Neighbours meet edge to edge whatever their widths: widths of 200 and 300 give
            // centres at 100 and 350.
            centreX = col == 1 ? size.width / 2 : centreX + previousWidth / 2 + size.width / 2;
            tile->setPosition(centreX, rowBottom + size.height / 2);
            _rootNode->addChild(tile);
            previousWidth = size.width;
            rowWidth += size.width;
            lastHeight = size.height;
            // The map's height is summed from the first column while the next row's bottom comes
            // from the last one, so the tiles of a row must share one height.
            if (col == 1) _mapHeight += size.height;
        }
        if (row == 1) _mapWidth = rowWidth;
        rowBottom += lastHeight;
    }
    // At the smallest zoom the ground just fills the view's height: with the margin at 60, a
    // 960-point window leaves 800, so a ground 1600 high may shrink to 0.5. A ground of no height
    // gets 1 instead of a division by zero.
    _minScale = _mapHeight > 0 ? getViewSize().height / _mapHeight : 1;
    resetLimitHeight();
}

void SceneMap::registerEvent() {
    _touchListener = engine::EventListenerTouchOneByOne::create();
    _touchListener->onTouchBegan = [this](engine::Touch& t) { return onTouchBegan(t); };
    _touchListener->onTouchMoved = [this](engine::Touch& t) { onTouchMoved(t); };
    _touchListener->onTouchEnded = [this](engine::Touch& t) { onTouchEnd(t); };
    _touchListener->onTouchCancelled = [this](engine::Touch& t) { onTouchEnd(t); };
    _pinchListener = engine::EventListenerTouchAllAtOnce::create();
    _pinchListener->onTouchesBegan = [this](const auto& t) { onTouchesBegan(t); };
    _pinchListener->onTouchesMoved = [this](const auto& t) { onTouchesMoved(t); };
    _pinchListener->onTouchesEnded = [this](const auto& t) { onTouchesEnded(t); };
    _pinchListener->onTouchesCancelled = [this](const auto& t) { onTouchesEnded(t); };
    engine::TouchDispatcher& touches = director().getTouchDispatcher();
    touches.addEventListenerWithSceneGraphPriority(_touchListener, this);
    touches.addEventListenerWithSceneGraphPriority(_pinchListener, this);
}

engine::Size SceneMap::getViewSize() const {
    engine::Size win = director().getWinSize();
    return {win.width, win.height - HUD_HEIGHT - _dtSceneY};
}

// Works out how far the root may travel at the present scale. Scaling about the centre moves the
// ground's left edge by width * (1 - s) / 2, which the (s - 1) / 2 terms cancel. With both widths
// 640, s = 0.5, a ground 2000 wide and no shift, maxX is -160 and minX is 640 - 1000 - 160 = -520.
void SceneMap::resetLimitHeight() {
    engine::Size view = getViewSize();
    double visibleWidth = director().getVisibleSize().width;
    double s = _scale, cx = _chgPos.x, cy = _chgPos.y;
    double extra = _curScene == game::ModuleName::LegionSceneModule
                       ? 0
                       : std::abs(visibleWidth - view.width) * s * (s - 1) * 2;
    _limits.maxX = visibleWidth * (s - 1) / 2 + cx * s;
    _limits.maxY = view.height * (s - 1) / 2 + cy * s;
    _limits.minX = view.width - _mapWidth * s + view.width * (s - 1) / 2 + cx * s + extra;
    _limits.minY = view.height - _mapHeight * s + view.height * (s - 1) / 2 + cy * s;
}

engine::Vec2 SceneMap::adjustPosition(const engine::Vec2& p) const {
    // Where a minimum passes its maximum the maximum wins: the narrow ground sits at it.
    engine::Vec2 out(std::max(p.x, _limits.minX), std::max(p.y, _limits.minY));
    return {std::min(out.x, _limits.maxX), std::min(out.y, _limits.maxY)};
}

void SceneMap::setMapPosition(const engine::Vec2& position) {
    _rootNode->setPosition(adjustPosition(position));
}

void SceneMap::onSceneMove(const engine::Vec2& delta) {
    setMapPosition(_rootNode->getPosition() + delta);
}

void SceneMap::setMapScale(double scale, const engine::Vec2& centre, bool force) {
    // The upper bound is applied last, so a ground too low to fill the view, say with _minScale 2
    // and _maxScale 1, is drawn at 1.
    double s = std::min(std::max(scale, _minScale), _maxScale);
    if (!force && std::abs(s - _scale) > 1.5 * _scaleDt) return;
    // The same point is read in ground units before and after the scaling, and the difference
    // times s is the move that brings the old ground point back. The limits are renewed in between
    // because onSceneMove clamps with them.
    engine::Vec2 before = _rootNode->convertToNodeSpace(centre);
    _scale = s;
    resetLimitHeight();
    _rootNode->setScale(s);
    engine::Vec2 after = _rootNode->convertToNodeSpace(centre);
    // The ground point under the centre stays there as far as the limits allow.
    onSceneMove((after - before) * s);
}

void SceneMap::addSceneTouchEvent(engine::Widget* widget, const engine::Ref* owner,
                                  engine::Callback callback, engine::Widget* touchWidget) {
    if (!widget) return;
    for (const SceneTouch& t : _sceneWidgetList)
        if (t.widget.get() == widget) return;
    widget->setTouchEnabled(false);
    // Widgets are held weakly, so an entry can outlive its widget; hitTest passes over such
    // entries. The owner is a bare pointer, handed on to the timer with the callback.
    _sceneWidgetList.push_back({widget, touchWidget, owner, std::move(callback)});
}

engine::Callback SceneMap::getTouchCallback(const engine::Widget* widget) const {
    for (const SceneTouch& t : _sceneWidgetList)
        if (t.widget.get() == widget) return t.callback;
    return {};
}

void SceneMap::addChildToMap(const engine::RefPtr<engine::Node>& node, int localZOrder) {
    _rootNode->addChild(node, localZOrder);
}

void SceneMap::onEffectMove(engine::Callback callback) {
    // An empty callback is ignored, so the current one cannot be cleared this way.
    if (callback) _moveCallback = std::move(callback);
}

bool SceneMap::onTouchBegan(engine::Touch& touch) {
    if (!_panel.isModuleVisible()) return false;
    _isMoving = false;
    _beginMove = touch.getLocation();
    _touchBeginTime = director().getClock().monotonic();
    _touchBeginPos = touch.getLocation();
    _panel.setAllBuildingNameVisible(game::GlobalConfig::mainSceneTouchBegan);
    return true;
}

void SceneMap::onTouchMoved(engine::Touch& touch) {
    if (_multTouchScale) return;
    _isMoving = true;
    // Ends a fling or slide in progress, which would pull against the finger; a moveToChild slide
    // stopped here never reaches its callback.
    _rootNode->stopAllActions();
    onSceneMove(touch.getDelta());
    if (_moveCallback) _moveCallback();
}

void SceneMap::onTouchEnd(engine::Touch& touch) {
    _panel.setAllBuildingNameVisible(game::GlobalConfig::mainSceneTouchEnd);
    if (_multTouchScale) return;
    const engine::Vec2 up = touch.getLocation();
    sceneTouchEnd(up);
    // A finger that strays less than ignoreMove still taps: with the limit at 10, lifting 8 points
    // from the start is a tap and 12 is not.
    if (!_isMoving || up.distance(_beginMove) < ignoreMove) hitTest(up);
}

// Carries the ground on after a quick drag by the stopping distance v * v / (2 * a). A drag of 300
// points straight to the right in 0.25 s has speed 1200 and runs on by 1440000 / 8000 = 180
// points, as far as the limits allow.
void SceneMap::sceneTouchEnd(const engine::Vec2& upPoint) {
    double elapsed = director().getClock().monotonic() - _touchBeginTime;
    if (elapsed <= 0 || elapsed >= FLING_LIMIT_SECONDS) return;
    engine::Vec2 travel = upPoint - _touchBeginPos;
    double distance = travel.length();
    engine::Vec2 offset;
    if (distance > 0) {
        double speed = distance / elapsed;
        engine::Vec2 d = travel * (1 / distance);
        auto along = [&](double axis) {
            return (axis * speed) * (axis * speed) / (2 * FLING_DECELERATION) * axis;
        };
        offset = {along(d.x), along(d.y)};
    }
    _rootNode->stopAllActions();
    engine::Vec2 target = adjustPosition(_rootNode->getPosition() + offset);
    _rootNode->runAction(
        engine::EaseOut::create(engine::MoveTo::create(FLING_SECONDS, target), FLING_EASE_RATE));
}

void SceneMap::hitTest(const engine::Vec2& location) {
    for (const SceneTouch& t : _sceneWidgetList) {
        engine::Widget* widget = t.widget.get();
        if (!widget || !widget->isEnabled() || !widget->hitTest(location)) continue;
        engine::Widget* tinted = t.touchWidget.get() ? t.touchWidget.get() : widget;
        tinted->runAction(engine::Sequence::create(
            engine::TintTo::create(TINT_SECONDS, game::GlobalConfig::hitBuildColor),
            engine::TintTo::create(TINT_SECONDS, engine::Color3B::white())));
        // The two tints take 200 ms together, so the callback is timed to come just after the
        // flash.
        _services.timers.addOnce(TAP_CALLBACK_DELAY_MS, t.callback, t.owner,
                                 {engine::Value(static_cast<const engine::Ref*>(tinted))});
        return;
    }
}

void SceneMap::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    _isTouchBegan = true;
    _multTouchScale = false;
    auto startOf = [this](const std::optional<int>& id) -> const engine::Vec2* {
        if (!id) return nullptr;
        auto it = _multBeganPoints.find(*id);
        return it == _multBeganPoints.end() ? nullptr : &it->second;
    };
    auto measureBase = [&] {
        const engine::Vec2* first = startOf(_firstTouchId);
        const engine::Vec2* second = startOf(_secondTouchId);
        if (first && second) _baseDistance = first->distance(*second);
    };
    for (engine::Touch* touch : touches) {
        int id = touch->getId();
        _multBeganPoints[id] = touch->getLocation();
        if (id == 0) {
            _firstTouchId = 0;
        } else if (id == 1) {
            if (!_firstTouchId) return;
            _secondTouchId = 1;
            measureBase();
        } else if (touches.size() > 2) {
            if (!_firstTouchId || !_secondTouchId) return;
            const engine::Vec2* first = startOf(_firstTouchId);
            const engine::Vec2* second = startOf(_secondTouchId);
            // A farther third finger takes over from the second.
            if (first && second &&
                manhattan(touch->getLocation(), *first) > manhattan(*second, *first)) {
                // The distance compared is across plus down: a second finger 100 and 50 away from
                // the first counts 150, so a third at 120 and 60, counting 180, replaces it.
                _secondTouchId = id;
                measureBase();
            }
        }
    }
}

void SceneMap::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    if (touches.size() <= 1 || !_firstTouchId || !_secondTouchId) return;
    // The pinch touches are the list's entries at their ids' positions.
    auto at = [&](int id) {
        return id >= 0 && static_cast<std::size_t>(id) < touches.size() ? touches[id] : nullptr;
    };
    engine::Touch* first = at(*_firstTouchId);
    engine::Touch* second = at(*_secondTouchId);
    if (!first || !second) return;
    double distance = first->getLocation().distance(second->getLocation());
    // Only the direction of the change counts: from a distance of 200, both 204 and 260 ask for
    // one step up, and a change under one point asks for none.
    double step = std::abs(distance - _baseDistance) < 1 ? 0
                  : distance > _baseDistance             ? _scaleDt
                                                         : -_scaleDt;
    _baseDistance = distance;
    _multTouchScale = true;
    // Fixed at the first pinch move and kept until a touch ends, so the zoom's centre does not
    // wander with the fingers.
    if (!_firstCenterPos) _firstCenterPos = (first->getLocation() + second->getLocation()) * 0.5;
    setMapScale(_scale + step, *_firstCenterPos, false);
}

void SceneMap::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    _multTouchScale = false;
    _firstCenterPos.reset();
    if (!_isTouchBegan || touches.size() <= 1) return;
    _multBeganPoints.clear();
    _baseDistance = 0;
    _isTouchBegan = false;
}

void SceneMap::moveToChild(engine::Node* child, engine::Callback then) {
    if (!child) return;
    engine::Vec2 middle = _rootNode->convertToNodeSpace(SCREEN_MIDDLE);
    engine::Vec2 d = middle - child->getPosition();
    engine::Vec2 current = _rootNode->getPosition();
    // The offset d is in ground units, so the scale turns it into the root's own travel; near an
    // edge the clamp stops the child short of the middle.
    engine::Vec2 target = adjustPosition(current + d * _scale);
    // A tenth of a second per started 100 points across, at most 0.8 s.
    double across = std::abs(current.x - target.x);
    // 250 points across give floor(2.5) + 1 = 3 tenths, so 0.3 s; a slide straight up or down
    // takes 0.1 s whatever its length.
    double seconds = std::min(0.8, (std::floor(across / 100) + 1) * 0.1);
    std::vector<engine::RefPtr<engine::FiniteTimeAction>> steps{
        engine::MoveTo::create(seconds, target)};
    if (then) steps.push_back(engine::CallFunc::create(std::move(then)));
    _rootNode->runAction(engine::Sequence::create(std::move(steps)));
}

void SceneMap::runEnterAction(std::optional<engine::Vec2> shift, std::optional<double> fromScale,
                              std::optional<double> toScale, std::optional<double> delay) {
    double from = fromScale.value_or(game::GlobalConfig::fromScale);
    double to = toScale.value_or(game::GlobalConfig::toScale);
    // The final scale is set first, so that _scale and the limits are worked out for the end of
    // the zoom; only the node is then put back to the starting scale.
    setMapScale(to, ENTRY_ZOOM_CENTRE, true);
    setMapPosition({0, 0});
    // Read back because setMapScale may have clamped the requested value.
    double reached = _rootNode->getScaleX();
    _rootNode->setScale(from);
    if (shift) {
        _chgPos = *shift;
        if (!_isChgPos) {
            resetLimitHeight();
            // The limits moved with the shift; a position kept from before would
            // leave a band of nothing under the HUD.
            setMapPosition(_rootNode->getPosition());
            // Done on the first shift only; a second pass would move the children twice.
            updateChildendsPosition(*shift);
            _isChgPos = true;
        } else {
            setMapPosition({-shift->x * to, -shift->y * to});
        }
    }
    _rootNode->runAction(
        engine::ScaleTo::create(delay.value_or(game::GlobalConfig::delay), reached));
}

void SceneMap::markPlacedShifted(engine::Node* child) {
    if (child && !isPlacedShifted(child)) _placedShifted.emplace_back(child);
}

bool SceneMap::isPlacedShifted(const engine::Node* child) const {
    return std::any_of(_placedShifted.begin(), _placedShifted.end(),
                       [child](const auto& w) { return w.get() == child; });
}

void SceneMap::updateChildendsPosition(const engine::Vec2& shift) {
    // Marked children already stand in shifted coordinates and would be moved twice; with a shift
    // of 100 across, the others go from x 300 to 200.
    for (const auto& child : _rootNode->getChildren())
        if (!isPlacedShifted(child.get())) child->setPosition(child->getPosition() - shift);
}

}  // namespace component
