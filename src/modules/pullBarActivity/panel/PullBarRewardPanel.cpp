/*
 * Lays a flat list of reward records out two to a row: onShowHandler groups them into pairs,
 * renderRow splits a pair over the row's "left" and "right" widgets, and showHalf draws one record
 * or hides its half. The icons made on the way are kept in _icons, and finalize finalizes them
 * before the base panel goes.
 */
#include "modules/pullBarActivity/panel/PullBarRewardPanel.h"

#include "component/ComponentUtils.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "game/GameOf.h"
#include "game/manager/Services.h"

namespace game {

using engine::Value;

void PullBarRewardPanel::finalize() {
    for (auto& icon : _icons) icon->finalize();
    _icons.clear();
    BasicPanel::finalize();
}

void PullBarRewardPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    if (auto* list = child<engine::ListView>("mainPanel/listView")) initListView(list);
}

void PullBarRewardPanel::onShowHandler(const Value& rewards) {
    Game* game = gameOf(getView().getState());
    auto* list = child<engine::ListView>("mainPanel/listView");
    if (!game || !list) return;
    Value pairs = Value::list();
    // Five rewards give three pairs: (0, 1), (2, 3) and (4, empty). The empty Value fills the odd
    // place, so renderRow can read both positions of every pair.
    for (std::size_t i = 0; i < rewards.size(); i += 2)
        pairs.push(Value::list({rewards.at(i), i + 1 < rewards.size() ? rewards.at(i + 1) : Value()}));
    component::ComponentUtils::renderListView(game->uiServices(), list, pairs, Value(),
                                              take<&PullBarRewardPanel::renderRow>(), false, true);
}

void PullBarRewardPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    if (!row) return;
    showHalf(child(row, "left"), args.at(2).at(0));
    showHalf(child(row, "right"), args.at(2).at(1));
}

void PullBarRewardPanel::showHalf(engine::Widget* half, const Value& reward) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!half || !game) return;
    // A half whose record is not a map, such as the filler of an odd list, is hidden here. Setting
    // it both ways also brings back a half that was hidden by an earlier draw.
    framework::setShown(half, reward.isMap());
    if (!reward.isMap()) return;
    if (engine::Widget* container = child(half, "container")) {
        container->removeAllChildren();
        component::UIIconOptions options;
        options.panel = this;
        auto icon = engine::make<component::UIIcon>(game->uiServices(), container, reward, options);
        icon->setPosition(container->getContentSize().width / 2, container->getContentSize().height / 2);
        _icons.push_back(icon);
    }
    // The record holds only ids and a count, so the name and quality come from the config entry
    // for its power and typeid.
    const Value shown = game->services().configData().getConfigByPowerAndID(reward["power"].asInt(), reward["typeid"]);
    if (auto* name = child<engine::Text>(half, "descTxt")) {
        name->setString(shown["name"].asText());
        // A missing colour counts as quality 1, and a quality without a colour of its own falls
        // back to white.
        name->setTextColor(engine::Color4B(
            framework::ColorUtils::getColorByQuality(static_cast<int>(shown["color"].asInt(1)))
                .value_or(framework::ColorUtils::wordWhiteColor),
            255));
    }
    setText(half, "Label_9", std::to_string(reward["num"].asInt()));
}

}  // namespace game
