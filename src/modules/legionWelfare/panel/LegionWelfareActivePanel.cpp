/*
 * Draws the activity tab from a server record combined with two configuration tables. initPanel
 * loads the tables, a show only asks for a record, and updateData keeps a copy of it and draws.
 * The resource lines, the two buttons and the mission progress all read that copy, so it must be
 * stored before they are drawn. An accepted claim edits the copy and redraws the resources from
 * it.
 */
#include "modules/legionWelfare/panel/LegionWelfareActivePanel.h"

#include <algorithm>
#include <string>

#include "component/ComponentUtils.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/manager/Services.h"
#include "modules/legionWelfare/event/LegionWelfareEvent.h"
#include "modules/legionWelfare/panel/LegionWelfareActiveTipPanel.h"

namespace game {

namespace {

using engine::Value;
using framework::StringUtils;

constexpr double FULL_PERCENT = 100;

}  // namespace

void LegionWelfareActivePanel::finalize() {
    // The row icons were given this panel's widgets to draw in, so they are finalized before the
    // base panel.
    _icons.finalize();
    BasicPanel::finalize();
}

void LegionWelfareActivePanel::initPanel() {
    BasicPanel::initPanel();
    _listView = child<engine::ListView>("listView");
    // Without the services both tables stay empty, and updateData then finds no level row and
    // ignores the record.
    if (Services* services = getView().services()) {
        _levels = services->configData().getConfigDataBySortId("LegionActiveConfig");
        _missions = services->configData().getConfigDataBySortId("LegActMissionConfig");
    }
    addTouchEventListener(child("getBtn"), take<&LegionWelfareActivePanel::onGetTouch>());
    addTouchEventListener(child("goBtn"), take<&LegionWelfareActivePanel::onGoTouch>());
    addTouchEventListener(child("topPanel/helpBtn"), take<&LegionWelfareActivePanel::onHelpTouch>());
    addTouchEventListener(child("rankBtn"), take<&LegionWelfareActivePanel::onRankTouch>());
    // The claim button stays hidden until a record shows something to claim.
    if (auto* get = child("getBtn")) get->setVisible(false);
}

void LegionWelfareActivePanel::onShowHandler(const Value& /*data*/) {
    // Nothing is drawn here; what the tab showed before stays until updateData is called.
    dispatchEvent(LegionWelfareEvent::WELFARE_INFO_REQ, Value::map());
}

void LegionWelfareActivePanel::updateData(const Value& record) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    const int64_t level = record["activityLv"].asInt();
    const auto row = std::find_if(_levels.begin(), _levels.end(),
                                  [&](const ConfigRow& r) { return r.getInt("level") == level; });
    // Leaving before the copy is made keeps the previous record and its drawing together.
    if (row == _levels.end()) return;
    // A deep copy is needed because onResourceGetResp changes it, and the caller's record must not
    // change with it.
    _record = record.clone();

    const int64_t value = record["activityValue"].asInt();
    const int64_t need = row->getInt("activeneed");
    setText("topPanel/levelTxt", "Lv." + std::to_string(level));
    setText("topPanel/valueTxt", std::to_string(value) + "/" + std::to_string(need));
    // 150 points of 200 give 75, and 300 of 200 are capped at 100. A need of zero or less shows a
    // full bar and avoids the division. FULL_PERCENT is a double, so the division keeps its
    // fraction.
    if (auto* bar = child<engine::LoadingBar>("topPanel/progressBar"))
        bar->setPercent(need > 0 ? std::min(FULL_PERCENT, FULL_PERCENT * value / need) : FULL_PERCENT);
    setText("topPanel/infoTxt", row->getText("info"));
    drawResources();

    Value missions = Value::list();
    // The rows come from the table, so every mission is listed; its progress is looked up in the
    // record by renderMission.
    for (const ConfigRow& mission : _missions) missions.push(mission.toValue());
    if (_listView)
        component::ComponentUtils::renderListView(game->uiServices(), _listView, missions, Value(),
                                                  take<&LegionWelfareActivePanel::renderMission>(), false, true);
}

void LegionWelfareActivePanel::drawResources() {
    GC_PANEL_GUARD();
    int64_t claimable = 0;
    for (std::size_t k = 0; k < RESOURCES.size(); ++k) {
        // The name completes the record's keys and the place the widget's name: the first pass
        // reads "cangettael" and "hasgettael" and writes to numTxt1 in both panels.
        const std::string name = RESOURCES[k];
        const std::string place = std::to_string(k + 1);
        claimable += _record["canget" + name].asInt();
        setText("canPanel/numTxt" + place, StringUtils::formatNumberByK3(Value(_record["canget" + name].asInt())));
        setText("hasPanel/numTxt" + place, StringUtils::formatNumberByK3(Value(_record["hasget" + name].asInt())));
    }
    // The two conditions are opposites, so one button shows at a time. A single resource above
    // zero is enough for the claim button.
    if (auto* get = child("getBtn")) get->setVisible(claimable > 0);
    if (auto* go = child("goBtn")) go->setVisible(claimable <= 0);
}

void LegionWelfareActivePanel::renderMission(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    if (!row || !game) return;
    const Value mission = args.at(2);
    component::UIIconOptions options;
    // Only the picture is wanted, so the count is off and the num of 0 is a filler.
    options.showCount = false;
    _icons.show(game->uiServices(), row, child(row, "iconPanel"),
                Value::map({{"power", GamePowerConfig::Other}, {"typeid", mission["icon"]}, {"num", 0}}), options);
    setText(row, "nameTxt", mission["name"].asText());
    setText(row, "rewardTxt", "+" + std::to_string(mission["reward"].asInt()));
    // Progress is stored under "type" plus the mission's ID: for ID 3, a "type3" of 2 and a max of
    // 5 show "2/5".
    setText(row, "progressTxt", std::to_string(_record["type" + std::to_string(mission["ID"].asInt())].asInt()) +
                                    "/" + std::to_string(mission["max"].asInt()));
}

void LegionWelfareActivePanel::onResourceGetResp() {
    GC_PANEL_GUARD();
    if (_record.isNull()) return;
    for (const char* name : RESOURCES) {
        const std::string can = std::string("canget") + name, has = std::string("hasget") + name;
        // The claimable amount is added before it is cleared below: 300 claimable and 1000 claimed
        // become 0 and 1300.
        _record.set(has, _record[has].asInt() + _record[can].asInt());
        _record.set(can, 0);
    }
    // All claimable amounts are now 0, so this also swaps the claim button for the go button.
    drawResources();
}

void LegionWelfareActivePanel::onGetTouch() {
    GC_PANEL_GUARD();
    if (_record.isNull()) return;
    dispatchEvent(LegionWelfareEvent::GET_RESOURCE_REQ, Value::map());
}

void LegionWelfareActivePanel::onGoTouch() {
    GC_PANEL_GUARD();
    if (_record.isNull()) return;
    // The map is requested first, and then this window asks to be closed.
    dispatchEvent(LegionWelfareEvent::SHOW_OTHER_EVENT, Value(MAP_MODULE));
    dispatchEvent(LegionWelfareEvent::HIDE_SELF_EVENT, Value::map());
}

void LegionWelfareActivePanel::onHelpTouch() {
    GC_PANEL_GUARD();
    if (Game* game = gameOf(getView().getState())) game->sdkManager().showWebHtmlView(HELP_PAGE);
}

void LegionWelfareActivePanel::onRankTouch() {
    GC_PANEL_GUARD();
    if (framework::BasicPanel* tip = getPanel(LegionWelfareActiveTipPanel::NAME)) tip->show();
}

}  // namespace game
