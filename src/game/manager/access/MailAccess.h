#pragma once
// What the toolbar's red dot needs of the mail (MailProxy).
#include "engine/core/Value.h"
#include "game/const/ModuleConfig.h"

namespace game {

class MailAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Mail;

    virtual ~MailAccess() = default;
    // Mail summaries {state, ...}; state 0 is unread.
    virtual engine::Value getAllShortData() const = 0;
};

}  // namespace game
