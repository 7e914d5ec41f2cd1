/*
 * Files the payload of a successful share reply under channel, kind and key, then hands the
 * reply's chat line to the chat store carrying that same key. The payload is stored first, so it
 * can already be found when the chat store receives the line.
 */
#include "game/proxy/ShareProxy.h"

#include <string>

#include "framework/module/ReplyCode.h"
#include "game/const/ChatShareType.h"
#include "game/manager/access/ChatAccess.h"

namespace game {

using engine::Value;

namespace {

// The reply's field that carries each kind's payload.
const char* payloadField(int64_t kind) {
    switch (kind) {
    case ChatShareType::SOLDIRE_TYPE:
        return "soldierInfo";
    case ChatShareType::ARENA_TYPE:
        return "areanInfo";
    case ChatShareType::REPORT_TYPE:
        return "reportInfo";
    case ChatShareType::RECRUIT_TYPE:
        return "chat";
    default:
        // Null marks a kind without a payload field; onShareInfoResp then drops the whole reply,
        // chat line included.
        return nullptr;
    }
}

}  // namespace

ShareProxy::ShareProxy() : BasicProxy("ShareProxy") {
    proxyName = std::string(NAME);
    registerNetHandler<&ShareProxy::onShareInfoResp>(250000);
    emptyChannels();
}

void ShareProxy::emptyChannels() {
    _shares.clear();
    _shares[CHANNEL_WORLD];
    _shares[CHANNEL_LEGION];
}

void ShareProxy::resetAttr() {
    BasicProxy::resetAttr();
    emptyChannels();
}

Value ShareProxy::getShareData(int64_t shareType, int64_t kind, const std::string& key) const {
    const auto channel = _shares.find(shareType);
    // Uses find at each level because operator[] would add empty entries; a miss at any level
    // gives an empty Value.
    if (channel == _shares.end()) return Value();
    const auto keys = channel->second.find(kind);
    if (keys == channel->second.end()) return Value();
    const auto payload = keys->second.find(key);
    return payload == keys->second.end() ? Value() : payload->second;
}

void ShareProxy::onShareInfoResp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    const int64_t kind = reply["type"].asInt();
    const char* field = payloadField(kind);
    if (!field) return;
    // Readers must build the same text: a soldier share with typeId 105 is found under "105",
    // whatever its id is.
    const std::string key =
        std::to_string(kind == ChatShareType::SOLDIRE_TYPE ? reply["typeId"].asInt() : reply["id"].asInt());
    _shares[reply["shareType"].asInt()][kind][key] = reply[field];
    sendToChat(reply, key);
}

void ShareProxy::sendToChat(const Value& reply, const std::string& key) {
    auto* chat = proxy<ChatAccess>();
    if (!chat || !reply["chat"].isMap()) return;
    // The marks go onto a clone, because a recruit share's stored payload is this same chat value
    // and would otherwise pick them up.
    Value line = reply["chat"].clone();
    line.set("isShare", true);
    // Despite its name, shareId holds the kind; with shareName and the channel it gives the three
    // arguments of getShareData.
    line.set("shareId", reply["type"]);
    line.set("shareName", key);
    chat->onTriggerNet140000Resp(Value::map({{"type", reply["shareType"]}, {"chats", Value::list({line})}}));
}

}  // namespace game
