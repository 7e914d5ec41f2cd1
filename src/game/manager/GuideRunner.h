#pragma once
// What a game state asks of the tutorial: bound to each state while it runs
// (init when it initialises, finalize when it is torn down, which forgets a
// running guide), whether a guide runs, and starting one by its id. The
// executable's setup makes the one runner of a Game; without one no guide
// runs.
namespace framework {
class GameStateInterface;
}

namespace game {

class GuideRunner {
public:
    virtual ~GuideRunner() = default;
    virtual void init(framework::GameStateInterface& state) = 0;
    virtual void finalize() = 0;
    virtual bool isStartGuide() const = 0;
    // force: start even when the guide's done key says it ran on this device.
    virtual void trigger(int guideId, bool force) = 0;
};

}  // namespace game
