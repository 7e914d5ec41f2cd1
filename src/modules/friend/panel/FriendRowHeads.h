#pragma once
// The heads of a friend window list: each row shows its player's head, kept
// while the list reuses the row, and a tap on the row or on the head asks for
// that player's card.
#include <map>

#include "component/UIHeadImg.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace framework {
class BasicPanel;
}

namespace game {

class FriendRowHeads {
public:
    static constexpr double HEAD_SCALE = 0.9;

    // Draws the head of `info` (`iconId`, `pendantId`) into the row's
    // "headImg" and marks the row and the head with `playerId` for `onTap`.
    void show(framework::BasicPanel& panel, component::UiServices& services, engine::Widget* row,
              const engine::Value& info, const engine::Callback& onTap);
    void finalize();

    // The card request of a tapped row or head.
    static void askForCard(const framework::BasicPanel& panel, const engine::Value& touch);

private:
    std::map<const engine::Widget*, engine::RefPtr<component::UIHeadImg>> _heads;
};

}  // namespace game
