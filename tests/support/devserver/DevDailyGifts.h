#pragma once
// What the development server keeps of a role's own daily gifts (module 2).
// The open-server gift counts local days from the role's first look: days 1
// to DAYS each unlock their DayLandConfig row, claimable (20015) until
// claimed; after them the record turns to the daily login gift (type 2),
// one free draw a day (20016 type 1) of one entry from each of three reels,
// picked by a generator seeded with the account's number. Popular support
// offers three cards; 20600 refreshes them (FREE_REFRESHES a day free, then
// 2 gold more each time, at most 20), 20601 takes a support point for a
// card's reward and deals its successor in its place. A new day empties the
// refresh count and tops the support points up to their cap.
#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "engine/core/Value.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevRole;

// Gives a reward triple: items (401), equipment (402), counsellors (405),
// soldiers (406), resources and attributes (407) and heroes (409); any
// other power is skipped.
void giveTriple(DevRole& role, int64_t power, int64_t typeId, int64_t num);

class DevDailyGifts : public DevState {
public:
    static constexpr int64_t DAYS = 28;
    static constexpr int64_t FREE_REFRESHES = 5, PRICE_STEP = 2, MAX_PRICE = 20;
    static constexpr int SUPPORT = 218, SUPPORT_LIMIT = 219, GOLD = 206;
    static constexpr int64_t START_SUPPORT = 10;
    static constexpr int BAD_REQUEST = -1, NO_GOLD = -2, CLAIMED = -6;

    DevDailyGifts(DevRole& role, uint64_t seed);

    // Counts a new local day up to `wallSeconds`.
    void dayOf(int64_t wallSeconds);
    // The first local day's time: a test moves it back to age the role.
    int64_t firstLook = 0;

    // {type, allDay, canGet} as the role data carries it.
    engine::Value record() const;
    engine::Value claimDay(int64_t day);
    engine::Value draw(int64_t type);

    const engine::Value& cards() const { return _cards; }
    int64_t refreshes() const { return _refreshes; }
    engine::Value refresh();
    engine::Value takeCard(const engine::Value& id);

    // The three reels of the daily login gift, as triples.
    static const std::vector<std::vector<std::vector<int64_t>>>& reels();

private:
    int64_t giftDay() const;
    engine::Value dealCard();

    DevRole& _role;
    std::mt19937_64 _draws;
    int64_t _today = 0;     // local date, yyyymmdd
    int64_t _now = 0;
    int64_t _drawnDay = 0;  // the local date of the last login-gift draw
    engine::Value _drawn = engine::Value::list();
    std::set<int64_t> _claimed;
    engine::Value _cards = engine::Value::list();
    int64_t _refreshes = 0;
    int64_t _nextCard = 1;
};

}  // namespace testsupport
