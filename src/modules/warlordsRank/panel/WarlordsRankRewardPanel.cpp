/*
 * Draws the reward table of one group. onShowHandler picks the group's config rows and hands them
 * to the list together with renderRow, which fills the texts and reward cells of a single row
 * widget. Two things last between shows: the group last taken, which decides whether anything is
 * rebuilt, and the icons kept by row widget, which are updated rather than made again. finalize
 * releases those icons before the base panel is torn down.
 */
#include "modules/warlordsRank/panel/WarlordsRankRewardPanel.h"

#include "engine/core/Value.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"

namespace game {

using engine::Value;

void WarlordsRankRewardPanel::finalize() {
    for (auto& [row, icons] : _icons)
        for (auto& icon : icons)
            if (icon) icon->finalize();
    _icons.clear();
    BasicPanel::finalize();
}

void WarlordsRankRewardPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    setLocalZOrder(PanelLayer::UI_Z_ORDER_1);
}

void WarlordsRankRewardPanel::onShowHandler(const Value& group) {
    // An empty _group means no show has come yet, so the first one goes on whatever group it
    // brings.
    if (_group && *_group == group) return;
    _group = group;
    Game* game = gameOf(getView().getState());
    auto* list = child<engine::ListView>("ListView");
    if (!game || !list) return;
    Value rows = Value::list();
    for (const ConfigRow& row : game->services().configData().getConfigDataBySortKey("CRankingRewardConfig", "ID"))
        if (row["rankingreward"] == group)
            rows.push(Value::map({{"ranking", row["ranking"]}, {"rankingii", row["rankingii"]}, {"reward", row["reward"]}}));
    ++_builds;
    component::ComponentUtils::renderListView(game->uiServices(), list, rows, Value(),
                                              take<&WarlordsRankRewardPanel::renderRow>());
}

int WarlordsRankRewardPanel::builds() {
    GC_PANEL_GUARD(0);
    return _builds;
}

void WarlordsRankRewardPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    const Value record = args.at(2);
    Game* game = gameOf(getView().getState());
    if (!row || !game) return;
    // Equal first and last places, such as 1 and 1, take the pattern with one number; 4 and 5 take
    // the one with two.
    const bool one = record["ranking"] == record["rankingii"];
    const std::string pattern = getTextWord(one ? ONE_PLACE_TEXT : PLACES_TEXT);
    const auto place = one ? framework::formatPrintf(pattern, {record["ranking"]})
                           : framework::formatPrintf(pattern, {record["ranking"], record["rankingii"]});
    setText(row, "rankLab", place.value_or(pattern));
    const Value rewards = engine::parseJson(record["reward"].asText());
    // The first visit of a row widget creates its entry here with all icons null.
    auto& icons = _icons[row];
    for (int i = 0; i < CELLS; ++i) {
        engine::Widget* cell = child(row, "cell" + std::to_string(i + 1));
        if (!cell) continue;
        const Value triple = rewards.at(static_cast<std::size_t>(i));
        // The reward text is a JSON list of triples in the order power, typeid, num. A cell with
        // no triple at its place is hidden, but an icon it already has stays for a later group.
        cell->setVisible(triple.isList());
        if (!triple.isList()) continue;
        const Value item = Value::map({{"power", triple.at(0)}, {"typeid", triple.at(1)}, {"num", triple.at(2)}});
        if (icons[i]) {
            icons[i]->updateData(item);
            continue;
        }
        component::UIIconOptions options;
        options.panel = this;
        options.showName = true;
        icons[i] = engine::make<component::UIIcon>(game->uiServices(), cell, item, options);
        const engine::Size size = cell->getContentSize();
        icons[i]->setPosition(size.width / 2, size.height / 2);
    }
}

}  // namespace game
