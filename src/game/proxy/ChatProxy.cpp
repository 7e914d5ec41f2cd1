/*
 * Keeps the world, legion and private chat lines and passes between the chat screens and the
 * server. Incoming lines are merged into a list without duplicates, sorted by time and cut to a
 * maximum length, then announced by notification. Whether a line has been seen is a flag on the
 * line itself, which the unread counts and the fetching methods share, so some of the getters
 * change state. World and legion sends pass their own pacing first, and a refused world text is
 * kept for the entry box to take back. Several replies depend on what the matching request stored,
 * such as the kind of shield list or the player card.
 */
#include "game/proxy/ChatProxy.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

#include "framework/module/GameInterface.h"
#include "framework/module/ReplyCode.h"
#include "game/const/ModuleConfig.h"
#include "game/events/AppEvent.h"
#include "game/manager/Services.h"
#include "game/proxy/RoleProxy.h"

namespace game {

using engine::Value;

namespace {

bool isRedPacket(const Value& line) { return line["extendValue"].asInt() == 1; }
// `isRender` doubles as the seen mark: a line that has been handed out for drawing no longer
// counts as unread.
bool isSeen(const Value& line) { return line["isRender"].asBool(); }

// A null extraMsg is left out instead of being stored, so has("extraMsg") stays a usable test on
// the record.
Value moduleRecord(std::string_view name, const Value& extraMsg = Value()) {
    Value record = Value::map({{"moduleName", std::string(name)}});
    if (!extraMsg.isNull()) record.set("extraMsg", extraMsg);
    return record;
}

// Keeps the first line of each (playerId, context, time), then orders by time.
void dedupeAndSort(std::vector<Value>& lines) {
    // The first copy wins. Lines already held stand before new ones in merge, so when the server
    // sends a line again the held copy stays, along with its seen mark.
    std::set<std::tuple<std::string, std::string, int64_t>> held;
    std::vector<Value> kept;
    for (const Value& line : lines) {
        if (held.emplace(line["playerId"].asText(), line["context"].asText(), line["time"].asInt()).second)
            kept.push_back(line);
    }
    // Lines with the same time stay in the order they arrived.
    std::stable_sort(kept.begin(), kept.end(), [](const Value& a, const Value& b) {
        return a["time"].asInt() < b["time"].asInt();
    });
    lines = std::move(kept);
}

}  // namespace

ChatProxy::ChatProxy() : BasicProxy("ChatProxy") {
    proxyName = std::string(NAME);
    GC_NET_HANDLER(140000);
    GC_NET_HANDLER(140001);
    GC_NET_HANDLER(140002);
    GC_NET_HANDLER(140003);
    GC_NET_HANDLER(140004);
    GC_NET_HANDLER(140005);
    GC_NET_HANDLER(140006);
    GC_NET_HANDLER(140007);
    GC_NET_HANDLER(140009);
}

void ChatProxy::resetAttr() {
    BasicProxy::resetAttr();
    _world.clear();
    _legion.clear();
    _private.clear();
}

void ChatProxy::merge(Lines& list, const Value& lines, bool keepRedPackets) {
    for (const Value& line : lines.items()) {
        if (keepRedPackets || !isRedPacket(line)) list.push_back(line);
    }
    dedupeAndSort(list);
    // Runs after the sort, so the oldest lines are the ones dropped: three lines over the limit
    // lose the first three.
    if (list.size() > MAX_LINES) list.erase(list.begin(), list.end() - MAX_LINES);
}

void ChatProxy::onTriggerNet140000Resp(const Value& batch) {
    if (!framework::replySucceeded(batch)) {
        // The exchange also empties the pending text, so one refusal hands a text over once.
        _refusedWorldText = std::exchange(_pendingWorldText, {});
        return;
    }
    switch (batch["type"].asInt()) {
    case CHANNEL_WORLD:
        // The player's own line back means the send went through: a later
        // refusal (of a legion line, say) must not put it back in the entry box.
        for (const Value& line : batch["chats"].items())
            if (isOwn(line)) _pendingWorldText.clear();
        merge(_world, batch["chats"], true);
        break;
    case CHANNEL_LEGION:
        // A legion red packet is raised with its batch, so an open legion
        // panel draws it once, but the legion list never keeps it: it does
        // not come back on the next show and never counts as unread.
        merge(_legion, batch["chats"], false);
        break;
    // A batch of another type is neither stored nor announced.
    default:
        return;
    }
    sendNotification(AppEvent::PROXY_GET_CHAT_INFO, batch);
}

ChatProxy::WorldSend ChatProxy::sendWorldChat(const std::string& context) {
    const WorldSend verdict = _worldPacing.check(monotonicSeconds(), context);
    if (verdict != WorldSend::Sent) return verdict;
    // Set only once the pacing has passed, and before the request goes out, so the reply finds the
    // text it may have to give back.
    _pendingWorldText = context;
    onTriggerNet140000Req(Value::map({{"type", CHANNEL_WORLD}, {"context", context}, {"contextType", 1}}));
    return verdict;
}

// Has its own pacing, so a world line just sent does not hold up a legion line. The text is not
// kept for a refusal.
ChatProxy::WorldSend ChatProxy::sendLegionChat(const std::string& context) {
    const WorldSend verdict = _legionPacing.check(monotonicSeconds(), context);
    if (verdict == WorldSend::Sent) onTriggerNet140000Req(Value::map({{"type", CHANNEL_LEGION}, {"context", context}}));
    return verdict;
}

// Reading empties it: a second call returns an empty string until another world text is refused.
std::string ChatProxy::takeRefusedWorldText() { return std::exchange(_refusedWorldText, {}); }

// Cut to the whole seconds the pacing counts in. A monotonic clock keeps the gap right when the
// device's time is changed.
int64_t ChatProxy::monotonicSeconds() const {
    framework::GameInterface* game = getGame();
    return game ? static_cast<int64_t>(game->services().clock().monotonic()) : 0;
}

// Works on copies of the three lists, so sorting and removing duplicates across channels leaves
// the stored ones as they are.
Value ChatProxy::getChatInfoList() const {
    Lines all = _world;
    all.insert(all.end(), _legion.begin(), _legion.end());
    all.insert(all.end(), _private.begin(), _private.end());
    dedupeAndSort(all);
    return Value::listOf(std::move(all));
}

// Without a role proxy no line counts as the player's own.
bool ChatProxy::isOwn(const Value& line) const {
    const auto* role = proxy<RoleProxy>();
    return role && line["playerId"] == role->getPlayerId();
}

// Marks as well as counts: the player's own lines are set to seen on the way, except those
// `keepsUnread` names. Three unseen lines of which one is the player's plain text give 2, and that
// line stays seen from then on.
template <class KeepsUnread>
int64_t ChatProxy::countUnread(Lines& list, KeepsUnread keepsUnread) const {
    int64_t unread = 0;
    for (Value& line : list) {
        if (isOwn(line) && !keepsUnread(line)) line.set("isRender", true);
        if (!isSeen(line)) ++unread;
    }
    return unread;
}

int64_t ChatProxy::getNotRenderWorldChatNum() const {
    // The player's own red packets, shares and notices still count as unread in the world channel.
    return countUnread(_world, [](const Value& line) {
        return isRedPacket(line) || line["isShare"].asBool() || line["isNotice"].asBool();
    });
}

int64_t ChatProxy::getNotRenderLegionChatNum() const {
    // Red packets need no mention here, since merge keeps them out of the legion list.
    return countUnread(_legion, [](const Value& line) { return line["isShare"].asBool(); });
}

int64_t ChatProxy::getNotRenderPrivateChatNum() const {
    return countUnread(_private, [](const Value&) { return false; });
}

// Hands out the unseen lines, or the whole list with `all`, and marks each one seen, so the
// world's unread count falls to 0 after a call.
Value ChatProxy::getNotRenderWorldChat(bool all) {
    Value lines = Value::list();
    for (Value& line : _world) {
        if (!all && isSeen(line)) continue;
        line.set("isRender", true);
        lines.push(line);
    }
    return lines;
}

// Unlike the world version this one sets no seen mark; asking does not lower the unread count.
Value ChatProxy::getNotRenderLegionChat(bool all) const {
    Value lines = Value::list();
    for (const Value& line : _legion) {
        if (all || !isSeen(line)) lines.push(line);
    }
    return lines;
}

Value ChatProxy::getPrivateChatInfo() {
    // Called for its side effect: it marks the player's own lines seen, so the loop below returns
    // only lines from others.
    getNotRenderPrivateChatNum();
    Value lines = Value::list();
    for (Value& line : _private) {
        if (isSeen(line)) continue;
        line.set("isRender", true);
        lines.push(line);
    }
    return lines;
}

void ChatProxy::onTriggerNet140006Req(const Value& record) {
    // Kept for the reply, which gets this kind stamped on it, and for repeating the request after
    // 140007.
    _checkShieldType = record["type"].asInt();
    syncNetReq(MODULE, 140006, record);
}

void ChatProxy::onShieldPlayerReq(int64_t kind, const Value& playerId) {
    onTriggerNet140005Req(Value::map({{"type", kind}, {"playerId", playerId}}));
}

void ChatProxy::onShieldPlayerListReq(int64_t kind) { onTriggerNet140006Req(Value::map({{"type", kind}})); }

// The card and the flag are set before the request, because the 140004 reply reads both to decide
// that the chat module must be reopened on this player.
void ChatProxy::enterPrivate(const Value& cardData) {
    _otherPlayerData = cardData;
    _isFromOther = true;
    onTriggerNet140004Req(Value::map({{"type", 0}, {"playerId", cardData["info"]["playerId"]}}));
}

// Without extraMsg the chat module stays open and is only notified. With it the module is closed
// first, then the one named in the record is opened.
void ChatProxy::enterWriteMsg(const Value& record) {
    if (!record.has("extraMsg")) {
        sendNotification(AppEvent::PROXY_SELF_WRITEMAIL, record);
        return;
    }
    sendAppEvent(AppEvent::MODULE_EVENT, AppEvent::MODULE_CLOSE_EVENT, moduleRecord(ModuleName::ChatModule));
    sendAppEvent(AppEvent::MODULE_EVENT, AppEvent::MODULE_OPEN_EVENT, record);
}

void ChatProxy::enterLegionChat(const Value& openRecord) {
    if (openRecord.has("extraMsg"))
        sendAppEvent(AppEvent::MODULE_EVENT, AppEvent::MODULE_OPEN_EVENT, openRecord);
}

void ChatProxy::onTriggerNet140001Resp(const Value& reply) {
    if (framework::replySucceeded(reply)) sendNotification(AppEvent::PROXY_GET_CHATPERSON_INFO, reply);
}

void ChatProxy::onTriggerNet140002Resp(const Value& reply) {
    sendNotification(AppEvent::PROXY_PRIVATECHAT_INFO, reply);
}

void ChatProxy::onTriggerNet140003Resp(const Value& push) {
    // The push carries a single line; wrapping it in a list gives it the same duplicate check,
    // sorting and limit as a batch.
    merge(_private, Value::list({push["chatInfo"]}), true);
    sendNotification(AppEvent::PROXY_CHAT_RESP, push["chatInfo"]);
}

void ChatProxy::onTriggerNet140004Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    // A request that did not come through enterPrivate is answered with a plain notification,
    // without closing or opening modules.
    if (!_isFromOther) {
        sendNotification(AppEvent::PROXY_PRIVATECHAT, reply["info"]);
        return;
    }
    // Cleared here so that the next 140004 reply is not taken for another entry from outside.
    _isFromOther = false;
    sendAppEvent(AppEvent::MODULE_EVENT, AppEvent::MODULE_CLOSE_EVENT, moduleRecord(ModuleName::ChatModule));
    sendAppEvent(AppEvent::MODULE_EVENT, AppEvent::MODULE_OPEN_EVENT,
                 moduleRecord(ModuleName::ChatModule,
                              Value::map({{"type", "privateChat"},
                                          {"isCloseModule", true},
                                          {"data", _otherPlayerData}})));
}

void ChatProxy::onTriggerNet140005Resp(const Value& reply) {
    if (framework::replySucceeded(reply)) showSysMessage("添加屏蔽成功");
}

void ChatProxy::onTriggerNet140006Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    // The kind is added to a clone, so the reply itself stays as it was received.
    Value list = reply.clone();
    list.set("type", _checkShieldType);
    sendNotification(AppEvent::PROXY_SHIELDCHAT_INFO, list);
}

// Fetches the list of the kind last asked for again, so the screen shows it after the change.
void ChatProxy::onTriggerNet140007Resp(const Value&) { onShieldPlayerListReq(_checkShieldType); }

void ChatProxy::onTriggerNet140009Resp(const Value& reply) { _myType = reply["type"].asInt(); }

}  // namespace game
