#pragma once
// How the quest screen's rows write a quest's progress: the count, capped at
// the target, green once the target is reached and red before; then "/" and
// the target right after it. A three-star campaign quest (condition kind
// 10) shows a word instead, "not yet" or "reached", and no target.
#include <cstdint>

#include "engine/core/Value.h"

namespace engine {
class Node;
}

namespace framework {
class BasicPanel;
}

namespace game {

struct TaskRowLook {
    static constexpr int64_t THREE_STAR_KIND = 10;
    static constexpr int STARS_NOT_YET_TEXT = 1329;
    static constexpr int STARS_DONE_TEXT = 1330;

    // `count` and `rest` are the two labels of the row; `rest` may be null.
    static void showProgress(framework::BasicPanel& panel, engine::Node* count, engine::Node* rest,
                             int64_t num, int64_t target, int64_t kind = 0);
};

}  // namespace game
