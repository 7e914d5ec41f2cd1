/*
 * Runs queued effects through callbacks, in ascending order of their type value. Adding or
 * completing an effect does not start the next one directly: both go through a shared delayed
 * timer call, which picks an entry and hands it to its handler. The handler's side must report
 * back through completeEffect, since that is what moves the queue on when nothing new is added.
 * The count of running effects and the list together decide when the queue counts as finished.
 */
#include "game/manager/EffectQueueManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "framework/module/GameStateInterface.h"
#include "framework/utils/Printf.h"
#include "game/manager/TimerManager.h"

namespace game {

namespace {

void logQueue(const char* format, EffectQueueType type, std::size_t left) {
    auto line = framework::formatPrintf(
        format, {engine::Value(static_cast<int64_t>(type)), engine::Value(static_cast<int64_t>(left))});
    // When formatting yields nothing, the raw format string is logged instead.
    engine::logInfo(line.value_or(format));
}

}  // namespace

void EffectQueueManager::init(framework::GameStateInterface* gameState) {
    _effectList.clear();
    _gameState = gameState;
    _isComplete = true;
    _playing = 0;
}

void EffectQueueManager::finalize() {
    _effectList.clear();
    _playing = 0;
    // Must match the callback and owner pair used in scheduleStart, so that a start still pending
    // does not fire after the state has ended.
    _timers.remove(engine::Callback::of<&EffectQueueManager::start>(this), this);
}

void EffectQueueManager::addEffect(EffectQueueType effectType, const engine::Callback& effectHandler,
                                   const engine::Value& data) {
    _effectList.push_back({effectType, effectHandler, data});
    scheduleStart();
    logQueue("~~~~~添加特效~~类型：%d~~~剩余特效:%d~~~", effectType, _effectList.size());
    _isComplete = false;
}

void EffectQueueManager::completeEffect() {
    logQueue("~~~~~特效~completeEffect~类型：%d~~~~剩余特效:%d~~", _curEffectType, _effectList.size());
    // The guard keeps a surplus completion, such as one arriving after finalize reset the count,
    // from driving it below zero.
    if (_playing > 0) --_playing;
    scheduleStart();
}

void EffectQueueManager::setMask(bool on) {
    if (_gameState) _gameState->setMask(on);
}

void EffectQueueManager::scheduleStart() {
    _timers.addOnce(START_DELAY_MS, engine::Callback::of<&EffectQueueManager::start>(this), this);
}

void EffectQueueManager::start() {
    // An overlapping effect still plays: its own completion ends the queue.
    if (_effectList.empty() && _playing > 0) return;
    setMask(_gameState && _gameState->isGuideRunning());
    if (_effectList.empty()) {
        engine::logInfo("~~~~~~~~~~~~特效队列播放结束~~~~~~~~~~~~~~~");
        setMask(false);
        _isComplete = true;
        return;
    }
    // Being stable, the sort keeps entries of equal type in the order they were added: type values
    // 3, 1, 3 play as 1, then the first 3, then the second.
    std::stable_sort(_effectList.begin(), _effectList.end(),
                     [](const Entry& a, const Entry& b) { return a.effectType < b.effectType; });
    // The entry leaves the list before its handler runs, because the handler may call addEffect
    // and reallocate the vector.
    Entry entry = std::move(_effectList.front());
    _effectList.erase(_effectList.begin());
    _curEffectType = entry.effectType;
    if (entry.effectType == EffectQueueType::UNLOCK || entry.effectType == EffectQueueType::GET_HERO) {
        setMask(false);
    }
    // Counted before the call, so a handler that completes at once brings the count back to its
    // earlier value.
    ++_playing;
    entry.effectHandler(entry.data);
}

}  // namespace game
