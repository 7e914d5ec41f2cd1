#pragma once
// What the player data, the toolbar's chat line and the legion window need
// of the chat (ChatProxy): a chat push handed on, as the own player's item
// notices join the world chat; the messages held and the unread world count;
// the player cards, the blocks, the private chat, the legion chat and the
// mail writer that other screens open.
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
    // Blocks the player's mail (kind 0) or chat lines (kind 1).
    virtual void onShieldPlayerReq(int64_t kind, const engine::Value& playerId) = 0;
    // Opens the private chat with the player of a card record {info, ...}.
    virtual void enterPrivate(const engine::Value& card) = 0;
    // With `extraMsg`, closes the chat and opens the module the record names
    // (the mail writer); without, raises PROXY_SELF_WRITEMAIL with it.
    virtual void enterWriteMsg(const engine::Value& record) = 0;
    // An open record {moduleName, extraMsg}: opens the chat on its legion tab.
    virtual void enterLegionChat(const engine::Value& open) = 0;
};

}  // namespace game
