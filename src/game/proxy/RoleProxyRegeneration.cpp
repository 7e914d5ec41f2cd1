// Regeneration countdowns, the prosperity danger rule and the purchases of
// energy and crusade energy.
#include <cmath>

#include "framework/module/ReplyCode.h"
#include "framework/utils/Printf.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/const/TextWords.h"
#include "game/events/AppEvent.h"
#include "game/manager/RechargeAsker.h"
#include "game/proxy/RoleProxy.h"

namespace game {

using engine::Value;
namespace P = PlayerPowerDefine;

namespace {

constexpr int ROLE_MODULE = 2;

// A text id with no entry gives an empty string, so callers need no check of their own.
std::string text(int id) { return std::string(TextWords::getTextWord(id).value_or("")); }

}  // namespace

// The write in updateRemainTime and the read in getRemainTimeByPower both build their key here, so
// the two must keep sharing it or a countdown would be stored where nobody looks.
std::string RoleProxy::getTimeKey(int attributeId) {
    return TIME_KEY_PREFIX + std::to_string(attributeId);
}

// A negative time is dropped and leaves the running countdown as it is, while zero is passed on
// like any other value.
void RoleProxy::setEnergyRemainTime(int64_t seconds) {
    if (seconds >= 0) updateRemainTime(P::POWER_energy, seconds, 20501);
}

void RoleProxy::setBoomRemainTime(int64_t seconds) {
    if (seconds >= 0) updateRemainTime(P::POWER_boom, seconds, 20500);
}

void RoleProxy::setCrusadeEnergyRemainTime(int64_t seconds) {
    if (seconds >= 0) updateRemainTime(P::POWER_crusadeEnergy, seconds, 20502);
}

// The command picks the completion callback and must belong to the attribute: 20500 with boom,
// 20501 with energy, 20502 with crusade energy. Any other command would leave the callback unset,
// and the countdown would end without asking the server for the next step.
void RoleProxy::updateRemainTime(int attributeId, int64_t seconds, int64_t cmd) {
    engine::Callback complete;
    if (cmd == 20500) complete = engine::Callback::of<&RoleProxy::CompleteCall20500>(this);
    if (cmd == 20501) complete = engine::Callback::of<&RoleProxy::CompleteCall20501>(this);
    if (cmd == 20502) complete = engine::Callback::of<&RoleProxy::CompleteCall20502>(this);
    pushRemainTime(getTimeKey(attributeId), seconds, cmd,
                   Value::map({{"cmd", cmd}, {"power", attributeId}}), complete);
}

int64_t RoleProxy::getRemainTimeByPower(int attributeId) const {
    return getRemainTime(getTimeKey(attributeId));
}

// Asks for a refresh only when the value is below its cap and no countdown is left. One still
// running sends its own request when it completes. Other attributes, crusade energy among them,
// fall through without a request.
void RoleProxy::updateRoleRemainTime(int attributeId, int64_t value) {
    if (attributeId == P::POWER_boom) {
        if (getRemainTimeByPower(P::POWER_boom) == 0 &&
            getRoleAttrValue(P::POWER_boomUpLimit) > value)
            onTriggerNet20500Req(Value::map());
    } else if (attributeId == P::POWER_energy) {
        if (value < MAX_ENERGY && getRemainTimeByPower(P::POWER_energy) == 0)
            onTriggerNet20501Req(Value::map());
    }
}

void RoleProxy::onTriggerNet20500Req(const Value& record) {
    syncNetReq(ROLE_MODULE, 20500, record);
}
void RoleProxy::onTriggerNet20501Req(const Value& record) {
    syncNetReq(ROLE_MODULE, 20501, record);
}
void RoleProxy::onTriggerNet20502Req(const Value& record) {
    syncNetReq(ROLE_MODULE, 20502, record);
}

// The remaining time is read again because the countdown may have been restarted before this runs,
// and then no request is due.
void RoleProxy::CompleteCall20500(const Value&) {
    if (getRemainTimeByPower(P::POWER_boom) == 0) onTriggerNet20500Req(Value::map());
}

void RoleProxy::CompleteCall20501(const Value&) {
    if (getRemainTimeByPower(P::POWER_energy) == 0) onTriggerNet20501Req(Value::map());
}

void RoleProxy::CompleteCall20502(const Value&) { onTriggerNet20502Req(Value::map()); }

void RoleProxy::onTriggerNet20500Resp(const Value& data) {
    if (!framework::replySucceeded(data) || !data.has("boomRefTime")) return;
    const int64_t refTime = data["boomRefTime"].asInt();
    // A time other than -1 restarts the countdown with the server's figure. With -1 the client
    // works out the next step from its own attributes.
    if (refTime != -1) {
        setBoomRemainTime(refTime);
        return;
    }
    // Stays 0 when boom has reached its limit, so no further step is counted. Below the limit, the
    // danger state decides which step length applies.
    int64_t next = 0;
    if (getRoleAttrValue(P::POWER_boom) < getRoleAttrValue(P::POWER_boomUpLimit)) {
        next = getBoomState().inDanger ? BOOM_DANGER_STEP_SECONDS : BOOM_STEP_SECONDS;
    }
    setBoomRemainTime(next);
}

void RoleProxy::onTriggerNet20501Resp(const Value& data) {
    if (!framework::replySucceeded(data) || !data.has("energyRefTime")) return;
    // Only -1 credits a point here. A real time just resets the countdown and leaves the energy
    // value alone.
    const int64_t refTime = data["energyRefTime"].asInt();
    if (refTime != -1) {
        setEnergyRemainTime(refTime);
        return;
    }
    const int64_t energy = getRoleAttrValue(P::POWER_energy);
    setRoleAttrValue(P::POWER_energy, std::min(energy + 1, MAX_ENERGY));
    setEnergyRemainTime(energy < MAX_ENERGY ? ENERGY_STEP_SECONDS : 0);
    sendNotification(AppEvent::PROXY_UPDATE_ROLE_INFO, Value::list());
}

void RoleProxy::onTriggerNet20502Resp(const Value& data) {
    // A reply without its time field is a failed one: the ended entry stays and is handed over
    // again.
    if (!framework::replySucceeded(data) || !data.has("energyRefTime")) return;
    const int64_t refTime = data["energyRefTime"].asInt();
    if (refTime != -1) {
        setCrusadeEnergyRemainTime(refTime);
        return;
    }
    const int64_t energy = getRoleAttrValue(P::POWER_crusadeEnergy);
    setRoleAttrValue(P::POWER_crusadeEnergy, energy + 1);
    setCrusadeEnergyRemainTime(energy < MAX_CRUSADE_ENERGY ? CRUSADE_ENERGY_STEP_SECONDS : 0);
    sendNotification(AppEvent::PROXY_UPDATE_ROLE_INFO, Value::list());
}

// The threshold is 41% of the limit, rounded down, but at most DANGER_CAP, and boom must be
// strictly below it to be in danger. A limit of 150 gives 61.5, so 61; if that is under the cap,
// boom 60 is in danger and boom 61 is not.
RoleProxy::BoomState RoleProxy::getBoomState() const {
    const int64_t boom = getRoleAttrValue(P::POWER_boom);
    const int64_t limit = getRoleAttrValue(P::POWER_boomUpLimit);
    const auto t = static_cast<int64_t>(std::floor(static_cast<double>(limit) * 0.41));
    if (t < DANGER_CAP) return {boom < t, t};
    return {boom < DANGER_CAP, DANGER_CAP};
}

// Adds the time left on the current step to the whole steps after it. The current step already
// covers one point, hence the -1 in the formulas: boom 145 of 150 leaves a gap of 5, so mode 1
// gives r plus 4 normal steps.
int64_t RoleProxy::getBoomRemainTime(int mode) const {
    const int64_t r = getRemainTimeByPower(P::POWER_boom);
    const int64_t b = getRoleAttrValue(P::POWER_boom);
    const int64_t limit = getRoleAttrValue(P::POWER_boomUpLimit);
    const int64_t gap = limit - b;
    const BoomState state = getBoomState();
    const int64_t t = state.threshold;
    if (gap <= 1) return r;
    if (mode == 1 && !state.inDanger) return r + (gap - 1) * BOOM_STEP_SECONDS;
    // Counts only up to the threshold: with t 61 and boom 50, that is r plus 10 danger steps.
    if (mode == 2 && state.inDanger) return r + (t - b - 1) * BOOM_DANGER_STEP_SECONDS;
    // Leaves the current boom out and counts the whole climb from zero, with danger steps up to t
    // and normal steps from there to the limit.
    if (mode == 3) return r + t * BOOM_DANGER_STEP_SECONDS + (limit - t) * BOOM_STEP_SECONDS;
    // In danger, this is the full way to the limit. With boom 50, t 61 and limit 150 it gives r
    // plus 10 danger steps and 89 normal ones.
    return r + (t - b - 1) * BOOM_DANGER_STEP_SECONDS + (limit - t) * BOOM_STEP_SECONDS;
}

// The first call stores DEFAULT_PRICE if no price is known yet, so the later increase has a value
// to start from.
int64_t RoleProxy::getEnergyNeedMoney() {
    if (!_energyNeedMoney) _energyNeedMoney = DEFAULT_PRICE;
    return *_energyNeedMoney;
}

int64_t RoleProxy::getCrusadeEnergyNeedMoney() {
    if (!_crusadeEnergyNeedMoney) _crusadeEnergyNeedMoney = DEFAULT_PRICE;
    return *_crusadeEnergyNeedMoney;
}

void RoleProxy::getBuyEnergyBox(RechargeAsker* screen) {
    buyBox(screen, getEnergyNeedMoney(), 562, 507, 20011);
}

void RoleProxy::getBuyCrusadeEnergyBox(RechargeAsker* screen) {
    buyBox(screen, getCrusadeEnergyNeedMoney(), 564, 565, 20018);
}

void RoleProxy::buyBox(RechargeAsker* screen, int64_t price, int negativeText, int confirmText,
                       int64_t cmd) {
    // Must come before the gold test, since any gold balance of zero or more would pass against a
    // negative price.
    if (price < 0) {
        BasicProxy::showSysMessage(text(negativeText));
        return;
    }
    // Gold equal to the price is enough to go on.
    if (getRoleAttrValue(P::POWER_gold) < price) {
        // Some callers start a purchase without a screen to hold the prompt.
        if (screen) {
            screen->isShowRechargeUI(Value::map({{"money", price}}));
        } else {
            BasicProxy::showSysMessage(GOLD_SHORT_TEXT);
        }
        return;
    }
    // If formatting fails, the unformatted text is shown, so the player is still asked.
    const std::string question =
        framework::formatPrintf(text(confirmText), {Value(price)}).value_or(text(confirmText));
    // The request goes out only from the box's callback. The command is captured by value because
    // the callback can run after buyBox has returned.
    showMessageBox(question, engine::Callback::bind(
                                 this, [this, cmd] { syncNetReq(ROLE_MODULE, cmd, Value::map()); },
                                 "buyEnergy"));
}

// Each successful purchase raises the local price by 5, so 20 becomes 25. Going through the getter
// makes an unset price count from DEFAULT_PRICE.
void RoleProxy::onTriggerNet20011Resp(const Value& data) {
    if (framework::replySucceeded(data)) _energyNeedMoney = getEnergyNeedMoney() + 5;
}

void RoleProxy::onTriggerNet20018Resp(const Value& data) {
    if (framework::replySucceeded(data)) _crusadeEnergyNeedMoney = getCrusadeEnergyNeedMoney() + 10;
}

// Replaces the locally counted price. A negative one makes buyBox refuse the purchase with its
// message.
void RoleProxy::onTriggerNet20013Resp(const Value& data) {
    _energyNeedMoney = data["price"].asInt();
}

}  // namespace game
