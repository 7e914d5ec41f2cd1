#pragma once
// One account's role on the development server, kept in memory and never
// written. The role itself holds what every feature shares: the name, the
// ledgers of attributes, items and soldiers, and the change journal every
// ledger change goes into, so the server can send it on. What a feature
// keeps of the role beyond that (the city's buildings and orders, the
// regeneration steps) is a state object of that feature's own, added by its
// rules file when the role is made; settle() makes each state what it is at
// a moment. Times are the server clock's seconds.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "support/devserver/DevDeeds.h"
#include "support/devserver/DevJournal.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevTables;

class DevRole {
public:
    // Whole seconds from `now` to `end`, none when it has passed; a time is due
    // once reached (clock steps add up with rounding errors, hence the margin).
    static int64_t secondsLeft(double end, double now);
    static bool due(double end, double now) { return end - now <= 1e-6; }

    // NewRole.json: what a new account starts with.
    static const engine::Value& newRoleData();
    // A new role's attributes, items and soldiers from NewRole.json; the
    // features add their states.
    DevRole(DevTables& tables, std::string account, int64_t number);

    const std::string& account() const { return _account; }
    int64_t number() const { return _number; }
    DevTables& tables() { return _tables; }
    std::string name;
    bool tutorialRewarded = false;  // the new-player gift is taken
    DevDeeds deeds;

    int64_t attr(int id) const;
    // Experience is what the current level has gathered: once it reaches the
    // level's CommanderConfig need, the role levels up with the rest kept.
    void setAttr(int id, int64_t value);
    int64_t item(int id) const;
    void setItem(int id, int64_t count);
    // Gives the fixed-reward groups (FixRewardConfig ids): items as made,
    // resources and attributes as changed.
    void give(const engine::Value& fixedRewards);
    int64_t soldier(int id) const;
    // A new count raises the highest fighting capacity with the best line-up (DevCity).
    void setSoldier(int id, int64_t count);
    const std::map<int, int64_t>& soldiers() const { return _soldiers; }
    // VIP privileges of the role's VIP level (VipDataConfig); 0 without a row.
    int64_t vip(const char* column);

    DevJournal& journal() { return _journal; }
    DevStates& states() { return _states; }
    const DevStates& states() const { return _states; }
    template <class State>
    State& state() const {
        return _states.get<State>();
    }
    void settle(double now) { _states.settle(now); }

    // 2^32 + the account's number.
    uint64_t playerId() const { return (uint64_t{1} << 32) + static_cast<uint64_t>(_number); }
    // A player id as the protocol carries it: its eight little-endian bytes.
    static std::string idBytes(uint64_t id);
    // The id of those bytes (0 for none).
    static uint64_t idOfBytes(std::string_view bytes);
    // The login record's role: attributes, name, player id and whether the
    // new-player gift is taken (`newGift` 1).
    engine::Value actorInfo() const;
    engine::Value itemList(const std::set<int>& ids) const;
    // Every item the role holds, for the login record.
    engine::Value allItems() const;
    engine::Value soldierList(const std::set<int>& ids) const;
    engine::Value attrList(const std::set<int>& ids) const;

private:
    void levelUpByExperience();

    DevTables& _tables;
    std::string _account;
    int64_t _number;
    std::map<int, int64_t> _attrs;
    std::map<int, int64_t> _items;
    std::map<int, int64_t> _soldiers;
    DevJournal _journal;
    DevStates _states;
};

}  // namespace testsupport
