/*
 * Answers the requests of three limited activities from the design tables and builds their login
 * records. dayOf() sets the daily baseline that turnsLeft() measures against and clears the claims
 * that claimTier() looks at, so on a new day it has to run before them. A handler settles every
 * refusal before it changes a counter or gives a reward. turn() and recruit() share one generator,
 * so the order of requests decides what a seeded run yields.
 */
#include "support/devserver/DevTimedEvents.h"

#include <vector>

#include "support/devserver/DevDailyGifts.h"
#include "support/devserver/DevLocalDay.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"

namespace testsupport {

using engine::Value;

namespace {

constexpr int64_t TEN = 10;
constexpr int64_t GOLD_KIND = 2, SILVER_KIND = 1;

}  // namespace

DevTimedEvents::DevTimedEvents(DevRole& role, DevTables& tables, uint64_t seed)
    : _role(role), _tables(tables), _draws(seed) {
    // Both kinds start at zero so that the fragment lists name them before any draw; key order
    // puts silver (1) ahead of gold (2).
    _fragments[SILVER_KIND] = 0;
    _fragments[GOLD_KIND] = 0;
}

// A day equal to or before the recorded one is ignored, so a clock set back resets nothing. Points
// and fragments carry over from day to day.
void DevTimedEvents::dayOf(int64_t wallSeconds) {
    const int64_t day = localDay(wallSeconds);
    if (day <= _today) return;
    // On the first look no earlier day is known, so a recharge already on the role is kept.
    if (_today != 0) {
        _turns = 0;
        _tiers.clear();
        _picks.clear();
        _free = 1;
        _role.setAttr(TODAY_CHARGE, 0);
    }
    // Also taken on the first look: gold spent before it earns no turns.
    _spentBefore = _role.attr(SPENT);
    _today = day;
}

Value DevTimedEvents::turntableInfos() const {
    return Value::list({Value::map({{"id", TURNTABLE}, {"times", _turns}, {"jifen", _points}})});
}

Value DevTimedEvents::kindreward() const {
    Value claimed = Value::list();
    Value choices = Value::list();
    for (int64_t tier : _tiers) {
        claimed.push(tier);
        const auto pick = _picks.find(tier);
        choices.push(Value::map({{"id", tier}, {"choiceIds", pick == _picks.end() ? Value::list() : pick->second}}));
    }
    return Value::list({Value::map({{"activityId", EMPEROR}, {"hasgetId", claimed}, {"choiceInfo", choices}})});
}

Value DevTimedEvents::theleague() const {
    Value attr = Value::list();
    for (const auto& [kind, count] : _fragments) attr.push(Value::map({{"type", kind}, {"value", count}}));
    return Value::list({Value::map({{"activityId", RECRUIT}, {"free", _free}, {"attr", attr}})});
}

int64_t DevTimedEvents::turnsLeft() const {
    const Value row = _tables.byId("CoronaConfig", EFFECT_GROUP);
    const int64_t limit = row["limit"].asInt();
    // A limit of zero would otherwise divide by zero below.
    if (limit <= 0) return 0;
    const int64_t bonus = _role.attr(VIP_LEVEL) > 0 ? 1 + row["condition"].asInt() : 1;
    // With limit 100, condition 2 and a VIP role the bonus is 3; after 250 gold spent today and 4
    // turns taken, 2 - 4 + 3 leaves 1 turn.
    const int64_t left = (_role.attr(SPENT) - _spentBefore) / limit - _turns + bonus;
    return left < 0 ? 0 : left;
}

int64_t DevTimedEvents::fragments(int64_t kind) const {
    const auto it = _fragments.find(kind);
    return it == _fragments.end() ? 0 : it->second;
}

// Takes the whole price or, when gold is short, nothing. The price is also added to SPENT, so a
// paid recruit counts towards the turntable's turns.
int64_t DevTimedEvents::pay(int64_t gold) {
    if (_role.attr(GOLD) < gold) return NO_GOLD;
    _role.setAttr(GOLD, _role.attr(GOLD) - gold);
    _role.setAttr(SPENT, _role.attr(SPENT) + gold);
    return 0;
}

// The order is type, id, count; claimTier() builds its triples to match.
void DevTimedEvents::grant(const Value& triple) {
    giveTriple(_role, triple.at(0).asInt(), triple.at(1).asInt(), triple.at(2).asInt());
}

Value DevTimedEvents::turn(const Value& request) {
    const int64_t times = request["times"].asInt();
    if (request["activityId"].asInt() != TURNTABLE || (times != 1 && times != TEN))
        return Value::map({{"rs", BAD_REQUEST}});
    // A request for ten needs all ten turns; it is not cut down to what is left.
    if (turnsLeft() < times) return Value::map({{"rs", NOT_REACHED}});
    std::vector<Value> wheel;
    int64_t weight = 0;
    for (const Value& row : _tables.rows("CurrentRewardConfig")) {
        if (row["rewardgroup"].asInt() != WHEEL_GROUP) continue;
        wheel.push_back(row);
        weight += row["rate"].asInt();
    }
    // Checked before the draw because the distribution needs an upper bound of at least 0.
    if (weight <= 0) return Value::map({{"rs", BAD_REQUEST}});
    Value won = Value::list();
    for (int64_t i = 0; i < times; ++i) {
        int64_t at = std::uniform_int_distribution<int64_t>(0, weight - 1)(_draws);
        // Walks the rates until the drawn number falls below zero. With rates 10, 30 and 60, a
        // draw of 35 becomes 25, then -5, and picks the second row; a row of rate 0 is passed
        // over.
        for (const Value& row : wheel) {
            at -= row["rate"].asInt();
            if (at >= 0) continue;
            won.push(row["ID"]);
            _role.give(DevTables::json(row["item"]));
            _points += row["ntegral"].asInt();
            break;
        }
    }
    _turns += times;
    return Value::map({{"rs", 0}, {"rewards", won}, {"jifen", _points}});
}

// Claims a recharge tier once a day, with the rewards the player chose where the tier has a bonus.
// The chosen rows are collected first and given last, so one bad pick refuses the claim with
// nothing handed out.
Value DevTimedEvents::claimTier(const Value& request) {
    const Value tier = _tables.byId("EmperorEnfeoffsConfig", request["id"].asInt());
    if (request["activityId"].asInt() != EMPEROR || !tier.isMap() || tier["effectgroup"].asInt() != EFFECT_GROUP)
        return Value::map({{"rs", BAD_REQUEST}});
    if (_tiers.count(tier["ID"].asInt())) return Value::map({{"rs", CLAIMED}});
    if (_role.attr(TODAY_CHARGE) < tier["recharge"].asInt()) return Value::map({{"rs", NOT_REACHED}});
    Value picks = request["choiceIds"].isList() ? request["choiceIds"] : Value::list();
    std::vector<Value> candidates;
    if (tier["bonus"].asInt() != 0) {
        const Value choice = _tables.byId("ChoiceRewardConfig", tier["bonus"].asInt());
        if (picks.size() != static_cast<std::size_t>(choice["choicenum"].asInt()))
            return Value::map({{"rs", BAD_REQUEST}});
        for (const Value& id : picks.items()) {
            const Value row = _tables.byId("ChoiceContentConfig", id.asInt());
            // A nonzero contype is the role attribute to test: with contype 114 and condition 3, a
            // role whose attribute 114 is 2 can't pick the row.
            const bool locked = row["contype"].asInt() != 0 &&
                                _role.attr(row["contype"].asInt32()) < row["condition"].asInt();
            if (!row.isMap() || row["group"] != choice["rewardID"] || locked)
                return Value::map({{"rs", BAD_REQUEST}});
            candidates.push_back(row);
        }
    } else {
        // A tier without a bonus ignores whatever picks were sent, so the record and the reply
        // hold an empty list.
        picks = Value::list();
    }
    _tiers.insert(tier["ID"].asInt());
    _picks[tier["ID"].asInt()] = picks;
    _role.give(DevTables::json(tier["reward"]));
    for (const Value& row : candidates)
        grant(Value::list({row["type"], row["contentID"], row["num"]}));
    return Value::map({{"rs", 0}, {"id", tier["ID"]}, {"choiceIds", picks}});
}

Value DevTimedEvents::recruit(const Value& request) {
    const int64_t times = request["times"].asInt();
    const Value price = _tables.byId("TheleagueConfig", EFFECT_GROUP);
    if (request["activityId"].asInt() != RECRUIT || (times != 1 && times != TEN))
        return Value::map({{"rs", BAD_REQUEST}});
    // The free draw serves a single draw; ten draws cost tenprice and leave it unused.
    if (times == 1 && _free > 0) {
        --_free;
    } else if (pay(times == 1 ? price["price"].asInt() : price["tenprice"].asInt()) != 0) {
        return Value::map({{"rs", NO_GOLD}});
    }
    // Each draw gives one to three fragments of one kind.
    int64_t goldDraws = 0, silverDraws = 0;
    for (int64_t i = 0; i < times; ++i) {
        // Amount first, then kind: swapping the two would change the results of a seeded run.
        const int64_t got = std::uniform_int_distribution<int64_t>(1, 3)(_draws);
        const bool silver = std::uniform_int_distribution<int>(0, 1)(_draws) == 0;
        _fragments[silver ? SILVER_KIND : GOLD_KIND] += got;
        ++(silver ? silverDraws : goldDraws);
    }
    Value attr = Value::list();
    for (const auto& [kind, count] : _fragments) attr.push(Value::map({{"type", kind}, {"value", count}}));
    return Value::map({{"rs", 0},
                       {"attr", attr},
                       {"times", Value::list({Value::map({{"type", GOLD_KIND}, {"times", goldDraws}}),
                                              Value::map({{"type", SILVER_KIND}, {"times", silverDraws}})})}});
}

Value DevTimedEvents::train(const Value& request) {
    const Value row = _tables.byId("SynthesizeItemConfig", request["id"].asInt());
    if (request["activityId"].asInt() != RECRUIT || !row.isMap()) return Value::map({{"rs", BAD_REQUEST}});
    const int64_t kind = row["pietype"].asInt();
    // fragments() reads without inserting, so a kind the role never had counts as 0 and a refusal
    // adds no entry to the map.
    if (fragments(kind) < row["expend"].asInt()) return Value::map({{"rs", NOT_REACHED}});
    _fragments[kind] -= row["expend"].asInt();
    for (const Value& triple : DevTables::json(row["synthesis"]).items()) grant(triple);
    return Value::map({{"rs", 0}, {"attr", Value::map({{"type", kind}, {"value", _fragments[kind]}})}, {"id", row["ID"]}});
}

}  // namespace testsupport
