#pragma once
// What the player data needs of the chat (ChatProxy): a chat push handed on,
// as the own player's item notices join the world chat.
#include "engine/core/Value.h"

namespace game {

class ChatAccess {
public:
    virtual ~ChatAccess() = default;
    // A chat push {chats, type}.
    virtual void onTriggerNet140000Resp(const engine::Value& push) = 0;
};

}  // namespace game
