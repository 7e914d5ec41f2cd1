/*
 * Draws the store's sorted members into a list view and turns a touched row into an open member
 * card. Each drawing goes through renderList, which hands the records to the shared list helper
 * with renderRow as the row callback. renderRow leaves the record on the row widget as a property,
 * and onRowTap reads it back from there. The tap also keeps the member's id, which a later member
 * update uses to look up the record for an open card.
 */
#include "modules/legion/panel/LegionMemberListPanel.h"

#include "component/ComponentUtils.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/proxy/LegionProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/legion/LegionRankMark.h"
#include "modules/legion/panel/LegionMemberInfoPanel.h"

namespace game {

using engine::Value;

void LegionMemberListPanel::onShowHandler(const Value& /*data*/) {
    if (Game* game = gameOf(getView().getState()))
        game->uiServices().utils.jumpToTop(child<engine::ListView>(_ranking.list));
    renderList();
}

void LegionMemberListPanel::onLegionMemberUpdate() {
    GC_PANEL_GUARD();
    renderList();
    auto* card = static_cast<LegionMemberInfoPanel*>(getPanel(LegionMemberInfoPanel::NAME));
    auto* legion = proxy<LegionProxy>();
    // The id stays null until a row is first touched, so there is no member to look up before
    // then.
    if (!card || !card->isVisible() || !legion || _touchedId.isNull()) return;
    const Value member = legion->getMemberInfo(_touchedId);
    if (!member.isNull()) card->onLegionInfoUpdate(member);
}

void LegionMemberListPanel::renderList() {
    GC_PANEL_GUARD();
    auto* legion = proxy<LegionProxy>();
    Game* game = gameOf(getView().getState());
    auto* listView = child<engine::ListView>(_ranking.list);
    if (!legion || !game || !listView) return;
    const Value members = LegionProxy::getSortedList(legion->getMemberInfoList(), _ranking.sortBy);
    component::ComponentUtils::renderListView(game->uiServices(), listView, members, Value(),
                                              take<&LegionMemberListPanel::renderRow>());
}

void LegionMemberListPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    auto* legion = proxy<LegionProxy>();
    if (!row || !game || !legion) return;
    const Value record = args.at(2);
    const int64_t place = record[_ranking.place].asInt();
    const auto* role = proxy<RoleProxy>();
    row->setVisible(true);
    // onRowTap gets the widget as the touch's sender and reads the record under this same key, so
    // the two must change together.
    row->setProperty("record", record);
    // Visibility is set for both outcomes, so a row drawn again for another member loses the
    // highlight; without a role proxy no row has it.
    if (engine::Node* own = child(row, "mineBg")) own->setVisible(role && role->getPlayerId() == record["id"]);
    // Place 3 leaves a remainder of 1 and shows the stripe, place 4 leaves 0 and hides it.
    if (engine::Node* stripe = child(row, "bgImg")) stripe->setVisible(place % 2 == 1);
    markLegionPlace(game->uiServices(), row, place);
    setText(row, "nameTxt", record["name"].asText());
    setText(row, "jobTxt", legion->getJobName(record["job"].asInt()));
    renderMember(game->uiServices(), row, record);
    addTouchEventListener(row, take<&LegionMemberListPanel::onRowTap>());
}

void LegionMemberListPanel::onRowTap(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    const Value record = sender->getProperty("record");
    _touchedId = record["id"];
    if (BasicPanel* card = getPanel(LegionMemberInfoPanel::NAME)) card->show(record);
}

}  // namespace game
