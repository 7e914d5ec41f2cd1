#pragma once
// The scrolling and zooming ground of the city (and, with other settings, of
// the legion's scene): a grid of background tiles in a root layer that also
// carries what the owner adds. It handles every touch on the ground: a
// one-finger drag with a fling, a two-finger pinch about a fixed centre,
// taps on the widgets the owner registered (the first registered that holds
// the point wins; its callback runs 220 ms later, keyed by callback and
// owner, so a second tap within that time replaces the first), a timed
// slide that centres a child and the entry zoom. It knows nothing of
// buildings: the owner decides what a tap means.
//
// The root's position is its lower-left corner (the scroll offset) and its
// scale the zoom about its centre; children sit in the root's space, touch
// locations are the scene's coordinates. The fling is timed on the engine's
// monotonic clock, so a drag that the process slept through reads as slow.
// Settings are the city's; a subclass changes them in its constructor.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "component/UIMapNodeExtend.h"
#include "component/UiServices.h"
#include "engine/core/Callback.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace component {

// What the map asks of the panel that owns it.
class SceneMapOwner {
public:
    virtual ~SceneMapOwner() = default;
    virtual bool isModuleVisible() const = 0;
    virtual void setAllBuildingNameVisible(bool visible) = 0;
};

class SceneMap : public UIMapNodeExtend<engine::Node> {
public:
    struct Limits {
        double minX = 0, maxX = 0, minY = 0, maxY = 0;
    };

    static engine::RefPtr<SceneMap> create(UiServices& services, SceneMapOwner& owner);

    // Lays the tiles and attaches the two touch listeners, the first time only.
    void onEnter() override;

    // A tap on the widget (or a tint of `touchWidget` when given) calls
    // `callback` with a list holding the tinted widget, keyed by (callback,
    // owner). The widget's own touch handling is switched off; a widget
    // registered before is ignored. Nothing is ever unregistered.
    void addSceneTouchEvent(engine::Widget* widget, const engine::Ref* owner,
                            engine::Callback callback, engine::Widget* touchWidget = nullptr);
    // The callback a registered widget's taps run (the tutorial calls it), or none.
    engine::Callback getTouchCallback(const engine::Widget* widget) const;
    // The node scrolls and zooms with the ground.
    void addChildToMap(const engine::RefPtr<engine::Node>& node, int localZOrder = 0);
    engine::Node* getRootNode() const { return _rootNode.get(); }

    double getDtSceneY() const { return _dtSceneY; }
    engine::Size getMapSize() const { return {_mapWidth, _mapHeight}; }
    // The window less the HUD's 100 points and the bottom margin.
    engine::Size getViewSize() const;
    // The root's position (named apart from the node's own position).
    engine::Vec2 getMapPosition() const { return _rootNode->getPosition(); }
    void setMapPosition(const engine::Vec2& position);
    engine::Vec2 adjustPosition(const engine::Vec2& position) const;
    // Zooms about `centre` (scene coordinates), clamped to the zoom range;
    // without `force` a change of more than 1.5 steps is dropped.
    void setMapScale(double scale, const engine::Vec2& centre, bool force);
    double getMapScale() const { return _scale; }
    double getMinScale() const { return _minScale; }
    double getMaxScale() const { return _maxScale; }
    const Limits& getLimits() const { return _limits; }
    void resetLimitHeight();
    void setCurScene(std::string moduleName) { _curScene = std::move(moduleName); }
    // Shows or hides the root only; the listeners stay.
    void setMapVisible(bool visible) { _rootNode->setVisible(visible); }
    // Called after every one-finger drag step; a later call replaces it.
    void onEffectMove(engine::Callback callback);
    // Slides the child to the middle of the screen, then calls `then`.
    void moveToChild(engine::Node* child, engine::Callback then = {});
    // The entry zoom; each argument given replaces its default.
    void runEnterAction(std::optional<engine::Vec2> shift = std::nullopt,
                        std::optional<double> fromScale = std::nullopt,
                        std::optional<double> toScale = std::nullopt,
                        std::optional<double> delay = std::nullopt);
    // Moves the root's children by minus the shift, except those marked as
    // placed in shifted coordinates.
    void updateChildendsPosition(const engine::Vec2& shift);
    void markPlacedShifted(engine::Node* child);

protected:
    SceneMap(UiServices& services, SceneMapOwner& owner);

    std::string url;  // printf pattern taking the tile number
    int maxCol = 5;
    double _dtSceneY = 60;
    double _maxScale = 1;
    double _scaleDt = 0.01;
    double ignoreMove = 10;
    std::string _curScene;

private:
    struct SceneTouch {
        engine::WeakRef<engine::Widget> widget;
        engine::WeakRef<engine::Widget> touchWidget;
        const engine::Ref* owner;
        engine::Callback callback;
    };

    void initMap();
    void registerEvent();
    void onSceneMove(const engine::Vec2& delta);
    bool onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Touch& touch);
    void onTouchEnd(engine::Touch& touch);
    void sceneTouchEnd(const engine::Vec2& upPoint);
    void hitTest(const engine::Vec2& location);
    void onTouchesBegan(const std::vector<engine::Touch*>& touches);
    void onTouchesMoved(const std::vector<engine::Touch*>& touches);
    void onTouchesEnded(const std::vector<engine::Touch*>& touches);
    bool isPlacedShifted(const engine::Node* child) const;

    UiServices& _services;
    SceneMapOwner& _panel;
    engine::RefPtr<engine::Node> _rootNode;
    double _scale = 1;
    double _minScale = 1;
    Limits _limits;
    double _mapWidth = 0, _mapHeight = 0;
    engine::Vec2 _chgPos;
    bool _isChgPos = false;
    bool _laidOut = false;
    std::vector<SceneTouch> _sceneWidgetList;
    std::vector<engine::WeakRef<engine::Node>> _placedShifted;
    engine::Callback _moveCallback;

    bool _isMoving = false;
    engine::Vec2 _beginMove;
    double _touchBeginTime = 0;
    engine::Vec2 _touchBeginPos;

    std::map<int, engine::Vec2> _multBeganPoints;
    std::optional<int> _firstTouchId, _secondTouchId;
    double _baseDistance = 0;
    std::optional<engine::Vec2> _firstCenterPos;
    bool _multTouchScale = false;
    bool _isTouchBegan = false;

    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
    engine::RefPtr<engine::EventListenerTouchAllAtOnce> _pinchListener;
};

// The city's map: the settings above, unchanged.
class MainSceneMap : public SceneMap {
public:
    static engine::RefPtr<MainSceneMap> create(UiServices& services, SceneMapOwner& owner);

private:
    using SceneMap::SceneMap;
};

}  // namespace component
