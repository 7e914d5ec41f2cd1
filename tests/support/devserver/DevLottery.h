#pragma once
// What the development server keeps of one account's equipment lottery: per
// kind the free draws left and, while there are none, when the next one comes
// back (one free draw after the kind's rest), and for kind 3 the draws left
// until one is sure to bring an item of quality TOP_QUALITY or more. The draws
// are picked by a generator seeded with the account's number, so a run
// repeats exactly. A new role starts with a free draw of kinds 1 and 2, and
// kind 3 resting.
#include <array>
#include <cstdint>
#include <random>

#include "engine/core/Value.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevLottery : public DevState {
public:
    static constexpr int KINDS = 3;
    static constexpr std::array<int64_t, KINDS> COSTS = {20, 50, 100};
    static constexpr std::array<double, KINDS> RESTS = {600, 6 * 3600, 24 * 3600};
    static constexpr int64_t SURE_AFTER = 10;
    static constexpr int64_t TOP_QUALITY = 4;

    DevLottery(uint64_t seed, double now);

    void settle(double now) override;
    // A kind's free draws, 1 to 3.
    int64_t freeTimes(int kind) const { return _kinds[kind - 1].freeTimes; }
    // Uses one free draw of the kind; the kind rests when it was the last.
    void useFree(int kind, double now);
    // Counts one draw of kind 3 towards the sure one; true when this is it.
    bool countTowardsSure();
    void resetSure() { _willNum = SURE_AFTER; }
    std::mt19937_64& draws() { return _draws; }
    // The kinds as the protocol carries them (Common.EquipLotterInfo).
    engine::Value infos(double now) const;

private:
    struct Kind {
        int64_t freeTimes = 0;
        double nextFree = 0;
    };
    std::array<Kind, KINDS> _kinds;
    int64_t _willNum = SURE_AFTER;
    std::mt19937_64 _draws;
};

}  // namespace testsupport
