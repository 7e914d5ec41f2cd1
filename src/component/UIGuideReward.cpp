/*
 * Builds the gift popup in the constructor: the layout is loaded, each holder that exists gets the
 * reward of the same index, and the claim button is tied to hide. From there control runs through
 * hide, which sends the claim and starts a timer, to finalize, which takes the icons and then the
 * layout down. The layout is kept only by a weak reference, so its parent node owns it.
 */
#include "component/UIGuideReward.h"

#include <string>

#include "component/ComponentUtils.h"
#include "component/UIIcon.h"
#include "component/UiServices.h"
#include "engine/ui/WidgetPath.h"
#include "game/const/GamePowerConfig.h"

namespace component {

namespace {
constexpr int GIFT_SIZE = 4;
}  // namespace

engine::Value UIGuideReward::gift() {
    engine::Value rewards = engine::Value::list();
    for (const auto& [typeId, num] : {std::pair{1001, 1}, {1010, 1}, {1019, 1}, {4014, 3}}) {
        rewards.push(engine::Value::map(
            {{"power", game::GamePowerConfig::Item}, {"typeid", typeId}, {"num", num}}));
    }
    return rewards;
}

engine::RefPtr<engine::Widget> UIGuideReward::loadLayout(UiServices& services,
                                                         engine::Node* parent) {
    engine::RefPtr<engine::Widget> root =
        services.layouts.widgetFromFile("ui/" + std::string(LAYOUT) + ".ExportJson");
    if (!root) return root;
    // A copy: a new z-order re-sorts the children.
    const auto children = root->getChildren();
    for (const auto& child : children) {
        // A child at any other z-order skips both steps and keeps its touch setting.
        if (child->getLocalZOrder() != 0) continue;
        child->setLocalZOrder(1);
        if (auto* widget = dynamic_cast<engine::Widget*>(child.get())) widget->setTouchEnabled(false);
    }
    // Without a parent, the returned reference is all this function leaves holding the layout.
    if (parent) parent->addChild(root);
    return root;
}

UIGuideReward::UIGuideReward(UiServices& services, engine::Node* parent, Sender sender)
    : Ref("UIGuideReward"), _services(services), _sender(std::move(sender)) {
    engine::RefPtr<engine::Widget> root = loadLayout(services, parent);
    _root = root.get();
    if (!root) return;
    const engine::Value rewards = gift();
    for (int i = 1; i <= GIFT_SIZE; ++i) {
        engine::Widget* holder = engine::findWidgetByPath(
            root.get(), "mainPanel/rewardPanel/iconContainer" + std::to_string(i));
        // Holder and reward share the index, so a missing iconContainer2 drops only the 1010
        // reward and shifts no other.
        if (!holder) continue;
        UIIconOptions options;
        options.showName = true;
        auto icon = engine::make<UIIcon>(services, holder, rewards.at(i - 1), options);
        const engine::Size size = holder->getContentSize();
        icon->setPosition(size.width / 2, size.height / 2);
        _icons.push_back(icon);
    }
    if (engine::Widget* claim = engine::findWidgetByPath(root.get(), "mainPanel/rewardBtn"))
        services.utils.addTouchEventListener(claim, engine::Callback::of<&UIGuideReward::hide>(this));
}

// Defined here because the header only forward-declares UIIcon, whose full type the icon vector
// needs when destroyed.
UIGuideReward::~UIGuideReward() = default;

void UIGuideReward::hide() {
    // An empty sender skips the claim, but the popup still closes.
    if (_sender) _sender(GIFT_MODULE, GIFT_CLAIM, engine::Value::map());
    _services.timers.addOnce(FINALIZE_DELAY_MS, engine::Callback::of<&UIGuideReward::finalize>(this),
                             this);
}

void UIGuideReward::finalize() {
    // A direct call may come before the timer fires; this cancels the second run.
    _services.timers.remove(engine::Callback::of<&UIGuideReward::finalize>(this), this);
    for (auto& icon : _icons) icon->finalize();
    _icons.clear();
    _services.utils.releaseAction(LAYOUT);
    if (engine::Widget* root = _root.get()) root->removeFromParent();
}

}  // namespace component
