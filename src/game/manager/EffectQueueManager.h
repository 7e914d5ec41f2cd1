#pragma once
// Plays the celebrations that fall due together one after another, the most
// important kind first. One per game state: the state calls init at its start
// and finalize at its end, which drops whatever still waits.
//
// Each add or completion (re)schedules one start 100 ms later on the timer
// pair (start, this service), so several within 100 ms make a single start.
// There is no playing flag: an entry added while another plays starts at its
// own start, and a handler that never calls completeEffect holds the entries
// behind it. isComplete is false from the first add until a start finds the
// list empty and no started effect still plays: with two overlapping, the
// queue ends 100 ms after the last completion, not the first. During a tutorial the state's touch mask is on while an effect
// plays, except for UNLOCK and GET_HERO, which let the tutorial act.
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "game/const/EffectQueueType.h"

namespace framework {
class GameStateInterface;
}

namespace game {

class TimerManager;

class EffectQueueManager : public engine::Ref {
public:
    static constexpr int START_DELAY_MS = 100;

    explicit EffectQueueManager(TimerManager& timers) : Ref("EffectQueueManager"), _timers(timers) {}

    void init(framework::GameStateInterface* gameState);
    void finalize();

    // `effectHandler` is called with `data` when the entry's turn comes.
    void addEffect(EffectQueueType effectType, const engine::Callback& effectHandler,
                   const engine::Value& data = {});
    void completeEffect();
    bool isComplete() const { return _isComplete; }
    void setMask(bool on);

    std::size_t waiting() const { return _effectList.size(); }

private:
    struct Entry {
        EffectQueueType effectType;
        engine::Callback effectHandler;
        engine::Value data;
    };
    void scheduleStart();
    void start();

    TimerManager& _timers;
    std::vector<Entry> _effectList;
    framework::GameStateInterface* _gameState = nullptr;
    bool _isComplete = true;
    // Effects started and not yet completed.
    int _playing = 0;
    EffectQueueType _curEffectType = EffectQueueType::LEVEL_UP;
};

}  // namespace game
