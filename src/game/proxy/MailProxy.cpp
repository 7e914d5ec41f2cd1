/*
 * Keeps the held mail records in step with the server's answers. Handlers that carry records
 * change the two id maps first, then the event goes out, and the red dot check comes last, so both
 * follow the new data. Role data enters through the same handler as the full-list answer. The
 * request methods only send: nothing held changes until an answer or push arrives. Unread counts
 * are not stored but recomputed from the summaries each time.
 */
#include "game/proxy/MailProxy.h"

#include "framework/module/ReplyCode.h"
#include "game/events/AppEvent.h"
#include "game/proxy/RedPointProxy.h"

namespace game {

using engine::Value;

MailProxy::MailProxy() : BasicProxy("MailProxy") {
    proxyName = std::string(NAME);
    GC_NET_HANDLER(160000);
    GC_NET_HANDLER(160001);
    GC_NET_HANDLER(160002);
    GC_NET_HANDLER(160003);
    GC_NET_HANDLER(160004);
    GC_NET_HANDLER(160005);
    GC_NET_HANDLER(160006);
    // 160007 has no request method in this class; it arrives as a push.
    GC_NET_HANDLER(160007);
}

void MailProxy::initSyncData(const Value& roleData) {
    BasicProxy::initSyncData(roleData);
    // Wraps the role data's mails in the shape of a 160000 answer, so they are merged and
    // announced like a full list. Summaries already held stay unless resetAttr cleared them
    // before.
    onTriggerNet160000Resp(Value::map({{"rs", 0}, {"mails", roleData["mails"]}}));
}

void MailProxy::resetAttr() {
    BasicProxy::resetAttr();
    _shortInfos.clear();
    _detailInfos.clear();
    _isMail = false;
}

Value MailProxy::getAllShortData() const {
    Value all = Value::list();
    for (const auto& [id, info] : _shortInfos) all.push(info);
    return all;
}

Value MailProxy::getDetail(int64_t id) const {
    const auto it = _detailInfos.find(id);
    return it == _detailInfos.end() ? Value() : it->second;
}

Value MailProxy::getTb() const {
    int64_t unread[4] = {0, 0, 0, 0};
    for (const auto& [id, info] : _shortInfos) {
        const int64_t type = info["type"].asInt();
        // The range check keeps the index type - 1 inside the four slots. A record without a state
        // reads as -1 and is not counted. Types 1, 1 and 3, all with state 0, give {2, 0, 1, 0}.
        if (type >= SYSTEM && type <= REPORT && info["state"].asInt(-1) == 0) ++unread[type - 1];
    }
    return Value::list({unread[0], unread[1], unread[2], unread[3]});
}

// The counts returned are taken from _shortInfos, whichever map was filled. Of two records with
// one id the later wins; a skipped record leaves one already held under its id untouched.
Value MailProxy::onDictData(Records& records, const Value& list) {
    for (const Value& info : list.items()) {
        if (info["mailType"].asInt() == UNKEPT_MAIL_TYPE) continue;
        records[info["id"].asInt()] = info;
    }
    return getTb();
}

// Reading clears the flag, so a second call gives false until setCurrentState(true) is called
// again.
bool MailProxy::getCurrentState() {
    const bool was = _isMail;
    _isMail = false;
    return was;
}

void MailProxy::updateRedPoint() {
    if (auto* redPoints = proxy<RedPointProxy>()) redPoints->checkMailRedPoint();
}

void MailProxy::onTriggerNet160000Req(const Value&) { syncNetReq(MODULE, 160000, Value::map()); }

void MailProxy::onTriggerNet160001Req(const Value& record) {
    syncNetReq(MODULE, 160001, Value::map({{"id", record["id"]}}));
}

void MailProxy::onTriggerNet160002Req(const Value&) { syncNetReq(MODULE, 160002, Value::map()); }

void MailProxy::onTriggerNet160003Req(const Value& record) {
    syncNetReq(MODULE, 160003,
               Value::map({{"name", record["name"]},
                           {"title", record["title"]},
                           {"context", record["context"]}}));
}

void MailProxy::onTriggerNet160004Req(const Value& record) {
    syncNetReq(MODULE, 160004, Value::map({{"idlist", record["idlist"]}}));
}

void MailProxy::onTriggerNet160005Req(const Value& record) {
    syncNetReq(MODULE, 160005, Value::map({{"battleId", record["battleId"]}}));
}

void MailProxy::onTriggerNet160006Req(const Value& record) {
    syncNetReq(MODULE, 160006, Value::map({{"mailId", record["mailId"]}}));
}

void MailProxy::onTriggerNet160000Resp(const Value& reply) {
    const Value counts = onDictData(_shortInfos, reply["mails"]);
    sendNotification(AppEvent::PROXY_MAIL_INFO, counts);
    updateRedPoint();
}

void MailProxy::onTriggerNet160001Resp(const Value& reply) {
    const Value info = reply["info"];
    if (info.isMap()) {
        const int64_t id = info["id"].asInt();
        _detailInfos[id] = info;
        // Looked up with find, since operator[] would add an empty summary for a mail that has
        // none.
        const auto summary = _shortInfos.find(id);
        if (summary != _shortInfos.end()) summary->second.set("state", 1);
    }
    sendNotification(AppEvent::PROXY_MAIL_CHECKINFO, reply);
    updateRedPoint();
}

void MailProxy::onTriggerNet160002Resp(const Value& reply) {
    sendNotification(AppEvent::PROXY_MAIL_NEWMAIL, reply);
    updateRedPoint();
}

void MailProxy::onTriggerNet160003Resp(const Value& reply) {
    // The counts are not needed here: the event carries the whole reply.
    onDictData(_shortInfos, reply["info"]);
    sendNotification(AppEvent::PROXY_MAIL_SENDMAIL, reply);
    updateRedPoint();
}

void MailProxy::onTriggerNet160004Resp(const Value& reply) {
    // The ids come from the reply, not from the request. Erasing an id that is not held does
    // nothing.
    for (const Value& id : reply["idlist"].items()) {
        _shortInfos.erase(id.asInt());
        _detailInfos.erase(id.asInt());
    }
    sendNotification(AppEvent::PROXY_MAIL_REMOVEMAIL, reply);
    updateRedPoint();
}

void MailProxy::onTriggerNet160005Resp(const Value& reply) {
    sendNotification(AppEvent::PROXY_MAIL_RUNBATTLE, reply);
    updateRedPoint();
}

void MailProxy::onTriggerNet160006Resp(const Value& reply) {
    sendNotification(AppEvent::PROXY_MAIL_PICKUP_MAIL, reply);
    updateRedPoint();
}

void MailProxy::onTriggerNet160007Resp(const Value& push) {
    // A failed push ends here, with no event and no red dot check.
    if (!framework::replySucceeded(push)) return;
    const Value counts = onDictData(_shortInfos, push["mails"]);
    sendNotification(AppEvent::PROXY_MAIL_INFO, counts);
    updateRedPoint();
}

}  // namespace game
