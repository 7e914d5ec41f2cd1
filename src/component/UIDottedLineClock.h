#pragma once
// The once-a-second step of the march lines of one map. Lines started before
// the scheduler's next pass would run their own one-second timers in one
// phase, so they share one timer: a map of many marches holds a timer for
// each frame that made lines, and a dropped line leaves a list in place of
// cancelling a schedule of its own. A group's timer goes with its last line;
// a line holds the clock, so the clock outlives its groups.
#include <cstddef>
#include <vector>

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
    std::size_t groupCount() const { return _groups.size(); }

private:
    explicit UIDottedLineClock(game::TimerManager& timers);

    game::TimerManager& _timers;
    std::vector<engine::RefPtr<Group>> _groups;
};

}  // namespace component
