/*
 * Turns a reward group into a table: each show picks the group's config rows and hands them to the
 * list helper with renderRow as the callback. renderRow takes its row widget from argument 1 and
 * its record from argument 2, then fills up to three symbol slots and one reward icon. Both kinds
 * of component stay referenced in the panel's vectors until finalize.
 */
#include "modules/pullBarActivity/panel/PullBarInfo.h"

#include "component/ComponentUtils.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/NodeUtils.h"
#include "game/GameOf.h"
#include "game/manager/Services.h"

namespace game {

using engine::Value;

void PullBarInfo::finalize() {
    for (auto& icon : _icons) icon->finalize();
    _icons.clear();
    _symbols.clear();
    BasicPanel::finalize();
}

void PullBarInfo::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    if (auto* list = child<engine::ListView>("mainPanel/listView")) initListView(list);
}

int64_t PullBarInfo::getGroup() {
    GC_PANEL_GUARD(0);
    return _group;
}

void PullBarInfo::onShowHandler(const Value& data) {
    Game* game = gameOf(getView().getState());
    auto* list = child<engine::ListView>("mainPanel/listView");
    if (!game || !list) return;
    _group = data.asInt();
    // An unknown group leaves this list empty, and the empty list is still rendered.
    Value rows = Value::list();
    for (const ConfigRow& row : game->services().configData().getConfigDataBySortId("LaBaShowRewardConfig"))
        if (row.getInt("rewardgroup") == _group) rows.push(row.toValue());
    component::ComponentUtils::renderListView(game->uiServices(), list, rows, Value(), take<&PullBarInfo::renderRow>(),
                                              false, true);
}

void PullBarInfo::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    if (!row || !game) return;
    const Value record = args.at(2);
    // The slots are named icon1 to icon3, and the first "num" of them are shown: a num of 2 fills
    // icon1 and icon2 and hides icon3.
    for (int k = 1; k <= 3; ++k) {
        engine::Widget* slot = child(row, "icon" + std::to_string(k));
        if (!slot) continue;
        // Emptied before anything is added, so drawing a row again does not stack symbols.
        slot->removeAllChildren();
        const bool shown = k <= record["num"].asInt();
        framework::setShown(slot, shown);
        if (shown)
            _symbols.push_back(engine::make<component::UIOtherIcon>(
                game->uiServices(), slot, Value::map({{"typeid", record["pictype"]}, {"color", record["color"]}})));
    }
    engine::Widget* all = child(row, "iconAll");
    // Only the first entry of the reward JSON is used, as [power, typeid, num]. If it is not a
    // list, iconAll keeps what it had.
    const Value triple = engine::parseJson(record["reward"].asText()).at(0);
    if (!all || !triple.isList()) return;
    all->removeAllChildren();
    component::UIIconOptions options;
    options.panel = this;
    auto icon = engine::make<component::UIIcon>(
        game->uiServices(), all, Value::map({{"power", triple.at(0)}, {"typeid", triple.at(1)}, {"num", triple.at(2)}}),
        options);
    icon->setPosition(all->getContentSize().width / 2, all->getContentSize().height / 2);
    _icons.push_back(icon);
}

}  // namespace game
