#pragma once
// One-second countdowns keyed by (onTick, owner), all driven by one 1000 ms
// timer that runs only while there are entries. Each tick calls onTick with
// the list [remaining whole seconds, step] and then advances the client's
// copy of the server time by the step; the remaining time follows that copy,
// so a heartbeat that moves the server time moves every countdown with it.
// The step is the real time one timer call stands for: 1 at normal speed,
// 0.5 at an engine time scale of 2.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "game/const/GameConfig.h"
#include "game/manager/TimerManager.h"

namespace game {

class CountDownManager : public engine::Ref {
public:
    struct Entry {
        engine::Callback onTick;
        std::shared_ptr<engine::RefLife> ownerKey;
        engine::WeakRef<engine::Ref> obj;
        int64_t remainTime = 0;
        double addTime = 0;
        uint64_t id = 0;
    };

    CountDownManager(TimerManager& timers, GameConfig& config, const engine::Clock& clock);

    // Resets the server-time copy to the device clock and empties the registry.
    void init();
    // Stops the timer; the entries stay until the next init.
    void finalize();
    void startCountDown();
    void stopCountDown();
    bool isRunning() const { return _isRunning; }

    // Replaces the pair's countdown; starts the timer when it is not running.
    void add(int64_t remainSeconds, const engine::Callback& onTick, const engine::Ref* owner);
    void remove(const engine::Callback& onTick, const engine::Ref* owner);
    std::size_t count() const { return _countMap.size(); }

    // One tick of the 1000 ms timer.
    void update();
    // The smallest whole number not below the seconds left by the server-time copy.
    int64_t getFixRemainTime(const Entry& entry) const;

protected:
    ~CountDownManager() override;

private:
    std::vector<Entry>::iterator find(const engine::Callback& onTick, const engine::Ref* owner);

    TimerManager& _timers;
    GameConfig& _config;
    const engine::Clock& _clock;
    std::vector<Entry> _countMap;  // in order of adding
    double _curCountTime = 0;
    bool _isRunning = false;
    uint64_t _nextId = 1;
};

}  // namespace game
