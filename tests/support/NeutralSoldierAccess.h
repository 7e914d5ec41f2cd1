/*
 * Answers each query with a fixed value and ignores every update, so no result depends on an
 * earlier call. Queries for lists give an empty list, which a caller can loop over, while queries
 * for a single record give a null value. The only state is one empty map, needed because the team
 * query returns a reference and not a copy.
 */
#pragma once
// The troops' interface answering as an empty store would: no soldiers, no
// teams, no line-ups, every slot closed. Test stand-ins derive from it and
// override only what their test reads.
#include <map>

#include "game/manager/access/SoldierAccess.h"

namespace testsupport {

class NeutralSoldierAccess : public game::SoldierAccess {
public:
    // Updates are dropped, so a test that feeds soldiers in through here still reads none back; it
    // has to override the getters it cares about.
    void updateSoldiersList(const engine::Value&) override {}
    int64_t getSoldierCountById(int64_t) const override { return 0; }
    engine::Value getTotalSoldierList() const override { return engine::Value::list(); }
    engine::Value getRealSoldierList() const override { return engine::Value::list(); }
    // A null value stands for "no such soldier" whatever the id, unlike the list getters, which
    // give an empty list.
    engine::Value getSoldier(int64_t) const override { return engine::Value(); }
    // The one query that echoes its input: type 107 gives model 107, so no table lookup is needed.
    int64_t getModelId(int64_t typeId) const override { return typeId; }
    engine::Value onShowEveryPosCount(const engine::Value&) override { return engine::Value(); }
    void showSoldierInfo(framework::BasicPanel&, int64_t) override {}
    engine::Value getBadSoldiersList() const override { return engine::Value::list(); }
    void onBadSolidersListResp(const engine::Value&) override {}
    engine::Value getPowerListValue(int64_t, bool) const override { return engine::Value::list(); }
    FightAndWeight getFightAndWeightByItem(const engine::Value&) override { return {}; }
    double getPosAttr(const engine::Value&, int, int64_t) const override { return 0; }
    double getOneSoldierFightById(int64_t) const override { return 0; }
    int64_t getOneSoldierWeightById(int64_t) const override { return 0; }
    TroopsOpen isTroopsOpen(int) const override { return {}; }
    std::vector<int> getTroopsOpenPosList() const override { return {}; }
    // -1 and not 0, so the answer cannot be taken for a position or index counted from zero.
    int64_t getOpenPos(int, int) const override { return -1; }
    void soldierMaxFightChange() override {}
    void setMaxFighAndWeight() override {}
    engine::Value getMaxFight() const override { return engine::Value::list(); }
    engine::Value getMaxWeight() const override { return engine::Value::list(); }
    void onTriggerNet70001Req(const engine::Value&) override {}
    void onJudgePowerCommond(const engine::Value&) const override {}
    const std::map<int64_t, engine::Value>& onGetTeamInfo() const override { return _teams; }
    void setWorldBossTeam(const engine::Value&) override {}
    void resetWorldBossTeam() override {}
    engine::Value setCheckExample(const engine::Value&) override { return engine::Value(); }
    engine::Value getCheckData() const override { return engine::Value::list(); }
    engine::Value getTaskTeamInfo() const override { return engine::Value::list(); }
    engine::Value getSelfTaskTeamInfo() const override { return engine::Value::list(); }
    engine::Value getBeStationInfo() const override { return engine::Value::list(); }
    engine::Value getAttactionData() const override { return engine::Value::list(); }
    void onTriggerNet80004Req(const engine::Value&) override {}
    void clearAllList() override {}
    int64_t getMarchCount() const override { return 0; }
    int64_t getTroopCount() const override { return 0; }
    int64_t getQueueWorkCount() const override { return 0; }

private:
    // Stays empty, and is private, so a derived class that wants teams must override onGetTeamInfo
    // and return a map of its own that outlives the call.
    std::map<int64_t, engine::Value> _teams;
};

}  // namespace testsupport
