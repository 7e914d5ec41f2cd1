#pragma once
// What the boss's six-segment HP bar shows for H hit points left of T: the
// segments left, the percentage with two decimals, and the three bars, the
// current segment's share on top (z 2) and the two after it in the cycle
// HpBar1 -> HpBar2 -> HpBar3 beneath (z 1, then 0). Hit points pass 32 bits,
// so every figure is worked out on the whole numbers. Before the boss data
// T is 0: the bar shows empty.
#include <array>
#include <cstdint>
#include <string>

#include "framework/utils/ZeroDivisors.h"

namespace game {

struct WorldBossHpBar {
    static constexpr int64_t SEGMENTS = 6;

    struct Bar {
        double percent = 0;
        int z = 0;
    };
    int64_t segments = 0;
    double percent = 0;  // two decimals
    std::array<Bar, 3> bars{};  // HpBar1, HpBar2, HpBar3

    static WorldBossHpBar of(int64_t nowHp, int64_t totalHp, framework::ZeroDivisors& divisors);
    // "37.5%", "100%", "0%".
    std::string percentText() const;
};

}  // namespace game
