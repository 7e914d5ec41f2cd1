/*
 * Turns a wheel whose result the server decides. The wheel idles in short steps that restart
 * themselves; a start touch speeds them up and sends the request, the reply stores the target, and
 * the next step to end hands over to a final spin that opens the reward popup. _requesting covers
 * the wait for the reply, _resultWaiting the time from the reply to the landing, and _spinning the
 * whole draw. _idleAngle and _restAngle together tell where the wheel stands, and resetWheel puts
 * all of this back to its start.
 */
#include "modules/dayTurntable/panel/DayTurntablePanel.h"

#include <cmath>
#include <random>

#include "component/ComponentUtils.h"
#include "component/UITip.h"
#include "engine/action/Actions.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/TimeUtils.h"
#include "game/GameOf.h"
#include "game/const/ModuleConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/Services.h"
#include "game/proxy/ActivityProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/dayTurntable/view/DayTurntableView.h"

namespace game {

using engine::Value;

namespace {

constexpr const char* WHEEL = "topPanel/circleImg";
constexpr const char* START = "topPanel/startImg";
constexpr const char* POINTER = "topPanel/startBtn";
constexpr const char* TEN_BOX = "bottomPanel/tenCB";
constexpr const char* PRESSED_BG = "images/dayTurntable/btnBg.png";
constexpr const char* START_BG = "images/dayTurntable/startBg.png";
// The tags let startIdle and wobble find their own running action and replace it without stopping
// others on the node.
constexpr int IDLE_TAG = 7001, POINTER_TAG = 7002;
constexpr double WOBBLE_DEGREES = 2;

std::string monthDayTime(int64_t seconds) { return framework::TimeUtils::setTimestampToString(seconds); }

// A wheel row's reward with the points its draw gives as the icon's extra line.
Value withPoints(const Value& reward, const ConfigRow& row) {
    // Builds a new record from power, typeid and num; other fields of the reward are not carried
    // over.
    return Value::map({{"power", reward["power"]},
                       {"typeid", reward["typeid"]},
                       {"num", reward["num"]},
                       {"otherInfo", std::string(DayTurntablePanel::POINTS_LINE) + std::to_string(row.getInt("ntegral"))}});
}

}  // namespace

// Popups, icons and clips are released before the base class finalizes, since they are attached to
// nodes of this panel or its parent. The smart pointers are emptied, so a later show would build
// them again.
void DayTurntablePanel::finalize() {
    _icons.finalize();
    if (_rewardPopup) _rewardPopup->removeFromParent();
    _rewardPopup = nullptr;
    if (_rankPopup) _rankPopup->finalize();
    _rankPopup = nullptr;
    if (_listof) _listof->finalize();
    if (_mars) _mars->finalize();
    _listof.reset();
    _mars.reset();
    BasicPanel::finalize();
}

void DayTurntablePanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::NONE);
    setTitle(true, TITLE_IMAGE, true);
    setText("bottomPanel/tenLab", getTextWord(TEN_TEXT));
    setText("bottomPanel/lotteryLab", getTextWord(LOTTERY_TEXT));
    setText("bottomPanel/allLabel", getTextWord(ALL_TEXT));
    if (auto* w = child(START)) {
        w->setTouchEnabled(true);
        component::TouchOptions options;
        // The touch lands on startImg, but the feedback changes the picture of startBtn. Release
        // and cancel must therefore both bring START_BG back, or the pointer would keep its
        // pressed look.
        options.began = take<&DayTurntablePanel::onStartPress>();
        addTouchEventListener(w, take<&DayTurntablePanel::onStartTouch>(), options);
        component::ComponentUtils::setCancelCallback(w, take<&DayTurntablePanel::onStartCancel>());
    }
    if (auto* w = child(TEN_BOX)) addTouchEventListener(w, take<&DayTurntablePanel::onTenTouch>());
    if (auto* w = child("bottomPanel/rankBtn")) addTouchEventListener(w, take<&DayTurntablePanel::onRankTouch>());
    if (auto* w = child("bottomPanel/tipBtn")) addTouchEventListener(w, take<&DayTurntablePanel::onTipTouch>());
}

// The data passed in is not used; the current activity is read from ActivityProxy instead.
void DayTurntablePanel::onShowHandler(const Value& /*data*/) { resetWheel(); }

void DayTurntablePanel::onRankClosed() {
    GC_PANEL_GUARD();
    resetWheel();
}

void DayTurntablePanel::resetWheel() {
    GC_PANEL_GUARD();
    // The clips are built on the first show, when their host widgets can give the sizes they are
    // placed by, and are kept until finalize.
    if (!_listof) {
        if (engine::Widget* rank = child("bottomPanel/rankBtn")) {
            _listof = std::make_unique<component::UIMovieClip>("rpg-listof");
            _listof->setParent(rank);
            _listof->setPosition(rank->getContentSize().width / 2, rank->getContentSize().height / 2);
        }
        if (engine::Widget* pointer = child(POINTER)) {
            _mars = std::make_unique<component::UIMovieClip>("rpg-mars");
            _mars->setParent(pointer);
            _mars->setPosition(pointer->getContentSize().width / 2 + 39, pointer->getContentSize().height - 20);
        }
    }
    if (_listof) _listof->play(true);
    if (_mars) {
        _mars->stopAllActions();
        _mars->setVisible(false);
    }
    if (_rewardPopup) _rewardPopup->hide();
    // Both angles go to zero together with the wheel's rotation below. The landing is worked out
    // from them, so resetting one without the others would shift it.
    _restAngle = 0;
    _idleAngle = 0;
    if (engine::Node* wheel = getChildByName(WHEEL)) {
        wheel->stopAllActions();
        wheel->setRotation(0);
    }
    wobble(1);
    auto* activities = proxy<ActivityProxy>();
    const Value activity = activities ? activities->getCurActivityData() : Value();
    // The request starts again at a single draw, which is why the ten-draw box is cleared with it.
    _request = Value::map({{"times", 1}, {"activityId", activity["activityId"]}});
    if (auto* box = child<engine::CheckBox>(TEN_BOX)) box->setSelected(false);
    _spinning = false;
    _requesting = false;
    _resultWaiting = false;
    // Set before startIdle, which reads _speed for the step it creates.
    _speed = IDLE_SPEED;
    count();
    startIdle();
}

// Works out the draws left from the day's spending and refreshes the labels. It stops early when a
// proxy or the activity's config row is missing, leaving the former numbers and _counted as they
// were.
void DayTurntablePanel::count() {
    GC_PANEL_GUARD();
    auto* activities = proxy<ActivityProxy>();
    auto* role = proxy<RoleProxy>();
    Services* services = getView().services();
    if (!activities || !role || !services) return;
    const Value activity = activities->getCurActivityData();
    const ConfigRow row = services->configData().getConfigById("CoronaConfig", activity["effectId"]);
    if (!row) return;
    fillWheel(row.getInt("rewardID"));
    _rankingID = row.getInt("rankingID");
    _limit = row.getInt("limit");
    const Value record = activities->getTurnTableInfo(activity["activityId"].asInt());
    const int64_t spend = record["spend"].asInt();
    setText("bottomPanel/spendLab", std::to_string(spend));
    // One draw is free; a VIP level above 0 adds the row's condition to it.
    const int64_t bonus = role->getRoleAttrValue(PlayerPowerDefine::POWER_vipLevel) > 0 ? 1 + row.getInt("condition") : 1;
    setText("topPanel/timeLab", monthDayTime(activity["startTime"].asInt()) + "-" + monthDayTime(activity["endTime"].asInt()));
    // With a limit of 100, 250 spent earns 2 draws. If the bonus is 2 and 3 draws are used, 2 - 3
    // + 2 = 1 is left and the label reads "1/4". A limit of 0 earns none and avoids a division by
    // zero.
    const int64_t earned = _limit > 0 ? spend / _limit : 0;
    _available = std::max<int64_t>(0, earned - record["times"].asInt() + bonus);
    setText("bottomPanel/numLab", std::to_string(_available) + "/" + std::to_string(earned + bonus));
    // From here on onStartTouch accepts touches; before the first complete count it ignores them.
    _counted = true;
}

void DayTurntablePanel::fillWheel(int64_t group) {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    if (!services || !game) return;
    ConfigDataManager& tables = services->configData();
    std::vector<ConfigRow> rows;
    for (const ConfigRow& row : tables.getConfigDataBySortId("CurrentRewardConfig"))
        if (row.getInt("rewardgroup") == group) rows.push_back(row);
    // Slot numbers follow the ascending row ids, whatever order the table delivers.
    std::sort(rows.begin(), rows.end(), [](const ConfigRow& a, const ConfigRow& b) {
        return a.key().asInt() < b.key().asInt();
    });
    _slots.clear();
    std::vector<Value> rewards;
    for (const ConfigRow& row : rows) {
        // The right side is evaluated before the key is inserted, so the first row gets slot 1.
        // Slots count rows while the icons below count rewards, so the two agree as long as each
        // row gives exactly one reward.
        _slots[row.key().asInt()] = static_cast<int>(_slots.size()) + 1;
        for (const Value& id : row.getJson("item").items()) {
            Value reward = tables.getRewardConfigById(id);
            if (reward.isNull()) continue;
            rewards.push_back(withPoints(reward, row));
        }
    }
    // Surplus rewards beyond SLOTS are not drawn, and with fewer rewards the remaining slots are
    // left untouched.
    for (int k = 1; k <= SLOTS && static_cast<std::size_t>(k) <= rewards.size(); ++k) {
        engine::Node* slot = getChildByName(std::string(WHEEL) + "/iconImg" + std::to_string(k));
        if (!slot) continue;
        component::UIIconOptions options;
        options.panel = this;
        _icons.showCentred(game->uiServices(), slot, slot, rewards[static_cast<std::size_t>(k - 1)], options);
    }
}

int64_t DayTurntablePanel::getAvailable() {
    GC_PANEL_GUARD(0);
    return _available;
}

Value DayTurntablePanel::getRequest() {
    GC_PANEL_GUARD(Value());
    return _request;
}

bool DayTurntablePanel::isRequesting() {
    GC_PANEL_GUARD(false);
    return _requesting;
}

component::UIGetProp* DayTurntablePanel::getRewardPopup() {
    GC_PANEL_GUARD(nullptr);
    return _rewardPopup.get();
}

// An id that is not on the wheel is treated as slot 1, so the spin still has a place to land.
int DayTurntablePanel::slotOf(int64_t rowId) {
    GC_PANEL_GUARD(1);
    auto found = _slots.find(rowId);
    return found == _slots.end() ? 1 : found->second;
}

// Runs one step of IDLE_STEP seconds at _speed degrees per second and then calls idleStep. The
// speed is fixed when the step is created, so a change of _speed shows from the next step on.
void DayTurntablePanel::startIdle() {
    GC_PANEL_GUARD();
    engine::Node* wheel = getChildByName(WHEEL);
    if (!wheel) return;
    if (engine::Action* running = wheel->getActionByTag(IDLE_TAG)) wheel->stopAction(running);
    auto step = engine::Sequence::create(engine::RotateBy::create(IDLE_STEP, _speed * IDLE_STEP),
                                         engine::CallFunc::create(take<&DayTurntablePanel::idleStep>()));
    step->setTag(IDLE_TAG);
    wheel->runAction(step);
}

// Runs as each step ends. A waiting result is therefore taken up between two steps, never inside
// one: finalSpin then takes the place of the next step.
void DayTurntablePanel::idleStep() {
    GC_PANEL_GUARD();
    _idleAngle += _speed * IDLE_STEP;
    if (_resultWaiting) {
        finalSpin();
    } else {
        startIdle();
    }
}

// step is the time of one swing in seconds, so smaller is faster: 1 gives a full to and fro in 2
// seconds, 0.4 in 0.8.
void DayTurntablePanel::wobble(double step) {
    GC_PANEL_GUARD();
    engine::Node* pointer = getChildByName(POINTER);
    if (!pointer) return;
    if (engine::Action* running = pointer->getActionByTag(POINTER_TAG)) pointer->stopAction(running);
    // A swing stopped halfway leaves the pointer tilted, and the relative rotations that follow
    // would keep that tilt.
    pointer->setRotation(0);
    auto swing = engine::RepeatForever::create(engine::Sequence::create(
        engine::RotateBy::create(step, WOBBLE_DEGREES), engine::RotateBy::create(step, -WOBBLE_DEGREES)));
    swing->setTag(POINTER_TAG);
    pointer->runAction(swing);
}

void DayTurntablePanel::showPointer(const char* image) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* pointer = child<engine::ImageView>(POINTER);
    if (game && pointer) game->uiServices().textures.updateImageView(pointer, image);
}

void DayTurntablePanel::onStartPress() {
    GC_PANEL_GUARD();
    showPointer(PRESSED_BG);
}

void DayTurntablePanel::onStartCancel() {
    GC_PANEL_GUARD();
    showPointer(START_BG);
}

void DayTurntablePanel::onStartTouch() {
    GC_PANEL_GUARD();
    showPointer(START_BG);
    if (!_counted || _request.isNull()) return;
    // An open reward popup blocks a new draw. _spinning does not cover this case, because
    // onSpinEnded clears it as the popup appears.
    if (_rewardPopup && _rewardPopup->getLayer() && _rewardPopup->getLayer()->isVisible()) return;
    if (_spinning) {
        showSysMessage(BUSY);
        return;
    }
    // With the ten-draw box ticked, fewer than 10 draws left is refused; the draws are not split
    // up.
    if (_available < _request["times"].asInt()) {
        showSysMessage(TOO_FEW);
        return;
    }
    if (_mars) {
        _mars->setVisible(true);
        _mars->play(true);
    }
    if (engine::Node* wheel = getChildByName(WHEEL)) wheel->stopAllActions();
    // The flags are set before the request is sent, so that they cannot overwrite what
    // onDrawResult sets. The wheel turns fast in idle steps for as long as the reply takes.
    _spinning = true;
    _requesting = true;
    _resultWaiting = false;
    _speed = SPIN_SPEED;
    startIdle();
    if (auto* activities = proxy<ActivityProxy>()) activities->onTriggerNet230022Req(_request);
}

void DayTurntablePanel::onTenTouch() {
    GC_PANEL_GUARD();
    auto* box = child<engine::CheckBox>(TEN_BOX);
    if (!box) return;
    // times is both what the server is asked for and what onStartTouch compares with the draws
    // left.
    _request.set("times", box->isSelected() ? 10 : 1);
}

void DayTurntablePanel::onDrawResult(const Value& rewards) {
    GC_PANEL_GUARD();
    _requesting = false;
    // An empty result ends the attempt without a landing. The wheel is not stopped: idleStep keeps
    // it going, and its next step uses the idle speed.
    if (rewards.size() == 0) {
        if (_mars) {
            _mars->stopAllActions();
            _mars->setVisible(false);
        }
        _spinning = false;
        _speed = IDLE_SPEED;
        return;
    }
    _resultWaiting = true;
    _lastRewards = rewards;
    // After several draws the wheel lands on the last one; the popup lists them all.
    const int slot = slotOf(rewards.at(rewards.size() - 1).asInt());
    // The way from the last resting angle to the slot. Slot 1 after a rest at 90 gives 360 - 0 -
    // 90 = 270, which brings the wheel round to 360; each later slot lies SLOT_DEGREES less far.
    _targetOffset = 360 - (slot - 1) * SLOT_DEGREES - _restAngle;
    // The draws left are updated now, while the wheel is still turning.
    count();
}

void DayTurntablePanel::finalSpin() {
    GC_PANEL_GUARD();
    engine::Node* wheel = getChildByName(WHEEL);
    Services* services = getView().services();
    if (!wheel || !services) return;
    // The idle turning already counts towards the target. With an offset of 270 and 400 degrees
    // idled, a is 40 and 230 remain; with a at 300, 360 - 300 + 270 = 330 remain, passing zero
    // once.
    const double a = std::fmod(_idleAngle, 360.0);
    const double need = a >= _targetOffset ? 360 - a + _targetOffset : _targetOffset - a;
    _idleAngle = 0;
    const int turns = std::uniform_int_distribution<int>(3, 4)(services->random());
    // The whole turns also keep the sum positive when a large _restAngle makes the offset
    // negative: an offset of -89 with a at 350 gives -79, and 3 * 360 - 79 = 1001.
    const double turn = turns * 360 + need;
    wobble(0.4);
    // The duration makes SPIN_SPEED the average speed, so a longer way takes longer; the easing
    // slows both ends.
    wheel->runAction(engine::Sequence::create(
        engine::EaseSineInOut::create(engine::RotateBy::create(turn / SPIN_SPEED, turn)),
        engine::CallFunc::create(take<&DayTurntablePanel::onSpinEnded>())));
}

// Turns drawn wheel rows into the rewards to show, in the order drawn. The ids are those of
// CurrentRewardConfig rows, not of rewards; a row may give several, and unknown rows or rewards
// are left out.
Value DayTurntablePanel::rewardsOf(const Value& ids) {
    GC_PANEL_GUARD(Value::list());
    Value out = Value::list();
    Services* services = getView().services();
    if (!services) return out;
    ConfigDataManager& tables = services->configData();
    for (const Value& id : ids.items()) {
        const ConfigRow row = tables.getConfigById("CurrentRewardConfig", id);
        if (!row) continue;
        for (const Value& fixed : row.getJson("item").items()) {
            const Value reward = tables.getRewardConfigById(fixed);
            if (reward.isNull()) continue;
            out.push(withPoints(reward, row));
        }
    }
    return out;
}

void DayTurntablePanel::onSpinEnded() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (game && !_rewardPopup) {
        _rewardPopup = engine::make<component::UIGetProp>(game->uiServices(), getParent(), this);
    }
    if (_rewardPopup) _rewardPopup->show(rewardsOf(_lastRewards), take<&DayTurntablePanel::onRewardsConfirmed>());
    // Remembered as the starting point for the next draw's offset; finalSpin has already set
    // _idleAngle back to 0.
    if (engine::Node* wheel = getChildByName(WHEEL)) _restAngle = std::fmod(wheel->getRotation(), 360.0);
    _spinning = false;
    _resultWaiting = false;
    _speed = IDLE_SPEED;
    wobble(1);
    if (_mars) {
        _mars->stopAllActions();
        _mars->setVisible(false);
    }
}

// The wheel stands still on its slot while the popup is open and idles again once the rewards are
// confirmed.
void DayTurntablePanel::onRewardsConfirmed() {
    GC_PANEL_GUARD();
    startIdle();
}

// Leaves the angles and flags alone, so the wheel needs resetWheel before it can be used again.
void DayTurntablePanel::stopAll() {
    GC_PANEL_GUARD();
    if (engine::Node* wheel = getChildByName(WHEEL)) wheel->stopAllActions();
    if (engine::Node* pointer = getChildByName(POINTER)) pointer->stopAllActions();
    if (_listof) _listof->stopAllActions();
    if (_mars) {
        _mars->stopAllActions();
        _mars->setVisible(false);
    }
}

component::UIRankPanel* DayTurntablePanel::getRankPopup() {
    GC_PANEL_GUARD(nullptr);
    return _rankPopup.get();
}

// Builds what the ranking popup shows. _rankingID comes from the last count; the points fall back
// to the turntable record's jifen when getAllJifen has none, and a tip that cannot be formatted
// becomes empty.
Value DayTurntablePanel::rankRecord() {
    GC_PANEL_GUARD(Value());
    auto* activities = proxy<ActivityProxy>();
    Services* services = getView().services();
    if (!activities || !services) return Value();
    const int64_t activityId = activities->getCurActivityData()["activityId"].asInt();
    const Value points = activities->getAllJifen();
    const ConfigRow row = services->configData().getConfigById("CurrentRankingConfig", Value(_rankingID));
    const std::string tip = framework::formatPrintf(getTextWord(RANK_TIP_TEXT),
                                                    {row.get("ntegralcondition"), row.get("levelcondition"), row.get("number")})
                                .value_or("");
    return Value::map({{"rankData", activities->getRankInfoById(activityId)},
                       {"num", points.isNull() ? activities->getTurnTableInfo(activityId)["jifen"] : points},
                       {"tipText", tip},
                       {"rankID", _rankingID}});
}

void DayTurntablePanel::onRankTouch() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    // Refused while the reply is outstanding, because the reset on closing the ranking would clear
    // the flags of a draw still being asked.
    if (_requesting) {
        showSysMessage(BUSY);
        return;
    }
    stopAll();
    if (!_rankPopup) {
        _rankPopup = engine::make<component::UIRankPanel>(game->uiServices(), getParent(), *this,
                                                          take<&DayTurntablePanel::onRankClosed>(), rankRecord());
        _rankPopup->setTitle(true, TITLE_IMAGE, true);
    } else {
        _rankPopup->updateData(rankRecord());
    }
}

// A hidden popup needs no update here, as onRankTouch gives it a fresh record.
void DayTurntablePanel::onRankData() {
    GC_PANEL_GUARD();
    if (_rankPopup && _rankPopup->isVisible()) _rankPopup->updateData(rankRecord());
}

void DayTurntablePanel::onTipTouch() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    // A list of lines, each a list of styled pieces; here one line with one piece, which names the
    // spending needed per draw.
    const Value line = Value::list({Value::map(
        {{"content", framework::formatPrintf(getTextWord(TIP_TEXT), {Value(_limit)}).value_or("")},
         {"foneSize", framework::ColorUtils::tipSize20},
         {"color", std::string(framework::ColorUtils::wordColorDark1601)}})});
    component::UITip::create(game->uiServices(), getParent())->setTip(Value::list({line}));
}

void DayTurntablePanel::onClosePanelHandler() {
    // Closing is refused only until the reply has come. During the final spin it is allowed, and
    // stopAll cuts the spin short.
    if (_requesting) {
        framework::logger::error("DayTurntablePanel: closing refused while a draw is asked");
        showSysMessage(BUSY);
        return;
    }
    stopAll();
    static_cast<DayTurntableView&>(getView()).hideModuleHandler();
}

}  // namespace game
