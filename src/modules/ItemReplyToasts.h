#pragma once
// The building screens answer the item replies of the resource-purchase
// popup their building widget offers (M9 C90001 use, M10 C100007 buy and
// use) with a success toast, whoever sent them, while the screen is shown.
#include "framework/module/BasicModule.h"

namespace game {

struct ItemReplyToasts {
    static constexpr int ITEM_USED_TEXT = 1011;
    static constexpr int ITEM_BOUGHT_TEXT = 1012;

    // Subscribes the module; its listeners come and go with its shows.
    static void listen(framework::BasicModule& module);
};

}  // namespace game
