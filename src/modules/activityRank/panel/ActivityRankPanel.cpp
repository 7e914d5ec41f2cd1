/*
 * Asks for the ranking on each show and fills the panel when the answer comes. onShowHandler only
 * sends the request; the reply travels through the store's event, the module and the view to
 * updateRank, which writes the player's own line and then renders the list with renderRow.
 */
#include "modules/activityRank/panel/ActivityRankPanel.h"

#include "component/ComponentUtils.h"
#include "engine/ui/ListView.h"
#include "framework/utils/NodeUtils.h"
#include "game/GameOf.h"
#include "game/proxy/RoleProxy.h"
#include "game/proxy/ActivityProxy.h"
#include "modules/activityRank/view/ActivityRankView.h"

namespace game {

using engine::Value;
using framework::setShown;

namespace {

// Both the set-up in initPanel and the later lookups use this path, so they reach the same widget.
constexpr const char* LIST = "Panel_1/ListView_rank";

}  // namespace

void ActivityRankPanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::NONE);
    setTitle(true, TITLE, true);
    if (auto* list = child<engine::ListView>(LIST)) initListView(list);
}

void ActivityRankPanel::onClosePanelHandler() { static_cast<ActivityRankView&>(getView()).hideModuleHandler(); }

void ActivityRankPanel::onShowHandler(const Value& /*data*/) {
    if (auto* activities = proxy<ActivityProxy>())
        activities->onTriggerNet230019Req(Value::map({{"activityid", activities->curActivityId}}));
}

engine::ListView* ActivityRankPanel::getRankList() {
    GC_PANEL_GUARD(nullptr);
    return child<engine::ListView>(LIST);
}

void ActivityRankPanel::updateRank(const Value& record) {
    GC_PANEL_GUARD();
    const Value mine = record["myRankInfo"];
    if (mine.isMap()) {
        const int64_t rank = mine["rank"].asInt();
        // A rank of 5 is shown as "5"; 0 or a negative rank is shown as the unranked text.
        setText("Panel_1/Panel_top/rank", rank <= 0 ? getTextWord(NOT_RANKED_TEXT) : std::to_string(rank));
        setText("Panel_1/Panel_top/value", std::to_string(mine["rankValue"].asInt()));
    } else {
        setText("Panel_1/Panel_top/rank", NO_ENTRY);
        setText("Panel_1/Panel_top/value", "0");
    }
    Game* game = gameOf(getView().getState());
    auto* list = child<engine::ListView>(LIST);
    // The player's own line is already written by now, so it is up to date even when the list
    // cannot be drawn.
    if (!game || !list) return;
    // A record without a ranking list is rendered as an empty one.
    const Value rows = record["activityRankInfos"].isList() ? record["activityRankInfos"] : Value::list();
    component::ComponentUtils::renderListView(game->uiServices(), list, rows, Value(),
                                              take<&ActivityRankPanel::renderRow>(), false, true);
}

void ActivityRankPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    if (!row) return;
    const Value entry = args.at(2);
    setText(row, "Label_rankumber", std::to_string(entry["rank"].asInt()));
    setText(row, "Label_lv", std::to_string(entry["rankValue"].asInt()));
    setText(row, "Label_name", entry["name"].asText());
    // Argument 3 is the row's index: indexes 0 and 2 show the stripe, index 1 hides it.
    setShown(child(row, "Image_line"), args.at(3).asInt() % 2 == 0);
    auto* role = proxy<RoleProxy>();
    // The player's own row is recognised by name, as no id is compared. Without the role store no
    // row is marked.
    setShown(child(row, "ImgSelf"), role && entry["name"].asText() == role->getRoleName());
}

}  // namespace game
