/*
 * Answers the friend and blessing commands from one DevFriends state per role, which holds two
 * maps from a player id to a flag. Each command first brings the caller's state to the current
 * local day through today(), then edits the maps. When the other player is a role, that role's
 * state is changed too and a push goes into its journal for an addition or a blessing, while a
 * removal leaves no push. Scripted players have no state, so what concerns them is kept on the
 * caller's side. The records sent out are built afresh from the ids, with names and levels looked
 * up at that moment.
 */
#include "support/devserver/DevFriendRules.h"

#include "support/devserver/DevLocalDay.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevScriptedPlayers.h"
#include "support/devserver/DevWorld.h"

namespace testsupport {

using engine::Value;

namespace {

constexpr int LEVEL = 110;

const DevScriptedPlayer* scriptedPlayer(uint64_t id) {
    for (const DevScriptedPlayer& p : SCRIPTED_PLAYERS)
        if (p.playerId == id) return &p;
    return nullptr;
}

// The level comes from the first listed city of the player; a scripted player without a city
// counts as level 1.
int64_t scriptedLevel(uint64_t id) {
    for (const DevScriptedCity& c : SCRIPTED_CITIES)
        if (c.playerId == id) return c.level;
    return 1;
}

// The player's card as the friend records carry it; null for an unknown id.
Value playerOf(DevWorld& world, uint64_t id) {
    // Roles are looked up before scripted players, so a role wins if both have the id.
    if (DevRole* role = world.roleById(id))
        return Value::map({{"playerId", DevRole::idBytes(id)}, {"name", role->name}, {"level", role->attr(LEVEL)},
                           {"iconId", 1}, {"pendantId", 0}});
    if (const DevScriptedPlayer* p = scriptedPlayer(id))
        return Value::map({{"playerId", DevRole::idBytes(id)}, {"name", p->name}, {"level", scriptedLevel(id)},
                           {"iconId", p->iconId}, {"pendantId", 0}});
    return Value();
}

// 0 stands for nobody by that name, and 170002 tests for it before using the id. A role hides a
// scripted player of the same name.
uint64_t idNamed(DevWorld& world, const std::string& name) {
    if (DevRole* role = world.roleNamed(name)) return role->playerId();
    for (const DevScriptedPlayer& p : SCRIPTED_PLAYERS)
        if (name == p.name) return p.playerId;
    return 0;
}

// The role's friends as of today: a new day clears the marks of the last.
DevFriends& today(DevRole& role, int64_t wallSeconds) {
    DevFriends& mine = role.state<DevFriends>();
    const int64_t day = localDay(wallSeconds);
    if (mine.day != day) {
        mine.day = day;
        for (auto& [id, blessed] : mine.friends) blessed = false;
        // The flag is true once a blessing is collected, so those go and the waiting ones stay
        // over midnight until they are collected.
        std::erase_if(mine.blessings, [](const auto& entry) { return entry.second; });
    }
    return mine;
}

Value friendRecord(DevWorld& world, uint64_t id, bool blessed) {
    Value record = playerOf(world, id);
    // An unknown id keeps its null record, without a blessState added to it.
    if (!record.isNull()) record.set("blessState", blessed ? 1 : 0);
    return record;
}

Value blessRecord(DevWorld& world, uint64_t id, bool collected) {
    Value record = playerOf(world, id);
    if (!record.isNull()) record.set("getState", collected ? 1 : 0);
    return record;
}

Value refused(int rs) { return Value::map({{"rs", rs}}); }

}  // namespace

// The state has to be added here, since the rest of the file fetches it with state<DevFriends>()
// and does not create it.
void DevFriendRules::newRole(DevRole& role, double) { role.states().add<DevFriends>(); }

Value DevFriendRules::friBleInfos(DevWorld& world, DevRole& role, int64_t wallSeconds) {
    DevFriends& mine = today(role, wallSeconds);
    Value friends = Value::list(), blessings = Value::list();
    for (const auto& [id, blessed] : mine.friends) friends.push(friendRecord(world, id, blessed));
    for (const auto& [id, collected] : mine.blessings) blessings.push(blessRecord(world, id, collected));
    return Value::map({{"friendInfos", friends}, {"blessInfos", blessings}});
}

std::optional<Value> DevFriendRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    DevWorld& world = _services.world;
    DevRole& self = *call.role;
    DevFriends& mine = today(self, call.serverTime);
    switch (call.cmdId) {
        case 170001: {
            const uint64_t id = DevRole::idOfBytes(call.fields["playerId"].textRef());
            // Checked before any change, so a refused request leaves both sides as they were.
            if (id == self.playerId() || playerOf(world, id).isNull()) return refused(UNKNOWN);
            if (mine.friends.count(id)) return refused(ALREADY);
            mine.friends[id] = false;
            if (DevRole* other = world.roleById(id)) {
                today(*other, call.serverTime).friends[self.playerId()] = false;
                other->journal().push(17, 170000,
                                      Value::map({{"friendInfos", Value::list({friendRecord(world, self.playerId(), false)})}}));
            }
            return Value::map({{"rs", 0}, {"friendInfo", friendRecord(world, id, false)}});
        }
        case 170002: {
            const uint64_t id = idNamed(world, call.fields["roleName"].asText());
            if (id == 0 || id == self.playerId()) return refused(UNKNOWN);
            // Uses find and not the index operator, which would insert the id and make a friend of
            // a player who was merely searched for. A player who is no friend shows as not
            // blessed.
            const auto kept = mine.friends.find(id);
            return Value::map({{"rs", 0}, {"friendInfo", friendRecord(world, id, kept != mine.friends.end() && kept->second)}});
        }
        case 170003: {
            const uint64_t id = DevRole::idOfBytes(call.fields["playerId"].textRef());
            // erase gives 0 for an id that is not in the map, which makes it both the test and the
            // removal.
            if (!mine.friends.erase(id)) return refused(UNKNOWN);
            if (DevRole* other = world.roleById(id)) today(*other, call.serverTime).friends.erase(self.playerId());
            return Value::map({{"rs", 0}, {"playerId", call.fields["playerId"]}});
        }
        case 170004: {
            Value blessed = Value::list();
            for (const Value& bytes : call.fields["playerIds"].items()) {
                const uint64_t id = DevRole::idOfBytes(bytes.textRef());
                const auto it = mine.friends.find(id);
                // Strangers and friends already blessed today are passed over without an error. An
                // id named twice in one request is also skipped the second time, as the first pass
                // has set its mark.
                if (it == mine.friends.end() || it->second) continue;
                it->second = true;
                blessed.push(bytes);
                if (DevRole* other = world.roleById(id)) {
                    // The receiver's day must be brought up to date before its blessings are
                    // looked at: a blessing collected yesterday would otherwise still be there and
                    // block today's.
                    DevFriends& theirs = today(*other, call.serverTime);
                    // One entry is kept per sender. If a blessing sent on Monday is still waiting
                    // on Tuesday, a new one marks the friend as blessed and appears in the answer,
                    // but adds no second entry and no push.
                    if (theirs.blessings.count(self.playerId())) continue;
                    theirs.blessings[self.playerId()] = false;
                    other->journal().push(17, 170005,
                                          Value::map({{"blessInfos", Value::list({blessRecord(world, self.playerId(), false)})}}));
                } else if (!mine.blessings.count(id)) {
                    mine.blessings[id] = false;
                    self.journal().push(17, 170005, Value::map({{"blessInfos", Value::list({blessRecord(world, id, false)})}}));
                }
            }
            return Value::map({{"rs", 0}, {"playerIds", blessed}});
        }
        case 170006: {
            Value collected = Value::list();
            for (const Value& bytes : call.fields["playerIds"].items()) {
                const auto it = mine.blessings.find(DevRole::idOfBytes(bytes.textRef()));
                // Blessings that are unknown or already collected are left out of the answer, and
                // so is a repeated id. The collected entry stays in the map until the next day,
                // which stops a second blessing from the same sender today.
                if (it == mine.blessings.end() || it->second) continue;
                it->second = true;
                collected.push(bytes);
            }
            return Value::map({{"rs", 0}, {"playerIds", collected}});
        }
        default: return std::nullopt;
    }
}

}  // namespace testsupport
