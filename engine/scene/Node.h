#pragma once
// The scene-graph node. A parent holds its children (strong references); a
// node's children are kept ordered by local z, then by the order they were
// added, which is also their drawing order (negative z under the parent).
//
// A node is "running" while it is part of the running scene. Actions and
// schedules of a node that is not running are paused: they start when the
// node enters the running scene and stop where they are when it leaves.
// pause()/resume() do the same by hand.
//
// Scene events: enter, enter-transition-finish, exit-transition-start, exit
// and cleanup reach the virtual on...() methods and, as the event names
// "enter", "enterTransitionFinish", "exitTransitionStart", "exit" and
// "cleanup", the node's scene-event handler.
//
// Changing the tree while it is being walked (visit, scene events, touch
// dispatch) is safe: walks go over a snapshot of each child list.
//
// Removing or adding a child costs the same whatever the number of its
// siblings: a removal leaves a gap and an addition out of order waits at
// the end of the list, and the list is put back in order once, at the next
// look at it. A reference from getChildren() therefore holds only until the
// parent's children next change.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class Action;
class RenderContext;

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static RefPtr<Node> create();
    Node();

    // "Node", "Scene", "Sprite" ... followed by the name and tag when set.
    virtual std::string getDescription() const;

    // Tree.
    void addChild(const RefPtr<Node>& child);
    void addChild(const RefPtr<Node>& child, int localZOrder);
    void addChild(const RefPtr<Node>& child, int localZOrder, int tag);
    void addChild(const RefPtr<Node>& child, int localZOrder, std::string_view name);
    Node* getParent() const { return _parent; }
    // Ordered by local z, then insertion.
    const std::vector<RefPtr<Node>>& getChildren() const {
        settleChildren();
        return _children;
    }
    std::size_t getChildrenCount() const { return _children.size() - _gaps; }
    // The first direct child with this name / tag, or null.
    Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;
    // `cleanup` also stops the removed nodes' actions and schedules and removes
    // their touch listeners (use false to re-add the node elsewhere).
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    void reorderChild(Node* child, int localZOrder);
    bool isRunning() const { return _running; }
    // Sorts nodes of one tree in drawing order (the order visit() walks
    // them): a key from the node's ancestry alone, so that ranking a few
    // nodes need not walk the whole tree. Keys of nodes of different trees
    // do not compare.
    using DrawOrderKey = std::vector<std::pair<int64_t, uint64_t>>;
    DrawOrderKey getDrawOrderKey() const;

    // Identity.
    void setName(std::string_view name) { _name = name; }
    const std::string& getName() const { return _name; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }

    // Geometry (parent coordinates; anchor as a fraction of the content size).
    void setPosition(const Vec2& p) { _position = p; }
    void setPosition(double x, double y) { _position = {x, y}; }
    const Vec2& getPosition() const { return _position; }
    void setPositionX(double x) { _position.x = x; }
    void setPositionY(double y) { _position.y = y; }
    double getPositionX() const { return _position.x; }
    double getPositionY() const { return _position.y; }
    void setAnchorPoint(const Vec2& a) { _anchorPoint = a; }
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& s) { _contentSize = s; }
    const Size& getContentSize() const { return _contentSize; }
    void setScale(double s) { _scaleX = _scaleY = s; }
    void setScale(double sx, double sy) {
        _scaleX = sx;
        _scaleY = sy;
    }
    void setScaleX(double s) { _scaleX = s; }
    void setScaleY(double s) { _scaleY = s; }
    double getScale() const { return _scaleX; }  // the x scale when they differ
    double getScaleX() const { return _scaleX; }
    double getScaleY() const { return _scaleY; }
    // Degrees, clockwise.
    void setRotation(double degrees) { _rotation = degrees; }
    double getRotation() const { return _rotation; }
    void setSkewX(double degrees) { _skewX = degrees; }
    void setSkewY(double degrees) { _skewY = degrees; }
    double getSkewX() const { return _skewX; }
    double getSkewY() const { return _skewY; }
    // A layer's position is its lower-left corner whatever its anchor, which
    // then only says what it scales and turns about.
    void setIgnoreAnchorPointForPosition(bool ignore) { _ignoreAnchorForPosition = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorForPosition; }
    // How much of its width and height an orbiting camera sees of the node (1:
    // all of it, 0: edge on), about the node's centre and apart from its scale,
    // which stays the caller's.
    void setCameraFactors(double width, double height) { _cameraX = width, _cameraY = height; }
    double getCameraFactorX() const { return _cameraX; }
    double getCameraFactorY() const { return _cameraY; }

    // Transforms and conversions.
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    // Relative to the anchor point instead of the lower-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& world) const;
    Vec2 convertToWorldSpaceAR(const Vec2& local) const;
    // The content rectangle in the parent's coordinates.
    Rect getBoundingBox() const;

    // Visibility, opacity and colour. With cascading on, a node's displayed
    // opacity (colour) is its own multiplied by its parent's displayed one.
    virtual void setVisible(bool v) { _visible = v; }
    bool isVisible() const { return _visible; }
    // True when this node and every ancestor are visible.
    bool isVisibleInTree() const;
    virtual void setOpacity(uint8_t opacity) { _opacity = opacity; }
    uint8_t getOpacity() const { return _opacity; }
    uint8_t getDisplayedOpacity() const;
    virtual void setColor(const Color3B& color) { _color = color; }
    const Color3B& getColor() const { return _color; }
    Color3B getDisplayedColor() const;
    // Whether this node's opacity / colour passes down to its children.
    void setCascadeOpacityEnabled(bool on) { _cascadeOpacity = on; }
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    void setCascadeColorEnabled(bool on) { _cascadeColor = on; }
    bool isCascadeColorEnabled() const { return _cascadeColor; }

    // Named values hung on the node by later code ("touchCallback" ...).
    void setProperty(std::string_view name, Value v);
    Value getProperty(std::string_view name) const;
    bool hasProperty(std::string_view name) const;
    void removeProperty(std::string_view name);
    // The whole bag (a map, or null while empty), for copying it onto a clone.
    const Value& getProperties() const { return _properties; }

    // Scene events. Overrides call the base version.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and schedules and removes touch listeners, of this node and its subtree.
    virtual void cleanup();
    // Called with the event name as text; one handler per node (a new one replaces it).
    void setSceneEventHandler(Callback handler);

    // Actions (run by the director's action manager).
    Action* runAction(const RefPtr<Action>& action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // Schedules on the director's scheduler, owned by this node. The callback is
    // the key: scheduling the same callback again replaces the schedule.
    void schedule(const Callback& cb, double interval = 0,
                  unsigned repeat = Scheduler::REPEAT_FOREVER, double delay = -1);
    void scheduleOnce(const Callback& cb, double delay);
    void unschedule(const Callback& cb);
    void unscheduleAllCallbacks();
    bool isScheduled(const Callback& cb) const;

    // Actions and schedules of this node stop where they are / go on.
    void pause();
    void resume();

    // Walks the subtree in drawing order (children with negative z, the node
    // itself, then the other children), over snapshots of the child lists.
    // Invisible nodes are skipped with their subtrees.
    using Visitor = std::function<void(Node& node, const AffineTransform& toWorld)>;
    void visit(const Visitor& visitor, const AffineTransform& parentToWorld = {});

    // Drawing. The renderer walks visible nodes in the same order and runs no
    // game code: beginDraw, the children with negative z, draw, the other
    // children, endDraw. Drawable nodes override draw(); a node that clips
    // its subtree overrides beginDraw() and endDraw(). `toWindow` maps the
    // node's coordinates to window pixels.
    virtual void beginDraw(RenderContext&, const AffineTransform& /*toWindow*/) {}
    virtual void draw(RenderContext&, const AffineTransform& /*toWindow*/) {}
    virtual void endDraw(RenderContext&) {}
    // True when draw() shows the children itself (a baked subtree): the
    // renderer then walks none of them. Asked after beginDraw.
    virtual bool drawsOwnChildren() const { return false; }

protected:
    explicit Node(std::string kind);
    ~Node() override;

private:
    void insertChild(const RefPtr<Node>& child, int localZOrder);
    // Leaves a gap where the child was; the caller unlinks it.
    void leaveGap(Node& child);
    // Closes the gaps and sorts the waiting additions in.
    void settleChildren() const;
    // The child's exit handlers and, when asked, its cleanup; the caller unlinks it.
    void detachChild(Node& child, bool cleanup);
    void notify(const char* eventName);
    std::vector<RefPtr<Node>> childrenSnapshot() const { return getChildren(); }

    // What adding, removing and freeing a node reads comes first, beside
    // Ref's counts, so that dropping many cold nodes misses few cache lines;
    // the geometry that drawing reads follows.
    Node* _parent = nullptr;
    // Out of line: few nodes have one, and every scene event asks.
    std::unique_ptr<Callback> _sceneEventHandler;
    // In order up to _ordered (with gaps), then additions waiting to be sorted in.
    mutable std::vector<RefPtr<Node>> _children;
    mutable std::size_t _ordered = 0;
    mutable std::size_t _gaps = 0;
    // Where this node stands in its parent's _children.
    mutable std::size_t _slot = 0;
    int _localZOrder = 0;
    bool _running = false;
    bool _visible = true;
    Value _properties;
    std::string _name;
    uint64_t _orderOfArrival = 0;
    uint64_t _nextArrival = 0;
    int _tag = INVALID_TAG;

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    double _scaleX = 1, _scaleY = 1;
    double _rotation = 0;
    double _skewX = 0, _skewY = 0;
    double _cameraX = 1, _cameraY = 1;
    bool _ignoreAnchorForPosition = false;

    uint8_t _opacity = 255;
    Color3B _color;
    bool _cascadeOpacity = false;
    bool _cascadeColor = false;
};

}  // namespace engine
