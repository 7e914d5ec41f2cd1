#pragma once
// The legions of the development server's world, shared by every account:
// the scripted legions the scripted cities carry (西凉铁骑 joins at once,
// 虎豹骑 by the leader's approval), each with scripted members, and the
// legions accounts create. A member is an account's role or a scripted
// player; an account is in at most one legion. Open help requests are the
// world's too: the scripted members answer each a few seconds after it was
// asked, one help at a time up to the legion level's limit, each help
// shortening the asker's upgrade by HELP_SECONDS, told as 280016 and 220502.
// A scripted legion always has one open request of an online scripted
// member for the accounts to help; a member hears of the legion's open
// requests as 220502 when it joins and when a scripted member asks.
// Every SCRIPTED_GIFT_SECONDS of the server clock each online scripted
// member gives the hall one gift: a point of contribution and
// SCRIPTED_GIFT_POINTS build points for the legion.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevRole;
class DevTables;
class DevWorld;

class DevLegions : public DevState {
public:
    static constexpr int LEADER = 7, DEPUTY = 6, MEMBER = 5;
    static constexpr double HELP_DELAY = 3;
    static constexpr int64_t HELP_SECONDS = 60, HELP_OPEN_SECONDS = 3600;
    static constexpr double SCRIPTED_GIFT_SECONDS = 300;
    static constexpr int64_t SCRIPTED_GIFT_POINTS = 3;
    static constexpr int64_t MAX_LEVEL = 30;
    static constexpr std::size_t INTELLIGENCE_KEPT = 50;

    struct Member {
        uint64_t playerId = 0;
        std::string name;
        int job = MEMBER;
        int64_t level = 1;
        int64_t capacity = 0;
        int64_t iconId = 1;
        bool online = false;
        int64_t devote = 0;
        std::string account;  // "" for a scripted player
    };
    struct Legion {
        uint64_t id = 0;
        std::string name;
        int64_t level = 1;
        int64_t buildDegree = 0;
        int64_t joinType = 1;  // 1 at once, 2 by approval
        int64_t joinCond1 = 0, joinCond2 = 0;
        std::string notice, affiche;
        std::array<std::string, 4> jobNames;
        std::vector<Member> members;
        std::vector<uint64_t> applicants;  // players' ids, oldest first
        // The science building and the techs it has raised, by tech id.
        int64_t scienceLevel = 1;
        int64_t scienceBuild = 0;
        struct Tech {
            int64_t level = 0, experience = 0;
        };
        std::map<int64_t, Tech> techs;
        // The member events of the intelligence (220300), oldest first.
        std::vector<engine::Value> intelligence;
    };
    struct Help {
        int64_t id = 0;
        uint64_t legionId = 0;
        std::string account;
        std::string name;
        int buildingType = 0, index = 0;
        int64_t helpnum = 0;
        double askedAt = 0, nextAnswer = 0;
    };

    DevLegions(DevWorld& world, DevTables& tables);

    Legion* legion(uint64_t id);
    Legion* legionOf(uint64_t playerId);
    Legion* legionNamed(const std::string& name);
    // The legions whose name holds the text, every legion for "", oldest first.
    std::vector<uint64_t> named(const std::string& part) const;
    Member* member(Legion& legion, uint64_t playerId);
    Legion& create(const std::string& name, int64_t joinType, DevRole& leader);
    // Adds the role as a member (job 5) and tells it its legion.
    void join(Legion& legion, DevRole& role);
    // Takes the player out; a role is told it has no legion.
    void leave(Legion& legion, uint64_t playerId);
    int64_t maxMembers(const Legion& legion) const;
    int64_t helpLimit(const Legion& legion) const;
    // The build points the legion's (or the science building's) next level
    // needs, LegionConfig's reqScore of the level; 0 at the top level.
    int64_t buildNeed(int64_t level) const;
    // The leader's level-up once the points suffice: false when they do not.
    bool raiseLevel(Legion& legion);

    // A help request of the role's building; false when it asked already in this upgrade.
    bool ask(DevRole& role, int buildingType, int index, double now);
    std::vector<Help*> openHelps(uint64_t legionId, double now);
    engine::Value helpRecord(const Help& help, double now) const;
    // The role data's legion part: the actor's legion fields, the role's own
    // open requests and the legion's.
    void addToRoleData(DevRole& role, engine::Value& actor, engine::Value& roleData, double now);
    // Another member's help: the upgrade shortens and the asker hears of it.
    void help(Help& help, double now);

    void settle(double now) override;

    // The low half of a legion id, as the legion attribute holds it.
    static int64_t attributeOf(uint64_t legionId) { return static_cast<int64_t>(legionId & 0xffffffffu); }

private:
    void tell(DevRole& role, const Legion* legion);
    // A scripted member asks when the legion has no open scripted request.
    void askScripted(Legion& legion, double now);
    // The legion's open requests other than the role's own, as 220502.
    void pushOpenHelps(DevRole& role, const Legion& legion);
    // The online scripted members' gifts that fell due by now.
    void giveScripted(Legion& legion, double now);

    DevWorld& _world;
    DevTables& _tables;
    std::map<uint64_t, Legion> _legions;
    std::vector<Help> _helps;
    uint64_t _nextLegion = 1;
    int64_t _nextHelp = 1;
    double _now = 0;  // the last settle's time
    std::map<uint64_t, double> _nextGift;  // by legion
};

}  // namespace testsupport
