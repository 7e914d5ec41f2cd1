/*
 * Fits nodes to the screen and runs small effects on them. The layout helpers take their scale
 * from the director's window and visible sizes, work out places in world space and convert them
 * back to the node's parent. The timed versions hold nodes and anchors weakly, then call the
 * matching delay functions when the timer fires. Several helpers store a node's first measures as
 * properties on the node and compute from those, while others adjust the present value and so add
 * up when repeated. A current director must exist before the sizes or the running scene are asked
 * for.
 */
#include "framework/utils/NodeUtils.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/RotateActions.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "framework/log/Logger.h"
#include "game/const/GlobalConfig.h"
#include "game/manager/TimerManager.h"

namespace framework {

namespace {

constexpr int DELAYED_ADAPTATION_MS = 1;
// Children fade one after another, so five of them take about half a second.
constexpr double FADE_STEP_SECONDS = 0.1;
// 180 / 3.1415926: the direction keeps the factor its callers were tuned with.
constexpr double DEGREES_PER_RADIAN = 57.295780490442965;
// Distance between neighbouring dots, in the units of the nodes' positions.
constexpr double DOT_SPACING = 40;
constexpr int DOT_Z_ORDER = 100;
constexpr int SWALLOW_Z_ORDER = 999;
constexpr std::string_view SWALLOW_NAME = "swallowLayer";
constexpr engine::Color3B ENABLED_TINT{255, 255, 255};
// A disabled node that is no widget is greyed as a disabled button is.
constexpr engine::Color3B DISABLED_TINT = engine::Button::DISABLED_TINT;

engine::Director& director() { return *engine::Director::current(); }

// visible width / window width: a widget's height in world units.
double worldPerUnit() { return director().getVisibleSize().width / director().getWinSize().width; }

// A node without a parent is taken to be in world space already; toParentSpace makes the same
// assumption, so the two undo each other.
engine::Vec2 worldPosition(const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

engine::Vec2 toParentSpace(const engine::Node* node, const engine::Vec2& world) {
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToNodeSpace(world) : world;
}

// A number is already a world y. A node gives the y of its position, that is of its anchor point,
// not of its top or bottom edge.
double anchorY(const NodeUtils::Anchor& anchor) {
    if (const double* y = std::get_if<double>(&anchor)) return *y;
    return worldPosition(std::get<engine::Node*>(anchor)).y;
}

// The world position the node had at its first adaptation.
engine::Vec2 firstWorldPosition(engine::Node* node) {
    engine::Value stored = node->getProperty("widgetWorldPos");
    // Stored only once, so later calls still get the first point after the node has moved.
    if (!stored.isMap()) {
        const engine::Vec2 p = worldPosition(node);
        stored = engine::Value::map({{"x", p.x}, {"y", p.y}});
        node->setProperty("widgetWorldPos", stored);
    }
    return {stored["x"].asReal(), stored["y"].asReal()};
}

// Puts the node's top edge at the anchor, from its first world position.
void moveUnderTop(engine::Node* node, const NodeUtils::Anchor& top) {
    // The height is turned into world units before it is subtracted. With the anchor at 500, a
    // first y of 100, a height of 200 and k of 0.5, d is 500 - 100 - 100 = 300; under an unscaled
    // parent at the origin the node lands at y 400 and its top at 500. This takes the node's
    // position as its bottom edge.
    const double k = worldPerUnit();
    const double topY = anchorY(top);
    const engine::Vec2 first = firstWorldPosition(node);
    const double d = topY - first.y - node->getContentSize().height * k;
    node->setPositionY(toParentSpace(node, first).y + d);
}

// Remembers the y at first use, in parent space. adaptivePanel offsets from it, so a second call
// with another row count replaces the first shift instead of adding to it.
double firstY(engine::Node* node) {
    if (!node->hasProperty("srcY")) node->setProperty("srcY", node->getPositionY());
    return node->getProperty("srcY").asReal();
}

// The same rule for the size: recorded at first use and read back from then on, whatever the
// content size has become.
engine::Size firstSize(engine::Node* node) {
    if (!node->hasProperty("srcSize")) {
        const engine::Size s = node->getContentSize();
        node->setProperty("srcSize",
                          engine::Value::map({{"width", s.width}, {"height", s.height}}));
    }
    const engine::Value s = node->getProperty("srcSize");
    return {s["width"].asReal(), s["height"].asReal()};
}

// An anchor that a delayed adaptation holds without keeping its widget alive.
struct HeldAnchor {
    // Copies a number, or takes a weak reference to a node; isWidget records which, since a weak
    // reference that gives null could otherwise not be told from a plain number.
    explicit HeldAnchor(const NodeUtils::Anchor& a) {
        if (const double* y = std::get_if<double>(&a)) {
            value = *y;
        } else {
            widget = std::get<engine::Node*>(a);
            isWidget = true;
        }
    }
    // Null when its widget is gone.
    std::optional<NodeUtils::Anchor> get() const {
        if (!isWidget) return NodeUtils::Anchor(value);
        if (engine::Node* w = widget.get()) return NodeUtils::Anchor(w);
        return std::nullopt;
    }
    double value = 0;
    engine::WeakRef<engine::Node> widget;
    bool isWidget = false;
};

// Fades child i, then calls itself for i + 1 from the callback at the end of that fade. The shared
// list holds the children strongly until the chain is done, while the container is held weakly and
// is skipped if it has gone. Past the last child the container itself takes the final visibility.
void fadeNext(std::shared_ptr<std::vector<engine::RefPtr<engine::Node>>> children, std::size_t i,
              engine::WeakRef<engine::Node> container, bool show) {
    if (i >= children->size()) {
        if (engine::Node* c = container.get()) c->setVisible(show);
        return;
    }
    engine::Node* child = (*children)[i].get();
    child->runAction(
        engine::Sequence::create(engine::FadeTo::create(FADE_STEP_SECONDS, show ? 255 : 0),
                                 engine::CallFunc::create(engine::Callback::bind(
                                     child,
                                     [children, i, container, show] {
                                         (*children)[i]->setVisible(show);
                                         // Started from the callback, so the next child waits for
                                         // this one to finish.
                                         fadeNext(children, i + 1, container, show);
                                     },
                                     "NodeUtils.queueShowAction"))));
}

}  // namespace

// A null node is accepted and ignored.
void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// Window width over visible width, the inverse of worldPerUnit: a window of 1250 with 1000 visible
// gives 1.25 here and 0.8 there.
double NodeUtils::getAdaptiveScale() {
    return director().getWinSize().width / director().getVisibleSize().width;
}

double NodeUtils::getAdaptiveScaleY() {
    return director().getWinSize().height / director().getVisibleSize().height;
}

std::pair<double, double> NodeUtils::getCenterPosition() {
    const engine::Size visible = director().getVisibleSize();
    return {visible.width / 2, visible.height / 2};
}

// Scales the height and, on request, the y; the width stays. At a scale of 1.25 a height of 101
// becomes 126 after rounding down, and a y of 40 becomes 50. It starts from the present values, so
// a second call scales them again.
void NodeUtils::adaptive(engine::Node* node, bool moveY) {
    const double s = getAdaptiveScale();
    const engine::Size size = node->getContentSize();
    node->setContentSize({size.width, std::floor(size.height * s)});
    if (moveY) node->setPositionY(node->getPositionY() * s);
}

void NodeUtils::adaptiveTabs(engine::Widget* tabs, bool flag) {
    if (!flag) return;
    engine::LayoutParameter p = tabs->getLayoutParameter();
    // At a scale of 1 the margin is unchanged. The subtraction works on the present margin, so
    // each call shifts the tabs again.
    p.margin.top -= game::GlobalConfig::tabsAdaptive * (getAdaptiveScale() - 1);
    tabs->setLayoutParameter(p);
}

void NodeUtils::adaptiveTopPanel(engine::Widget* panel) {
    if (!panel) return;
    // floor rounds towards the lower number on both sides of zero: 2.5 gives 2, but -2.5 gives -3,
    // which then enlarges the margin by 3. Like the tabs, the panel shifts again with each call.
    const double dy = std::floor(game::GlobalConfig::topAdaptive * (getAdaptiveScale() - 1));
    engine::LayoutParameter p = panel->getLayoutParameter();
    p.margin.top -= dy;
    panel->setLayoutParameter(p);
    logger::debug("topPanel自适应 dy,margin.top= %g %g", dy, p.margin.top);
}

void NodeUtils::adaptiveScale9Image(engine::Scale9Sprite* sprite) {
    engine::Rect insets = sprite->getCapInsets();
    // Only the height of the cap area is scaled, from its present value, so repeated calls
    // multiply.
    insets.size.height *= getAdaptiveScale();
    sprite->setCapInsets(insets);
}

// Moves the node only when its size, or the size passed in its place, covers the window both ways.
// Half of the excess over the visible width goes off to the left: 1400 against 1000 moves it by
// 200. The shift is relative, so calling twice moves it twice.
void NodeUtils::adaptiveXCenter(engine::Node* node, std::optional<engine::Size> size) {
    const engine::Size s = size.value_or(node->getContentSize());
    const engine::Size win = director().getWinSize();
    if (win.width <= s.width && win.height <= s.height) {
        node->setPositionX(node->getPositionX() -
                           (s.width - director().getVisibleSize().width) / 2);
    }
}

// Shrinks a panel laid out for maxRows to the rows in use. With 3 of 5 rows at a height of 40,
// delta is 80: the backgrounds lose 80 in height, their children move down by 80 to follow the top
// edge, and downPanel moves up by 40. All of it counts from the stored first values, so the row
// count may change from call to call.
void NodeUtils::adaptivePanel(engine::Node* panel, int rows, int maxRows, double rowHeight) {
    const double delta = (maxRows - rows) * rowHeight;
    for (const auto& child : std::vector<engine::RefPtr<engine::Node>>(panel->getChildren())) {
        const std::string& name = child->getName();
        if (name == "bigBg" || name == "midBg") {
            const engine::Size first = firstSize(child.get());
            child->setContentSize({first.width, first.height - delta});
            for (const auto& inner : child->getChildren()) {
                inner->setPositionY(firstY(inner.get()) - delta);
            }
        } else if (name == "downPanel") {
            child->setPositionY(firstY(child.get()) + delta / 2);
        }
    }
}

// Stretches the list between two anchors, working in world space. With k 0.8 and s 1.25, a bottom
// node at y 100 of height 50 and a bottomGap of 10 put the origin at 100 + 40 + 8 = 148; a top at
// 548 with no topGap then gives a height of 400 * 1.25 = 500. bottomGap is in node units and is
// converted by k, while topGap is subtracted directly in world units.
void NodeUtils::delayAdaptiveListView(engine::Node* list, const Anchor& bottom, const Anchor& top,
                                      double topGap, double bottomGap) {
    const double k = worldPerUnit();
    const double s = getAdaptiveScale();
    double bottomY = 0;
    double bottomHeight = 0;
    if (const double* y = std::get_if<double>(&bottom)) {
        // A plain number has no height, so the list starts at that y plus the gap.
        bottomY = *y;
    } else {
        engine::Node* widget = std::get<engine::Node*>(bottom);
        bottomY = worldPosition(widget).y;
        bottomHeight = widget->getContentSize().height;
    }
    const engine::Vec2 origin{worldPosition(list).x, bottomY + bottomHeight * k + bottomGap * k};
    // Multiplying by s turns the world distance back into the units of a content size.
    const double height = (anchorY(top) - topGap - origin.y) * s;
    list->setContentSize({list->getContentSize().width, height});
    list->setPosition(toParentSpace(list, origin));
}

void NodeUtils::delayAdaptiveTopPanelAndListView(engine::Node* panel, engine::Node* list,
                                                 const std::optional<Anchor>& bottom,
                                                 const Anchor& top, double gap) {
    // The panel must move first, because the list is then placed against the panel's new position.
    moveUnderTop(panel, top);
    if (!list) return;
    if (!bottom) {
        // Without a bottom anchor the list keeps its height and only moves under the panel; gap
        // plays no part here.
        adaptiveListViewByTop(list, panel);
    } else {
        delayAdaptiveListView(list, *bottom, panel, gap, 0);
    }
}

void NodeUtils::adaptiveListViewByTop(engine::Node* list, const Anchor& top) {
    moveUnderTop(list, top);
}

void NodeUtils::adaptiveListView(game::TimerManager& timers, engine::Node* list,
                                 const Anchor& bottom, const Anchor& top, double topGap,
                                 double bottomGap) {
    // The node and any anchor nodes may be destroyed before the timer fires, so they are captured
    // weakly and looked up again in the callback. If one of them has gone, nothing is adapted.
    engine::WeakRef<engine::Node> held(list);
    HeldAnchor b(bottom), t(top);
    timers.addOnce(DELAYED_ADAPTATION_MS,
                   engine::Callback::bind(
                       list,
                       [held, b, t, topGap, bottomGap] {
                           auto bottomNow = b.get();
                           auto topNow = t.get();
                           if (!held.get() || !bottomNow || !topNow) return;
                           delayAdaptiveListView(held.get(), *bottomNow, *topNow, topGap,
                                                 bottomGap);
                       },
                       "NodeUtils.adaptiveListView"),
                   list);
}

void NodeUtils::adaptiveTopPanelAndListView(game::TimerManager& timers, engine::Node* panel,
                                            engine::Node* list, const std::optional<Anchor>& bottom,
                                            const Anchor& top, double gap) {
    engine::WeakRef<engine::Node> heldPanel(panel), heldList(list);
    // Once the timer fires, an empty weak reference could mean that no list was given or that it
    // has gone. This flag separates the two: with no list the panel is still placed, with a lost
    // list nothing is done.
    const bool hasList = list != nullptr;
    std::optional<HeldAnchor> b;
    if (bottom) b.emplace(*bottom);
    HeldAnchor t(top);
    timers.addOnce(DELAYED_ADAPTATION_MS,
                   engine::Callback::bind(
                       panel,
                       [heldPanel, heldList, hasList, b, t, gap] {
                           auto topNow = t.get();
                           std::optional<Anchor> bottomNow;
                           // The bottom anchor has the same two cases: absent is passed on as
                           // absent, but one that was given and has gone ends the call.
                           if (b) {
                               bottomNow = b->get();
                               if (!bottomNow) return;
                           }
                           if (!heldPanel.get() || !topNow) return;
                           if (hasList && !heldList.get()) return;
                           delayAdaptiveTopPanelAndListView(heldPanel.get(), heldList.get(),
                                                            bottomNow, *topNow, gap);
                       },
                       "NodeUtils.adaptiveTopPanelAndListView"),
                   panel);
}

void NodeUtils::adaptivePanelBg(game::TimerManager& timers, engine::Node* background,
                                const Anchor& bottom, const Anchor& top) {
    // The gap is subtracted from the top, so -3 makes the background reach 3 world units beyond
    // the anchor.
    const double topGap = getAdaptiveScale() <= 1 ? -3 : 0;
    adaptiveListView(timers, background, bottom, top, topGap, 0);
}

// A widget changes its look and its response to touch together; any other node only changes its
// tint.
void NodeUtils::setEnable(engine::Node* node, bool enabled) {
    if (auto* widget = dynamic_cast<engine::Widget*>(node)) {
        widget->setBright(enabled);
        widget->setEnabled(enabled);
        widget->setTouchEnabled(enabled);
    } else {
        node->setColor(enabled ? ENABLED_TINT : DISABLED_TINT);
    }
}

// Reaches direct children only, and skips those that are not widgets.
void NodeUtils::setChildrenTouchEnable(engine::Node* node, bool enabled) {
    for (const auto& child : node->getChildren()) {
        if (auto* widget = dynamic_cast<engine::Widget*>(child.get())) {
            widget->setTouchEnabled(enabled);
        }
    }
}

// Lays a touchable layer the size of the window over the running scene, with a high z-order to
// keep it above the other children. The layer belongs to that scene, and removeSwallow looks only
// in the scene running when it is called.
void NodeUtils::addSwallow() {
    engine::Scene* scene = director().getRunningScene();
    if (!scene) return;
    auto layer = engine::Layout::create();
    layer->setContentSize(director().getWinSize());
    layer->setTouchEnabled(true);
    scene->addChild(layer, SWALLOW_Z_ORDER, SWALLOW_NAME);
}

void NodeUtils::removeSwallow() {
    engine::Scene* scene = director().getRunningScene();
    if (scene && scene->getChildByName(SWALLOW_NAME)) scene->removeChildByName(SWALLOW_NAME);
}

// Places clones of dot every 40 units on the line between the centres of a and b, leaving out the
// first and last steps near the ends. A length of 400 gives n = 10 and dots at steps 2 to 8, seven
// in all; below 160 there are none. The centres are used unchanged as positions under parent, so
// a, b and the dots must share one coordinate space.
std::vector<engine::RefPtr<engine::Widget>> NodeUtils::drawDottedLine(engine::Node* a,
                                                                      engine::Node* b,
                                                                      engine::Node* parent,
                                                                      engine::Widget* dot) {
    // Corrects for the anchor point: with anchor x 0 the centre lies half a width to the right,
    // with 0.5 it is the position itself.
    auto centre = [](const engine::Node* n) {
        const engine::Size s = n->getContentSize();
        const engine::Vec2 anchor = n->getAnchorPoint();
        return engine::Vec2{n->getPositionX() + s.width * (0.5 - anchor.x),
                            n->getPositionY() + s.height * (0.5 - anchor.y)};
    };
    const engine::Vec2 from = centre(a);
    const engine::Vec2 to = centre(b);
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    std::vector<engine::RefPtr<engine::Widget>> dots;
    // Coinciding centres have no direction, and the steps below divide by the length.
    if (length == 0) return dots;
    const double angle = std::atan2(dy, dx) * 180 / std::numbers::pi;
    const int n = static_cast<int>(std::floor(length / DOT_SPACING));
    for (int i = 2; i <= n - 2; ++i) {
        auto copy = dot->clone();
        copy->setPosition(from.x + dx / length * DOT_SPACING * i,
                          from.y + dy / length * DOT_SPACING * i);
        // atan2 counts counterclockwise and the node's rotation runs the other way, hence the
        // sign.
        copy->setRotation(-angle);
        parent->addChild(copy, DOT_Z_ORDER);
        dots.push_back(copy);
    }
    return dots;
}

// Adds the size of the container's offset, whatever its sign: with the container at (-300, -50),
// the view point (10, 20) becomes (310, 70).
engine::Vec2 NodeUtils::scPos2MapPos(engine::ScrollView* scrollView, double x, double y) {
    const engine::Vec2 offset = scrollView->getInnerContainerPosition();
    return {x + std::abs(offset.x), y + std::abs(offset.y)};
}

// Jumps to the percentage that matches the present scroll offset. With a view of 400 and content
// of 1000, range is -600: an offset of -600 gives 0, the top, and -150 gives 75. When both heights
// are equal there is nothing to divide by, so the list goes to the top.
void NodeUtils::stayCurrentIndex(engine::ListView* listView) {
    const double range =
        listView->getContentSize().height - listView->getInnerContainerSize().height;
    if (range == 0) {
        listView->jumpToTop();
        return;
    }
    const double y = listView->getInnerContainerPosition().y;
    listView->jumpToPercentVertical(100 - y / range * 100);
}

void NodeUtils::switchParent(
    engine::Node* node, engine::Node* newParent,
    const std::function<void(engine::Node*, const engine::RefPtr<engine::Node>&)>& addFunction) {
    // Holds the node across the move, since the old parent's reference may be the last one. An
    // addFunction has to attach the node or keep a reference itself, because this one ends with
    // the call.
    engine::RefPtr<engine::Node> keep(node);
    node->removeFromParentAndCleanup(false);
    if (addFunction) {
        addFunction(newParent, keep);
    } else {
        newParent->addChild(keep);
    }
}

void NodeUtils::hideChildren(engine::Node* node) { setChildrenVisible(node, false); }

void NodeUtils::setChildrenVisible(engine::Node* node, bool visible) {
    for (const auto& child : node->getChildren()) child->setVisible(visible);
}

void NodeUtils::removeAllChild(engine::Node* node, std::string_view keepName) {
    // Walks a copy, because removeChild changes the list of children during the loop. Each child
    // bearing keepName stays.
    for (const auto& child : std::vector<engine::RefPtr<engine::Node>>(node->getChildren())) {
        if (child->getName() != keepName) node->removeChild(child.get());
    }
}

void NodeUtils::fixTwoNodePos(engine::Node* a, engine::Node* b, double gap) {
    // A text is measured when asked: its content size may still be the one
    // before its last setting.
    auto* text = dynamic_cast<engine::Text*>(a);
    const double width = text ? text->getMeasuredSize().width : a->getContentSize().width;
    // Takes a's position as its left edge: x 100, width 60 and gap 5 put b at 165. Both need the
    // same parent space.
    b->setPositionX(width + a->getPositionX() + gap);
}

// Only builds the action; the caller runs it. The target is fixed here from the present position,
// and factor scales the whole difference: x 300 and width 200 with factor 0.5 give 50.
engine::RefPtr<engine::Action> NodeUtils::selfMoveTo(engine::Node* node, double duration,
                                                     double factor) {
    return engine::MoveTo::create(
        duration,
        {(node->getPositionX() - node->getContentSize().width) * factor, node->getPositionY()});
}

void NodeUtils::enableShadow(engine::Label* label, const engine::Color4B& colour,
                             const engine::Size& offset) {
    label->enableShadow(colour, offset);
}

// Null when no scene is running.
engine::Node* NodeUtils::getTopViewByName(std::string_view name) {
    engine::Scene* scene = director().getRunningScene();
    return scene ? scene->getChildByName(name) : nullptr;
}

// Each pass moves the node by 3 - 4 + 3 = 2 on both axes and leaves it at scale 1.03, so three
// passes drift by 6. The closing steps restore scale 1 and put the node at (0, 0), not at its
// starting point, so it suits nodes that rest at their parent's origin. then runs last, after that
// reset.
void NodeUtils::shark(engine::Node* node, int times, const engine::Callback& then) {
    node->stopAllActions();
    auto once = engine::Sequence::create(
        engine::MoveBy::create(0.06, {3, 3}), engine::ScaleTo::create(0.03, 1.03),
        engine::MoveBy::create(0.03, {-4, -4}), engine::MoveBy::create(0.04, {3, 3}));
    engine::WeakRef<engine::Node> held(node);
    node->runAction(
        engine::Sequence::create(engine::Repeat::create(once, static_cast<unsigned>(times)),
                                 engine::ScaleTo::create(0.06, 1),
                                 engine::CallFunc::create(engine::Callback::bind(
                                     node,
                                     [held, then] {
                                         engine::Node* n = held.get();
                                         n->setScale(1);
                                         n->setPosition(0, 0);
                                         if (then) then();
                                     },
                                     "NodeUtils.shark"))));
}

// Swings the node around its resting angle of 5 degrees, out to 20 and back to -10, then waits;
// one round lasts 4 * 0.3 + 2 = 3.2 seconds. The angle is set first so that the first round starts
// where each later one does. Stopping the old actions keeps repeated calls from stacking loops.
void NodeUtils::newTipEffect(engine::Node* node, bool show) {
    node->setRotation(5);
    node->setVisible(show);
    node->stopAllActions();
    if (!show) return;
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::RotateTo::create(0.3, 20), engine::RotateTo::create(0.3, 5),
        engine::RotateTo::create(0.3, -10), engine::RotateTo::create(0.3, 5),
        engine::DelayTime::create(2))));
}

// Fades the children in or out one by one, ordered by the numeric property named key. The
// positions are stored as "x" and "y" just before sorting, so those keys always work; another key
// must already be set on the children. For x values of 10, 30 and 20, showing runs 30, 20, 10 and
// hiding runs 10, 20, 30.
void NodeUtils::queueShowAction(engine::Node* container, bool show, std::string_view key) {
    // Made visible even for hiding, so that the fades can be seen; fadeNext sets the final state.
    container->setVisible(true);
    auto children = std::make_shared<std::vector<engine::RefPtr<engine::Node>>>();
    for (const auto& child : container->getChildren()) {
        // Backgrounds take no part in the fade and appear or vanish with the container.
        if (child->getName() == "bgImg" || child->getName() == "bgImg_2") continue;
        child->setProperty("x", child->getPositionX());
        child->setProperty("y", child->getPositionY());
        children->push_back(child);
    }
    const std::string field(key);
    // Stable, so children with equal keys keep their order in the container.
    std::stable_sort(children->begin(), children->end(), [&](const auto& a, const auto& b) {
        const double ka = a->getProperty(field).asReal();
        const double kb = b->getProperty(field).asReal();
        return show ? ka > kb : ka < kb;
    });
    for (const auto& child : *children) {
        // Ends fades left from an earlier call, whose chain would otherwise go on beside the new
        // one.
        child->stopAllActions();
        child->setOpacity(show ? 0 : 255);
    }
    // With nothing to fade, the container takes its final visibility at once.
    fadeNext(children, 0, engine::WeakRef<engine::Node>(container), show);
}

void NodeUtils::renderStoke(engine::Sprite* sprite, const engine::Color3B& colour) {
    sprite->setEffect(engine::SpriteEffect::outline(colour));
}

void NodeUtils::renderBrightness(engine::Sprite* sprite,
                                 std::optional<std::array<int, 4>> factors) {
    // No factors means no effect, which is how a caller switches the brightness off.
    if (!factors) {
        sprite->setEffect(engine::SpriteEffect::none());
        return;
    }
    const auto& f = *factors;
    sprite->setEffect(
        engine::SpriteEffect::brightness(static_cast<float>(f[0]), static_cast<float>(f[1]),
                                         static_cast<float>(f[2]), static_cast<float>(f[3])));
}

// Direction from p1 to p2 in degrees, clockwise from straight up, above -180 and up to 180. From
// the origin, (1, 1) gives 45, (1, -1) gives 135, (-1, -1) gives -135 and (-1, 1) gives -45; equal
// points give 0.
double NodeUtils::getAngle(const engine::Vec2& p1, const engine::Vec2& p2) {
    const double dx = p2.x - p1.x;
    const double dy = p2.y - p1.y;
    // On the axes (and for equal points) the same clockwise-from-up rule.
    if (dx == 0) return dy < 0 ? 180 : 0;
    if (dy == 0) return dx > 0 ? 90 : -90;
    // The absolute value keeps theta between 0 and 90, measured from the horizontal; the signs of
    // dx and dy then pick the quadrant.
    const double theta = std::atan(std::abs(dy / dx)) * DEGREES_PER_RADIAN;
    if (dy > 0) return dx > 0 ? 90 - theta : theta - 90;
    return dx < 0 ? -theta - 90 : theta + 90;
}

}  // namespace framework
