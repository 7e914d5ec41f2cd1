#pragma once
// A region map's tap feedback and lock: a tap greys the tapped node for a
// moment, runs its action 220 ms later and shuts the map to further taps
// for a second, so a quick second tap cannot open a screen twice. Each map
// keeps its own lock.
#include "engine/core/Callback.h"

namespace engine {
class Node;
}

namespace framework {
class BasicPanel;
}

namespace game {

class RegionTapLock {
public:
    static constexpr int ACTION_DELAY_MS = 220, LOCK_MS = 1000;

    // False, with nothing run, while the lock is set.
    bool tap(framework::BasicPanel& panel, engine::Node* tapped, const engine::Callback& action);
    bool isLocked() const { return _locked; }

private:
    bool _locked = false;
};

}  // namespace game
