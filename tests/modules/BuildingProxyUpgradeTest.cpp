// Construction, upgrade and the paid auto-upgrade: the local check, the
// requests, the countdowns and their confirmation, and the server's replies.
#include <gtest/gtest.h>

#include "BuildingFixture.h"
#include "game/events/AppEvent.h"

namespace {

using engine::Value;
using entrytest::buildingRecord;
using game::AppEvent;
using game::BuildingProxy;
using modulestest::shortInfo;
namespace P = game::PlayerPowerDefine;

// Wraps the entries in the list that the replies to 280001 and 280002 carry, so one reply can
// answer for several buildings at once. The replies to 280003 and 280004 name their single
// building at the top level and are passed without this wrapper.
Value reply(std::initializer_list<Value> entries) {
    return Value::map({{"buildingShortInfos", Value::list(entries)}});
}

// One building's answer: rs 0 accepts, other codes refuse or correct. What levelTime means depends
// on the command: under 280004 a value above 0 is the time still left and 0 means finished, while
// an accepted 280001 with 0 takes the time from the tables.
Value result(int rs, int type, int index, int64_t levelTime = 0) {
    return Value::map(
        {{"rs", rs}, {"buildingType", type}, {"index", index}, {"levelTime", levelTime}});
}

class BuildingProxyUpgradeTest : public modulestest::BuildingFixture {
protected:
    // Goes through the time one second() at a time, so a test can stop just before a countdown
    // ends and look at what has been sent so far.
    void seconds(int n) {
        for (int i = 0; i < n; ++i) second();
    }
    // Command centre 3 (upTime 360); fields: silver mine on plot 8 at level 2
    // (180), the busy iron mine on plot 9; academy 2 (70); barracks 1 (80).
    void loginWithAutoUpgrade(int64_t resources) {
        // Set before the login, because the tests expect the first batch from the login itself.
        // The busy iron mine holds one of the four builders, so three are left for four idle
        // candidates and one of these has to stay behind.
        role.setRoleAttrValue(P::POWER_buildsize, 4);
        setResources(resources);
        login({buildingRecord(1, 1, 3), buildingRecord(2, 8, 2), buildingRecord(4, 9, 1, 500),
               buildingRecord(8, 12, 2), buildingRecord(9, 2, 1)},
              BuildingProxy::AUTO_BUILD_ON, 3600);
    }
};

TEST_F(BuildingProxyUpgradeTest, UpgradeTimeIsTheRowTimeSpedUpAndRoundedUp) {
    struct Case {
        int64_t rate;
        int64_t time;
    };
    // The rate is a percentage added to the speed, so the row's time is divided by 1 + rate/100:
    // 160 / 1.6 = 100, and 160 / 1.3 = 123.08, which rounds up to 124.
    for (Case c : {Case{0, 160}, Case{60, 100}, Case{30, 124}}) {
        role.setRoleAttrValue(P::NOR_POWER_buildspeedrate, c.rate);
        EXPECT_EQ(buildings.getBuildingUpLevelTime(1, 1), c.time) << c.rate;
    }
    EXPECT_EQ(buildings.getBuildingUpLevelTime(18, 5), 0) << "no row, no time";
    // 2723 / 1.4 is exactly 1945, but 1.4 has no exact binary form. A floating-point quotient can
    // land just above 1945, and rounding that up would give 1946, so this case pins the arithmetic
    // as well as the formula.
    role.setRoleAttrValue(P::NOR_POWER_buildspeedrate, 40);
    EXPECT_EQ(buildings.getBuildingUpLevelTime(1, 10), 1945) << "2723 s at 40 % exactly";
}

TEST_F(BuildingProxyUpgradeTest, TheCheckRunsInItsOrder) {
    // Command centre 3; barracks 2 at level 5 needs command level 6; the
    // iron mine on plot 9 upgrades; the army-rule hall has one level only.
    login({buildingRecord(1, 1, 3), buildingRecord(9, 2, 5), buildingRecord(9, 3, 1),
           buildingRecord(4, 9, 2, 50)});
    // One row sets the builders, the resources and the gold, then asks about one building. Payment
    // 1 pays with resources and 2 with gold.
    struct Case {
        const char* what;
        int buildsize;
        int64_t resources, gold;
        int type, index, payment;
        int expected;
    };
    // Where a row breaks several conditions, its code tells which one is looked at first: barracks
    // 2 has no resources either, yet gets -5 and not -4. The iron mine keeps one builder busy
    // throughout, so a buildsize of 1 means none is free and 2 means one is. The pairs 79/80 and
    // 2/1 sit on both sides of the price of barracks 3.
    const Case cases[] = {
        {"no free builder", 1, 100000, 100, 9, 3, 1, -6},
        {"a construction on a plot", 2, 0, 0, 4, 13, 1, 0},
        {"already upgrading", 2, 100000, 100, 4, 9, 1, -2},
        {"highest level", 2, 100000, 100, 18, 15, 1, -3},
        {"command centre too low, before resources", 2, 0, 0, 9, 2, 1, -5},
        {"resources short", 2, 79, 100, 9, 3, 1, -4},
        {"resources enough", 2, 80, 0, 9, 3, 1, 0},
        {"gold skips resources", 2, 0, 2, 9, 3, 2, 0},
        {"gold short", 2, 100000, 1, 9, 3, 2, -8},
    };
    // The rows share one login, so the check must leave the store as it found it; a row that
    // started an upgrade would change the answers after it.
    for (const Case& c : cases) {
        role.setRoleAttrValue(P::POWER_buildsize, c.buildsize);
        setResources(c.resources);
        role.setRoleAttrValue(P::POWER_gold, c.gold);
        EXPECT_EQ(buildings.isBuildingCanUpgrade(c.type, c.index, c.payment), c.expected) << c.what;
    }
}

TEST_F(BuildingProxyUpgradeTest, ARequestIsSentOnlyWhenTheCheckAllowsIt) {
    login({buildingRecord(1, 1, 3), buildingRecord(9, 3, 1), buildingRecord(4, 9, 2, 50)});
    listen({AppEvent::PROXY_BUILDING_BUY_FIELD});
    game.channel.sent.clear();
    role.setRoleAttrValue(P::POWER_buildsize, 2);
    buildings.onTriggerNet280001Req(Value::map({{"buildingType", 9}, {"index", 3}, {"type", 1}}));
    EXPECT_TRUE(game.channel.sent.empty());
    EXPECT_EQ(game.channel.errorCodes.size(), 1u) << "the -4 text of 280001";
    // The same request again with only the resources changed, so it is the resource check that
    // held back the first one.
    setResources(100000);
    buildings.onTriggerNet280001Req(Value::map({{"buildingType", 9}, {"index", 3}, {"type", 1}}));
    ASSERT_EQ(game.channel.sent.size(), 1u);
    EXPECT_EQ(game.channel.sent[0]["obj"].toJson(),
              R"({"buildingShortInfos":[{"buildingType":9,"index":3}],"type":1})");
    // The iron mine now holds the only builder. Instead of a third attempt reaching the channel,
    // the event that offers another builder place is raised. The journal holds it once, so the
    // earlier refusal for resources did not raise it.
    role.setRoleAttrValue(P::POWER_buildsize, 1);
    buildings.onTriggerNet280001Req(Value::map({{"buildingType", 9}, {"index", 3}, {"type", 1}}));
    EXPECT_EQ(game.channel.sent.size(), 1u);
    EXPECT_EQ(journal, (std::vector<std::string>{"proxy_building_buy_field:{}"}));
}

TEST_F(BuildingProxyUpgradeTest, APlotIsBuiltThroughItsCountdownAndOneConfirmation) {
    login({buildingRecord(1, 1, 3)});
    listen({AppEvent::PROXY_BUILDING_MULT_UPDATE, AppEvent::BUILDING_LEVEL_UP});
    game.channel.sent.clear();
    // The answer names the new building's type on the plot's index. The plot is stored as type 0,
    // so the same index must stop answering for type 0 and start answering for type 4.
    buildings.syncNetRecv(280001, reply({result(0, 4, 13)}));
    EXPECT_TRUE(buildings.getBuildingInfo(0, 13).isNull());
    // This value shares its data with the store's record: the level and time read from it further
    // down are those written by the later confirmation, without asking the store again. Replacing
    // the record instead of updating it would leave holders like this one with old data.
    const Value mine = buildings.getBuildingInfo(4, 13);
    ASSERT_FALSE(mine.isNull());
    EXPECT_EQ(mine["levelTime"], Value(20)) << "the iron mine's level-0 time";
    EXPECT_EQ(buildings.getBuildingUpReTime(4, 13), 20);
    EXPECT_EQ(buildings.getBuildingUpgradingNum(), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"proxy_building_mult_update:{}"}));

    // One second short of the 20: the confirmation may go out when the countdown reaches its end,
    // not before.
    seconds(19);
    EXPECT_TRUE(sentBatches(280002).empty());
    second();
    EXPECT_EQ(sentBatches(280002),
              (std::vector<std::string>{R"([{"index":13,"buildingType":4}])"}));
    journal.clear();
    buildings.syncNetRecv(280002, reply({result(0, 4, 13)}));
    EXPECT_EQ(mine["level"], Value(1));
    EXPECT_EQ(mine["levelTime"], Value(0));
    EXPECT_EQ(buildings.getBuildingUpReTime(4, 13), 0);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"铁矿场建造完成！"}));
    ASSERT_EQ(journal.size(), 2u);
    // Only the start of the level-up entry is compared, so its payload is left open. The order is
    // fixed: the level-up comes before the general update.
    EXPECT_EQ(journal[0].rfind("building_level_up:", 0), 0u);
    EXPECT_EQ(journal[1], "proxy_building_mult_update:{}");
    // Four seconds is longer than the 3 s after which an unconfirmed entry is sent again, so a
    // leftover entry would show up here.
    seconds(4);
    EXPECT_EQ(sentBatches(280002).size(), 1u) << "a confirmed entry is not sent again";

    // An accepted answer for an index the store knows nothing about must not create a record.
    buildings.syncNetRecv(280001, reply({result(0, 5, 40)}));
    EXPECT_TRUE(buildings.getBuildingInfo(5, 40).isNull()) << "neither a building nor a plot";
}

TEST_F(BuildingProxyUpgradeTest, TwoEndsTravelInOneRequestAndAnEarlyOneIsRestarted) {
    login({buildingRecord(1, 1, 3), buildingRecord(9, 2, 1, 5), buildingRecord(9, 3, 2, 5)});
    listenModuleOpens();
    seconds(5);
    EXPECT_EQ(sentBatches(280002),
              (std::vector<std::string>{
                  R"([{"index":2,"buildingType":9},{"index":3,"buildingType":9}])"}));
    // The first entry completes and gains its level. The second gets -3 with 40 s left: its level
    // stays at 2 and its countdown starts again from the server's time.
    buildings.syncNetRecv(280002, reply({result(0, 9, 2), result(-3, 9, 3, 40)}));
    EXPECT_EQ(buildings.getBuildingLevel(9, 2), 2);
    EXPECT_EQ(buildings.getBuildingLevel(9, 3), 2);
    EXPECT_EQ(buildings.getBuildingUpReTime(9, 3), 40);
    // The restarted building must have left the list of entries awaiting confirmation, or it would
    // be sent again after these 3 s. With the 37 s that follow, its new 40 s are over and the
    // second request is due.
    seconds(3);
    EXPECT_EQ(sentBatches(280002).size(), 1u);

    // An unexpected code keeps the entry, which goes out again after 3 s.
    seconds(37);
    ASSERT_EQ(sentBatches(280002).size(), 2u);
    buildings.syncNetRecv(280002, reply({result(-9, 9, 3)}));
    seconds(3);
    EXPECT_EQ(sentBatches(280002).size(), 3u);
}

TEST_F(BuildingProxyUpgradeTest, TheCommandCentreAtLevelTenOpensPlotsTwoAndSeventeen) {
    login({buildingRecord(1, 1, 9, 100)});
    EXPECT_TRUE(buildings.getFieldBuildingInfo(2).isNull());
    // The confirmation raises the command centre from 9 to 10, and the plots that open at 10 must
    // appear in the same step, as type 0 at level 0. Plot 18 stays absent, which shows that the
    // opening goes by level and does not add every plot.
    buildings.syncNetRecv(280002, reply({result(0, 1, 1)}));
    EXPECT_EQ(buildings.getCommandLv(), 10);
    for (int plot : {2, 17})
        EXPECT_EQ(buildings.getBuildingInfo(0, plot)["level"], Value(0)) << plot;
    EXPECT_TRUE(buildings.getFieldBuildingInfo(18).isNull());
}

TEST_F(BuildingProxyUpgradeTest, CancelFinishAndLevelPush) {
    login({buildingRecord(1, 1, 3), buildingRecord(9, 2, 1, 80), buildingRecord(9, 3, 2, 100),
           buildingRecord(10, 4, 1)});
    listen({AppEvent::PROXY_BUILDING_MULT_UPDATE});
    // Cancelling clears the time in the record and the running countdown together, and leaves the
    // level alone. If just one of the two were cleared, the building would look busy or would
    // still ask for its confirmation.
    buildings.syncNetRecv(280003, Value::map({{"rs", 0}, {"buildingType", 9}, {"index", 2}}));
    EXPECT_EQ(buildings.getBuildingInfo(9, 2)["levelTime"], Value(0));
    EXPECT_EQ(buildings.getBuildingUpReTime(9, 2), 0);
    EXPECT_EQ(buildings.getBuildingLevel(9, 2), 1);

    buildings.syncNetRecv(280004, result(0, 9, 3, 30));
    EXPECT_EQ(buildings.getBuildingUpReTime(9, 3), 30) << "a speed-up";
    buildings.syncNetRecv(280004, result(0, 9, 3, 0));
    EXPECT_EQ(buildings.getBuildingLevel(9, 3), 3);
    EXPECT_EQ(buildings.getBuildingUpReTime(9, 3), 0);
    // The journal count below covers this too: the cancel, the speed-up and the finish raise one
    // update each, and the refusal raises none.
    buildings.syncNetRecv(280004, result(7, 9, 3, 0));
    EXPECT_EQ(buildings.getBuildingLevel(9, 3), 3) << "a refusal changes nothing";
    EXPECT_EQ(journal.size(), 3u);

    // The server moves a level: the drill ground and plots follow as on completion.
    buildings.syncNetRecv(
        280016,
        Value::map({{"buildingShortInfos", Value::list({Value::map({{"rs", 0},
                                                                    {"buildingType", 1},
                                                                    {"index", 1},
                                                                    {"level", 4},
                                                                    {"levelTime", 12}}),
                                                        Value::map({{"rs", 0},
                                                                    {"buildingType", 4},
                                                                    {"index", 30},
                                                                    {"level", 4},
                                                                    {"levelTime", 0}})})}}));
    // The push carries the level itself, unlike a confirmation, which adds one. Its levelTime of
    // 12 also starts a countdown, while the entry for index 30, where no building stands, is
    // dropped.
    EXPECT_EQ(buildings.getCommandLv(), 4);
    EXPECT_EQ(buildings.getBuildingUpReTime(1, 1), 12);
    EXPECT_EQ(buildings.getBuildingInfo(0, 14)["level"], Value(0)) << "plot 14 opens at level 4";
    EXPECT_TRUE(buildings.getBuildingInfo(4, 30).isNull());
}

TEST_F(BuildingProxyUpgradeTest, TheBatchTakesTheLowestLevelsThenTheShortestTimes) {
    loginWithAutoUpgrade(100000);
    // Barracks at level 1 come first; then, among level 2, the academy with 70 s before the silver
    // mine with 180 s. The command centre at level 3 is left without a builder. The batches are
    // compared as text, so the order of the entries counts.
    EXPECT_EQ(
        sentBatches(),
        (std::vector<std::string>{
            R"([{"buildingType":9,"index":2},{"buildingType":8,"index":12},{"buildingType":2,"index":8}])"}));
    EXPECT_EQ(game.channel.sent[0]["obj"]["type"], Value(1));
    EXPECT_EQ(buildings.getAutoBuildReTime(), 3600);
}

TEST_F(BuildingProxyUpgradeTest, NothingAffordableSendsNothing) {
    loginWithAutoUpgrade(0);
    // A change of resources makes the store look for a batch again, and 5 is still too little for
    // any candidate. The one command sent is the sync poll.
    resourcesChange(5);
    EXPECT_EQ(sentCommands(), (std::vector<int64_t>{280015}));
}

TEST_F(BuildingProxyUpgradeTest, AnUnansweredBatchKeepsItsBuildingsOutOfTheNext) {
    role.setRoleAttrValue(P::POWER_buildsize, 5);
    setResources(100000);
    login({buildingRecord(1, 1, 3), buildingRecord(2, 8, 2), buildingRecord(9, 2, 1)},
          BuildingProxy::AUTO_BUILD_ON, 3600);
    ASSERT_EQ(sentBatches().size(), 1u);
    // Five builders for three candidates: builders and resources would allow another batch, so the
    // unanswered request is what holds these buildings back.
    resourcesChange(90000);
    resourcesChange(80000);
    EXPECT_EQ(sentBatches().size(), 1u) << "every candidate is in the unanswered batch";

    // Each entry is settled by itself: two upgrades start, and the refused command centre becomes
    // a candidate again, alone in the next batch.
    buildings.syncNetRecv(280001, reply({result(0, 9, 2), result(0, 2, 8), result(-4, 1, 1)}));
    EXPECT_EQ(buildings.getBuildingUpgradingNum(), 2);
    resourcesChange(70000);
    EXPECT_EQ(sentBatches().back(), R"([{"buildingType":1,"index":1}])")
        << "an answered building may go again";
}

TEST_F(BuildingProxyUpgradeTest, AReplyFreesTheWholeBatchItAnswers) {
    // Refused as a whole: a top-level code and no building named.
    const Value refused = Value::map({{"rs", -1}});
    role.setRoleAttrValue(P::POWER_buildsize, 5);
    setResources(100000);
    login({buildingRecord(1, 1, 3), buildingRecord(2, 8, 2), buildingRecord(9, 2, 1)});
    buildings.onTriggerNet280001Req(Value::map({{"buildingType", 9}, {"index", 2}, {"type", 1}}));
    // Switching on the auto-upgrade sends a batch at once, while the player's request is still
    // open. Two 280001 requests now wait for their answers.
    buildings.syncNetRecv(280012, Value::map({{"rs", 0}, {"type", 1}, {"autoRemainTime", 3600}}));
    ASSERT_EQ(sentBatches().size(), 2u) << "the player's own request, then the batch";
    const std::string batch = sentBatches().back();

    // A refusal without buildings can't be matched by content, so replies are matched in the order
    // of sending: the first belongs to the player's request, the second to the batch. Taking the
    // first for the batch would free buildings the server has not answered for yet.
    buildings.syncNetRecv(280001, refused);
    resourcesChange(90000);
    EXPECT_EQ(sentBatches().size(), 2u) << "the refusal answered the player's request";

    buildings.syncNetRecv(280001, refused);
    resourcesChange(80000);
    ASSERT_EQ(sentBatches().size(), 3u) << "the refused batch freed its buildings";
    EXPECT_EQ(sentBatches().back(), batch);
}

TEST_F(BuildingProxyUpgradeTest, TheBoughtTimeAndItsEnd) {
    listen({AppEvent::BUILDING_AUTO_UPGRATE});
    login({buildingRecord(1, 1, 3)});
    EXPECT_EQ(buildings.getAutoBuildReTime(), 0);
    buildings.syncNetRecv(280012, Value::map({{"rs", 0}, {"type", 1}, {"autoRemainTime", 4}}));
    EXPECT_EQ(buildings.getAutoBuildState(), 1);
    EXPECT_EQ(buildings.getAutoBuildReTime(), 4);
    // The end of the countdown only asks the server with 280014. Its reply sets the remaining time
    // to 0 but leaves the state at 1: running out of time is not the same as being switched off.
    seconds(4);
    EXPECT_EQ(sentCommands().back(), 280014);
    buildings.syncNetRecv(280014, Value::map({{"rs", 0}, {"autoRemainTime", 0}}));
    EXPECT_EQ(buildings.getAutoBuildReTime(), 0);
    EXPECT_EQ(buildings.getAutoBuildState(), 1);

    // Type 0 switches off. With no countdown running, the remaining time is read from the value
    // the reply brought.
    buildings.syncNetRecv(280013, Value::map({{"rs", 0}, {"type", 0}, {"autoRemainTime", 90}}));
    EXPECT_EQ(buildings.getAutoBuildReTime(), 90) << "off: the stored time";
    EXPECT_EQ(toasts(), (std::vector<std::string>{"成功购买自动升级时间！", "更新成功！"}));
    EXPECT_EQ(journal,
              (std::vector<std::string>{"building_auto_upgrate:1", "building_auto_upgrate:2"}));
}

TEST_F(BuildingProxyUpgradeTest, TheSyncPollSetsTheServerTimeOnlyWhenItCarriesOne) {
    login({buildingRecord(1, 1, 3)});
    auto& config = svc.gameConfig();
    config.serverTime = 1000;
    const int64_t now = svc.clock().wallSeconds();
    // An impossible value, so that the later comparison with now proves the reply wrote the field.
    config.lastHeartbeatTime = -1;
    buildings.syncNetRecv(280015, Value::map({{"rs", 0}, {"diffs", Value::list()}}));
    EXPECT_EQ(config.serverTime, 1000) << "a reply without the field keeps the clock";
    EXPECT_EQ(config.lastHeartbeatTime, now);
    EXPECT_EQ(buildings.getRemainTime(BuildingProxy::SYNC_POLL_KEY), 60);

    config.lastHeartbeatTime = -1;
    // The code 3 is a failure, yet the time it carries is still taken over: what matters is
    // whether the field is there, not the code.
    buildings.syncNetRecv(280015, Value::map({{"rs", 3}, {"serverTime", 1234}}));
    EXPECT_EQ(config.serverTime, 1234);
    EXPECT_EQ(config.lastHeartbeatTime, now) << "every reply is a sign of life";

    // The poll also brings attribute changes: the entry with typeid 206 must arrive in the role's
    // attributes as the gold, next to the new server time.
    buildings.syncNetRecv(
        280015,
        Value::map({{"rs", 0},
                    {"serverTime", 2000},
                    {"diffs", Value::list({Value::map({{"typeid", 206}, {"value", 77}})})}}));
    EXPECT_EQ(role.getRoleAttrValue(P::POWER_gold), 77);
    EXPECT_EQ(config.serverTime, 2000);
}

}  // namespace
