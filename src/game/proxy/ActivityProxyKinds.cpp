// The limited activity kinds of the activity store: slot machines, daily
// turntables, red packets, recharge-share packages, the forging event, the
// rankings and the gift code.
#include <cmath>

#include "framework/module/GameInterface.h"
#include "framework/module/ReplyCode.h"
#include "framework/structure/FrameQueue.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/events/AppEvent.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/ActivityProxy.h"
#include "game/proxy/RedPointProxy.h"
#include "game/proxy/RoleProxy.h"
#include "game/proxy/VipRebateProxy.h"

namespace game {

using engine::Value;

namespace {

// Values of a limited record's uitype that runKindStep acts on; other values reach its default
// branch and change nothing.
enum LimitKind : int64_t {
    LABA = 101,
    LEGION_SHARE = 102,
    ORDNANCE_FORGING = 105,
    VIP_GO = 106,
    TURNTABLE = 107,
};

constexpr int64_t CLOSE_CMD = 230008;

}  // namespace

// Yields 0 when the role store is missing, so callers cannot tell that apart from an attribute
// that is really 0.
int64_t ActivityProxy::roleValue(int attributeId) const {
    const auto* role = proxy<RoleProxy>();
    return role ? role->getRoleAttrValue(attributeId) : 0;
}

void ActivityProxy::runKindStep(const Value& record) {
    switch (record["uitype"].asInt()) {
        case LABA:
            _allLaBaEffectid[record["effectId"].asInt()] =
                Value::map({{"type", 0}, {"activityId", record["activityId"]}});
            break;
        case LEGION_SHARE:
            // The reply handler appends to _allInfo and numbers from _pos, so both restart before
            // the request; otherwise a repeated list would show its packages twice.
            _pos = 1;
            _allInfo = Value::list();
            onTriggerNet230005Req(Value::map());
            break;
        // Keeps the record itself, since resetKinds later writes ordnanceTime into it.
        case ORDNANCE_FORGING: _partsGodInfos = record; break;
        case VIP_GO:
            if (auto* rebate = proxy<VipRebateProxy>()) rebate->set230002Data(record);
            break;
        case TURNTABLE:
            // Passing the record along spares the search of _limitActivityInfo, so the count works
            // even if the record is not in that list yet.
            getZPCount(record["activityId"], record);
            updateLimitRedpoint();
            break;
        default: break;
    }
}

// Slot machines.

void ActivityProxy::onTriggerNet230003Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    const Value info = reply["labaInfo"];
    _labaXinxi[info["id"].asInt()] = info;
    // Holds the free count of the machine answered last, not a sum over machines.
    _labaNum = info["free"].asInt();
    // From here on onPackagesEnded adds _labaNum to the count it announces.
    _labaSeen = true;
    sendNotification(AppEvent::PROXY_LABA_INFO, Value(true));
    updateLimitRedpoint();
}

Value ActivityProxy::getLabaXinxi() const {
    Value list = Value::list();
    for (const auto& [id, record] : _labaXinxi) list.push(record);
    return list;
}

Value ActivityProxy::getLabaInfo(int64_t id) const {
    const auto it = _labaXinxi.find(id);
    return it == _labaXinxi.end() ? Value() : it->second;
}

// Turntables.

Value ActivityProxy::getTurnTableInfo(int64_t activityId) {
    // Spend comes from the role at lookup time and is written into the records passed on the way,
    // the match included; records after the match keep their earlier figure.
    const int64_t spent = roleValue(PlayerPowerDefine::POWER_all_spend_coin);
    for (Value record : _turntableInfos.items()) {
        record.set("spend", spent);
        if (record["id"].asInt() == activityId) return record;
    }
    return Value();
}

// Stores the turns left under the activity id as text in _allRedPint. An early return leaves the
// previous count as it was.
void ActivityProxy::getZPCount(const Value& activityId, const Value& given) {
    // The current activity may be unset when a turn reply arrives, which makes the id null.
    if (!activityId.isNumber()) return;
    Value record = given;
    if (!record.isMap()) {
        for (const Value& limited : _limitActivityInfo.items()) {
            if (limited["activityId"] == activityId) {
                record = limited;
                break;
            }
        }
    }
    const Value turntable = getTurnTableInfo(activityId.asInt());
    if (!record.isMap() || !turntable.isMap()) return;
    framework::GameInterface* game = getGame();
    if (!game) return;
    const ConfigRow row = game->services().configData().getConfigById("CoronaConfig", record["effectId"]);
    const int64_t limit = row ? row.getInt("limit") : 0;
    // Covers a missing config row and keeps the division below from dividing by zero.
    if (limit <= 0) return;
    const int64_t extra = roleValue(PlayerPowerDefine::POWER_vipLevel) > 0 ? 1 + row.getInt("condition") : 1;
    // One turn per full limit spent, less those used, plus one free turn and, above VIP 0, the
    // row's condition. With limit 100, spend 250, times 1 and condition 2, a VIP gets 2 - 1 + 3 =
    // 4 and a VIP 0 player 2 - 1 + 1 = 2.
    const int64_t count = turntable["spend"].asInt() / limit - turntable["times"].asInt() + extra;
    _allRedPint.set(std::to_string(activityId.asInt()), count < 0 ? 0 : count);
}

void ActivityProxy::onTriggerNet230022Resp(const Value& reply) {
    // The turn is booked on the activity open when the reply arrives, as no id is read from the
    // reply.
    const Value activityId = _curActivityData["activityId"];
    if (framework::replySucceeded(reply)) {
        const Value rewards = reply["rewards"].isList() ? reply["rewards"] : Value::list();
        Value record = getTurnTableInfo(activityId.asInt());
        // One reward stands for one turn used: times 2 and three rewards give 5. This has to
        // precede getZPCount below, which subtracts times.
        if (record.isMap()) record.set("times", record["times"].asInt() + static_cast<int64_t>(rewards.size()));
        sendNotification(AppEvent::PROXY_UPDATE_ZPVIEW, rewards);
        _allJifen = reply["jifen"];
    } else {
        // A failed turn still notifies the view, with an empty reward list.
        sendNotification(AppEvent::PROXY_UPDATE_ZPVIEW, Value::list());
    }
    getZPCount(activityId);
    updateLimitRedpoint();
}

void ActivityProxy::onRoleInfoHandler(const Value& /*changed*/) {
    const int64_t vip = roleValue(PlayerPowerDefine::POWER_vipLevel);
    const int64_t spent = roleValue(PlayerPowerDefine::POWER_all_spend_coin);
    // Leaving VIP 0 matters because getZPCount tests just for a level above 0; a rise from 2 to 3
    // would not alter any count.
    if ((_vipLevel == 0 && vip != 0) || spent != _allSpend) {
        // Records without a turntable of the same id drop out early in getZPCount, so the whole
        // list can be passed.
        for (const Value& record : _limitActivityInfo.items()) getZPCount(record["activityId"], record);
        updateLimitRedpoint();
    }
    _vipLevel = vip;
    _allSpend = spent;
}

// Red packets.

Value ActivityProxy::getPkgInfoByEffectId(int64_t id) const {
    // Matches the balance's own id: the 230016 handler passes an activity id and the 230018
    // handler a bagid.
    for (const Value& balance : _redPkgInfo.items()) {
        if (balance["id"].asInt() == id) return balance;
    }
    return Value();
}

void ActivityProxy::onTriggerNet230015Resp(const Value& push) {
    if (!framework::replySucceeded(push)) return;
    const Value fresh = push["redBagInfo"];
    // Replaces the balance in place; a push whose id is not held yet adds nothing.
    for (std::size_t i = 0; i < _redPkgInfo.size(); ++i) {
        if (_redPkgInfo.at(i)["id"] == fresh["id"]) _redPkgInfo.setAt(i, fresh);
    }
}

void ActivityProxy::onTriggerNet230016Resp(const Value& reply) {
    if (!framework::replySucceeded(reply) || !_curActivityData.isMap()) return;
    Value balance = getPkgInfoByEffectId(_curActivityData["activityId"].asInt());
    framework::GameInterface* game = getGame();
    if (balance.isMap() && game) {
        const ConfigRow row =
            game->services().configData().getConfigById("RedBagConfig", _curActivityData["effectId"]);
        // The price paid is worked out from the config row, not read from the reply. Multiplying
        // first keeps the integer division from losing the discount: price 500 at discount 80
        // gives 400, while 80 / 100 alone would be 0.
        const int64_t paid = row ? row.getInt("price") * row.getInt("discount") / 100 : 0;
        const int64_t left = balance["num"].asInt() - paid;
        balance.set("num", left < 0 ? 0 : left);
    }
    sendNotification(AppEvent::PROXY_UPDATE_ACTVIEW, _curActivityData);
}

void ActivityProxy::onTriggerNet230018Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    Value balance = getPkgInfoByEffectId(reply["bagid"].asInt());
    const int64_t got = reply["getMoney"].asInt();
    if (balance.isMap()) balance.set("num", balance["num"].asInt() + got);
    const Value takers = reply["rbrInfo"].isList() ? reply["rbrInfo"] : Value::list();
    // Shows the amount just received. When it is 0, the player's own earlier share is looked up by
    // name among the takers, and the value stays null if the player is not there.
    Value shown = got != 0 ? Value(got) : Value();
    if (got == 0) {
        const auto* role = proxy<RoleProxy>();
        const std::string me = role ? role->getRoleName() : std::string();
        for (const Value& taker : takers.items()) {
            if (taker["name"].asText() == me) {
                shown = taker["num"];
                break;
            }
        }
    }
    sendNotification(AppEvent::PROXY_SHOW_REDPKGVIEW,
                     Value::map({{"rbrInfo", takers}, {"name", _chatName}, {"showNum", shown}}));
}

// Recharge share.

void ActivityProxy::onTriggerNet230005Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    const Value packages = reply["legionShareInfo"].isList() ? reply["legionShareInfo"] : Value::list();
    for (Value package : packages.items()) {
        // The position is the client's own number for a package and runs on across replies: two
        // replies of two packages give 1 to 4. It names the countdown and is what removeInfo
        // searches for.
        const int64_t pos = _pos++;
        package.set("pos", pos);
        package.set("time", clockSeconds());
        pushRemainTime(getScheduKey(PKG_KEY, pos), package["timeLeft"].asInt(), CLOSE_CMD, Value(pos),
                       engine::Callback::of<&ActivityProxy::onPackagesEnded>(this));
        _allInfo.push(package);
    }
    sendNotification(AppEvent::PROXY_PKG_INFO, _allInfo);
    updateLimitRedpoint();
}

// The list carries the positions given to the countdowns in onTriggerNet230005Resp.
void ActivityProxy::onPackagesEnded(const Value& dataList) {
    for (const Value& pos : dataList.items()) {
        pushRemainTime(getScheduKey(PKG_KEY, pos.asInt()), 0);
        removeInfo(pos.asInt());
        // Counted after the removal: with 3 packages left and one free slot-machine turn, 4 is
        // announced.
        const int64_t open = static_cast<int64_t>(_allInfo.size());
        sendNotification(AppEvent::PROXY_UPDATE_COUNT, Value(_labaSeen ? open + _labaNum : open));
        sendNotification(AppEvent::PROXY_PKG_INFO, _allInfo);
        if (_allInfo.empty())
            onTriggerNet230008Req(Value::map({{"checkActivityIds", Value::list({SHARE_ACTIVITY_ID})}}));
    }
}

// Searches by position because indexes shift with removals: once position 1 is gone, position 2
// sits at index 0. An unknown position is ignored.
void ActivityProxy::removeInfo(int64_t pos) {
    for (std::size_t i = 0; i < _allInfo.size(); ++i) {
        if (_allInfo.at(i)["pos"].asInt() != pos) continue;
        _allInfo.removeAt(i);
        return;
    }
}

void ActivityProxy::onTriggerNet230006Resp(const Value& reply) {
    // Sent whatever the reply's result, so listeners receive failures too.
    sendNotification(AppEvent::PROXY_GET_REWARD, reply);
    updateLimitRedpoint();
}

// The forging event.

void ActivityProxy::onTriggerNet230017Req(const Value& record) { syncNetReq(MODULE, 230017, record); }

void ActivityProxy::onTriggerNet230017Resp(const Value& reply) {
    if (framework::replySucceeded(reply)) sendNotification(AppEvent::PROXY_ACTIVITY_PARTSGOD_GETREWARD, reply);
}

// Rankings.

void ActivityProxy::onTriggerNet230019Req(const Value& record) {
    // Kept because the reply handler files the ranking under this id; isUpdate also compares it
    // with the current activity.
    _reqActId = record["activityid"].asInt();
    syncNetReq(MODULE, 230019, record);
}

void ActivityProxy::onTriggerNet230019Resp(const Value& reply) {
    const Value list = reply["activityRankInfos"];
    if (!list.isList() || list.empty()) {
        // An empty or missing ranking is stored with a real list, so readers of activityRankInfos
        // need no null case; the player's own entry survives if sent.
        Value stored = Value::map({{"activityRankInfos", Value::list()}});
        if (reply.has("myRankInfo")) stored.set("myRankInfo", reply["myRankInfo"]);
        _rankInfo[_reqActId] = stored;
    } else {
        _rankInfo[_reqActId] = reply;
    }
    sendNotification(AppEvent::PROXY_ACTIVITY_PARTSGOD_UPDATERANKDATA);
    sendNotification(AppEvent::PROXY_UPDATE_ACTIVITY_RANK, reply);
}

Value ActivityProxy::getRankInfoById(int64_t activityId) const {
    const auto it = _rankInfo.find(activityId);
    if (it != _rankInfo.end()) return it->second;
    // An activity not asked about yet gives the same empty shape as a stored empty ranking,
    // without adding an entry.
    return Value::map({{"activityRankInfos", Value::list()}});
}

// Asks once if the hall has an activity of uitype 5; otherwise it announces the hall list at once,
// as a successful reply would.
void ActivityProxy::onTriggerNet230013Req(const Value& record) {
    for (const Value& activity : _allActivityInfo.items()) {
        if (activity["uitype"].asInt() == 5) {
            syncNetReq(MODULE, 230013, record);
            return;
        }
    }
    sendNotification(AppEvent::PROXY_ACTIVITY_INFO, _allActivityInfo);
}

void ActivityProxy::onTriggerNet230013Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    const Value ranks = reply["activityRankInfo"].isList() ? reply["activityRankInfo"] : Value::list();
    for (const Value& entry : ranks.items()) {
        // An entry of rank -1 leaves the record's already value untouched.
        if (entry["rank"].asInt() == -1) continue;
        Value record = getDataById(entry["activityid"].asInt());
        if (record.isMap()) record.set("already", entry["rank"]);
    }
    sendNotification(AppEvent::PROXY_ACTIVITY_INFO, _allActivityInfo);
}

// The daily reset of the kinds, before the hall's own.
void ActivityProxy::resetKinds() {
    for (auto& [id, record] : _labaXinxi) {
        record.set("free", 1);
        _labaNum = 1;
        sendNotification(AppEvent::PROXY_LABA_INFO, Value(false));
        updateLimitRedpoint();
    }
    _allRedPint = Value::map();
    // The mere presence of ordnanceTime is the mark, so a second reset on the same record does not
    // notify again.
    if (_partsGodInfos.isMap() && !_partsGodInfos.has("ordnanceTime")) {
        _partsGodInfos.set("ordnanceTime", true);
        sendNotification(AppEvent::PROXY_ACTIVITY_PARTSGOD_SETFREE);
    }
    // Must come before the loop below: getZPCount reads this attribute again, and the old spend
    // would still earn turns. With spend and times both 0, what remains is 1 turn, plus the row's
    // condition for a VIP.
    if (auto* role = proxy<RoleProxy>()) role->setRoleAttrValue(PlayerPowerDefine::POWER_all_spend_coin, 0);
    for (Value record : _turntableInfos.items()) {
        record.set("times", 0);
        getZPCount(record["id"]);
    }
    updateLimitRedpoint();
    sendNotification(AppEvent::PROXY_RESET_TTDATA);
}

}  // namespace game
