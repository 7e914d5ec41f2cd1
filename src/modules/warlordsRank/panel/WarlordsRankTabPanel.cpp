/*
 * Carries the behaviour the ranking tabs share. A show only sends the request, through the
 * askRanking of the subclass; drawing waits until updateRank is given the reply, which fills the
 * player's own line and passes the entries to the list, with renderRow for the single rows. The
 * field name given at construction picks which count both the own line and the rows read. The
 * reward group is kept from the reply for the reward button.
 */
#include "modules/warlordsRank/panel/WarlordsRankTabPanel.h"

#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "modules/warlordsRank/view/WarlordsRankView.h"

namespace game {

using engine::Value;
using framework::StringUtils;

void WarlordsRankTabPanel::registerEvents() {
    if (auto* button = child("downPanel/rewardBtn"))
        addTouchEventListener(button, take<&WarlordsRankTabPanel::onRewardTouch>());
}

void WarlordsRankTabPanel::onShowHandler(const Value& /*data*/) { askRanking(); }

void WarlordsRankTabPanel::updateRank(const Value& reply) {
    GC_PANEL_GUARD();
    _rankingReward = reply["rankingreward"];
    const Value mine = reply["myInfos"];
    const int64_t rank = mine["rank"].asInt();
    setText("downPanel/myRank", rank <= 0 ? NOT_RANKED : std::to_string(rank));
    setText("downPanel/myCount", std::to_string(mine[_countField].asInt()));
    setText("downPanel/myFight", StringUtils::formatNumberByK(mine["capacity"]));
    Game* game = gameOf(getView().getState());
    auto* list = child<engine::ListView>("ListView");
    // A reply without a list of entries draws an empty list.
    const Value rows = reply["memberInfos"].isList() ? reply["memberInfos"] : Value::list();
    if (game && list)
        component::ComponentUtils::renderListView(game->uiServices(), list, rows, Value(),
                                                  take<&WarlordsRankTabPanel::renderRow>());
}

void WarlordsRankTabPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    const Value record = args.at(2);
    if (!row) return;
    setText(row, "countLab", std::to_string(record[_countField].asInt()));
    setText(row, "nameLab", record["name"].asText());
    setText(row, "fightLab", StringUtils::formatNumberByK(record["capacity"]));
    setText(row, "rankLab", std::to_string(record["rank"].asInt()));
    // The fourth argument is the row's index from 0, so indexes 0, 2 and 4 show the stripe and 1
    // and 3 hide it.
    if (engine::Widget* stripe = child(row, "bgImg")) stripe->setVisible(args.at(3).asInt() % 2 == 0);
}

void WarlordsRankTabPanel::onRewardTouch() {
    GC_PANEL_GUARD();
    // The cast is unchecked: this tab must belong to a WarlordsRankView.
    if (_rankingReward) static_cast<WarlordsRankView&>(getView()).showRewards(*_rankingReward);
}

}  // namespace game
