/*
 * Keeps the free draws, their rests and the countdown to the sure draw. An elapsed rest becomes a
 * free draw in settle, so settle has to run before the free draws are read or reported; useFree
 * starts the next rest.
 */
#include "support/devserver/DevLottery.h"

#include "support/devserver/DevRole.h"

namespace testsupport {

using engine::Value;

DevLottery::DevLottery(uint64_t seed, double now) : _draws(seed) {
    _kinds[0].freeTimes = 1;
    _kinds[1].freeTimes = 1;
    _kinds[2].nextFree = now + RESTS[2];
}

void DevLottery::settle(double now) {
    for (Kind& kind : _kinds) {
        if (kind.freeTimes <= 0 && DevRole::due(kind.nextFree, now)) kind.freeTimes = 1;
    }
}

void DevLottery::useFree(int kind, double now) {
    Kind& k = _kinds[kind - 1];
    if (--k.freeTimes <= 0) k.nextFree = now + RESTS[kind - 1];
}

bool DevLottery::countTowardsSure() {
    // Starting from 10, nine calls return false and bring the count to 1; the tenth returns true
    // and restores 10.
    if (--_willNum > 0) return false;
    _willNum = SURE_AFTER;
    return true;
}

Value DevLottery::infos(double now) const {
    Value list = Value::list();
    for (int i = 0; i < KINDS; ++i) {
        const Kind& k = _kinds[i];
        list.push(Value::map({{"type", i + 1},
                              {"freeTimes", k.freeTimes},
                              {"time", k.freeTimes > 0 ? 0 : DevRole::secondsLeft(k.nextFree, now)},
                              {"cost", COSTS[i]},
                              {"willNum", i + 1 == KINDS ? _willNum : 0}}));
    }
    return list;
}

}  // namespace testsupport
