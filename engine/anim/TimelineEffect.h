#pragma once
// The root node of a loaded timeline effect. It holds the effect's timelines
// and plays one at a time on a schedule of its own, so pausing this node
// holds the timeline where it is. Named timeline callbacks call the function
// stored under that name in the owner record (a Value map); a name the owner
// lacks calls nothing. The main timeline starts when the effect is loaded.
#include <string>
#include <vector>

#include "engine/anim/Timeline.h"
#include "engine/scene/Node.h"

namespace engine {

class TimelineEffect : public Node {
public:
    static RefPtr<TimelineEffect> create(Value owner);

    void addTimeline(Timeline timeline);
    std::vector<std::string> timelineNames() const;
    // Starts the named timeline from its beginning: its keys at time 0 apply
    // at once, callbacks at time 0 run on the first frame. False when unknown.
    bool runTimeline(const std::string& name);
    void stopTimeline();
    // "" when none is playing.
    const std::string& runningTimeline() const;
    double elapsed() const { return _elapsed; }
    const Value& owner() const { return _owner; }

private:
    explicit TimelineEffect(Value owner);
    void tick(const Value& dt);
    // Runs the callbacks in (from, to] not yet `fired` in this frame; false
    // when the effect stopped meanwhile.
    bool fireCallbacks(double from, double to, std::vector<bool>& fired);
    void applyTracks(double t) const;

    Value _owner;
    std::vector<Timeline> _timelines;
    int _running = -1;
    double _elapsed = 0;
    bool _firstTick = false;
    unsigned _runId = 0;  // tells a callback's restart of a timeline from the run that called it
};

}  // namespace engine
