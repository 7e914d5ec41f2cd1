#pragma once
// The once-a-second step of the march lines of one map. Lines started before
// the scheduler's next pass would run their own one-second timers in one
// phase, so they share one timer: a map of many marches holds a timer for
// each frame that made lines, and a dropped line leaves a list in place of
// cancelling a schedule of its own. A group holds itself while it has lines:
// its timer and its memory go with its last line, whichever frame made it,
// so dropping a line costs the same however many groups there are. A line
// holds the clock, so the clock outlives its groups.
#include <cstddef>

#include "engine/core/Ref.h"

namespace game {
class TimerManager;
}

namespace component {

class UIDottedLine;

class UIDottedLineClock : public engine::Ref {
public:
    struct Group;
    // Where a started line stands in its group; kept by the line.
    struct Slot {
        Group* group = nullptr;
        std::size_t index = 0;
    };

    static engine::RefPtr<UIDottedLineClock> create(game::TimerManager& timers);

    // Calls line.update() every second from now, as a timer made now would,
    // until stop; a started line starts afresh. The slot lives with the line.
    void start(UIDottedLine& line, Slot& slot);
    void stop(Slot& slot);
    // The timers the lines hold.
    std::size_t groupCount() const { return _groupCount; }

private:
    explicit UIDottedLineClock(game::TimerManager& timers);

    game::TimerManager& _timers;
    Group* _newest = nullptr;  // the one a line started now may join; null once it is gone
    std::size_t _groupCount = 0;
};

}  // namespace component
