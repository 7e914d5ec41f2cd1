/*
 * Runs the gift as a timed show with no input from the player. The constructor lays out the panel
 * and queues a grow-and-wait sequence that ends in startFlights; that hides the rest and launches
 * the icons through flyNext, each flight ends in arrive, and the last arrival calls end. The
 * queued callbacks are made by held, which keeps the popup alive between steps. Nodes are reached
 * through weak references, so the steps check for null before using them.
 */
#include "component/UIGuideRewardWithAct.h"

#include "component/ComponentUtils.h"
#include "component/UICCBLayer.h"
#include "component/UIGuideReward.h"
#include "component/UIIcon.h"
#include "component/UIRewardWithAct.h"
#include "component/UiServices.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveActions.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "engine/ui/WidgetPath.h"
#include "game/manager/access/ToolbarAccess.h"

namespace component {

namespace {
constexpr const char* MASK_NAME = "mask";
// startFlights spares children by this name, so a holder without it would vanish before its
// flight.
constexpr const char* ICON_NAME = "icon";
constexpr const char* BACKGROUND_EFFECTS[] = {"rgb-xslb", "rgb-xslb-chuxian"};
constexpr const char* BAG_EFFECT = "rgb-huoquwuping-beibao";
constexpr const char* FLIGHT_SOUND = "TouchMarket";
}  // namespace

engine::RefPtr<UIGuideRewardWithAct> UIGuideRewardWithAct::create(UiServices& services,
                                                                  engine::Node* parent,
                                                                  game::ToolbarAccess* toolbar) {
    // The caller may drop the result, since the constructor's queued step already holds the popup.
    // If the layout or its main panel is missing, no step is queued and this reference is the only
    // one.
    return engine::RefPtr<UIGuideRewardWithAct>(new UIGuideRewardWithAct(services, parent, toolbar));
}

// The body never reads self; it is captured so that the raw this inside step stays valid for as
// long as the callback exists. A strong member reference to the panel would close a ring of panel,
// action, callback and popup.
engine::Callback UIGuideRewardWithAct::held(std::function<void()> step) {
    return engine::Callback::lambda(
        [self = engine::RefPtr<UIGuideRewardWithAct>(this), step] { step(); },
        "UIGuideRewardWithAct step");
}

UIGuideRewardWithAct::UIGuideRewardWithAct(UiServices& services, engine::Node* parent,
                                           game::ToolbarAccess* toolbar)
    : Ref("UIGuideRewardWithAct"),
      _services(services),
      _targetPos(toolbar ? toolbar->getBtnItem5Pos() : NO_TOOLBAR_TARGET) {
    engine::RefPtr<engine::Widget> root = UIGuideReward::loadLayout(services, parent);
    _root = root.get();
    if (!root) return;
    // Added after loadLayout has raised the layout's own children, so the raise does not touch
    // this mask.
    if (!root->getChildByName(MASK_NAME)) root->addChild(UIRewardWithAct::createMask(MASK_OPACITY, false));
    engine::Widget* mainPanel = engine::findWidgetByPath(root.get(), "mainPanel");
    if (!mainPanel) return;
    _mainPanel = mainPanel;
    for (const char* hidden : {"rewardBtn", "TextField_8"}) {
        if (engine::Widget* widget = engine::findWidgetByPath(mainPanel, hidden))
            widget->setVisible(false);
    }
    // Anchored at its middle, in the same place, so that it grows from there.
    const engine::Size size = mainPanel->getContentSize();
    // Read before it is overwritten, because the shift depends on the old anchor. A 400 by 300
    // panel anchored at (0, 0) moves by (200, 150); one already anchored at its middle moves by
    // nothing.
    const engine::Vec2 anchor = mainPanel->getAnchorPoint();
    mainPanel->setAnchorPoint({0.5, 0.5});
    mainPanel->setPosition(mainPanel->getPosition() +
                           engine::Vec2{size.width * (0.5 - anchor.x), size.height * (0.5 - anchor.y)});

    const engine::Value rewards = UIGuideReward::gift();
    for (std::size_t i = 1; i <= rewards.size(); ++i) {
        // Each icon gets a plain node of its own, so moving and scaling that node carries picture,
        // count and name together.
        auto holder = engine::Node::create();
        holder->setName(ICON_NAME);
        // The four stand at x 155, 265, 375 and 485.
        holder->setPosition(ICON_X + ICON_STEP * static_cast<double>(i), ICON_Y);
        mainPanel->addChild(holder);
        UIIconOptions options;
        options.showName = true;
        auto icon = engine::make<UIIcon>(services, holder.get(), rewards.at(i - 1), options);
        // Taps go through to the screen beneath, as they do around the icons.
        icon->setTouchEnabled(false);
        // Both lists grow together, so one index means the same icon in each; this one keeps the
        // icon objects alive, the other only watches their nodes.
        _icons.push_back(icon);
        _iconList.push_back(holder.get());
    }
    if (engine::Widget* background = engine::findWidgetByPath(mainPanel, "Image_11")) {
        const engine::Size area = background->getContentSize();
        for (const char* effect : BACKGROUND_EFFECTS) {
            auto layer = UICCBLayer::create(services.files, effect, background, {}, {}, true);
            layer->setPosition(area.width / 2, area.height / 2);
        }
    }
    // Must come before the sequence starts, as ScaleTo grows from the scale it finds.
    mainPanel->setScale(0);
    mainPanel->runAction(engine::Sequence::create(
        engine::ScaleTo::create(APPEAR_SECONDS, 1), engine::DelayTime::create(STAND_SECONDS),
        engine::CallFunc::create(held([this] { startFlights(); }))));
}

UIGuideRewardWithAct::~UIGuideRewardWithAct() = default;

void UIGuideRewardWithAct::startFlights() {
    engine::Widget* mainPanel = _mainPanel.get();
    if (!mainPanel) return;
    for (const auto& child : mainPanel->getChildren()) {
        if (child->getName() != ICON_NAME) child->setVisible(false);
    }
    // The first icon leaves at once and the timer launches the others: with four icons it repeats
    // three times, at 100, 200 and 300 ms.
    flyNext();
    if (_iconList.size() > 1) {
        _services.timers.add(FLIGHT_INTERVAL_MS, held([this] { flyNext(); }), this,
                             static_cast<int>(_iconList.size()) - 1);
    }
}

void UIGuideRewardWithAct::flyNext() {
    engine::Widget* mainPanel = _mainPanel.get();
    if (_flown >= _iconList.size() || !mainPanel) return;
    // The turn is used up before the node is checked, so an icon that is gone does not hold back
    // those after it.
    const std::size_t k = _flown++;
    engine::Node* icon = _iconList[k].get();
    if (!icon) return;
    // The target is converted into the panel's space because the holders are the panel's children
    // and MoveTo works in their parent's coordinates.
    const engine::Vec2 target = mainPanel->convertToNodeSpace(_targetPos);
    icon->stopAllActions();
    // The hop is relative and the flight absolute: the first icon goes from (155, 525) to (105,
    // 575), then straight to the target. Each icon arrives 0.4 s after its start.
    icon->runAction(engine::Sequence::create(
        engine::MoveBy::create(HOP_SECONDS, HOP),
        engine::CallFunc::create(held([this] { _services.audio.playEffect(FLIGHT_SOUND); })),
        engine::Spawn::create(engine::MoveTo::create(FLIGHT_SECONDS, target),
                              engine::ScaleTo::create(FLIGHT_SECONDS, 0)),
        engine::CallFunc::create(held([this, k] { arrive(k); }))));
}

void UIGuideRewardWithAct::arrive(std::size_t k) {
    if (engine::Widget* mainPanel = _mainPanel.get()) {
        auto effect = UICCBLayer::create(_services.files, BAG_EFFECT, mainPanel, {}, {}, true);
        const engine::Vec2 at = mainPanel->convertToNodeSpace(_targetPos);
        effect->setPosition(at.x, at.y);
    }
    // All flights last equally long, so the last one launched arrives last; with four icons that
    // is k = 3.
    if (k + 1 == _iconList.size()) end();
}

void UIGuideRewardWithAct::end() {
    // Finalizing an icon also cancels its delayed effect, which would otherwise still be waiting
    // on a timer.
    for (auto& icon : _icons) icon->finalize();
    _icons.clear();
    _services.utils.releaseAction(UIGuideReward::LAYOUT);
    if (engine::Widget* root = _root.get()) root->removeFromParent();
}

}  // namespace component
