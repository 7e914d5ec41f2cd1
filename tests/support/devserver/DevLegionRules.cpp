/*
 * Answers a logged-in role's legion requests by reading and changing the legions kept in the
 * world's states. Each call settles the role, starts a new local day where one has begun, and then
 * goes by its command number to the part that needs no legion or to the part that looks up the
 * caller's own. Changes are made directly on the Legion and Member references that DevLegions
 * hands out, while the role's own day states hold its gifts and contribution. Most branches test
 * the whole request first and pay or write afterwards, and that order has to survive any edit.
 */
#include "support/devserver/DevLegionRules.h"

#include <algorithm>

#include "support/devserver/DevLegionWelfare.h"
#include "support/devserver/DevLegions.h"
#include "support/devserver/DevLocalDay.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"
#include "support/devserver/DevWorld.h"

namespace testsupport {
namespace {

using engine::Value;
using Legion = DevLegions::Legion;
using Member = DevLegions::Member;

// Attribute numbers as role.attr and role.setAttr take them.
constexpr int GOLD = 206, LEVEL = 110, HIGHEST_CAPACITY = 30;
constexpr int RESOURCES[] = {201, 202, 203, 204, 205};
// Targets of a gift or a level-up, also the first half of the key in DevLegionDay::given. They are
// a different numbering from the building IDs of 220000, where 1 is the science building.
constexpr int HALL = 1, SCIENCE = 2;
constexpr int64_t SCIENCE_BUILDING = 1;
// GOLD_KIND is the kind a request names for gold; the attribute paid from is GOLD, 206. The caps
// count gifts per target and kind in one local day, so 30 gold gifts to the hall leave those to
// the science building untouched.
constexpr int64_t GOLD_KIND = 200, GOLD_CAP = 30, RESOURCE_CAP = 6;
// Indexed by a code of 220210's updateList less one: code 2 edits joinCond1. Reordering the keys
// changes what the codes mean.
constexpr std::string_view EDIT_KEYS[] = {"joinType", "joinCond1", "joinCond2", "notice"};

// Role and legion IDs travel as bytes in requests and replies but are compared as numbers here;
// id() is the way back.
uint64_t idOf(const Value& bytes) { return DevRole::idOfBytes(bytes.textRef()); }

Value id(uint64_t value) { return Value(DevRole::idBytes(value)); }

// A member's place in the legion by a value, from 1 for the highest; equal
// values keep the members' order.
int64_t placeBy(const Legion& l, const Member& m, int64_t Member::*value) {
    // For the values 50, 70, 50 the first member gets place 2, since only 70 is above it, and the
    // third gets 3, since the equal 50 before it counts too.
    int64_t place = 1;
    bool earlier = true;
    for (const Member& other : l.members) {
        // The member is recognised by its address, so m must be an element of l.members. With a
        // copy, earlier would stay true and the member's own entry would count against it.
        if (&other == &m) {
            earlier = false;
            continue;
        }
        if (other.*value > m.*value || (earlier && other.*value == m.*value)) ++place;
    }
    return place;
}

// Takes m by reference out of l.members, as placeBy needs. Each call walks the members twice for
// the two ranks.
Value memberInfo(const Legion& l, const Member& m) {
    return Value::map({{"id", id(m.playerId)}, {"name", m.name}, {"job", m.job}, {"level", m.level},
                       {"capacity", m.capacity}, {"capityrank", placeBy(l, m, &Member::capacity)}, {"devote", m.devote},
                       {"devotoWeek", m.devote}, {"devoterank", placeBy(l, m, &Member::devote)}, {"iconId", m.iconId},
                       {"pendantId", 1}, {"isOnline", m.online ? 1 : 0}});
}

// A custom job slot is open from legion level 1, 3, 6 and 9.
bool slotOpen(const Legion& l, int64_t slot) {
    constexpr int64_t OPEN_LEVEL[] = {1, 3, 6, 9};
    // The range test comes first and keeps the index within the four entries; slot 0 or 5 is
    // simply closed. At legion level 7 slots 1 to 3 are open.
    return slot >= 1 && slot <= 4 && l.level >= OPEN_LEVEL[slot - 1];
}

// Kinds of member events in the intelligence.
enum EventKind : int64_t { JOINED = 3, LEFT = 4, REMOVED = 5, HANDED_OVER = 6, APPOINTED = 7, RAISED = 8 };

// A member event of the legion's intelligence at `time` (the wall clock's
// seconds); past INTELLIGENCE_KEPT the oldest goes.
void noteEvent(Legion& l, int64_t time, EventKind kind, const std::string& first, const std::string& second = "",
               Value details = Value::map()) {
    // details arrives with the extra fields of the event, such as the job given or the text of a
    // level-up, and the common fields are set over it.
    details.set("bigtype", 2);
    details.set("smalltype", static_cast<int64_t>(kind));
    details.set("time", time);
    // Both names are set even when empty, so a record has the same two fields whatever its kind.
    details.set("info1", Value::map({{"name", first}}));
    details.set("info2", Value::map({{"name", second}}));
    l.intelligence.push_back(details);
    // One erase is enough because a call adds one record. The list runs from oldest to newest,
    // which is also the order 220300 sends.
    if (l.intelligence.size() > DevLegions::INTELLIGENCE_KEPT) l.intelligence.erase(l.intelligence.begin());
}

}  // namespace

// The legions and the welfare live in the world's states; this object keeps references to them, so
// other rules of the same world can work on the same legions.
DevLegionRules::DevLegionRules(const DevServices& services)
    : _services(services),
      _legions(services.world.states().add<DevLegions>(services.world, services.tables)),
      _welfare(services.world.states().add<DevLegionWelfare>(services.world, services.tables)) {}

// startDay and the shop fetch these states from the role without testing for them, so a role must
// have them before its first legion request.
void DevLegionRules::newRole(DevRole& role, double /*now*/) {
    role.states().add<DevLegionDay>();
    role.states().add<DevLegionShopDay>();
    role.states().add<DevLegionActivityDay>();
}

// Without a role there is no answer at all, which differs from a refusal with a negative rs. The
// day is started before the dispatch so that no branch reads yesterday's gift counts.
std::optional<Value> DevLegionRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    call.role->settle(call.now);
    startDay(call);
    if (call.cmdId >= 220100 && call.cmdId <= 220104) return outsideAnswer(call);
    return memberAnswer(call);
}

// Runs on each request, not at midnight: the first request of a new local day does the reset.
// DevLegionShopDay is left out because the shop compares its own day.
void DevLegionRules::startDay(const DevCall& call) {
    const int64_t today = localDay(call.serverTime);
    auto start = [today](DevRole& role) {
        DevLegionDay& day = role.state<DevLegionDay>();
        // Makes repeated calls on the same day harmless, including the second visit to the caller
        // as a member of its own legion. A state never started holds day 0 and so falls through to
        // the reset.
        if (day.day == today) return;
        day.day = today;
        // Only the counts and the welfare claim go; contribute stays because it is a balance the
        // role can still spend.
        day.given.clear();
        day.welfareTaken = false;
        role.state<DevLegionActivityDay>().taken = {};
    };
    start(*call.role);
    // Fellow members are reset as well, since their own request may not have come yet today and
    // their old gifts would be added to today's. Members without an account, or whose account has
    // no role, are passed over.
    if (const Legion* l = _legions.legionOf(call.role->playerId()))
        for (const Member& m : l->members)
            if (DevRole* member = m.account.empty() ? nullptr : _services.world.role(m.account)) start(*member);
}

// Dereferences the legion without a test, so legionId must come from a lookup that has just
// succeeded, as it does in outsideAnswer.
Value DevLegionRules::shortInfo(uint64_t legionId, DevRole& role) {
    Legion& l = *_legions.legion(legionId);
    const bool applied = std::count(l.applicants.begin(), l.applicants.end(), role.playerId()) > 0;
    // Needs a free place and both minimums, each met by equality: joinCond1 of 20 admits a level
    // 20 role. It does not look at whether the role already has a legion; 220102 tests that
    // itself.
    const bool canJoin = static_cast<int64_t>(l.members.size()) < _legions.maxMembers(l) &&
                         role.attr(LEVEL) >= l.joinCond1 && role.attr(HIGHEST_CAPACITY) >= l.joinCond2;
    int64_t capacity = 0;
    for (const Member& m : l.members) capacity += m.capacity;
    return Value::map({{"id", id(l.id)}, {"name", l.name}, {"rank", 1}, {"level", l.level},
                       {"curNum", static_cast<int64_t>(l.members.size())}, {"maxNum", _legions.maxMembers(l)},
                       {"capacity", capacity}, {"applyState", applied ? 1 : 0}, {"isCanJoin", canJoin ? 1 : 0}});
}

// Handles the commands open to a role without a legion, though a member may also list and read.
// Listing and creating come first because they name no existing legion; the rest share the ID
// lookup below them.
Value DevLegionRules::outsideAnswer(const DevCall& call) {
    DevRole& role = *call.role;
    const Value& request = call.fields;
    if (call.cmdId == 220100 || call.cmdId == 220104) {
        const std::string part = request["name"].asText();
        Value list = Value::list();
        for (uint64_t legionId : _legions.named(part)) list.push(shortInfo(legionId, role));
        // The two commands differ only in the key that carries the list.
        return Value::map({{"rs", 0}, {call.cmdId == 220100 ? "shortInfos" : "infos", list}});
    }
    if (call.cmdId == 220103) {
        const std::string name = request["name"].asText();
        const int64_t way = request["way"].asInt(), joinway = request["joinway"].asInt();
        if (name.empty() || (way != 1 && way != 2) || (joinway != 1 && joinway != 2))
            return Value::map({{"rs", BAD_REQUEST}});
        // Both tests stand before the payment, so a taken name or an existing membership costs
        // nothing.
        if (_legions.legionOf(role.playerId()) || _legions.legionNamed(name)) return Value::map({{"rs", NOT_ALLOWED}});
        if (way == 1) {
            if (role.attr(GOLD) < CREATE_GOLD) return Value::map({{"rs", FULL_OR_SHORT}});
            role.setAttr(GOLD, role.attr(GOLD) - CREATE_GOLD);
        } else {
            // The whole set is checked before the first is charged. In a single loop, a role short
            // of the last resource would already have paid the other four.
            for (int r : RESOURCES)
                if (role.attr(r) < CREATE_RESOURCES) return Value::map({{"rs", FULL_OR_SHORT}});
            for (int r : RESOURCES) role.setAttr(r, role.attr(r) - CREATE_RESOURCES);
        }
        return Value::map({{"rs", 0}, {"legionId", id(_legions.create(name, joinway, role).id)}});
    }
    Legion* l = _legions.legion(idOf(request["id"]));
    if (!l) return Value::map({{"rs", BAD_REQUEST}});
    if (call.cmdId == 220101) {
        std::string leader;
        for (const Member& m : l->members)
            if (m.job == DevLegions::LEADER) leader = m.name;
        return Value::map({{"rs", 0}, {"detailInfo", Value::map({{"id", id(l->id)}, {"leaderName", leader},
                                                                   {"joinType", l->joinType}, {"joinCond1", l->joinCond1},
                                                                   {"joinCond2", l->joinCond2}, {"notice", l->notice},
                                                                   {"applyState", shortInfo(l->id, role)["applyState"]},
                                                                   {"iconId", 1}, {"pendantId", 1}})}});
    }
    // 220102
    const int64_t type = request["type"].asInt();
    // Withdrawing does not require an application: erasing an absent ID changes nothing and the
    // reply is still 0.
    if (type == 2) {
        std::erase(l->applicants, role.playerId());
        return Value::map({{"rs", 0}, {"type", 2}, {"id", id(l->id)}});
    }
    if (type != 1) return Value::map({{"rs", BAD_REQUEST}});
    if (_legions.legionOf(role.playerId())) return Value::map({{"rs", NOT_ALLOWED}});
    // Uses the same flag the client was shown, so the list and the application cannot disagree
    // about the conditions. It applies to joinType 1 as well, where the role joins at once.
    if (shortInfo(l->id, role)["isCanJoin"].asInt() == 0) return Value::map({{"rs", FULL_OR_SHORT}});
    // The reply's type tells the outcome: 3 for joined at once, 1 for an application that now
    // waits for 220203.
    if (l->joinType == 1) {
        _legions.join(*l, role);
        noteEvent(*l, call.serverTime, JOINED, role.name);
        return Value::map({{"rs", 0}, {"type", 3}, {"id", id(l->id)}});
    }
    // Applying again keeps the one entry, so the number in 220205 counts roles and not requests.
    if (!std::count(l->applicants.begin(), l->applicants.end(), role.playerId())) l->applicants.push_back(role.playerId());
    return Value::map({{"rs", 0}, {"type", 1}, {"id", id(l->id)}});
}

// Everything here works on the caller's own legion, found by its player ID and not by the request.
// self refers into the legion's members, so it must not be used once the member list has changed.
Value DevLegionRules::memberAnswer(const DevCall& call) {
    DevRole& role = *call.role;
    const Value& request = call.fields;
    Legion* l = _legions.legionOf(role.playerId());
    if (!l) return Value::map({{"rs", NOT_ALLOWED}});
    Member& self = *_legions.member(*l, role.playerId());
    const bool leader = self.job == DevLegions::LEADER;
    // Relies on the order of the job numbers: whoever stands at DEPUTY or above may handle
    // applications.
    const bool approves = self.job >= DevLegions::DEPUTY;
    switch (call.cmdId) {
        case 220200: {
            std::string leaderName;
            Value members = Value::list();
            for (const Member& m : l->members) {
                if (m.job == DevLegions::LEADER) leaderName = m.name;
                members.push(memberInfo(*l, m));
            }
            Value jobs = Value::list();
            for (int64_t slot = 1; slot <= 4; ++slot) {
                // A custom job's number is its slot, 1 to 4, while its name sits at slot less one
                // in jobNames.
                int64_t holders = std::count_if(l->members.begin(), l->members.end(), [&](const Member& m) { return m.job == slot; });
                jobs.push(Value::map({{"index", slot}, {"name", l->jobNames[slot - 1]}, {"curNum", holders}}));
            }
            return Value::map(
                {{"rs", 0},
                 {"mineInfo", Value::map({{"name", l->name}, {"leaderName", leaderName}, {"rank", 1}, {"level", l->level},
                                          {"curNum", static_cast<int64_t>(l->members.size())},
                                          {"maxNum", _legions.maxMembers(*l)}, {"buildDegree", l->buildDegree},
                                          {"joinType", l->joinType}, {"joinCond1", l->joinCond1},
                                          {"joinCond2", l->joinCond2}, {"notice", l->notice}, {"affiche", l->affiche},
                                          {"mineJob", self.job}, {"customJobInfos", jobs}})},
                 {"memberInfos", members}});
        }
        case 220201: {
            const int64_t type = request["type"].asInt();
            const uint64_t target = idOf(request["id"]);
            // The lookup is within the caller's legion, so an ID from another legion ends as a bad
            // request before any right is weighed.
            Member* other = _legions.member(*l, target);
            if (!other) return Value::map({{"rs", BAD_REQUEST}});
            if (type == 3) {
                // Type 3 is leaving: the target must be the caller itself, and a leader has to
                // hand over with type 2 first.
                if (target != role.playerId() || leader) return Value::map({{"rs", NOT_ALLOWED}});
            } else if (type == 1) {
                // Type 1 removes someone else. A deputy reaches only jobs below its own, so
                // deputies cannot remove each other or the leader.
                if (target == role.playerId() || !(leader || (self.job == DevLegions::DEPUTY && other->job < DevLegions::DEPUTY)))
                    return Value::map({{"rs", NOT_ALLOWED}});
            } else if (type == 2) {
                if (!leader || target == role.playerId()) return Value::map({{"rs", NOT_ALLOWED}});
                // The two swap jobs, and the order matters: the old leader must take the other's
                // job before that is overwritten, or both would end as LEADER. Handing over to a
                // deputy leaves the old leader a deputy.
                self.job = other->job;
                other->job = DevLegions::LEADER;
                noteEvent(*l, call.serverTime, HANDED_OVER, self.name, other->name);
                return Value::map({{"rs", 0}, {"type", 2}, {"id", request["id"]}});
            } else {
                return Value::map({{"rs", BAD_REQUEST}});
            }
            // The removed role did not send this request, so it gets the result through its
            // journal. A role that leaves by itself is excluded, as it receives the direct reply.
            if (DevRole* removed = other->account.empty() ? nullptr : _services.world.role(other->account);
                removed && removed != &role)
                removed->journal().push(22, 220201, Value::map({{"rs", 0}, {"type", type}, {"id", request["id"]}}));
            // The event is noted before leave because it needs the names, and other and self may
            // no longer refer to the right members afterwards.
            if (type == 3)
                noteEvent(*l, call.serverTime, LEFT, other->name);
            else
                noteEvent(*l, call.serverTime, REMOVED, self.name, other->name);
            _legions.leave(*l, target);
            return Value::map({{"rs", 0}, {"type", type}, {"id", request["id"]}});
        }
        case 220202: {
            Value list = Value::list();
            // A member without the right gets an empty list with rs 0, not a refusal. Applicants
            // whose role cannot be found are left out.
            if (approves) {
                for (uint64_t applicant : l->applicants) {
                    if (DevRole* r = _services.world.roleById(applicant))
                        list.push(Value::map({{"id", id(applicant)}, {"name", r->name}, {"level", r->attr(LEVEL)},
                                              {"capacity", r->attr(HIGHEST_CAPACITY)}}));
                }
            }
            return Value::map({{"rs", 0}, {"applyInfos", list}});
        }
        case 220203: {
            const uint64_t applicant = idOf(request["id"]);
            const int64_t type = request["type"].asInt();
            if (!approves) return Value::map({{"rs", NOT_ALLOWED}});
            if (!std::count(l->applicants.begin(), l->applicants.end(), applicant) || (type != 1 && type != 2))
                return Value::map({{"rs", BAD_REQUEST}});
            std::erase(l->applicants, applicant);
            DevRole* joining = _services.world.roleById(applicant);
            // An applicant whose role is gone is answered like a rejection, with type 2.
            if (type == 2 || !joining) return Value::map({{"rs", 0}, {"type", 2}});
            // Tested at approval because things may have moved since the application: the places
            // may have filled up, or the role may have joined another legion.
            if (static_cast<int64_t>(l->members.size()) >= _legions.maxMembers(*l) || _legions.legionOf(applicant))
                return Value::map({{"rs", FULL_OR_SHORT}});
            _legions.join(*l, *joining);
            noteEvent(*l, call.serverTime, JOINED, joining->name);
            // Taking the last member as the new one relies on join having appended it. The same
            // reply goes to the approver and to the journal of the role that joined.
            const Value reply = Value::map({{"rs", 0}, {"type", 1}, {"legionId", id(l->id)},
                                            {"memberInfo", memberInfo(*l, l->members.back())}});
            joining->journal().push(22, 220203, reply);
            return reply;
        }
        case 220204:
            if (!approves) return Value::map({{"rs", NOT_ALLOWED}});
            l->applicants.clear();
            return Value::map({{"rs", 0}});
        case 220205:
            return Value::map({{"rs", 0}, {"num", approves ? static_cast<int64_t>(l->applicants.size()) : 0}});
        case 220210: {
            if (!leader) return Value::map({{"rs", NOT_ALLOWED}});
            // The edits are first collected in the reply and written to the legion after the loop,
            // so a bad code anywhere in updateList leaves the legion as it was.
            Value reply = Value::map({{"rs", 0}, {"updateList", request["updateList"]}});
            for (const Value& code : request["updateList"].items()) {
                const int64_t place = code.asInt();
                if (place < 1 || place > 4) return Value::map({{"rs", BAD_REQUEST}});
                reply.set(EDIT_KEYS[place - 1], request[EDIT_KEYS[place - 1]]);
            }
            // Only fields named by a code are in the reply, so the others keep their value.
            // Numbers are clamped and not refused: a joinCond1 of 150 is stored as 99.
            if (reply.has("joinType")) l->joinType = std::clamp<int64_t>(reply["joinType"].asInt(), 1, 2);
            if (reply.has("joinCond1")) l->joinCond1 = std::clamp<int64_t>(reply["joinCond1"].asInt(), 0, 99);
            if (reply.has("joinCond2")) l->joinCond2 = std::clamp<int64_t>(reply["joinCond2"].asInt(), 0, 99999999);
            if (reply.has("notice")) l->notice = reply["notice"].asText();
            return reply;
        }
        case 220211:
            if (!leader) return Value::map({{"rs", NOT_ALLOWED}});
            l->affiche = request["affiche"].asText();
            return Value::map({{"rs", 0}});
        case 220220: {
            if (!leader) return Value::map({{"rs", NOT_ALLOWED}});
            // A first pass over the slots, then a second that writes: one closed slot refuses the
            // whole request. slotOpen also limits the index to 1 to 4, which the write into
            // jobNames depends on.
            for (const Value& info : request["infos"].items())
                if (!slotOpen(*l, info["index"].asInt())) return Value::map({{"rs", NOT_ALLOWED}});
            for (const Value& info : request["infos"].items()) l->jobNames[info["index"].asInt() - 1] = info["name"].asText();
            return Value::map({{"rs", 0}, {"infos", request["infos"]}});
        }
        case 220221: {
            const int64_t type = request["type"].asInt(), job = request["job"].asInt();
            Member* target = _legions.member(*l, idOf(request["id"]));
            if (!target) return Value::map({{"rs", BAD_REQUEST}});
            // Type 2 gives up one's own job and falls back to MEMBER. The leader cannot, as the
            // legion would be left without one.
            if (type == 2) {
                if (target != &self || self.job == DevLegions::LEADER) return Value::map({{"rs", NOT_ALLOWED}});
                self.job = DevLegions::MEMBER;
            } else {
                // Slots 1 to 4 can be given only when they have a name, set by 220220; a job
                // number outside 1 to 6 is refused.
                const bool named = (job >= 5 && job <= 6) || (job >= 1 && job <= 4 && !l->jobNames[job - 1].empty());
                if (!leader || target == &self || !named) return Value::map({{"rs", NOT_ALLOWED}});
                target->job = static_cast<int>(job);
                noteEvent(*l, call.serverTime, APPOINTED, target->name, "", Value::map({{"job", job}}));
            }
            return Value::map({{"rs", 0}, {"type", type}, {"id", request["id"]}, {"job", target->job}});
        }
        case 220007:
        case 220008:
        case 220009:
        case 220010:
            if (request["opt"].asInt() == 1) {
                if (!leader) return Value::map({{"rs", NOT_ALLOWED}});
                if (!raise(call.cmdId == 220007 ? HALL : SCIENCE, *l)) return Value::map({{"rs", FULL_OR_SHORT}});
                // Read after raise has succeeded, so the text carries the new level.
                const std::string raised = call.cmdId == 220007 ? "军团等级提升至" + std::to_string(l->level)
                                                                : "科技馆等级提升至" + std::to_string(l->scienceLevel);
                noteEvent(*l, call.serverTime, RAISED, "", "", Value::map({{"buildup", raised + "级"}}));
            }
            // A level-up continues into contribute, which without a "power" field gives nothing
            // and reports the state, so its reply shows the points left after the raise.
            return contribute(call.cmdId == 220007 || call.cmdId == 220008 ? HALL : SCIENCE, request, role);
        case 220000: {
            Value info = Value::list();
            // Building 1 shows the science building's level; 2 to 6 show the legion's.
            for (int64_t building = 1; building <= 6; ++building)
                info.push(Value::map({{"id", building}, {"level", building == SCIENCE_BUILDING ? l->scienceLevel : l->level}}));
            return Value::map({{"rs", 0}, {"info", info}});
        }
        case 220002: return shop(call, *l);
        case 220012:
        case 220013:
        case 220015:
            return _welfare.answer(call.cmdId, request, *l, role);
        case 220400:
            return Value::map({{"rs", 0}});
        case 220300: {
            Value records = Value::list();
            for (const Value& record : l->intelligence) records.push(record);
            return Value::map({{"rs", 0}, {"stinfos", records}});
        }
        case 220500: {
            Value infos = Value::list();
            for (DevLegions::Help* h : _legions.openHelps(l->id, call.now)) infos.push(_legions.helpRecord(*h, call.now));
            return Value::map({{"rs", 0}, {"infos", infos}});
        }
        case 220501: {
            // The open helps are fetched once and matched against each requested ID. An ID that is
            // not open, the caller's own help and one at its limit are skipped without an error,
            // so the answer is 0 either way.
            const std::vector<DevLegions::Help*> open = _legions.openHelps(l->id, call.now);
            for (const Value& helped : request["ids"].items()) {
                for (DevLegions::Help* h : open)
                    if (h->id == helped.asInt() && h->account != role.account() && h->helpnum < _legions.helpLimit(*l))
                        _legions.help(*h, call.now);
            }
            return Value::map({{"rs", 0}});
        }
        default: return Value::map({{"rs", BAD_REQUEST}});
    }
}

bool DevLegionRules::raise(int target, Legion& l) {
    if (target == HALL) return _legions.raiseLevel(l);
    // The science building rises on its own points, never above the legion.
    const int64_t need = _legions.buildNeed(l.scienceLevel);
    // The points spent are taken off and the rest carries over: 130 points at a need of 100 leave
    // 30. A need of zero or less means no further level.
    if (need <= 0 || l.scienceBuild < need || l.scienceLevel >= l.level) return false;
    l.scienceBuild -= need;
    ++l.scienceLevel;
    return true;
}

// Serves both the plain view and a gift. The caller must be in a legion, since the lookup is not
// tested here; memberAnswer has made sure of it.
Value DevLegionRules::contribute(int target, const Value& request, DevRole& role) {
    Legion& l = *_legions.legionOf(role.playerId());
    DevLegionDay& day = role.state<DevLegionDay>();
    auto counts = [&] {
        Value list = Value::list();
        // curCount is the number of the next gift, not of those given: after two gold gifts it
        // reads 3, matching the cost row that would be charged. Looking a kind up also creates its
        // entry at zero, which counts as no gifts.
        for (int64_t kind : {200, 201, 202, 203, 204, 205})
            list.push(Value::map({{"resType", kind}, {"curCount", day.given[{target, kind}] + 1}}));
        return list;
    };
    // Both helpers capture by reference and are called at the end, so they show the state after
    // the gift.
    auto record = [&] {
        if (target == HALL)
            return Value::map({{"armyInfo", Value::map({{"armyName", l.name}, {"armyLv", l.level},
                                                        {"buildNeed", _legions.buildNeed(l.level)},
                                                        {"allBuild", l.buildDegree}})}});
        Value techs = Value::list();
        for (const auto& [techId, t] : l.techs)
            techs.push(Value::map({{"subTechId", techId}, {"subTechLv", t.level}, {"subTechExp", t.experience}}));
        return Value::map({{"techInfo", Value::map({{"techLv", l.scienceLevel}, {"buildNeed", _legions.buildNeed(l.scienceLevel)},
                                                    {"allBuild", l.scienceBuild}, {"myContribute", day.contribute},
                                                    {"subTech", techs}})}});
    };
    const bool gives = request.has("power");
    if (gives) {
        const int64_t kind = request["power"].asInt();
        const bool gold = kind == GOLD_KIND;
        if (!gold && (kind < 201 || kind > 205)) return Value::map({{"rs", BAD_REQUEST}});
        // A tech takes gifts once unlocked and while below the science building's level.
        const Value techRow = target == SCIENCE ? _services.tables.byId("LegionScienceConfig", request["techId"].asInt()) : Value();
        if (target == SCIENCE) {
            if (techRow.isNull()) return Value::map({{"rs", BAD_REQUEST}});
            const auto held = l.techs.find(request["techId"].asInt());
            // A tech without an entry counts as level 0, so it can take its first gift once the
            // science building has reached both level 1 and the tech's own requirement.
            const int64_t level = held == l.techs.end() ? 0 : held->second.level;
            if (techRow["seciencelv"].asInt() > l.scienceLevel || level >= l.scienceLevel)
                return Value::map({{"rs", NOT_ALLOWED}});
        }
        const int64_t next = day.given[{target, kind}] + 1;
        if (next > (gold ? GOLD_CAP : RESOURCE_CAP)) return Value::map({{"rs", FULL_OR_SHORT}});
        // The price depends on how many gifts of this kind came before today: the third of
        // resource 202 reads the row with restype 202 and num 3, and gold reads the row whose ID
        // is 3.
        const Value cost = gold ? _services.tables.byId("GoldContibuteConfig", next)
                                : _services.tables.find("ResContributeConfig", {{"restype", kind}, {"num", next}});
        // Kinds 201 to 205 are themselves attribute numbers; gold is the exception and needs the
        // mapping.
        const int attribute = gold ? GOLD : static_cast<int>(kind);
        const int64_t price = cost[gold ? "goldneed" : "reqneed"].asInt();
        // The last refusal. From here on the payment, the day's count and the points change
        // together.
        if (role.attr(attribute) < price) return Value::map({{"rs", FULL_OR_SHORT}});
        role.setAttr(attribute, role.attr(attribute) - price);
        day.given[{target, kind}] = next;
        // The same amount goes to two places: the role's contribute, which the shop spends, and
        // the member's devote, which ranks it in the legion and is not lowered by a purchase.
        day.contribute += cost["contribute"].asInt();
        _legions.member(l, role.playerId())->devote += cost["contribute"].asInt();
        if (target == HALL) {
            l.buildDegree += cost["score"].asInt();
        } else {
            l.scienceBuild += cost["score"].asInt();
            DevLegions::Legion::Tech& t = l.techs[request["techId"].asInt()];
            t.experience += cost["LegSciexp"].asInt();
            // One gift can lift a tech several levels. With needs of 100 and then 150, 270
            // experience from level 0 gives level 2 and leaves 20, if the science building is at
            // least level 2. At that cap the experience stays unspent.
            for (;;) {
                const int64_t need = _services.tables.find("LegionLevelConfig", {{"type", techRow["type"]}, {"level", t.level}})["reqexp"].asInt();
                if (need <= 0 || t.experience < need || t.level >= l.scienceLevel) break;
                t.experience -= need;
                ++t.level;
            }
        }
    }
    Value reply = record();
    reply.set("rs", 0);
    reply.set("resInfo", counts());
    if (request.has("techId")) reply.set("techId", request["techId"]);
    return reply;
}

}  // namespace testsupport
