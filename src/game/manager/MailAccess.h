#pragma once
// What the toolbar's red dot needs of the mail (MailProxy).
#include "engine/core/Value.h"

namespace game {

class MailAccess {
public:
    virtual ~MailAccess() = default;
    // Mail summaries {state, ...}; state 0 is unread.
    virtual engine::Value getAllShortData() const = 0;
};

}  // namespace game
