#pragma once
// What the development server keeps of one account's treasure hunts: the
// free hunts left of the normal (kind 1) and the special hunt (kind 2), a
// used free normal hunt coming back after NORMAL_REST, and the hero hunt, a
// card game of nine dealt rewards that stays open for HERO_SECONDS after its
// start unless it is saved and closed before. The finds are picked by a
// generator seeded with the account's number, so a run repeats exactly.
// DevTreasureHistories is the world's: the last finds of every account, by
// hunt (3 the hero hunt), newest first.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevTreasure : public DevState {
public:
    static constexpr double NORMAL_REST = 6 * 3600;
    static constexpr double HERO_SECONDS = 3600;
    static constexpr int64_t CARDS = 9, MAX_OPENED = 5, MAX_REFRESHES = 4;

    DevTreasure(uint64_t seed, double now);

    void settle(double now) override;
    // Free hunts left of kind 1 or 2.
    int64_t freeTimes(int kind) const { return _free[kind - 1]; }
    void useFree(int kind, double now);
    // [normal, special] as the role data's `tanbaoFrees`.
    engine::Value tanbaoFrees() const { return engine::Value::list({_free[0], _free[1]}); }
    // {type, times} of both kinds, as the buy reply's `taobaos`.
    engine::Value taobaos() const;
    std::mt19937_64& finds() { return _finds; }

    // The hero hunt.
    bool heroOpen() const { return _hero.open; }
    int64_t heroStarts() const { return _hero.starts; }
    int64_t heroOpened() const { return static_cast<int64_t>(_hero.indexes.size()); }
    int64_t heroRefreshes() const { return _hero.refreshes; }
    bool heroCardOpened(int64_t index) const;
    void startHero(engine::Value candidates, double now);
    void dealAgain(engine::Value candidates);
    // Opens the card at `index` (1..9) with a reward not found yet in this hunt.
    engine::Value openCard(int64_t index);
    void closeHero() { _hero.open = false; }
    // The record `M15.HeroLotteryInfo`.
    engine::Value heroInfo(double now) const;

private:
    struct Hero {
        bool open = false;
        double end = 0;
        int64_t starts = 0, refreshes = 0;
        std::vector<int64_t> indexes;  // 0..8
        engine::Value rewards = engine::Value::list();
        engine::Value candidates = engine::Value::list();
    };
    std::array<int64_t, 2> _free{1, 0};
    double _nextFreeNormal = 0;
    Hero _hero;
    std::mt19937_64 _finds;
};

class DevTreasureHistories : public DevState {
public:
    static constexpr std::size_t KEPT = 20;
    static constexpr int HERO = 3;

    void add(int hunt, const std::string& name, const engine::Value& reward);
    engine::Value list(int hunt) const;

private:
    std::map<int, std::deque<engine::Value>> _byHunt;
};

}  // namespace testsupport
