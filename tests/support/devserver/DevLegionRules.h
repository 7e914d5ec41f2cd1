#pragma once
// The development server's answers to the legion's requests (module 22) of
// a logged-in role, on the world's DevLegions. Without a legion a role
// lists (220100), searches (220104, by part of the name), reads (220101),
// applies to or withdraws from (220102: at once where the legion takes all,
// else the leader approves) and creates (220103: CREATE_GOLD gold or
// CREATE_RESOURCES of each resource, a name no legion has) a legion. A
// member reads its legion (220200), leaves or removes (220201: the leader
// any member, a deputy members below deputy; the leader hands over but does
// not leave), handles applications (220202 to 220205, deputies and the
// leader), and the leader edits the rules and texts (220210, 220211), names
// the custom jobs (220220) and gives jobs (220221). Contributions to the
// hall (220008) and to a tech (220009) cost by the shipped cost tables, up
// to the day's caps, and give build points: the hall's to the legion, a
// tech's to the science building, with experience for the tech, which rises
// up to the science building's level. The leader raises the legion (220007
// opt 1) and the science building (220010 opt 1, never above the legion)
// once their points suffice;
// welfare (220012, 220013, 220015: DevLegionWelfare) and help (220500, 220501) answer from
// the same legion. The intelligence (220300) is the legion's member events,
// each at its wall-clock time: joining, leaving, a removal, the leader's
// hand-over, a job given and the leader's level-ups. The shop (220002) offers
// the fixed goods the legion's level unlocks and TREASURE_OFFER treasure
// goods drawn for each legion and local day, each answer naming them with
// the role's exchanges of today, which the local midnight zeroes; an
// exchange of an offered row below its daily limit (the treasure's
// legexchamax) pays its price from the contribution and gives the goods
// (items and heroes as 20007). Joining and leaving set POWER_LegionId
// (20002) and push the legion's name (20201); costs go out as 20002.
// Refusals change nothing: -1 a bad request, -2 not allowed, -3 full or
// short, 100 a treasure row no longer offered (drawn again).
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Value.h"
#include "support/devserver/DevLegionWelfare.h"
#include "support/devserver/DevLegions.h"
#include "support/devserver/DevModuleRules.h"
#include "support/devserver/DevRuleRegistry.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

// What a role gave today, by (target, kind): the hall is 1, the science 2,
// and whether it claimed today's welfare; both start again on a new local
// day (yyyymmdd). The contribution is the shop's currency and carries over.
struct DevLegionDay : DevState {
    int64_t day = 0;
    std::map<std::pair<int, int64_t>, int64_t> given;
    int64_t contribute = 0;
    bool welfareTaken = false;
};

// A role's shop exchanges of its local day, by (shop type, row ID).
struct DevLegionShopDay : DevState {
    int64_t day = 0;
    std::map<std::pair<int64_t, int64_t>, int64_t> exchanged;
};

class DevLegionRules : public DevModuleRules {
public:
    static constexpr int BAD_REQUEST = -1, NOT_ALLOWED = -2, FULL_OR_SHORT = -3;
    static constexpr int64_t CREATE_GOLD = 50, CREATE_RESOURCES = 300000;
    static constexpr int TREASURE_REDRAWN = 100;
    static constexpr std::size_t TREASURE_OFFER = 6;

    explicit DevLegionRules(const DevServices& services);

    std::vector<uint32_t> commands() const override {
        return {220000, 220002, 220007, 220008, 220009, 220010, 220012, 220013, 220015,
                220100, 220101, 220102, 220103, 220104, 220200, 220201, 220202, 220203,
                220204, 220205, 220210, 220211, 220220, 220221, 220300, 220400, 220500, 220501};
    }
    std::optional<engine::Value> answer(const DevCall& call) override;
    void newRole(DevRole& role, double now) override;
    // The IDs of the treasure rows offered to a legion on a local day (yyyymmdd).
    std::vector<int64_t> treasureOffer(uint64_t legionId, int64_t day);

private:
    engine::Value outsideAnswer(const DevCall& call);
    engine::Value memberAnswer(const DevCall& call);
    // Starts the day's counts again for the caller and the accounts of its
    // legion, whose gifts of the day the activity adds up.
    void startDay(const DevCall& call);
    engine::Value contribute(int target, const engine::Value& request, DevRole& role);
    // The leader's level-up of the hall (the legion) or of the science building.
    bool raise(int target, DevLegions::Legion& legion);
    engine::Value shortInfo(uint64_t legionId, DevRole& role);
    engine::Value shop(const DevCall& call, DevLegions::Legion& legion);

    DevServices _services;
    DevLegions& _legions;
    DevLegionWelfare& _welfare;
};

}  // namespace testsupport
