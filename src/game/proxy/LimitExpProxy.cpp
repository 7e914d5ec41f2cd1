/*
 * Turns the replies to 60100 and 60105 into stored stage data and a single countdown, which both
 * set through updateRemainTime. When it runs out, onSweepTimeOut sends 60105, and the answer sets
 * the countdown again, so the exchange goes on until a reply brings it to 0.
 */
#include "game/proxy/LimitExpProxy.h"

#include "framework/log/Logger.h"
#include "game/events/AppEvent.h"
#include "game/proxy/RedPointProxy.h"

namespace game {

using engine::Value;

LimitExpProxy::LimitExpProxy() : BasicProxy("LimitExpProxy") {
    proxyName = std::string(NAME);
    GC_NET_HANDLER(60100);
    GC_NET_HANDLER(60105);
}

void LimitExpProxy::resetAttr() {
    BasicProxy::resetAttr();
    _info = Value();
}

void LimitExpProxy::onTriggerNet60100Req(const Value& /*record*/) { syncNetReq(MODULE, 60100, Value::map()); }

void LimitExpProxy::updateRemainTime(int64_t seconds) {
    pushRemainTime(getTimeKey(), seconds, SWEEP_CONFIRM, Value::map(),
                   engine::Callback::of<&LimitExpProxy::onSweepTimeOut>(this));
}

void LimitExpProxy::onSweepTimeOut(const Value& entries) {
    for (const Value& data : entries.items()) syncNetReq(MODULE, SWEEP_CONFIRM, data);
}

void LimitExpProxy::onTriggerNet60100Resp(const Value& reply) {
    if (reply["rs"].asInt() != 0) return;
    // Set before the event, so its listeners find the countdown and the stored reply in step.
    // Without `ismop` 1 a countdown already running is left alone.
    if (reply["ismop"].asInt() == 1) updateRemainTime(reply["moptime"].asInt());
    _info = reply;
    if (auto* redPoints = proxy<RedPointProxy>()) redPoints->checkDungeonRedPoint();
    sendNotification(AppEvent::PROXY_LIMIT_INFO_UPDATE, Value::map());
}

void LimitExpProxy::onTriggerNet60105Resp(const Value& reply) {
    if (reply["rs"].asInt() != 0) {
        if (findRemainTime(getTimeKey()))
            framework::logger::warn("限时远征: 扫荡确认被拒 (rs %d), 不再确认", static_cast<int>(reply["rs"].asInt()));
        updateRemainTime(0);
        return;
    }
    const int64_t left = reply["moptime"].asInt();
    // A `moptime` of 45 waits 45 seconds and asks again; -1 becomes 0, which removes the
    // countdown.
    updateRemainTime(left == -1 ? 0 : left);
}

}  // namespace game
