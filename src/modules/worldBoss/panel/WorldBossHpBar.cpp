/*
 * Turns hit points into the numbers the bar draws, using whole-number arithmetic up to the last
 * step, and formats the percentage as text.
 */
#include "modules/worldBoss/panel/WorldBossHpBar.h"

#include <algorithm>
#include <cstdio>

namespace game {

WorldBossHpBar WorldBossHpBar::of(int64_t nowHp, int64_t totalHp, framework::ZeroDivisors& divisors) {
    WorldBossHpBar shown;
    // No total or no hit points left returns the default bar, with everything at 0.
    if (!divisors.positive(static_cast<double>(totalHp), "world boss totalHp") || nowHp <= 0) return shown;
    using Wide = __int128;
    const Wide h = nowHp, t = totalHp;
    // Hundredths of a percent, rounded half up: the percentage "with two decimals".
    const Wide hundredths = (h * 10000 * 2 + t) / (2 * t);
    // A remainder that rounds to 0.00% also shows as empty: 1 of 100000 does, while 1 of 20000
    // rounds up to 0.01.
    if (hundredths <= 0) return shown;
    shown.percent = static_cast<double>(hundredths) / 100;
    // Rounds up, so a partly used segment still counts: 40 of 100 gives 240 / 100, hence 3
    // segments, and the share below is 240 - 200 = 40%.
    shown.segments = std::min<int64_t>(SEGMENTS, std::max<int64_t>(1, static_cast<int64_t>((h * SEGMENTS + t - 1) / t)));
    // The current segment's share: (6H - (n - 1)T) / T, in hundredths of a percent.
    const Wide share = ((h * SEGMENTS - (shown.segments - 1) * t) * 10000) / t;
    // Segments 6 and 3 use HpBar1, 5 and 2 HpBar2, 4 and 1 HpBar3.
    const std::size_t current = shown.segments % 3 == 0 ? 0 : shown.segments % 3 == 1 ? 2 : 1;
    shown.bars[current] = {static_cast<double>(share) / 100, 2};
    // On the last segment nothing is left beneath, so the lower bars are empty.
    const double beneath = shown.segments == 1 ? 0 : 100;
    shown.bars[(current + 1) % 3] = {beneath, 1};
    shown.bars[(current + 2) % 3] = {beneath, 0};
    return shown;
}

std::string WorldBossHpBar::percentText() const {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", percent);
    std::string out(text);
    while (out.back() == '0') out.pop_back();
    // Two decimals guarantee a point, which stops the zero stripping: 100.00 becomes "100." and
    // then "100", and 37.50 becomes "37.5".
    if (out.back() == '.') out.pop_back();
    return out + "%";
}

}  // namespace game
