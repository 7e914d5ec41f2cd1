/*
 * A welfare record drives the tab: updateData fills the header, keeps the claim id and the
 * player's contribution, and then hands the reward rows to the list with renderRow as the row
 * callback. renderRow compares against the kept contribution and remembers the claim button of the
 * first row, which onWelfareGetResp later enables and titles. The claim state therefore has to be
 * applied after the record, because updateData drops the remembered button. Touches change nothing
 * on the tab themselves; they end in events for the module.
 */
#include "modules/legionWelfare/panel/LegionWelfareDailyPanel.h"

#include <algorithm>
#include <string>

#include "component/ComponentUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/log/Logger.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/const/GlobalConfig.h"
#include "game/const/LegionJobConfig.h"
#include "game/manager/Services.h"
#include "game/proxy/LegionProxy.h"
#include "modules/legionWelfare/event/LegionWelfareEvent.h"

namespace game {

namespace {

using engine::Value;
using framework::ColorUtils;

constexpr const char* TABLE = "WelfareRewardConfig";

// A missing node, or one that is not a Text, is left alone because the cast gives null, so callers
// can pass a child lookup unchecked.
void colour(engine::Node* label, const engine::Color3B& c) {
    if (auto* text = dynamic_cast<engine::Text*>(label)) text->setTextColor(engine::Color4B(c, 255));
}

// The reward ranges the list shows for a welfare level: the ranges holding
// it, then the next range; the leader then sees the others, highest first.
// Past the last range the current ones stand alone, for the leader too.
Value rewardRows(ConfigDataManager& tables, int64_t level, bool leader) {
    // The leader's "highest first" order comes from walking this list backwards, so it depends on
    // the rows arriving in ascending order.
    const std::vector<ConfigRow> rows = tables.getConfigDataBySortId(TABLE);
    std::vector<ConfigRow> current;
    for (const ConfigRow& row : rows) {
        // Both bounds are inclusive: with ranges 1 to 5 and 6 to 10, level 5 matches only the
        // first and level 6 only the second.
        if (row.getInt("welfarelvmin") <= level && level <= row.getInt("welfarelvmax")) current.push_back(row);
    }
    Value list = Value::list();
    // This return also protects current.back() below, which is undefined on an empty vector.
    if (current.empty()) {
        framework::logger::error("LegionWelfareDailyPanel: no %s row for welfare level %d", TABLE, level);
        return list;
    }
    for (const ConfigRow& row : current) list.push(row.toValue());
    // The next range is found by key, not by position: if the last match has key 3, key 4 is
    // looked up. Keys must be consecutive, since a gap looks like the end of the table and cuts
    // the leader's list short too.
    const ConfigRow next = tables.getConfigById(TABLE, Value(current.back().key().asInt() + 1));
    if (!next) return list;
    list.push(next.toValue());
    if (!leader) return list;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        // Rows already pushed are skipped so that no range appears twice. With keys 1 to 5 in
        // order, 2 current and 3 next, the leader gets 2, 3, 5, 4, 1.
        const bool shown = *it == next || std::find(current.begin(), current.end(), *it) != current.end();
        if (!shown) list.push(it->toValue());
    }
    return list;
}

// A missing proxy and an unknown job both count as not being the leader.
bool isLeader(const LegionProxy* legion) {
    const std::optional<int64_t> job = legion ? legion->getMineJob() : std::nullopt;
    return job && *job == LegionJobConfig::LEADER_JOB;
}

}  // namespace

void LegionWelfareDailyPanel::finalize() {
    // The icons were shown with this panel in their options, so they are finalized before the base
    // class finalizes the panel.
    _icons.finalize();
    BasicPanel::finalize();
}

void LegionWelfareDailyPanel::initPanel() {
    BasicPanel::initPanel();
    _listView = child<engine::ListView>("listView");
    addTouchEventListener(child("topPanel/upBtn"), take<&LegionWelfareDailyPanel::onUpgradeTouch>());
}

void LegionWelfareDailyPanel::onShowHandler(const Value& /*data*/) {
    // Only visibility is decided here, from the job held at the time of the show; updateData
    // decides whether the button is enabled.
    if (auto* up = child("topPanel/upBtn")) up->setVisible(isLeader(proxy<LegionProxy>()));
}

void LegionWelfareDailyPanel::updateData(const Value& record) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    Services* services = getView().services();
    if (!game || !services) return;
    const int64_t level = record["welfarelv"].asInt();
    const int64_t need = record["buildNeed"].asInt();
    const int64_t gathered = record["allBuild"].asInt();
    // A level above the configured maximum counts as the top as well.
    const bool top = level >= GlobalConfig::LegionWelfareMaxLV;
    setText("topPanel/levelTxt", "Lv." + std::to_string(level));
    setText("topPanel/allTxt", std::to_string(gathered));
    setText("topPanel/myTxt", std::to_string(record["myContribute"].asInt()));
    if (top) {
        setText("topPanel/needTxt", getTextWord(MAX_LEVEL_TEXT));
        colour(child("topPanel/needTxt"), ColorUtils::wordColorLight03);
    } else {
        setText("topPanel/needTxt", std::to_string(need));
        // Having exactly the needed points is enough: 500 of 500 is green, and the same comparison
        // enables the level-up button below.
        colour(child("topPanel/needTxt"), gathered >= need ? ColorUtils::wordGreenColor : ColorUtils::wordRedColor);
    }
    // Both fields must be set before the list is rendered, since renderRow colours the need by
    // _myContribute. The id is kept as received and only sent back with a claim.
    _canGetId = record["canGetId"];
    _myContribute = record["myContribute"].asInt();
    if (auto* up = child("topPanel/upBtn")) framework::NodeUtils::setEnable(up, !top && need <= gathered);

    // Forget the old row's button before rendering. If no row is rendered it stays null and
    // onWelfareGetResp does nothing.
    _claimBtn = nullptr;
    if (_listView)
        component::ComponentUtils::renderListView(game->uiServices(), _listView,
                                                  rewardRows(services->configData(), level, isLeader(proxy<LegionProxy>())), Value(),
                                                  take<&LegionWelfareDailyPanel::renderRow>(), false, true);
}

// Reads the row widget at position 1 of args, the reward range at 2 and the zero-based row index
// at 3; index 0 is today's welfare.
void LegionWelfareDailyPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    Services* services = getView().services();
    if (!row || !game || !services) return;
    const Value record = args.at(2);
    const bool today = args.at(3).asInt() == 0;
    setText(row, "titleTxt", framework::formatPrintf(getTextWord(RANGE_TEXT),
                                                      {record["welfarelvmin"], record["welfarelvmax"]})
                                 .value_or(""));
    // The column holds a JSON list whose entries are used as reward ids. Holder names count from 1
    // and the list from 0, so a list of two fills iconPanel1 and iconPanel2 and hides iconPanel3.
    const Value rewards = engine::parseJson(record["reward"].asText());
    for (int k = 1; k <= MAX_REWARDS; ++k) {
        engine::Widget* holder = child(row, "iconPanel" + std::to_string(k));
        if (!holder) continue;
        const Value reward = static_cast<std::size_t>(k) <= rewards.size()
                                 ? services->configData().getRewardConfigById(rewards.at(k - 1))
                                 : Value();
        // Visibility is set both ways, so a holder hidden by an earlier render returns once it has
        // a reward.
        holder->setVisible(!reward.isNull());
        if (reward.isNull()) continue;
        component::UIIconOptions options;
        options.panel = this;
        _icons.show(game->uiServices(), holder, holder, reward, options);
    }

    const int64_t need = record["contrineed"].asInt();
    for (const char* part : {"getBtn", "needLab", "needTxt"}) {
        if (auto* node = child(row, part)) node->setVisible(today);
    }
    if (!today) return;
    setText(row, "needTxt", std::to_string(need));
    colour(child(row, "needTxt"), _myContribute >= need ? ColorUtils::wordGreenColor : ColorUtils::wordRedColor);
    if (auto* claim = child(row, "getBtn")) {
        // Held through a weak reference, so the list may destroy the row without leaving a
        // dangling pointer here.
        _claimBtn = claim;
        addTouchEventListener(claim, take<&LegionWelfareDailyPanel::onClaimTouch>());
    }
}

void LegionWelfareDailyPanel::onWelfareGetResp(const Value& state) {
    GC_PANEL_GUARD();
    // One check covers a button never stored, one already destroyed and a widget that is not a
    // Button.
    auto* claim = dynamic_cast<engine::Button*>(_claimBtn.get());
    if (!claim) return;
    const bool claimed = state.asInt() == CLAIMED_STATE;
    framework::NodeUtils::setEnable(claim, !claimed);
    claim->setTitleText(getTextWord(claimed ? CLAIMED_TEXT : CLAIM_TEXT));
}

void LegionWelfareDailyPanel::onClaimTouch() {
    GC_PANEL_GUARD();
    dispatchEvent(LegionWelfareEvent::GET_WELFARE_REQ, Value::map({{"type", CLAIM_TYPE}, {"canGetId", _canGetId}}));
}

void LegionWelfareDailyPanel::onUpgradeTouch() {
    GC_PANEL_GUARD();
    // Only the OK button gets a callback; cancelling sends nothing.
    showMessageBox(getTextWord(UPGRADE_ASK_TEXT), take<&LegionWelfareDailyPanel::onUpgradeOk>(), {},
                   getTextWord(OK_TEXT), getTextWord(CANCEL_TEXT));
}

void LegionWelfareDailyPanel::onUpgradeOk() {
    GC_PANEL_GUARD();
    dispatchEvent(LegionWelfareEvent::WELFARE_UP_REQ, Value::map());
}

}  // namespace game
