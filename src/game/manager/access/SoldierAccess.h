#pragma once
// What the rest of the client needs of the troops (SoldierProxy): the
// soldier records by type and the wounded list; the fight and load values
// of a type and of a slot; the open formation slots and the two cached best
// line-ups; the saved teams and their restore data; the task teams out on
// the map and the attacks coming at the player.
//
// Lists of records are the store's own record handles (a caller that edits
// one edits the store); getMaxFight() and getMaxWeight() hand out the same
// handles until the next recomputation after soldierMaxFightChange().
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "game/const/ModuleConfig.h"

namespace framework {
class BasicPanel;
}

namespace game {

class SoldierAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Soldier;

    struct FightAndWeight {
        double fight = 0;     // fight value of one soldier
        int64_t weight = 0;   // load of one soldier
        double exterLen = 0;  // the piercing-and-protection part of the fight value
    };
    struct TroopsOpen {
        bool open = false;
        std::string lockText;  // the building's name and the level it needs, when closed
    };

    virtual ~SoldierAccess() = default;

    // ---- records
    // Soldier records {typeid, num, ...} whose num is the new total.
    virtual void updateSoldiersList(const engine::Value& soldiers) = 0;
    virtual int64_t getSoldierCountById(int64_t typeId) const = 0;
    // Every type's record the server has sent since login, zero counts
    // included, in type order.
    virtual engine::Value getTotalSoldierList() const = 0;
    // The records of the types with soldiers left, in type order.
    virtual engine::Value getRealSoldierList() const = 0;
    // The type's record {typeid, num, ...}, or null when the player has none.
    virtual engine::Value getSoldier(int64_t typeId) const = 0;
    // The battle model (and city figure) number of the type.
    virtual int64_t getModelId(int64_t typeId) const = 0;
    // Copies of the owned records less what the members {post, typeid, num}
    // already hold, each with its `sort`, ascending; null (and a toast) when
    // nothing is left.
    virtual engine::Value onShowEveryPosCount(const engine::Value& members) = 0;
    // Opens the soldier-type popup of the type over the host's screen.
    virtual void showSoldierInfo(framework::BasicPanel& host, int64_t typeId) = 0;
    // Wounded records {typeid, num, repairCrys, repairMoney}, in type order.
    virtual engine::Value getBadSoldiersList() const = 0;
    // A wounded-list reply {rs, soldiers}: replaces the list when rs is 0.
    virtual void onBadSolidersListResp(const engine::Value& reply) = 0;

    // ---- fight and load values
    // The type's 29 attributes (position i - 1 holds attribute i); the flag
    // leaves out the hero-formation bonuses.
    virtual engine::Value getPowerListValue(int64_t typeId,
                                            bool withoutFormation = false) const = 0;
    // Works out one soldier's values and writes them onto the record.
    virtual FightAndWeight getFightAndWeightByItem(const engine::Value& record) = 0;
    // The fight value of one soldier of member.typeid on the slot, with the
    // slot's hero and the counsellor (0: none); 0 for a type not computed.
    virtual double getPosAttr(const engine::Value& member, int slot,
                              int64_t counsellorId = 0) const = 0;
    virtual double getOneSoldierFightById(int64_t typeId) const = 0;
    virtual int64_t getOneSoldierWeightById(int64_t typeId) const = 0;

    // ---- slots and line-ups
    virtual TroopsOpen isTroopsOpen(int slot) const = 0;
    virtual std::vector<int> getTroopsOpenPosList() const = 0;
    // The slot a building of the type opens at exactly that level; -1 for none.
    virtual int64_t getOpenPos(int buildingType, int level) const = 0;
    virtual void soldierMaxFightChange() = 0;
    // Recomputes both line-ups when marked stale. No counsellor ever enters them.
    virtual void setMaxFighAndWeight() = 0;
    // Placed stacks {typeid, num, totalPower, post}.
    virtual engine::Value getMaxFight() const = 0;
    virtual engine::Value getMaxWeight() const = 0;

    // ---- saved teams
    // Saves a team: {info: {type, members}} (M7 C70001).
    virtual void onTriggerNet70001Req(const engine::Value& record) = 0;
    // Clips every member's num to the command limit, in place.
    virtual void onJudgePowerCommond(const engine::Value& members) const = 0;
    // Team type -> {type, members}.
    virtual const std::map<int64_t, engine::Value>& onGetTeamInfo() const = 0;
    virtual void setWorldBossTeam(const engine::Value& members) = 0;
    virtual void resetWorldBossTeam() = 0;
    // The members as the soldiers owned now can fill them; without members,
    // the defence team's, stored as the restore data.
    virtual engine::Value setCheckExample(const engine::Value& members = engine::Value()) = 0;
    virtual engine::Value getCheckData() const = 0;

    // ---- task teams and attacks
    // What the store, the map and the march queue take: a role fields at
    // most 6 marches at the highest VIP level, the rest are the garrisons
    // other players keep at its city. Teams and attacks past these are
    // refused with one warning.
    static constexpr std::size_t MAX_TASK_TEAMS = 20;
    static constexpr std::size_t MAX_ATTACKS = 50;
    // Task teams {id, type, ...}, in id order; type 6 marks another player's
    // troops stationed here.
    virtual engine::Value getTaskTeamInfo() const = 0;
    // Task teams that are not type 6.
    virtual engine::Value getSelfTaskTeamInfo() const = 0;
    // Type-6 task teams: other players' troops sent to the player's city.
    virtual engine::Value getBeStationInfo() const = 0;
    // Attacks on the player {key, time, totalTime, iconId, name, level, id, x, y}.
    virtual engine::Value getAttactionData() const = 0;
    // Speeds up or recalls an own task team, or sends a garrison home (M8 C80004 {id}).
    virtual void onTriggerNet80004Req(const engine::Value& record) = 0;
    // Drops every task team and attack with their countdowns (the city moved).
    virtual void clearAllList() = 0;
    virtual int64_t getMarchCount() const = 0;
    // Marches allowed at once at the player's VIP level.
    virtual int64_t getTroopCount() const = 0;
    // Own task teams + helping garrisons + attacks on the player.
    virtual int64_t getQueueWorkCount() const = 0;
};

}  // namespace game
