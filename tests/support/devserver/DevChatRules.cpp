/*
 * Answers chat requests from the roles and legions of the world and puts lines for other roles
 * into their journals. Lines of roles come from one builder and player cards from one lookup,
 * which tries the live roles first and the scripted tables after; private lines, private chats and
 * new blocks all need a card from it, so an unknown player is refused alike. answered() takes a
 * role's request as its clock and lets scripted legion members talk. Its timers and its counter
 * belong to the server and not to a role.
 */
#include "support/devserver/DevChatRules.h"

#include <algorithm>

#include "support/devserver/DevLegions.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevScriptedPlayers.h"
#include "support/devserver/DevWorld.h"

namespace testsupport {

using engine::Value;

namespace {

constexpr int CAPACITY = 30, BOOM = 107, LEVEL = 110, ICON = 112, MILITARY_RANK = 113, VIP_LEVEL = 114,
              BOOM_UP_LIMIT = 116;
constexpr int64_t WORLD = 1, LEGION = 2, PRIVATE = 0;

uint64_t idOf(const Value& bytes) { return DevRole::idOfBytes(bytes.textRef()); }

Value rs(int code) { return Value::map({{"rs", code}}); }

}  // namespace

// The block lists have to be added here, since the block commands fetch this state from the role
// without checking for it.
void DevChatRules::newRole(DevRole& role, double) { role.states().add<DevChatBlocks>(); }

Value DevChatRules::line(DevRole& role, int64_t type, const std::string& context, int64_t time) const {
    auto* legions = _services.world.states().find<DevLegions>();
    // Without any legion state, or for a role in no legion, the line goes out with an empty legion
    // name.
    DevLegions::Legion* legion = legions ? legions->legionOf(role.playerId()) : nullptr;
    return Value::map({{"playerId", DevRole::idBytes(role.playerId())},
                       {"name", role.name},
                       {"type", type},
                       {"iconId", role.attr(ICON)},
                       {"context", context},
                       {"time", time},
                       {"vipLevel", role.attr(VIP_LEVEL)},
                       {"playerType", 0},
                       {"pendantId", 1},
                       {"legionName", legion ? legion->name : ""},
                       {"level", role.attr(LEVEL)},
                       {"extendValue", 0}});
}

void DevChatRules::answered(const DevCall& call) {
    auto* legions = _services.world.states().find<DevLegions>();
    DevLegions::Legion* legion = legions ? legions->legionOf(call.role->playerId()) : nullptr;
    if (!legion) return;
    // The first request seen from a legion only starts its clock: at 1000 it sets 1090, and nobody
    // talks before that.
    auto [next, first] = _nextTalk.try_emplace(legion->id, call.now + TALK_SECONDS);
    if (first || !DevRole::due(next->second, call.now)) return;
    std::vector<const DevLegions::Member*> talkers;
    for (const DevLegions::Member& m : legion->members)
        if (m.account.empty() && m.online) talkers.push_back(&m);
    // Leaves before the clock is set again, so with nobody online the talk stays due and the next
    // request tries once more.
    if (talkers.empty()) return;
    next->second = call.now + TALK_SECONDS;
    // One counter picks both speaker and line and runs on over all legions. At 5, with three
    // talkers and four lines, the third talker says the second line.
    const DevLegions::Member& talker = *talkers[_talked % talkers.size()];
    const std::string context = TALK_LINES[_talked % std::size(TALK_LINES)];
    ++_talked;
    const Value said = Value::map({{"playerId", DevRole::idBytes(talker.playerId)},
                                   {"name", talker.name},
                                   {"type", LEGION},
                                   {"iconId", talker.iconId},
                                   {"context", context},
                                   {"time", call.serverTime},
                                   {"vipLevel", 0},
                                   {"playerType", 0},
                                   {"pendantId", 1},
                                   {"legionName", legion->name},
                                   {"level", talker.level},
                                   {"extendValue", 0}});
    const Value batch = Value::map({{"type", LEGION}, {"chats", Value::list({said})}});
    // The role whose request set this off hears the line too. Accounts with no role in the world
    // are passed over.
    for (const DevLegions::Member& m : legion->members)
        if (DevRole* member = m.account.empty() ? nullptr : _services.world.role(m.account))
            member->journal().push(14, 140000, batch);
}

Value DevChatRules::player(const Value& playerId, const std::string& name) const {
    const uint64_t id = idOf(playerId);
    // An id goes before a name, and with neither there is nobody to look for. The null value is
    // also what a search without a match gives, so callers test only for null.
    if (!id && name.empty()) return Value();
    DevRole* role = id ? _services.world.roleById(id) : _services.world.roleNamed(name);
    if (role) {
        auto* legions = _services.world.states().find<DevLegions>();
        DevLegions::Legion* legion = legions ? legions->legionOf(role->playerId()) : nullptr;
        return Value::map({{"playerId", DevRole::idBytes(role->playerId())},
                           {"name", role->name},
                           {"iconId", role->attr(ICON)},
                           {"pendantId", 0},
                           {"level", role->attr(LEVEL)},
                           {"capacity", role->attr(CAPACITY)},
                           {"legion", legion ? legion->name : ""},
                           {"militaryRank", role->attr(MILITARY_RANK)},
                           {"boom", role->attr(BOOM)},
                           {"boomUpLimit", role->attr(BOOM_UP_LIMIT)},
                           {"cityIcon", role->attr(LEVEL) / 10 + 1}});
    }
    // A scripted player's card: its city's level and legion when it has a
    // city, and figures that grow with the level.
    auto scripted = [](uint64_t playerId, const char* playerName, int64_t iconId) {
        // Level 10 and no legion stand when the player owns no scripted city. A city of level 30
        // gives capacity 45000, boom 2400 of 3000, military rank 7 and city icon 4; the rank stops
        // at 17, reached at level 80.
        int64_t level = 10;
        std::string legion;
        for (const DevScriptedCity& c : SCRIPTED_CITIES)
            if (c.playerId == playerId) level = c.level, legion = c.legion;
        return Value::map({{"playerId", DevRole::idBytes(playerId)},
                           {"name", playerName},
                           {"iconId", iconId},
                           {"pendantId", 0},
                           {"level", level},
                           {"capacity", level * 1500},
                           {"legion", legion},
                           {"militaryRank", std::min<int64_t>(level / 5 + 1, 17)},
                           {"boom", level * 80},
                           {"boomUpLimit", level * 100},
                           {"cityIcon", level / 10 + 1}});
    };
    // Named players come first because they bring their own icon; an owner known only from the
    // city table gets icon 1.
    for (const DevScriptedPlayer& p : SCRIPTED_PLAYERS)
        if (id ? p.playerId == id : name == p.name) return scripted(p.playerId, p.name, p.iconId);
    for (const DevScriptedCity& c : SCRIPTED_CITIES)
        if (id ? c.playerId == id : name == c.name) return scripted(c.playerId, c.name, 1);
    return Value();
}

// Leaves the sender out, as channelLine() hands it the batch as the answer and it would otherwise
// see its line twice. Every type but the world's is taken as the legion's, so the caller has to
// check the type.
bool DevChatRules::hearers(DevRole& role, int64_t type, std::vector<DevRole*>& out) const {
    if (type == WORLD) {
        for (DevRole* other : _services.world.roles())
            if (other != &role) out.push_back(other);
        return true;
    }
    auto* legions = _services.world.states().find<DevLegions>();
    DevLegions::Legion* legion = legions ? legions->legionOf(role.playerId()) : nullptr;
    if (!legion) return false;
    for (const DevLegions::Member& m : legion->members) {
        // Scripted members have no account and thus no journal to push to.
        if (m.account.empty() || m.account == role.account()) continue;
        if (DevRole* member = _services.world.role(m.account)) out.push_back(member);
    }
    return true;
}

Value DevChatRules::channelLine(const DevCall& call) {
    DevRole& role = *call.role;
    const int64_t type = call.fields["type"].asInt();
    const std::string context = call.fields["context"].asText();
    // Empty text and unknown channels are turned away before hearers() could take them for legion
    // talk.
    if (context.empty() || (type != WORLD && type != LEGION)) return rs(NO_PLAYER);
    std::vector<DevRole*> others;
    if (!hearers(role, type, others)) return rs(NOT_ALLOWED);
    // Built once: the same batch is pushed to the others and returned to the sender.
    const Value batch = Value::map({{"type", type}, {"chats", Value::list({line(role, type, context, call.serverTime)})}});
    for (DevRole* other : others) other->journal().push(14, 140000, batch);
    return batch;
}

std::optional<Value> DevChatRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    DevRole& role = *call.role;
    const Value& f = call.fields;
    switch (call.cmdId) {
    case 140000:
        return channelLine(call);
    case 140001: {
        const Value info = player(f["playerId"], f["name"].asText());
        if (info.isNull()) return rs(NO_PLAYER);
        return Value::map({{"rs", 0}, {"info", info}});
    }
    case 140002: {
        const Value info = player(f["playerId"], "");
        if (info.isNull() || f["context"].asText().empty()) return rs(NO_PLAYER);
        // A scripted player passes the card check above but has no role, so the line is
        // acknowledged with 0 and delivered nowhere.
        if (DevRole* target = _services.world.roleById(idOf(f["playerId"])))
            target->journal().push(
                14, 140003, Value::map({{"chatInfo", line(role, PRIVATE, f["context"].asText(), call.serverTime)}}));
        return rs(0);
    }
    case 140004: {
        // Type 1 searches by name and any other type by id; the unused key is passed empty so that
        // it cannot decide the search.
        const Value info = f["type"].asInt() == 1 ? player(Value(), f["name"].asText()) : player(f["playerId"], "");
        if (info.isNull()) return rs(NO_PLAYER);
        if (idOf(info["playerId"]) == role.playerId()) return rs(NOT_ALLOWED);
        return Value::map({{"rs", 0}, {"info", info}});
    }
    case 140005: {
        const Value info = player(f["playerId"], "");
        // Blocking oneself counts as no such player here, while opening a private chat with
        // oneself is answered as not allowed.
        if (info.isNull() || idOf(info["playerId"]) == role.playerId()) return rs(NO_PLAYER);
        std::vector<Value>& list = role.state<DevChatBlocks>().byKind[f["type"].asInt()];
        const bool held = std::any_of(list.begin(), list.end(),
                                      [&](const Value& e) { return e["playerId"] == info["playerId"]; });
        // Only a new entry can meet the cap: blocking a player already held succeeds even on a
        // full list and adds no second entry.
        if (!held && list.size() >= BLOCK_CAP) return rs(NOT_ALLOWED);
        if (!held)
            list.push_back(
                Value::map({{"playerId", info["playerId"]}, {"name", info["name"]}, {"iconId", info["iconId"]},
                            {"level", info["level"]}}));
        return rs(0);
    }
    case 140006:
        // A kind never used before gets an empty list.
        return Value::map({{"rs", 0},
                           {"type", f["type"]},
                           {"infos", Value::listOf(role.state<DevChatBlocks>().byKind[f["type"].asInt()])}});
    case 140007: {
        std::vector<Value>& list = role.state<DevChatBlocks>().byKind[f["type"].asInt()];
        // Removing a player who is not on the list changes nothing and still answers 0.
        std::erase_if(list, [&](const Value& e) { return e["playerId"] == f["playerId"]; });
        return rs(0);
    }
    case 140009:
        return Value::map({{"type", 0}});
    default:
        return std::nullopt;
    }
}

}  // namespace testsupport
