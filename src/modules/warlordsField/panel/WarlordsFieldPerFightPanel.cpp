/*
 * Filters the rows it is shown with down to the duels, writes their count and has the list view
 * call renderRow for each. A row's button carries its battle id, which onGoTouch reads back to ask
 * the store for that fight. Nothing is kept in the panel between openings.
 */
#include "modules/warlordsField/panel/WarlordsFieldPerFightPanel.h"

#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/TimeUtils.h"
#include "game/GameOf.h"
#include "game/proxy/BattleActivityProxy.h"

namespace game {

using engine::Value;

namespace {

// The value of a row's type that marks a duel; rows of other types are left out of both the count
// and the list.
constexpr int64_t DUEL = 1;

// Gives the name with its share in brackets: playerName "A" and percent 75 become "A(75%)".
std::string side(const Value& team) {
    return team["playerName"].asText() + "(" + std::to_string(team["percent"].asInt()) + "%)";
}

}  // namespace

void WarlordsFieldPerFightPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE);
    setLocalZOrder(Z_ORDER);
}

void WarlordsFieldPerFightPanel::onShowHandler(const Value& rows) {
    Value duels = Value::list();
    for (const Value& row : rows.items())
        if (row["type"].asInt() == DUEL) duels.push(row);
    // The count is taken after filtering and written before the Game and list tests, so it appears
    // even if the rows can't be drawn.
    setText("countLab", std::to_string(duels.size()));
    Game* game = gameOf(getView().getState());
    auto* list = child<engine::ListView>("ListView");
    if (game && list)
        component::ComponentUtils::renderListView(game->uiServices(), list, duels, Value(),
                                                  take<&WarlordsFieldPerFightPanel::renderRow>());
}

// Of the arguments, 1 is the row's widget, 2 its data and 3 its index; the fight itself lies under
// the data's fightInfo.
void WarlordsFieldPerFightPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    const Value duel = args.at(2)["fightInfo"];
    if (!row) return;
    setText(row, "timeLab", framework::TimeUtils::setTimestampToString5(duel["time"].asInt()));
    setText(row, "attackLegion", duel["attackTeam"]["legionName"].asText());
    setText(row, "attackName", side(duel["attackTeam"]));
    setText(row, "defendLegion", duel["defendTeam"]["legionName"].asText());
    setText(row, "defendName", side(duel["defendTeam"]));
    // The stripe is shown on even indexes and hidden on odd ones: 0 and 2 have it, 1 does not.
    if (engine::Widget* stripe = child(row, "bgImg")) stripe->setVisible(args.at(3).asInt() % 2 == 0);
    if (engine::Widget* go = child(row, "goBtn")) {
        // One handler serves all rows and learns from the touch only which button sent it, so the
        // id has to travel on the button.
        go->setProperty("battleId", duel["battleId"]);
        addTouchEventListener(go, take<&WarlordsFieldPerFightPanel::onGoTouch>());
    }
}

void WarlordsFieldPerFightPanel::onGoTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* go = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!go) return;
    if (auto* store = proxy<BattleActivityProxy>())
        store->onTriggerNet330009Req(Value::map({{"battleId", go->getProperty("battleId")}}));
}

}  // namespace game
