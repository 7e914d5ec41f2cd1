// The city's record store: the login sync, the one record update with its
// level-change effects, the viewer and hidden-city lists, and the lookups.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "BuildingFixture.h"
#include "game/events/AppEvent.h"
#include "game/manager/access/TechnologyAccess.h"
#include "game/proxy/VipProxy.h"

namespace {

using engine::Value;
using entrytest::buildingRecord;
using game::AppEvent;

// Stands in for the technology store and writes the calls that change it into the shared list, so
// their order against the soldier calls can be checked. It keeps no levels: whatever is asked, the
// level is 0.
class FakeTechnology : public modulestest::FakeNeighbour, public game::TechnologyAccess {
public:
    explicit FakeTechnology(std::vector<std::string>& calls) : FakeNeighbour("Technology", calls) {}
    void initTechnology(const Value& infos) override { note("initTechnology", infos); }
    void updateTechnologyInfo(int type, int64_t level) override {
        note("updateTechnologyInfo", Value::list({type, level}));
    }
    int64_t getTechnologyLevel(int) const override { return 0; }
    Value getDetailInfos() const override { return detail; }
    Value detail = Value::map();
};

class BuildingProxyTest : public modulestest::BuildingFixture {
protected:
    // Added for every test of this suite, so the academy's sciences at login reach the fake.
    BuildingProxyTest() { add(engine::make<FakeTechnology>(calls)); }

    // Indexes of the empty plots, which are records of type 0. The store gives a null pointer when
    // it has no record of a type, and that counts as no plots.
    std::vector<int> plots() const {
        std::vector<int> indexes;
        if (const auto* records = buildings.getOneTypeBuildingInfo(0))
            for (const auto& [index, record] : *records) indexes.push_back(index);
        return indexes;
    }
};

// A server list of six records becomes a whole city: unbuilt buildings and open plots are filled
// in, countdowns start, and the sciences go to the technology store. A second login then shows
// that nothing of the first one remains.
TEST_F(BuildingProxyTest, LoginSyncCompletesTheCityFromWhatTheServerSent) {
    listen({AppEvent::BUILDING_LEVEL_UP});
    Value academy = buildingRecord(8, 12, 3);
    academy.set("technologyInfos", Value::list({Value::map({{"typeid", 1}, {"level", 2}})}));
    login({buildingRecord(1, 1, 3), buildingRecord(4, 9, 2), buildingRecord(9, 2, 5, 100), academy,
           buildingRecord(10, 4, 0), buildingRecord(0, 10, 0)});

    // Every BuildOpenConfig building has a record, the unbuilt ones at level 0.
    for (auto [type, index] : {std::pair{9, 3}, {12, 5}, {22, 19}, {17, 14}})
        EXPECT_EQ(buildings.getBuildingInfo(type, index)["level"], Value(0))
            << type << "_" << index;
    // A record the server did send keeps its level; filling in must not overwrite it.
    EXPECT_EQ(buildings.getBuildingLevel(9, 2), 5);
    // Plots open up to the command centre's level 3; plot 9 holds the iron mine.
    EXPECT_EQ(plots(), (std::vector<int>{1, 8, 10, 11, 12, 13}));
    EXPECT_EQ(buildings.getFieldBuildingInfo(9)["buildingType"], Value(4));
    // The six empty plots and the iron mine on plot 9.
    EXPECT_EQ(buildings.getAllOutdoorBuilding().size(), 7u);
    EXPECT_EQ(buildings.getCommandLv(), 3);

    EXPECT_EQ(buildings.getBuildingUpReTime(9, 2), 100);
    EXPECT_EQ(buildings.getBuildingUpgradingNum(), 1);
    EXPECT_EQ(buildings.getBuildingInfo(9, 2)["upTime"], Value(720)) << "the level-5 row's time";
    // Sent once per login, when the city is complete.
    EXPECT_EQ(sentCommands(), (std::vector<int64_t>{280015}));
    EXPECT_EQ(calls,
              (std::vector<std::string>{R"(Technology.initTechnology [{"typeid":1,"level":2}])",
                                        "Soldier.setMaxFighAndWeight"}));
    EXPECT_TRUE(toasts().empty());
    EXPECT_TRUE(journal.empty()) << "records stored at login have no predecessor";

    // The next login rebuilds the store.
    login({buildingRecord(1, 1, 1)});
    // Barracks 2 was level 5 a moment ago and was not sent this time, so it has to fall back to
    // the unbuilt record; its countdown goes as well. Plot 9 is empty again without the mine, and
    // plots 1 and 13 close at command centre level 1.
    EXPECT_EQ(buildings.getBuildingLevel(9, 2), 0);
    EXPECT_EQ(plots(), (std::vector<int>{8, 9, 10, 11, 12}));
    EXPECT_EQ(buildings.getBuildingUpReTime(9, 2), 0);
}

// A large city is stored in shares: the login call stores the first one and each syncStep another.
// Completing the city must wait for the last share, or buildings still to come would be taken for
// unbuilt.
TEST_F(BuildingProxyTest, ThousandsOfBuildingsOfOneKindArriveAShareAFrameInTheOrderSent) {
    constexpr int TYPE = 11;
    constexpr std::size_t SHARE = game::BuildingProxy::SYNC_BUILDINGS_PER_FRAME;
    // Exactly 20 full shares, so every frame must store the same number and there is no partial
    // one at the end.
    constexpr int COUNT = 20 * static_cast<int>(SHARE);
    std::vector<int> order;
    // Collects the index of each record of this type as it is announced. Other types are skipped
    // because completing the city adds records of its own.
    centre.addEventListener(Value("PROXY_EVENT"), Value(AppEvent::PROXY_BUILDING_UPDATE),
                            engine::Callback::lambda([&order](const Value& record) {
                                if (record["buildingType"] == Value(TYPE))
                                    order.push_back(record["index"].asInt32());
                            }));
    std::vector<Value> records;
    std::vector<int> sent;
    // Sent from the highest index down, so a store that went through them by index would not pass
    // for one that keeps the order sent.
    for (int index = COUNT; index >= 1; --index) {
        records.push_back(buildingRecord(TYPE, index, 2));
        sent.push_back(index);
    }
    const auto stored = [this] {
        // There is no map for the type until its first record is stored.
        const auto* kind = buildings.getOneTypeBuildingInfo(TYPE);
        return kind ? kind->size() : 0;
    };
    login(records);
    std::vector<std::size_t> perFrame{stored()};
    // The login's single request doubles as the sign that the city was completed.
    std::vector<bool> completed{!sentCommands().empty()};
    // The second condition ends the loop if the sync never finishes; 20 steps are expected, far
    // below one per building unless a share is a single record.
    while (buildings.syncPending() && perFrame.size() <= static_cast<std::size_t>(COUNT)) {
        const std::size_t before = stored();
        buildings.syncStep();
        // Counts the growth in this step alone. Completing the city cannot disturb the last
        // figure, since workshop 11 is among the records sent.
        perFrame.push_back(stored() - before);
        completed.push_back(!sentCommands().empty());
    }
    EXPECT_EQ(perFrame, std::vector<std::size_t>(20, SHARE));
    std::vector<bool> last(20, false);
    last.back() = true;
    EXPECT_EQ(completed, last) << "the city is completed and 280015 sent after the last share";
    EXPECT_TRUE(order == sent) << "every record stored in the order sent";
    EXPECT_EQ(buildings.getBuildingInfo(9, 3)["level"], Value(0)) << "an unbuilt building added";
    EXPECT_EQ(sentCommands(), (std::vector<int64_t>{280015}));
}

// The rows share one city and build on each other: barracks 2 goes from 0 to 1 in the first and
// from 1 to 4 in the last, after barracks 3 has reached 4.
TEST_F(BuildingProxyTest, LevelChangesShowTheirTextAndRaiseOneLevelUp) {
    login({buildingRecord(1, 1, 3), buildingRecord(4, 9, 5), buildingRecord(9, 2, 0),
           buildingRecord(9, 3, 3), buildingRecord(10, 4, 3)});
    // The fake's entry for barracks level 4, the level at which the openType 3 unlock is expected
    // below.
    soldiers.openPos[{9, 4}] = 1;
    listen({AppEvent::BUILDING_LEVEL_UP});
    listenModuleOpens();
    struct Case {
        int type, index, to;
        // The highest barracks level known before the change. A new level opens troops only if it
        // is above this: 4 against 3 does, 4 against 4 does not.
        std::optional<int64_t> barrackMax;
        std::vector<std::string> toasts;
        std::vector<std::string> unlock;  // the UnlockModule data the effect queue opens
        std::vector<std::string> soldierCalls;
    };
    // A building going from 0 to 1 gets the text for a finished construction, any later level the
    // upgrade text. Barracks 2 at level 1 stays below the highest barracks and leaves the soldier
    // store alone; reaching 4 calls it, even where it only equals the highest.
    const Case cases[] = {
        {9, 2, 1, 3, {"兵营建造完成！"}, {}, {}},
        {4, 9, 6, {}, {"铁矿场升级到6级！"}, {}, {}},
        {1, 1, 4, {}, {"官邸升级到4级！"}, {R"({"openType":2,"openLevel":4})"}, {}},
        // The highest barracks goes from 3 to 4: the record is beaten.
        {9,
         3,
         4,
         3,
         {"兵营升级到4级！"},
         {R"({"openType":3,"openLevel":4})"},
         {"Soldier.soldierMaxFightChange", "Soldier.setMaxFighAndWeight"}},
        // The other barracks catching up opens nothing new.
        {9,
         2,
         4,
         4,
         {"兵营升级到4级！"},
         {},
         {"Soldier.soldierMaxFightChange", "Soldier.setMaxFighAndWeight"}},
    };
    for (const Case& c : cases) {
        journal.clear();
        calls.clear();
        game.state.calls.clear();
        Value record = buildings.getBuildingInfo(c.type, c.index);
        // The level is changed in the record before the update sees it, so the update cannot
        // compare with the old level there; it compares with lastLevel.
        record.set("level", c.to);
        buildings.updateBuildingInfo(record, false, c.barrackMax);
        second();
        std::vector<std::string> expected;
        for (const std::string& data : c.unlock)
            expected.push_back(R"(open:{"moduleName":"UnlockModule","extraMsg":)" + data + "}");
        expected.push_back("building_level_up " + std::to_string(c.type));
        // Both lists are sorted, as the order of the unlock and the level-up event is not tested.
        std::sort(expected.begin(), expected.end());
        std::vector<std::string> got;
        for (const std::string& entry : journal) {
            const bool levelUp = entry.rfind("building_level_up:", 0) == 0;
            // A level-up entry is cut down to the building type, since the full record is too long
            // to spell out. 18 is the length of the prefix with its colon.
            got.push_back(levelUp
                              ? "building_level_up " +
                                    std::to_string(
                                        engine::parseJson(entry.substr(18))["buildingType"].asInt())
                              : entry);
        }
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, expected) << c.type << "_" << c.index << " -> " << c.to;
        EXPECT_EQ(toasts(), c.toasts) << c.type << "_" << c.index;
        EXPECT_EQ(calls, c.soldierCalls) << c.type << "_" << c.index;
        // The update writes the new level back as lastLevel, visible through the caller's own
        // record. Without that the next update would announce the same level again.
        EXPECT_EQ(record["lastLevel"], Value(c.to));
        // Ends whatever effect this row opened, so the next row's unlock does not have to queue
        // behind it.
        game.effects->completeEffect();
    }

    journal.clear();
    game.state.calls.clear();
    Value same = buildings.getBuildingInfo(4, 9);
    // Stored again with its level unchanged, this raises no event. The record after it is a fresh
    // one at level 7 that does not know the old level 6, and it is silent, yet it gives both the
    // event and the text.
    buildings.updateBuildingInfo(same, false);
    buildings.updateBuildingInfo(buildingRecord(4, 9, 7), true);
    EXPECT_EQ(journal.size(), 1u) << "only a change of level raises the event";
    EXPECT_EQ(toasts(), (std::vector<std::string>{"铁矿场升级到7级！"}))
        << "the stored record's last level counts, silent or not";
}

// Two ways to hear of a change: the callback of the building being viewed, and the list of records
// the city must redraw because it was not on screen.
TEST_F(BuildingProxyTest, TheViewerAndTheHiddenCityHearOfChanges) {
    login({buildingRecord(1, 1, 3), buildingRecord(4, 9, 2)});
    // The city was not shown during the login sync: it redraws every record.
    const auto hidden = buildings.getHideUpdateBuildList();
    // 19 buildings and 7 fields, the fields being the iron mine and the six plots empty at command
    // centre level 3.
    EXPECT_EQ(hidden.size(), 19u + 7u);
    // Storing a null record removes the entry. The loop runs over its own copy, so the shrinking
    // list does not disturb it.
    for (const Value& record : hidden)
        buildings.setHideUpdateBuildInfo(record["buildingType"].asInt32(),
                                         record["index"].asInt32(), Value());
    // While the main scene is shown, changes are not added to the hidden list; the updates up to
    // the next change of this value leave it empty.
    game.state.shownModule = "MainSceneModule";
    std::vector<std::string> first, second;
    // The callback follows the building chosen here, so the position is set before registering.
    buildings.setBuildingPos(4, 9);
    buildings.registerCurBuilingInfoChangeEvent(engine::Callback::lambda(
        [&](const Value& record) { first.push_back(record["level"].toJson()); }, "first"));
    Value mine = buildings.getCurBuildingInfo();
    mine.set("level", 3);
    // Three updates and one call: this one is heard, the command centre is not the building
    // viewed, and the last is silent.
    buildings.updateBuildingInfo(mine, false);
    buildings.updateBuildingInfo(buildings.getBuildingInfo(1, 1), false);
    buildings.updateBuildingInfo(mine, true);
    EXPECT_EQ(first, (std::vector<std::string>{"3"}))
        << "other buildings and silent updates stay out";
    // The config row follows the record to its new level 3.
    EXPECT_EQ(buildings.getCurBuildingConfigInfo()["time"], Value(320));

    buildings.registerCurBuilingInfoChangeEvent(engine::Callback::lambda(
        [&](const Value& record) { second.push_back(record["level"].toJson()); }, "second"));
    // With the city out of sight the same update does two things: it reaches the viewer and enters
    // plot 9 in the list to redraw.
    game.state.shownModule = "";
    mine.set("level", 4);
    buildings.updateBuildingInfo(mine, false);
    EXPECT_EQ(first.size(), 1u) << "a new viewer drops the earlier one";
    EXPECT_EQ(second, (std::vector<std::string>{"4"}));
    ASSERT_EQ(buildings.getHideUpdateBuildList().size(), 1u);
    EXPECT_EQ(buildings.getHideUpdateBuildList()[0]["index"], Value(9));
    buildings.setHideUpdateBuildInfo(4, 9, Value());
    EXPECT_TRUE(buildings.getHideUpdateBuildList().empty());

    // Drops the viewer, so the change to level 5 goes unheard and the count stays at 1.
    buildings.clearEvent();
    mine.set("level", 5);
    buildings.updateBuildingInfo(mine, false);
    EXPECT_EQ(second.size(), 1u);
}

TEST_F(BuildingProxyTest, LookupsByTypeLevelAndModule) {
    login({buildingRecord(1, 1, 80), buildingRecord(9, 2, 4), buildingRecord(9, 3, 6),
           buildingRecord(10, 4, 2), buildingRecord(11, 11, 7), buildingRecord(7, 9, 3)});
    // Level first, then the index of the building that has it. Types without a built one answer 0,
    // 0, so index 0 means none.
    EXPECT_EQ(buildings.getBuildingMaxLvByType(9), (std::pair<int64_t, int>{6, 3}));
    EXPECT_EQ(buildings.getBuildingMaxLvByType(13), (std::pair<int64_t, int>{0, 0}));
    EXPECT_EQ(buildings.getBuildingMaxLvByType(3), (std::pair<int64_t, int>{0, 0}));
    EXPECT_TRUE(buildings.isBuildingMaxLevel(1, 1));
    EXPECT_FALSE(buildings.isBuildingMaxLevel(9, 3));
    // The table does not follow isFieldBuilding: type 7 takes its rows from the resource table
    // although it is not a field building.
    EXPECT_EQ(buildings.getBuildingConfigInfo(7, 3).table()->name(), "BuildResourceConfig");
    EXPECT_EQ(buildings.getBuildingConfigInfo(9, 3).table()->name(), "BuildFunctionConfig");
    // A level without a row gives an empty result that tests false. A missing record likewise
    // reads as null, while its level reads as 0.
    EXPECT_FALSE(buildings.getBuildingConfigInfo(9, 99));
    EXPECT_TRUE(buildings.getBuildingInfo(3, 9).isNull());
    EXPECT_EQ(buildings.getBuildingLevel(3, 9), 0);
    for (int type : {0, 2, 3, 4, 5, 6})
        EXPECT_TRUE(game::BuildingProxy::isFieldBuilding(type)) << type;
    for (int type : {1, 7, 9, 22}) EXPECT_FALSE(game::BuildingProxy::isFieldBuilding(type)) << type;

    struct Case {
        const char* name;
        std::string base;
        std::optional<std::pair<int, int>> found;
    };
    // A number after the module name is the type, and the highest building of it is taken; _2
    // fixes the index too. Without a number the highest of the types sharing the module wins:
    // workshop 7 over barracks 6 and drill ground 2.
    const Case cases[] = {
        {"BarrackModule9", "BarrackModule", std::pair{9, 3}},
        {"BarrackModule9_2", "BarrackModule", std::pair{9, 2}},
        {"BarrackModule", "BarrackModule", std::pair{11, 11}},  // barracks, drill ground, workshop
        {"ChatModule", "ChatModule", std::nullopt},
        {"Chat", "Chat", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto target = buildings.getBuildConfigByModuleName(c.name);
        ASSERT_TRUE(target) << c.name;
        EXPECT_EQ(target->moduleName, c.base) << c.name;
        // Must stop the test on a mismatch, because the building is dereferenced below.
        ASSERT_EQ(target->building.has_value(), c.found.has_value()) << c.name;
        if (c.found) {
            EXPECT_EQ(target->building->buildingType, c.found->first) << c.name;
            EXPECT_EQ(target->building->index, c.found->second) << c.name;
        }
    }
    // Differs from ChatModule, which does give a target, only without a building.
    EXPECT_FALSE(buildings.getBuildConfigByModuleName("BarrackModule3"))
        << "a type without any building answers nothing at all";
}

// Request and reply carry the plot index alone, so the store has to find out itself which building
// stands there. The record then moves from type 5 to type 0, and a lookup under the old type must
// find nothing.
TEST_F(BuildingProxyTest, ADemolishedFieldLeavesAnEmptyPlot) {
    login({buildingRecord(1, 1, 16), buildingRecord(5, 20, 3), buildingRecord(4, 9, 2)});
    listen({AppEvent::BUILDING_LEVEL_UP, AppEvent::PROXY_BUILDING_MULT_UPDATE});
    buildings.onTriggerNet280005Req(Value::map({{"index", 20}}));
    EXPECT_EQ(game.channel.sent.back()["obj"].toJson(), R"({"index":20})");
    buildings.syncNetRecv(280005, Value::map({{"rs", 4}, {"index", 9}}));
    EXPECT_EQ(buildings.getBuildingLevel(4, 9), 2) << "a refusal changes nothing";
    buildings.syncNetRecv(280005, Value::map({{"rs", 0}, {"index", 20}}));
    EXPECT_TRUE(buildings.getBuildingInfo(5, 20).isNull());
    const Value plot = buildings.getBuildingInfo(0, 20);
    EXPECT_EQ(plot["level"], Value(0));
    EXPECT_EQ(plot["buildingType"], Value(0));
    EXPECT_EQ(buildings.getFieldBuildingInfo(20), plot);
    // First the level-up event with the new empty plot, then the update for several buildings with
    // an empty body.
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0], "building_level_up:" + plot.toJson());
    EXPECT_EQ(journal[1], "proxy_building_mult_update:{}");
}

// The answer is either a price or a code. With two queues VIP 1 is told the price 30, where VIP 0
// gets 2; VIP 1 gets 2 as well once it has three. At VIP 12 with seven queues the answer is 1.
TEST_F(BuildingProxyTest, TheNextBuildQueueIsPricedByTheVipLevels) {
    add(engine::make<game::VipProxy>());
    namespace P = game::PlayerPowerDefine;
    struct Case {
        int vip, size;
        int64_t answer;
    };
    for (Case c : {Case{0, 2, 2}, Case{1, 2, 30}, Case{1, 3, 2}, Case{5, 4, 90}, Case{12, 7, 1}}) {
        role.setRoleAttrValue(P::POWER_vipLevel, c.vip);
        role.setRoleAttrValue(P::POWER_buildsize, c.size);
        EXPECT_EQ(buildings.askBuyBuildSize(), c.answer)
            << "VIP " << c.vip << ", " << c.size << " queues";
    }

    listen({AppEvent::BUILDING_SUCCESS_UPDATE});
    login({buildingRecord(1, 1, 3)});
    // Gives the countdown a value of its own, 50, so it can be told from the 20 in the reply. With
    // type 0 the reply updates the stored time but not the running countdown.
    buildings.updateAutoBuildRemainTime(50);
    buildings.syncNetRecv(280011, Value::map({{"rs", 0}, {"type", 0}, {"autoRemainTime", 20}}));
    EXPECT_EQ(buildings.getRemainTime("AutoBuild"), 50) << "off leaves the countdown as it was";
    EXPECT_EQ(buildings.getAutoBuildReTime(), 20);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"购买成功！"}));
    EXPECT_EQ(journal, (std::vector<std::string>{"building_success_update:1"}));
}

TEST_F(BuildingProxyTest, HelpRequestsAndResourceItems) {
    add(engine::make<modulestest::FakeLegionHelp>(calls));
    login({buildingRecord(1, 1, 3), buildingRecord(9, 2, 1, 300)});
    // Drops what the login noted and sent, so both lists start with the help request.
    calls.clear();
    game.channel.sent.clear();
    buildings.onTriggerNet280017Req(9, 2);
    // A refused help request notes nothing; the accepted one adds the help, and the successful
    // 280003 for the same building deletes it.
    buildings.syncNetRecv(280017, Value::map({{"rs", 1}, {"index", 2}, {"buildingType", 9}}));
    buildings.syncNetRecv(280017, Value::map({{"rs", 0}, {"index", 2}, {"buildingType", 9}}));
    buildings.syncNetRecv(280003, Value::map({{"rs", 0}, {"buildingType", 9}, {"index", 2}}));
    EXPECT_EQ(calls, (std::vector<std::string>{"LegionHelp.addHelpInfos [2,9]",
                                               "LegionHelp.deleteHelpInfos [2,9]"}));

    // Type 0 buys: itemID is sent as typeId with the number. Type 1 sends just the id, to another
    // module. The moduleId in each request is the command number divided by 10000.
    buildings.buyResourceReq(Value::map({{"type", 0}, {"itemID", 4012}, {"num", 2}}));
    buildings.buyResourceReq(Value::map({{"type", 1}, {"id", 7}}));
    std::vector<std::string> sent;
    for (const Value& request : game.channel.sent) sent.push_back(request.toJson());
    EXPECT_EQ(sent, (std::vector<std::string>{
                        R"({"moduleId":28,"cmdId":280017,"obj":{"index":2,"buildingType":9}})",
                        R"({"moduleId":9,"cmdId":90001,"obj":{"typeId":4012,"num":2}})",
                        R"({"moduleId":10,"cmdId":100007,"obj":{"id":7}})"}));
}

}  // namespace
