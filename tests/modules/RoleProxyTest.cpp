// The role's attribute map, the role data, the change batch and the getters.
#include <gtest/gtest.h>

#include "FakeNeighbours.h"
#include "PlayerDataFixture.h"
#include "framework/utils/StringUtils.h"
#include "game/events/AppEvent.h"
#include "game/proxy/ItemProxy.h"
#include "game/proxy/RedPointProxy.h"
#include "game/proxy/RoleProxy.h"

namespace {

using engine::Value;
using game::AppEvent;
using game::RoleProxy;

Value attr(int id, int64_t value) { return Value::map({{"typeid", id}, {"value", value}}); }

// Wraps the pairs in the shape of a change batch, message 20002. Values are new totals here too.
Value diffs(std::initializer_list<Value> pairs) {
    return Value::map({{"diffs", Value::list(pairs)}});
}

// A legion id whose high half is `high` and low half `low`, in the protocol's byte order.
std::string legionId(uint32_t high, uint32_t low) {
    // The helper fills the low half, and the loop then overwrites bytes 4 to 7 with the high half,
    // lowest byte first. With high = 1, byte 4 becomes 1 and bytes 5 to 7 become 0. Since all four
    // are overwritten, nothing the helper left there, such as the sign of a low half read as
    // negative, reaches the id.
    std::string id = framework::StringUtils::int32ToFixed64(low);
    for (int i = 0; i < 4; ++i) id[4 + i] = static_cast<char>((high >> (8 * i)) & 0xff);
    return id;
}

class RoleProxyTest : public modulestest::PlayerDataFixture {
protected:
    // Runs after the members are initialised, so the role proxy is registered before these three,
    // and the list of calls already exists when the fakes receive it.
    RoleProxyTest() {
        add(engine::make<modulestest::FakeBuilding>(calls));
        add(engine::make<modulestest::FakeSoldier>(calls));
        add(engine::make<game::ItemProxy>());
    }

    // Builds a full role message for a player without a legion. The extra fields are set last, so
    // a test can replace one default, such as legionId, or add a field the defaults lack, such as
    // energyRefTime.
    Value roleData(Value attrs, std::initializer_list<Value::Entry> actorFields = {}) {
        Value actor = Value::map({{"attrInfos", attrs},
                                  {"name", "曹操"},
                                  {"playerId", framework::StringUtils::int32ToFixed64(7)},
                                  {"iconId", 201},
                                  {"pendantId", 105},
                                  {"worldTileX", 12},
                                  {"worldTileY", 34},
                                  {"legionLeaderX", 56},
                                  {"legionLeaderY", 78},
                                  {"legionId", legionId(0, 0)},
                                  {"legionName", ""},
                                  {"legionLevel", 0},
                                  {"newGift", 0},
                                  {"fightCount", 0},
                                  {"backCount", 0},
                                  {"crusadeEnergyPrice", 10},
                                  {"crusadeEnergyTime", -1}});
        for (const auto& [key, value] : actorFields) actor.set(key, value);
        return Value::map({{"actorInfo", actor}});
    }

    std::vector<std::string> calls;
    RoleProxy& role = add(engine::make<RoleProxy>());
};

// Callers may ask before message 20000 has arrived. The player id is then the number -1, although
// a real one is an eight-byte string, and head, pendant and sex fall back to 1 rather than 0.
TEST_F(RoleProxyTest, GettersGiveTheirDefaultsBeforeTheRoleData) {
    EXPECT_FALSE(role.isInitInfo());
    EXPECT_EQ(role.getRoleAttrValue(110), 0);
    EXPECT_EQ(role.getRoleName(), "");
    EXPECT_EQ(role.getPlayerId(), Value(-1));
    EXPECT_EQ(role.getHeadId(), 1);
    EXPECT_EQ(role.getPendantId(), 1);
    EXPECT_EQ(role.getSexByHeadId(), 1);
    EXPECT_EQ(role.getLegionName(), "");
    EXPECT_EQ(role.getLegionLevel(), 0);
    EXPECT_FALSE(role.hasLegion());
    EXPECT_TRUE(role.getActorInfo().isNull());
}

TEST_F(RoleProxyTest, TheRoleDataFillsTheRoleAndRaisesItsEventsInOrder) {
    listen({AppEvent::PROXY_UPDATE_ROLE_INFO, AppEvent::PROXY_GET_ROLE_INFO,
            AppEvent::PROXY_LEGION_MAINSCENE_BUILDING_UPDATE});
    const Value data =
        roleData(Value::list({attr(110, 9), attr(5, 40)}), {{"legionId", legionId(3, 77)},
                                                            {"legionName", "虎豹骑"},
                                                            {"legionLevel", 2},
                                                            {"fightCount", 1}});
    game.channel.sent.clear();
    role.syncNetRecv(20000, data);

    EXPECT_TRUE(role.isInitInfo());
    EXPECT_EQ(role.getRoleAttrValue(110), 9);
    EXPECT_EQ(role.getRoleAttrValue(5), 40) << "ids PlayerPowerDefine does not name are kept too";
    // Attribute 216 is not in the message's list: it is taken from the low half of the legion id,
    // 77, and the high half, 3, plays no part. Whether the role has a legion follows from it.
    EXPECT_EQ(role.getRoleAttrValue(216), 77);
    EXPECT_TRUE(role.hasLegion());
    EXPECT_EQ(role.getRoleName(), "曹操");
    EXPECT_EQ(role.getHeadId(), 201);
    EXPECT_EQ(role.getSexByHeadId(), 2);
    EXPECT_EQ(role.getPendantId(), 105);
    EXPECT_EQ(role.getWorldTilePos(), (std::pair<int64_t, int64_t>{12, 34}));
    EXPECT_EQ(role.getLegionLeaderWorldTilePos(), (std::pair<int64_t, int64_t>{56, 78}));
    EXPECT_EQ(role.getLegionName(), "虎豹骑");
    EXPECT_EQ(role.getLegionLevel(), 2);
    EXPECT_EQ(role.getlimitExp(), 1);
    // A newGift of 0 in the role data means the gift is still to be had; getNewGift marks it as
    // taken on the client, without waiting for new role data.
    EXPECT_TRUE(role.hasNewGift());
    role.getNewGift();
    EXPECT_FALSE(role.hasNewGift());
    EXPECT_EQ(role.getM20000(), data);
    const std::string whole = data.describe();
    // Whole role data raises the role info event with an empty id list, once at the start and once
    // at the end, whereas a batch names the ids that changed. Listeners to the get event receive
    // the full message.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "proxy_update_role_info:[]", "proxy_legion_mainscene_building_update:{}",
                           "proxy_get_role_info:" + whole, "proxy_update_role_info:[]"}));

    // A second role data replaces everything, never adds.
    role.syncNetRecv(20000, roleData(Value::list({attr(110, 3)}), {{"iconId", 999}}));
    EXPECT_EQ(role.getRoleAttrValue(5), 0);
    EXPECT_EQ(role.getRoleAttrValue(110), 3);
    EXPECT_FALSE(role.hasLegion());
    EXPECT_EQ(role.getLegionName(), "");
    EXPECT_EQ(role.getSexByHeadId(), 1) << "a head without a row";
}

// The legion name is filled in each case, so it is the id alone that decides. The low half is read
// as a signed 32-bit number: 0xffffffff becomes -1, which is not above zero and so counts as no
// legion, just like a low half of 0.
TEST_F(RoleProxyTest, ALegionIdWithALowHalfOfZeroIsNoLegion) {
    struct Case {
        uint32_t high, low;
        int64_t attribute;
    };
    for (Case c : {Case{1, 0, 0}, Case{0, 5, 5}, Case{9, 0xffffffffu, -1}}) {
        role.syncNetRecv(20000, roleData(Value::list(), {{"legionId", legionId(c.high, c.low)},
                                                         {"legionName", "虎豹骑"}}));
        EXPECT_EQ(role.getRoleAttrValue(216), c.attribute) << c.high << "_" << c.low;
        EXPECT_EQ(role.hasLegion(), c.attribute > 0);
    }
}

TEST_F(RoleProxyTest, ChangeBatches) {
    auto& redPoints = add(engine::make<game::RedPointProxy>());
    struct Case {
        const char* name;
        Value batch;
        // Which calls the batch must cause: the building proxy gets the changed ids, and the
        // soldier proxy is told only when one of them affects its strength.
        std::vector<std::string> calls;   // of the building and soldier proxies
        std::vector<std::string> events;  // PROXY_UPDATE_ROLE_INFO and POWER_VALUE_UPDATE
    };
    // The baseline is level 110 at 9 and 201 at 500. An attribute never received reads as 0, so a
    // first value of 0 is no change while a first value of 8 is one. Without a change the role
    // info event is left out, but the power event still follows each batch. Changed ids keep the
    // order of the batch, and two ids that both concern the soldiers mark them stale only once.
    const Case cases[] = {
        {"all equal",
         diffs({attr(110, 9), attr(201, 500), attr(4, 0)}),
         {},
         {"power_value_update:{}"}},
        {"a first value counts unless it is 0",
         diffs({attr(300, 0), attr(301, 8)}),
         {"Building.updateRoleInfo [301]"},
         {"proxy_update_role_info:[301]", "power_value_update:{}"}},
        {"soldier attribute 29 marks the soldiers stale",
         diffs({attr(29, 3)}),
         {"Building.updateRoleInfo [29]", "Soldier.soldierMaxFightChange"},
         {"proxy_update_role_info:[29]", "power_value_update:{}"}},
        {"highest capacity 30 does not",
         diffs({attr(30, 1200)}),
         {"Building.updateRoleInfo [30]"},
         {"proxy_update_role_info:[30]", "power_value_update:{}"}},
        {"command and level mark them stale",
         diffs({attr(106, 2), attr(201, 700), attr(110, 10)}),
         {"Building.updateRoleInfo [106,201,110]", "Soldier.soldierMaxFightChange"},
         {"proxy_update_role_info:[106,201,110]", "power_value_update:{}"}},
    };
    listen({AppEvent::PROXY_UPDATE_ROLE_INFO, AppEvent::POWER_VALUE_UPDATE});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from fresh role data, so values from the batch before cannot turn a
        // change into an equal value.
        role.syncNetRecv(20000, roleData(Value::list({attr(110, 9), attr(201, 500)})));
        // Puts the task dot at 0, so the 1 expected afterwards can only come from the batch. The
        // dot is addressed by id 3 but read at index 2.
        redPoints.updateRedPointInfo(3, 0);
        // Cleared after the role data, which raises events of its own.
        calls.clear();
        journal.clear();
        role.syncNetRecv(20002, c.batch);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(journal, c.events);
        EXPECT_EQ(redPoints.getRedPointInfos()[2].num, 1) << "the task dot is recounted";
        for (const Value& pair : c.batch["diffs"].items())
            EXPECT_EQ(role.getRoleAttrValue(pair["typeid"].asInt32()), pair["value"].asInt());
    }
}

TEST_F(RoleProxyTest, ALevelChangeUpdatesTheRunTimeRoleAndTheLegionLevelItsField) {
    role.syncNetRecv(20000, roleData(Value::list({attr(110, 5)})));
    // One batch changes two things kept outside the attribute map. Level 7 goes to the run-time
    // config together with the name and id of the role, and attribute 214 replaces the legion
    // level of 0 that the role data gave.
    role.syncNetRecv(20002, diffs({attr(110, 7), attr(214, 4)}));
    const game::GameConfig& config = svc.gameConfig();
    EXPECT_EQ(config.level, 7);
    EXPECT_EQ(config.actorName, "曹操");
    EXPECT_EQ(config.actorid, framework::StringUtils::int32ToFixed64(7));
    EXPECT_EQ(role.getLegionLevel(), 4);
}

TEST_F(RoleProxyTest, ALevelUpReportsToTheSdkAndQueuesTheUnlockOfItsFinalLevel) {
    host.setPlatform(engine::Platform::Ios);
    svc.gameConfig().autoLoginDebug = false;
    listenModuleOpens();
    struct Case {
        int64_t from, to;
        bool unlock;
    };
    // The player-level entries unlock at 3, 4, 6, 8, 10, 12, 14, 16, 20, 21 and 30.
    const Case cases[] = {{5, 8, true}, {5, 7, false}, {2, 3, true}, {29, 31, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        // Sets the starting level again for each case; attribute 206 is the 66 that the report
        // later carries as userMoney. Host calls and journal are cleared afterwards, so only the
        // batch is judged.
        role.syncNetRecv(20000, roleData(Value::list({attr(110, c.from), attr(206, 66)})));
        host.clearCalls();
        journal.clear();
        role.syncNetRecv(20002, diffs({attr(110, c.to)}));
        const auto reports = host.callsOf("class");
        // Exactly one report per level-up, however many levels it spans and whether or not it
        // unlocks anything. The numbers in it are sent as strings.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].method, "sendExtendDataRoleLevelUp");
        EXPECT_EQ(reports[0].args["roleLevel"], Value(std::to_string(c.to)));
        EXPECT_EQ(reports[0].args["userMoney"], Value("66"));
        EXPECT_EQ(game.effects->waiting(), c.unlock ? 1u : 0u);
        // The unlock only waits in the queue until time passes; this step starts it and opens the
        // module.
        step(1);
        EXPECT_EQ(
            journal,
            c.unlock
                ? std::vector<
                      std::
                          string>{R"(open:{"moduleName":"UnlockModule","extraMsg":{"openType":1,"openLevel":)" +
                                  std::to_string(c.to) + "}}"}
                : std::vector<std::string>{});
        // Nothing in the test closes the opened module, so the effect is ended by hand. Left
        // running, it would hold back the queue for the next case.
        game.effects->completeEffect();
        step(1);
    }
}

TEST_F(RoleProxyTest, TheOrdnanceWorkshopOpensAtLevel21) {
    game::ConfigDataManager& config = svc.configData();
    role.syncNetRecv(20000, roleData(Value::list({attr(110, 20)})));
    EXPECT_FALSE(config.isFuncOpen(role, "PartsModule"));
    // The refused check itself tells the player which level is needed. The checks that pass later
    // must add no message, hence the size of one at the end.
    EXPECT_EQ(game.state.calls, (std::vector<std::string>{"showSysMessage 主公等级达到21级开放"}));
    role.syncNetRecv(20002, diffs({attr(110, 21)}));
    EXPECT_TRUE(config.isFuncOpen(role, "PartsModule"));
    EXPECT_TRUE(config.isFuncOpen(role, "BagModule")) << "a module without a row is always open";
    EXPECT_EQ(game.state.calls.size(), 1u);
}

TEST_F(RoleProxyTest, OwnedAmountsByRewardKind) {
    // The fakes were registered by the fixture, so they are fetched by name and cast back to set
    // their amounts. The parts proxy is added only here.
    auto& soldiers = dynamic_cast<modulestest::FakeSoldier&>(*game.getProxy("Soldier"));
    soldiers.counts[201] = 35;
    dynamic_cast<modulestest::FakeBuilding&>(*game.getProxy("Building")).commandLv = 12;
    auto& parts = add(engine::make<modulestest::FakeParts>(calls));
    parts.pieces[302] = 4;
    dynamic_cast<game::ItemProxy&>(*game.getProxy("Item"))
        .updateItemInfos(Value::list({Value::map({{"typeid", 4045}, {"num", 6}})}));
    role.syncNetRecv(20000, roleData(Value::list({attr(206, 88)})));
    struct Case {
        int64_t power, typeId, owned;
    };
    // The reward kind picks the owner first, and the type id is looked up there: 201 under 406 is
    // a soldier type with 35, not attribute 201. Kind 4060 gives the command level of the building
    // proxy. An item never held, 4012, gives 0 instead of failing.
    for (Case c : {Case{401, 4045, 6}, Case{401, 4012, 0}, Case{407, 206, 88}, Case{406, 201, 35},
                   Case{4060, 1, 12}, Case{404, 302, 4}, Case{402, 1001, 0}}) {
        EXPECT_EQ(role.getRolePowerValue(c.power, c.typeId), c.owned) << c.power << "/" << c.typeId;
    }
}

TEST_F(RoleProxyTest, ResourceSummaryFillsUnderTheResourceIdAndPosition) {
    // Each amount is paired with a capacity: 201 with 51, 202 with 52 and so on. The attributes
    // are set directly, so no role message is needed.
    role.setRoleAttrInfos(Value::list(
        {attr(201, 50), attr(51, 200), attr(202, 300), attr(52, 100), attr(205, 0), attr(55, 0)}));
    auto [summary, pairs] = role.getResDataAndConf();
    EXPECT_EQ(summary["201"], Value(50));
    EXPECT_EQ(summary["51"], Value(200));
    // A fill percentage sits under the resource id followed by its position, counted from 1: 201
    // at position 1 is "2011", and 50 of 200 gives 25. For 202, 300 of 100 is held at 100. A
    // capacity of 0 counts as full, which avoids a division by zero.
    EXPECT_EQ(summary["2011"], Value(25.0));
    EXPECT_EQ(summary["2022"], Value(100.0)) << "above the capacity";
    EXPECT_EQ(summary["2043"], Value(100.0)) << "capacity 0";
    EXPECT_EQ(summary["2055"], Value(100.0));
    ASSERT_EQ(pairs.size(), 5u);
    // The pairs are not in id order: 204 comes third, which is why its key above is "2043", and
    // the pair with capacity 53 comes fourth. The index here counts from 0, the position in the
    // key from 1.
    EXPECT_EQ(pairs[2].amountId, 204);
    EXPECT_EQ(pairs[3].capacityId, 53);
}

// Attribute 114 is the VIP level and the result is in seconds. Level 13 gives 0; it does not keep
// the 2400 of level 12.
TEST_F(RoleProxyTest, FreeFinishTimeFollowsTheVipLevel) {
    for (auto [vip, seconds] :
         {std::pair{0, 300}, std::pair{5, 720}, std::pair{12, 2400}, std::pair{13, 0}}) {
        role.setRoleAttrValue(114, vip);
        EXPECT_EQ(role.getFreeTime(), seconds) << vip;
    }
}

TEST_F(RoleProxyTest, LogoutEmptiesTheAttributesAndGiftButKeepsTheCountdowns) {
    // Starts a countdown of 100 through energyRefTime. No time is stepped in this test, so the
    // same 100 must still be there after the reset.
    role.syncNetRecv(20000, roleData(Value::list({attr(110, 9)}), {{"energyRefTime", 100}}));
    role.initOpenServerData(Value::map({{"type", 1}, {"allDay", 2}, {"canGet", Value::list({2})}}));
    // Clears the attributes, the initialised flag and both forms of the open-server data, the
    // message and the list made from it.
    role.resetAttr();
    EXPECT_FALSE(role.isInitInfo());
    EXPECT_EQ(role.getRoleAttrValue(110), 0);
    EXPECT_TRUE(role.getOpenServerData().isNull());
    EXPECT_TRUE(role.getOpenServerList().empty());
    EXPECT_EQ(role.getRemainTimeByPower(102), 100);
}

}  // namespace
