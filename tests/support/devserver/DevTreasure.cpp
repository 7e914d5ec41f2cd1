/*
 * Keeps the timers and counters of one account's hunts, and the shared list of recent finds.
 * settle() applies what the passing of time has done, so it has to run before the free hunts or
 * the hero hunt's open flag are read. A hero hunt goes from startHero() through openCard() and
 * dealAgain() until closeHero() or settle() ends it; the limits on cards and refreshes are not
 * enforced by these methods.
 */
#include "support/devserver/DevTreasure.h"

#include <algorithm>

#include "support/devserver/DevRole.h"

namespace testsupport {

using engine::Value;

DevTreasure::DevTreasure(uint64_t seed, double /*now*/) : _finds(seed) {}

void DevTreasure::settle(double now) {
    // Restores one hunt however long the rest lasted. The old time may stay set, since the count
    // is checked first and useFree() writes a new time.
    if (_free[0] <= 0 && _nextFreeNormal > 0 && DevRole::due(_nextFreeNormal, now)) _free[0] = 1;
    if (_hero.open && DevRole::due(_hero.end, now)) _hero.open = false;
}

// Expects a kind of 1 or 2 with a free hunt left. Kind 2 starts no timer, so settle() never brings
// it back.
void DevTreasure::useFree(int kind, double now) {
    if (--_free[kind - 1] <= 0 && kind == 1) _nextFreeNormal = now + NORMAL_REST;
}

Value DevTreasure::taobaos() const {
    return Value::list({Value::map({{"type", 1}, {"times", _free[0]}}), Value::map({{"type", 2}, {"times", _free[1]}})});
}

bool DevTreasure::heroCardOpened(int64_t index) const {
    return std::find(_hero.indexes.begin(), _hero.indexes.end(), index - 1) != _hero.indexes.end();
}

void DevTreasure::startHero(Value candidates, double now) {
    _hero.open = true;
    _hero.end = now + HERO_SECONDS;
    ++_hero.starts;
    _hero.refreshes = 0;
    _hero.indexes.clear();
    _hero.rewards = Value::list();
    _hero.candidates = std::move(candidates);
}

// Cards opened, rewards found and the end time stay as they are.
void DevTreasure::dealAgain(Value candidates) {
    ++_hero.refreshes;
    _hero.candidates = std::move(candidates);
}

Value DevTreasure::openCard(int64_t index) {
    // The cards were shuffled face down: any reward not found yet may lie there.
    std::vector<Value> left = _hero.candidates.items();
    // Removes one copy for each find: from A, A, B with A found, A and B remain. After a new deal
    // a find may be missing from the candidates and is skipped.
    for (const Value& found : _hero.rewards.items()) {
        auto it = std::find(left.begin(), left.end(), found);
        if (it != left.end()) left.erase(it);
    }
    // At least one candidate must be left, or size() - 1 wraps around.
    const Value reward = left[std::uniform_int_distribution<std::size_t>(0, left.size() - 1)(_finds)];
    _hero.indexes.push_back(index - 1);
    _hero.rewards.push(reward);
    return reward;
}

Value DevTreasure::heroInfo(double now) const {
    Value indexes = Value::list();
    for (int64_t index : _hero.indexes) indexes.push(index);
    return Value::map({{"status", _hero.open ? 1 : 0},
                       {"lasttime", _hero.open ? DevRole::secondsLeft(_hero.end, now) : 0},
                       {"opentimes", _hero.starts},
                       {"lotterytimes", _hero.open ? heroOpened() : 0},
                       {"refreshtimes", _hero.open ? _hero.refreshes : 0},
                       {"indexes", _hero.open ? indexes : Value::list()},
                       {"rewards", _hero.open ? _hero.rewards.clone() : Value::list()},
                       {"candidates", _hero.candidates.clone()}});
}

void DevTreasureHistories::add(int hunt, const std::string& name, const Value& reward) {
    auto& list = _byHunt[hunt];
    list.push_front(Value::map({{"name", name}, {"reward", reward}}));
    if (list.size() > KEPT) list.pop_back();
}

Value DevTreasureHistories::list(int hunt) const {
    Value out = Value::list();
    auto it = _byHunt.find(hunt);
    if (it == _byHunt.end()) return out;
    for (const Value& entry : it->second) out.push(entry);
    return out;
}

}  // namespace testsupport
