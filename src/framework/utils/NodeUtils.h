#pragma once
// Operations on scene nodes and widgets, most of them adapting layouts made
// for the 640 x 960 design size to the screen: the adaptive scale s (window
// width over visible width; 1 on screens of aspect 2:3 and wider), stretched
// heights, and lists fitted between a bottom and a top anchor. The rest moves
// nodes between parents, shakes and fades them, and measures directions.
//
// The delayed adaptations run their immediate form once, 1 ms later, on the
// timer service. They belong to NodeUtils, not to any panel: hiding a panel
// leaves them pending; the end of the game state cancels them with every
// other timer, and one whose nodes are gone by then is skipped.
//
// Adaptations remember on the widget the first values they met (the
// properties "widgetWorldPos", "srcSize", "srcY"), so running one again on the
// same widget starts from the same origin and gives the same result.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class ListView;
class Scale9Sprite;
class ScrollView;
class Sprite;
class Widget;
}  // namespace engine

namespace game {
class TimerManager;
}

namespace framework {

// Shows or hides the node; nothing when there is none (a layout without it).
void setShown(engine::Node* node, bool shown);

class NodeUtils {
public:
    // An anchor of the fitting operations: a world y, or a widget (its world
    // position, and for a bottom anchor its height too).
    using Anchor = std::variant<double, engine::Node*>;

    static double getAdaptiveScale();
    static double getAdaptiveScaleY();
    // Half the visible width and half the visible height.
    static std::pair<double, double> getCenterPosition();

    // Height becomes floor(height x s); with moveY, y becomes y x s.
    static void adaptive(engine::Node* node, bool moveY = false);
    // With flag, the tab strip moves up by tabsAdaptive x (s - 1) (its top margin shrinks).
    static void adaptiveTabs(engine::Widget* tabs, bool flag);
    // The top margin shrinks by floor(topAdaptive x (s - 1)); nothing without a widget.
    static void adaptiveTopPanel(engine::Widget* panel);
    // Cap insets keep x, y and width; their height is multiplied by s.
    static void adaptiveScale9Image(engine::Scale9Sprite* sprite);
    // Centres a background larger than the window on the visible area.
    static void adaptiveXCenter(engine::Node* node, std::optional<engine::Size> size = {});
    // Shortens "bigBg" and "midBg" by (maxRows - rows) x rowHeight, moves
    // their children down by as much and "downPanel" up by half of it.
    static void adaptivePanel(engine::Node* panel, int rows, int maxRows, double rowHeight);
    // Fits the list between the anchors now.
    static void delayAdaptiveListView(engine::Node* list, const Anchor& bottom, const Anchor& top,
                                      double topGap = 0, double bottomGap = 0);
    // Moves the panel under the top anchor now, then fits the list under it
    // (with a bottom anchor) or moves it under it (without one).
    static void delayAdaptiveTopPanelAndListView(engine::Node* panel, engine::Node* list,
                                                 const std::optional<Anchor>& bottom,
                                                 const Anchor& top, double gap = 0);
    // Moves the list, keeping its size, so that its top edge meets the anchor.
    static void adaptiveListViewByTop(engine::Node* list, const Anchor& top);

    // The same, 1 ms later.
    static void adaptiveListView(game::TimerManager& timers, engine::Node* list,
                                 const Anchor& bottom, const Anchor& top, double topGap = 0,
                                 double bottomGap = 3);
    static void adaptiveTopPanelAndListView(game::TimerManager& timers, engine::Node* panel,
                                            engine::Node* list, const std::optional<Anchor>& bottom,
                                            const Anchor& top, double gap = 0);
    // The background reaches 3 above the top anchor when s is 1 or less.
    static void adaptivePanelBg(game::TimerManager& timers, engine::Node* background,
                                const Anchor& bottom, const Anchor& top);

    // Enabled: a widget becomes bright and enabled, any other node white;
    // otherwise not bright and disabled, or grey. Touches follow the flag.
    static void setEnable(engine::Node* node, bool enabled);
    static void setChildrenTouchEnable(engine::Node* node, bool enabled);
    // Lays "swallowLayer" over the running scene (z 999), which takes every touch.
    static void addSwallow();
    static void removeSwallow();
    // Copies of the dot every 40 along the line between the centres of a and
    // b, leaving out the first and the last stretch; the copies are returned.
    static std::vector<engine::RefPtr<engine::Widget>> drawDottedLine(engine::Node* a,
                                                                      engine::Node* b,
                                                                      engine::Node* parent,
                                                                      engine::Widget* dot);
    // A point of the scroll view moved by the absolute offset of its content.
    static engine::Vec2 scPos2MapPos(engine::ScrollView* scrollView, double x, double y);
    // Jumps the vertical scroll to where the content's current y stands once
    // its height has changed; a list whose content is exactly its own height
    // has nowhere to scroll and goes to the top.
    static void stayCurrentIndex(engine::ListView* listView);
    // Keeps the node alive while it moves; addFunction(newParent, node) adds it when given.
    static void switchParent(
        engine::Node* node, engine::Node* newParent,
        const std::function<void(engine::Node*, const engine::RefPtr<engine::Node>&)>& addFunction =
            {});
    static void hideChildren(engine::Node* node);
    static void setChildrenVisible(engine::Node* node, bool visible);
    static void removeAllChild(engine::Node* node, std::string_view keepName = {});
    // Places b right after a.
    static void fixTwoNodePos(engine::Node* a, engine::Node* b, double gap = 0);
    // A move (not run) to ((x - width) x factor, y).
    static engine::RefPtr<engine::Action> selfMoveTo(engine::Node* node, double duration = 0.2,
                                                     double factor = 1);
    static void enableShadow(engine::Label* label, const engine::Color4B& colour = {0, 0, 0, 255},
                             const engine::Size& offset = {2, -2});
    // The running scene's child of that name, or null.
    static engine::Node* getTopViewByName(std::string_view name);

    // Shakes the node `times` times, then resets its scale and puts it at (0, 0).
    static void shark(engine::Node* node, int times = 2,
                      const engine::Callback& then = engine::Callback());
    static void newTipEffect(engine::Node* node, bool show);
    // Fades the children in (descending by key) or out (ascending), one after
    // another in 0.1 s each; "bgImg" and "bgImg_2" stay as they are.
    static void queueShowAction(engine::Node* container, bool show, std::string_view key = "x");

    // The outline look (skeleton models take black); the engine bakes it into
    // a cached texture instead of running a shader.
    static void renderStoke(engine::Sprite* sprite, const engine::Color3B& colour);
    // Every channel becomes factor x channel^2; without factors, the plain look.
    static void renderBrightness(engine::Sprite* sprite,
                                 std::optional<std::array<int, 4>> factors = std::nullopt);

    // Degrees clockwise from straight up, from p1 to p2.
    static double getAngle(const engine::Vec2& p1, const engine::Vec2& p2);
};

}  // namespace framework
