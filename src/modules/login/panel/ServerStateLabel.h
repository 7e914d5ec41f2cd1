#pragma once
// A server's state on a label of the login screens: text 280 + state, in the
// state's colour. The state comes as the list's decimal text.
#include "engine/core/Value.h"

namespace engine {
class Text;
}

namespace framework {
class BasicPanel;
}

namespace game {

int serverStateOf(const engine::Value& record);
void showServerState(engine::Text* label, const engine::Value& record,
                     const framework::BasicPanel& panel);

}  // namespace game
