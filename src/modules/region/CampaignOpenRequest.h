#pragma once
// The campaign's open request, shared by the region and the instance
// screens: the limited expedition (id 4) opens its own screen; any other id
// becomes the campaign store's current choice and opens the dungeon map on
// it. The opener is kept as the source so that closing the opened screen
// shows it again, on `adventurePanel` after an adventure or the expedition.
#include <string_view>

#include "engine/core/Value.h"

namespace framework {
class BasicModule;
}

namespace game {

struct CampaignOpenRequest {
    static constexpr int64_t CHAPTER = 1, ADVENTURE = 2, LIMITED_EXPEDITION = 4;

    // A request without an id opens its `name` plainly.
    static void open(framework::BasicModule& opener, const engine::Value& request,
                     std::string_view adventurePanel);
};

}  // namespace game
