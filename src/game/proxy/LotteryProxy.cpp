#include "game/proxy/LotteryProxy.h"

#include "framework/module/ReplyCode.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/const/TextWords.h"
#include "game/events/AppEvent.h"
#include "game/manager/access/RoleAccess.h"
#include "game/proxy/RedPointProxy.h"

namespace game {

using engine::Value;

LotteryProxy::LotteryProxy() : BasicProxy("LotteryProxy") {
    proxyName = std::string(NAME);
    GC_NET_HANDLER(150000);
    GC_NET_HANDLER(150001);
}

void LotteryProxy::initSyncData(const Value& roleData) {
    BasicProxy::initSyncData(roleData);
    const Value infos = roleData["equipLotterInfos"];
    setLotteryInfos(infos.isList() ? infos : Value::list());
}

void LotteryProxy::resetAttr() {
    BasicProxy::resetAttr();
    _lotteryInfos = Value::list();
}

void LotteryProxy::setIsFreeTanbao(int64_t first, int64_t second) {
    _freeTanbao = Value::list({Value::map({{"type", 1}, {"times", first}}),
                               Value::map({{"type", 2}, {"times", second}})});
    updateRedPoint();
}

void LotteryProxy::setLotteryInfos(const Value& infos) {
    _lotteryInfos = infos;
    for (const Value& info : _lotteryInfos.items()) {
        const int64_t seconds = info["freeTimes"].asInt() <= 0 ? info["time"].asInt() : 0;
        pushRemainTime(countdownKey(info["type"].asInt()), seconds);
    }
    updateRedPoint();
}

Value LotteryProxy::onGetUpdateTimeInfos(std::optional<int64_t> kind) const {
    Value copy = _lotteryInfos.clone();
    Value wanted;
    for (const Value& info : copy.items()) {
        const int64_t type = info["type"].asInt();
        if (type < 1 || type > KINDS) continue;
        Value record = info;
        record.set("time", getRemainTime(countdownKey(type)));
        if (kind && *kind == type && wanted.isNull()) wanted = record;
    }
    return kind ? wanted : copy;
}

void LotteryProxy::updateRedPoint() {
    if (auto* redPoints = proxy<RedPointProxy>()) {
        redPoints->checkFreeFindBoxRedPoint();
        redPoints->lotteryEquipRedPoint();
    }
}

void LotteryProxy::onTriggerNet150000Req(const Value& /*ignored*/) {
    syncNetReq(MODULE, 150000, Value::map());
}

void LotteryProxy::onTriggerNet150001Req(const Value& record) {
    // The kind is what the server draws from: a request without it would
    // fetch the special hunt's history instead.
    Value request = Value::map();
    if (record["type"].isNumber()) request.set("type", record["type"]);
    syncNetReq(MODULE, 150001, request);
}

void LotteryProxy::onTriggerNet150000Resp(const Value& reply) {
    if (framework::replyCode(reply) != 0) return;
    takeLotteryInfos(reply);
}

void LotteryProxy::onTriggerNet150001Resp(const Value& reply) {
    if (framework::replyCode(reply) != 0 || !reply["type"].isNumber()) return;
    takeLotteryInfos(reply);
    sendNotification(AppEvent::PROXY_BUY_LOTTERY, reply);
}

bool LotteryProxy::takeLotteryInfos(const Value& reply) {
    const Value infos = reply["equipLotterInfos"];
    if (!infos.isList() || infos.empty()) return false;
    setLotteryInfos(infos.clone());
    sendNotification(AppEvent::PROXY_LOTTERY_INFOS_CHANGE, Value::map());
    return true;
}

bool LotteryProxy::isUnlockHeroLottery() {
    const auto* role = proxy<RoleAccess>();
    if (role && role->getRoleAttrValue(PlayerPowerDefine::POWER_level) >= HERO_LOTTERY_LEVEL)
        return true;
    showSysMessage(std::string(TextWords::getTextWord(HERO_LOTTERY_LOCKED_TEXT).value_or("")));
    return false;
}

}  // namespace game
