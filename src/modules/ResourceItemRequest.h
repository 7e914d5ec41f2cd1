#pragma once
// What a screen sends for a choice of its resource item list: {type 0,
// itemID, num} uses an owned item (M9 C90001 {typeId, num}), {type 1, id}
// buys the FillListConfig row's item and uses it (M10 C100007 {id}); the
// price is not sent, and a record of another type sends nothing.
#include "engine/core/Value.h"

namespace framework {
class BasicModule;
}

namespace game {

void sendResourceItemRequest(framework::BasicModule& module, const engine::Value& request);

}  // namespace game
