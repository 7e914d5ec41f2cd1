#pragma once
// Who a mail goes to and who a read mail is from: the composer's name box
// holds the recipients separated by ";", and a read mail names the other
// party by one of two 8-byte ids, either of which may be absent or zero.
#include <string>

#include "engine/core/Value.h"

namespace game {

// The names of the text split at ";", empty pieces dropped and blanks kept.
engine::Value splitMailNames(const std::string& text);
// The other party's id: for a mail a player wrote (senderType 1) friendId
// before playerId, for any other playerId before friendId; null when both
// are absent or zero.
engine::Value mailContactId(const engine::Value& detail);

}  // namespace game
