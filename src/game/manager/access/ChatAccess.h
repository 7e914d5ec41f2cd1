#pragma once
// What the player data and the toolbar's chat line need of the chat
// (ChatProxy): a chat push handed on, as the own player's item notices join
// the world chat; the messages held and the unread world count.
#include <cstdint>

#include "engine/core/Value.h"
#include "game/const/ModuleConfig.h"

namespace game {

class ChatAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Chat;

    virtual ~ChatAccess() = default;
    // A chat push {chats, type}.
    virtual void onTriggerNet140000Resp(const engine::Value& push) = 0;
    // World, legion and private messages merged, oldest first.
    virtual engine::Value getChatInfoList() const = 0;
    // World messages not yet seen.
    virtual int64_t getNotRenderWorldChatNum() const = 0;
    // Asks for a player's card by {playerId} or {name} (M14 C140001); a card
    // with rs 0 comes back as PROXY_GET_CHATPERSON_INFO.
    virtual void watchPlayerInfoReq(const engine::Value& record) = 0;
};

}  // namespace game
