/*
 * Shows the daily quests above a bottom bar and sends what the player picks: accept, give up,
 * claim, or a paid finish, refresh or reset. onShowHandler takes the list, count and status from
 * the quest store into fields, and drawBottom and renderRow work from those until the next show.
 * drawBottom also chooses _actedOn, the record the bottom buttons use, while row buttons carry
 * their own record as a property. Paid operations go through askToPay and leave only from
 * onPaySure.
 */
#include "modules/task/panel/DailyTaskPanel.h"

#include <algorithm>
#include <string>

#include "component/UiServices.h"
#include "component/shop/GoldCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/UiKit.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/GlobalConfig.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/TaskProxy.h"
#include "modules/task/panel/TaskRowLook.h"
#include "modules/task/view/TaskView.h"

namespace game {

using engine::Value;

namespace {

constexpr const char* BOTTOM = "down_Panel/";

void enable(engine::Widget* button, bool on) {
    if (button) framework::NodeUtils::setEnable(button, on);
}

}  // namespace

void DailyTaskPanel::finalize() {
    _icons.finalize();
    BasicPanel::finalize();
}

engine::ListView* DailyTaskPanel::getListView() {
    GC_PANEL_GUARD(nullptr);
    return _listView;
}

void DailyTaskPanel::initPanel() {
    BasicPanel::initPanel();
    _listView = child<engine::ListView>("ListView_1");
    if (_listView) initListView(_listView);
    if (auto* giveUp = child("down_Panel/chgBtn"))
        addTouchEventListener(giveUp, take<&DailyTaskPanel::onGiveUpTouch>());
    if (auto* reset = child("down_Panel/resetBtn"))
        addTouchEventListener(reset, take<&DailyTaskPanel::onResetTouch>());
}

void DailyTaskPanel::onTabChangeEvent(framework::TabControlInterface& tabControl,
                                      engine::Node* widget) {
    BasicPanel::onTabChangeEvent(tabControl, widget);
    if (engine::Node* bottom = child("down_Panel")) tabControl.setDownOffset(bottom->getContentSize().height);
}

void DailyTaskPanel::onShowHandler(const Value& /*data*/) {
    auto* tasks = proxy<TaskProxy>();
    Game* game = gameOf(getView().getState());
    if (!tasks || !game || !_listView) return;
    _listView->jumpToTop();
    _list = tasks->getDailyTaskList();
    _count = tasks->getDailyFinishNumber().value_or(0);
    _status = tasks->getDailyStatus().value_or(0);
    // True once the count has reached SHOWN_MAX and every record is unaccepted with state 0. A
    // row's go button then asks for a reset instead of accepting. all_of also holds on an empty
    // list, but then there is no row to press.
    _resetInstead = _count >= SHOWN_MAX &&
                    std::all_of(_list.items().begin(), _list.items().end(), [](const Value& r) {
                        return r["accept"].asInt() == 0 && r["state"].asInt() == 0;
                    });
    drawBottom();
    component::ComponentUtils::renderListView(game->uiServices(), _listView, _list, Value(),
                                              take<&DailyTaskPanel::renderRow>(), true);
}

void DailyTaskPanel::drawBottom() {
    GC_PANEL_GUARD();
    const std::string bottom = BOTTOM;
    setText(bottom + "countTxt",
            framework::formatPrintf(getTextWord(COUNT_TEXT), {Value(std::min(_count, SHOWN_MAX))})
                .value_or(""));
    setText(bottom + "tipTxt", getTextWord(TIP_TEXT));
    auto* giveUp = child<engine::Button>(bottom + "chgBtn");
    auto* reset = child<engine::Button>(bottom + "resetBtn");
    if (giveUp) giveUp->setTitleText(getTextWord(GIVE_UP_TEXT));

    _actedOn = Value();
    // The loop stops at the first accepted record, so _actedOn ends on that one, on the last
    // record if none is accepted, or null for an empty list. Accept values 0, 1, 0 give the
    // second; 0, 0, 0 give the third. dailyNumber is put on for refreshOrReset, which reads the
    // count from the record.
    for (Value record : _list.items()) {
        record.set("dailyNumber", _count);
        _actedOn = record;
        if (record["accept"].asInt() == 1) break;
    }
    // This must use the same limit as refreshOrReset, or the price and title on the bar would
    // differ from the operation asked for.
    const bool refresh = _count < SHOWN_MAX;
    setText(bottom + "Image_26/Label_27",
            std::to_string(refresh ? GlobalConfig::dailyTaskRefreshPrice : GlobalConfig::dailyTaskResetPrice));
    if (reset) reset->setTitleText(getTextWord(refresh ? REFRESH_TEXT : RESET_TEXT));
    // Status 1 leaves only give-up usable, status 2 neither button, and another status only reset,
    // provided the list gave a record to act on.
    enable(giveUp, _status == 1);
    enable(reset, _status != 1 && _status != 2 && !_actedOn.isNull());
}

void DailyTaskPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    const Value record = args.at(2);
    if (!row || !game) return;
    const ConfigRow found = game->services().configData().getConfigById("DayMissionConfig", record["typeId"]);
    if (!found) return;
    const Value conf = found.toValue();

    component::UIIconOptions options;
    options.showCount = false;
    _icons.show(game->uiServices(), row, child(row, "icon"),
                Value::map({{"power", GamePowerConfig::Other}, {"typeid", conf["icon"]}, {"num", 0}}),
                options);
    const int64_t stars = conf["star"].asInt();
    // With a star value of 3, star1 to star3 are shown and later ones hidden; a value above STARS
    // shows them all.
    for (int i = 1; i <= STARS; ++i)
        if (engine::Widget* star = child(row, "Panel_star/star" + std::to_string(i))) star->setVisible(i <= stars);
    setText(row, "name", conf["name"].asText());
    if (engine::Widget* tip = child(row, "tipBtn"))
        framework::NodeUtils::fixTwoNodePos(child(row, "name"), tip, TIP_GAP);

    // These start hidden and the branches below turn on just what they need, so a widget drawn
    // earlier in another state keeps nothing of it. goBtn and priceImg are not in this list, so
    // each branch must set them itself.
    for (const char* label : {"progress", "curProgress", "maxProgress", "rewardBtn"})
        if (engine::Widget* w = child(row, label)) w->setVisible(false);
    auto* go = child<engine::Button>(row, "goBtn");
    auto* reward = child<engine::Button>(row, "rewardBtn");
    engine::Widget* price = child(row, "priceImg");
    const bool accepted = record["accept"].asInt() == 1;
    // Acceptance is tested before state: an unaccepted record gets the accept button whatever its
    // state, though status 1 or 2 hides it.
    if (!accepted) {
        if (price) price->setVisible(false);
        if (go) {
            go->setVisible(_status != 1 && _status != 2);
            go->setTitleText(getTextWord(ACCEPT_TEXT));
        }
    } else if (record["state"].asInt() == 1) {
        if (price) price->setVisible(false);
        if (go) go->setVisible(false);
        if (reward) {
            reward->setVisible(true);
            reward->setTitleText(getTextWord(CLAIM_TEXT));
        }
    } else {
        engine::Widget* lead = child(row, "progress");
        engine::Widget* count = child(row, "curProgress");
        engine::Widget* rest = child(row, "maxProgress");
        for (engine::Widget* w : {lead, count, rest})
            if (w) w->setVisible(true);
        if (lead && count) framework::NodeUtils::fixTwoNodePos(lead, count);
        TaskRowLook::showProgress(*this, count, rest, record["num"].asInt(), conf["finishcond2"].asInt());
        if (go) {
            go->setVisible(true);
            go->setTitleText(getTextWord(FINISH_TEXT));
        }
        if (price) price->setVisible(true);
        setText(row, "priceImg/price", std::to_string(FINISH_PRICE));
    }
    // The handlers find their quest through the pressed widget, not its place in the list, so a
    // redrawn row must get its new record here.
    for (engine::Widget* button : {static_cast<engine::Widget*>(go), static_cast<engine::Widget*>(reward)})
        if (button) button->setProperty("record", record);
    if (go) addTouchEventListener(go, take<&DailyTaskPanel::onGoTouch>());
    if (reward) addTouchEventListener(reward, take<&DailyTaskPanel::onRewardTouch>());
    row->setProperty("record", record);
    row->setProperty("conf", conf);
    row->setTouchEnabled(true);
    addTouchEventListener(row, take<&DailyTaskPanel::onRowTouch>());
}

void DailyTaskPanel::onGoTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    auto* tasks = proxy<TaskProxy>();
    if (!sender || !tasks) return;
    const Value record = sender->getProperty("record");
    // One button has three uses, tested in this order: reset when _resetInstead is set, accept for
    // an untaken quest, otherwise a paid finish. renderRow hides the button for an accepted quest
    // in state 1, so the paid finish is offered only before that.
    if (_resetInstead) {
        refreshOrReset(record);
        return;
    }
    if (record["accept"].asInt() == 0) {
        tasks->onTriggerNet190002Req(Value::map({{"type", ACCEPT}, {"typeId", record["typeId"]}}));
        return;
    }
    askToPay(ASK_FINISH_TEXT, FINISH_PRICE, FINISH, record["typeId"]);
}

void DailyTaskPanel::onRewardTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    auto* tasks = proxy<TaskProxy>();
    if (!sender || !tasks) return;
    tasks->onTriggerNet190001Req(
        Value::map({{"tableType", DAILY_TABLE}, {"typeId", sender->getProperty("record")["typeId"]}}));
}

void DailyTaskPanel::onRowTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    Value record = sender->getProperty("record");
    // openTipView is given a single value, so the config row and the task type travel inside the
    // record.
    record.set("conf", sender->getProperty("conf"));
    record.set("TASKTYPE", 1);
    static_cast<TaskView&>(getView()).openTipView(record);
}

void DailyTaskPanel::onGiveUpTouch() {
    GC_PANEL_GUARD();
    auto* tasks = proxy<TaskProxy>();
    if (!tasks || _actedOn.isNull()) return;
    // Unlike refresh and reset, this goes out at once, with no price to confirm.
    tasks->onTriggerNet190002Req(Value::map({{"type", GIVE_UP}, {"typeId", _actedOn["typeId"]}}));
}

void DailyTaskPanel::onResetTouch() {
    GC_PANEL_GUARD();
    if (!_actedOn.isNull()) refreshOrReset(_actedOn);
}

void DailyTaskPanel::refreshOrReset(const Value& record) {
    GC_PANEL_GUARD();
    // A dailyNumber one below SHOWN_MAX still means refresh; SHOWN_MAX itself means reset.
    if (record["dailyNumber"].asInt() < SHOWN_MAX)
        askToPay(ASK_REFRESH_TEXT, GlobalConfig::dailyTaskRefreshPrice, REFRESH, record["typeId"]);
    else
        askToPay(ASK_RESET_TEXT, GlobalConfig::dailyTaskResetPrice, RESET, record["typeId"]);
}

void DailyTaskPanel::askToPay(int askText, int64_t price, int operation, const Value& typeId) {
    GC_PANEL_GUARD();
    // There is one pending slot, so a new question replaces the last. If the player declines, the
    // request stays here unsent, since only onPaySure sends it.
    _pending = Value::map({{"type", operation}, {"typeId", typeId}});
    _pendingPrice = price;
    showMessageBox(framework::formatPrintf(getTextWord(askText), {Value(price)}).value_or(""),
                   take<&DailyTaskPanel::onPaySure>());
}

void DailyTaskPanel::onPaySure() {
    GC_PANEL_GUARD();
    auto* tasks = proxy<TaskProxy>();
    if (!tasks || _pending.isNull()) return;
    // With a price of 50, 50 gold passes, while 49 opens the recharge screen and sends nothing.
    if (GoldCheck::getGold(*this) < _pendingPrice) {
        GoldCheck::showRechargeUI(*this, getParent());
        return;
    }
    tasks->onTriggerNet190002Req(_pending);
    // Cleared after sending, so a second confirmation without a new question stops at the null
    // check.
    _pending = Value();
}

}  // namespace game
