/*
 * Keeps one role's gift calendar, login draw and support cards, and pays rewards into the role.
 * dayOf brings in the clock: it sets _now and _today, which giftDay, record, claimDay and draw
 * then read, so it has to run before them. Card deals and reel draws take from the same generator
 * _draws, so the order of calls decides what each one yields. Refusals return a negative `rs`
 * before anything is spent or marked.
 */
#include "support/devserver/DevDailyGifts.h"

#include <algorithm>
#include <ctime>

#include "support/devserver/DevCounsellors.h"
#include "support/devserver/DevGenerals.h"
#include "support/devserver/DevHeroes.h"
#include "support/devserver/DevLocalDay.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"

namespace testsupport {

using engine::Value;

namespace {

constexpr int64_t ITEM = 401, GENERAL = 402, COUNSELLOR = 405, SOLDIER = 406, RESOURCE = 407, HERO = 409;

// Whole local days from the date of `from` to the date of `to`.
int64_t daysBetween(int64_t from, int64_t to) {
    // Both times move to noon of their own local date, so the hour of day drops out. The added
    // half day rounds to the nearest whole day: with a clock change a day may last 82800 seconds,
    // and (82800 + 43200) / 86400 still gives 1.
    auto noon = [](int64_t wall) {
        const auto seconds = static_cast<std::time_t>(wall);
        std::tm local{};
        localtime_r(&seconds, &local);
        local.tm_hour = 12;
        local.tm_min = local.tm_sec = 0;
        local.tm_isdst = -1;
        return static_cast<int64_t>(std::mktime(&local));
    };
    return (noon(to) - noon(from) + 43200) / 86400;
}

}  // namespace

// Adds to what the role holds. Items and soldiers are also noted in the journal. Equipment,
// counsellors and heroes go to their own state, which then tells the change; a role without that
// state gets nothing for the triple.
void giveTriple(DevRole& role, int64_t power, int64_t typeId, int64_t num) {
    const int id = static_cast<int>(typeId);
    switch (power) {
        case RESOURCE: role.setAttr(id, role.attr(id) + num); break;
        case ITEM:
            role.setItem(id, role.item(id) + num);
            role.journal().made(DevJournal::Ledger::Item, id);
            break;
        case SOLDIER:
            role.setSoldier(id, role.soldier(id) + num);
            role.journal().made(DevJournal::Ledger::Soldier, id);
            break;
        case GENERAL:
            if (auto* generals = role.states().find<DevGenerals>()) {
                for (int64_t i = 0; i < num; ++i) generals->addItem(typeId);
                generals->tell(role);
            }
            break;
        case COUNSELLOR:
            if (auto* counsellors = role.states().find<DevCounsellors>()) {
                counsellors->add(typeId, num);
                counsellors->tell(role);
            }
            break;
        case HERO:
            if (auto* heroes = role.states().find<DevHeroes>()) {
                for (int64_t i = 0; i < num; ++i) heroes->addHero(typeId);
                heroes->tell();
            }
            break;
        default: break;
    }
}

// The first three cards are dealt here, so they use up the generator's first numbers before any
// login draw.
DevDailyGifts::DevDailyGifts(DevRole& role, uint64_t seed) : _role(role), _draws(seed) {
    role.setAttr(SUPPORT_LIMIT, START_SUPPORT);
    role.setAttr(SUPPORT, START_SUPPORT);
    for (int i = 0; i < 3; ++i) _cards.push(dealCard());
}

const std::vector<std::vector<std::vector<int64_t>>>& DevDailyGifts::reels() {
    static const std::vector<std::vector<std::vector<int64_t>>> reels = {
        {{407, 206, 5}, {407, 206, 10}, {407, 206, 15}, {407, 206, 20}, {407, 206, 50}},
        {{407, 104, 150}, {407, 104, 200}, {407, 104, 250}, {407, 104, 300}, {407, 104, 500}},
        {{401, 4013, 1}, {401, 4014, 1}, {406, 405, 1}, {406, 404, 1}, {406, 305, 1}, {406, 304, 1},
         {406, 205, 1}, {406, 204, 1}, {406, 105, 1}, {406, 104, 1}, {409, 101, 1}, {409, 102, 1},
         {409, 103, 1}},
    };
    return reels;
}

void DevDailyGifts::dayOf(int64_t wallSeconds) {
    if (firstLook == 0) firstLook = wallSeconds;
    const int64_t day = localDay(wallSeconds);
    // A first call has _today at 0 and only notes the day. A clock set back neither resets
    // anything nor lowers _today, so returning to the same day gives no second refill.
    if (_today != 0 && day > _today) {
        _refreshes = 0;
        // The larger value wins, so points above the cap survive the new day.
        _role.setAttr(SUPPORT, std::max(_role.attr(SUPPORT), _role.attr(SUPPORT_LIMIT)));
    }
    if (day > _today) _today = day;
    _now = wallSeconds;
}

// The day of the first look counts as day 1, hence the added one.
int64_t DevDailyGifts::giftDay() const { return daysBetween(firstLook, _now) + 1; }

Value DevDailyGifts::record() const {
    const int64_t day = giftDay();
    // Once the calendar is over, `allDay` is -1 when today's draw is used and 0 while it is open.
    if (day > DAYS) return Value::map({{"type", 2}, {"allDay", _drawnDay == _today ? -1 : 0}});
    Value canGet = Value::list();
    // Earlier days stay claimable: on day 3 with only day 2 claimed, `canGet` is [1, 3].
    for (int64_t d = 1; d <= day; ++d)
        if (!_claimed.count(d)) canGet.push(d);
    return Value::map({{"type", 1}, {"allDay", day}, {"canGet", canGet}});
}

Value DevDailyGifts::claimDay(int64_t day) {
    // Once the calendar is over, days left unclaimed can no longer be claimed.
    if (giftDay() > DAYS || day < 1 || day > giftDay()) return Value::map({{"rs", BAD_REQUEST}});
    if (_claimed.count(day)) return Value::map({{"rs", CLAIMED}});
    _claimed.insert(day);
    _role.give(DevTables::json(_role.tables().byId("DayLandConfig", day)["rewardId"]));
    return Value::map({{"rs", 0}, {"dayNum", day}});
}

Value DevDailyGifts::draw(int64_t type) {
    // Type 0 only looks: it returns today's draw, or an empty list if there was none.
    if (type == 0) return Value::map({{"rs", 0}, {"rewardInfo", _drawnDay == _today ? _drawn : Value::list()}});
    if (type != 1 || giftDay() <= DAYS) return Value::map({{"rs", BAD_REQUEST}});
    // Before the first dayOf both fields are 0, which would read as already drawn.
    if (_drawnDay == _today) return Value::map({{"rs", CLAIMED}});
    _drawn = Value::list();
    for (const auto& reel : reels()) {
        const auto& t = reel[std::uniform_int_distribution<std::size_t>(0, reel.size() - 1)(_draws)];
        giveTriple(_role, t[0], t[1], t[2]);
        _drawn.push(Value::map({{"power", t[0]}, {"itemId", t[1]}, {"num", t[2]}}));
    }
    _drawnDay = _today;
    return Value::map({{"rs", 0}, {"rewardInfo", _drawn}});
}

Value DevDailyGifts::dealCard() {
    static const std::vector<std::vector<int64_t>> rewards = {
        {407, 201, 2000}, {407, 205, 2000}, {401, 4012, 2}, {401, 3401, 1}, {401, 3131, 1}};
    const auto& r = rewards[std::uniform_int_distribution<std::size_t>(0, rewards.size() - 1)(_draws)];
    // The quality multiplies the amount: 2000 at quality 3 becomes 6000. Ids keep counting up, so
    // a card's successor never shares its id.
    const int64_t quality = std::uniform_int_distribution<int64_t>(1, 3)(_draws);
    return Value::map({{"id", _nextCard++},
                       {"quality", quality},
                       {"infos", Value::map({{"power", r[0]}, {"typeid", r[1]}, {"num", r[2] * quality}})}});
}

Value DevDailyGifts::refresh() {
    const int64_t left = FREE_REFRESHES - _refreshes;
    if (left <= 0) {
        // With 5 refreshes made, left is 0 and the price 2; with 6 it is 4, and from 14 on it
        // stays at 20.
        const int64_t price = std::min((1 - left) * PRICE_STEP, MAX_PRICE);
        if (_role.attr(GOLD) < price) return Value::map({{"rs", NO_GOLD}});
        _role.setAttr(GOLD, _role.attr(GOLD) - price);
    }
    ++_refreshes;
    _cards = Value::list();
    for (int i = 0; i < 3; ++i) _cards.push(dealCard());
    return Value::map({{"rs", 0}, {"supportReward", _cards}});
}

Value DevDailyGifts::takeCard(const Value& id) {
    if (_role.attr(SUPPORT) <= 0) return Value::map({{"rs", BAD_REQUEST}});
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        const Value card = _cards.at(i);
        if (card["id"] != id) continue;
        _role.setAttr(SUPPORT, _role.attr(SUPPORT) - 1);
        giveTriple(_role, card["infos"]["power"].asInt(), card["infos"]["typeid"].asInt(),
                   card["infos"]["num"].asInt());
        const Value next = dealCard();
        // The successor takes the same index, so the other two cards keep their places.
        _cards.setAt(i, next);
        return Value::map({{"rs", 0}, {"id", id}, {"supportReward", next}});
    }
    return Value::map({{"rs", BAD_REQUEST}});
}

}  // namespace testsupport
