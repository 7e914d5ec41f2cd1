/*
 * Lists the legions in the melee in two steps. Showing the panel sends the request, and fillList
 * later draws what the store holds, handing renderRow to the list helper for the rows. The count
 * label and the rows come from the same list, so they agree.
 */
#include "modules/warlords/panel/WarlordsLegionJoinPanel.h"

#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/proxy/BattleActivityProxy.h"

namespace game {

using engine::Value;

void WarlordsLegionJoinPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE);
    setLocalZOrder(Z_ORDER);
}

void WarlordsLegionJoinPanel::onShowHandler(const Value& /*data*/) {
    if (auto* store = proxy<BattleActivityProxy>()) store->onTriggerNet330002Req();
}

void WarlordsLegionJoinPanel::fillList() {
    GC_PANEL_GUARD();
    auto* store = proxy<BattleActivityProxy>();
    Game* game = gameOf(getView().getState());
    auto* list = child<engine::ListView>("ListView");
    if (!store || !game || !list) return;
    const Value legions = store->getLegionInfosList();
    setText("Label_count", std::to_string(legions.size()));
    component::ComponentUtils::renderListView(game->uiServices(), list, legions, Value(),
                                              take<&WarlordsLegionJoinPanel::renderRow>());
}

// Argument 1 is the row widget, 2 the legion's record and 3 the row's index.
void WarlordsLegionJoinPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    const Value record = args.at(2);
    if (!row) return;
    setText(row, "Label_level", std::to_string(record["level"].asInt()));
    setText(row, "Label_name", record["name"].asText());
    setText(row, "Label_count", std::to_string(record["memberNum"].asInt()));
    setText(row, "Label_fight", framework::StringUtils::formatNumberByK(record["capacity"]));
    // Stripes the list: rows 0 and 2 show the background, row 1 hides it. Setting it both ways
    // keeps a reused row right.
    if (engine::Widget* bg = child(row, "bgImg")) bg->setVisible(args.at(3).asInt() % 2 == 0);
}

}  // namespace game
