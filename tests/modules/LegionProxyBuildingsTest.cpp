// The legion store's second half over the shipped tables: the cost rows of
// the next contribution of each kind by the hall's and the science's own
// counts, the building levels, the two shops, the intelligence lists and the
// daily reset.
#include <gtest/gtest.h>

#include "LegionFixture.h"
#include "game/events/AppEvent.h"
#include "game/proxy/LegionProxy.h"

namespace {

using engine::Value;
using game::AppEvent;
using Counts = game::LegionProxy::CountMap;

Value counts(std::initializer_list<std::pair<int64_t, int64_t>> pairs) {
    Value list = Value::list();
    for (auto [kind, count] : pairs) list.push(Value::map({{"resType", kind}, {"curCount", count}}));
    return list;
}

class LegionProxyBuildingsTest : public modulestest::LegionFixture {
protected:
    LegionProxyBuildingsTest() {
        loginRole(7);
        listen({AppEvent::PROXY_LEGION_BUILDING_UPDATE, AppEvent::PROXY_LEGION_SCITECH_UPDATE,
                AppEvent::PROXY_LEGION_SHOP_INFO_UPDATE, AppEvent::PROXY_LEGION_ADVICE_INFO_UPDATE,
                AppEvent::PROXY_LEGION_CONTRIBUTE_UPDATE});
    }
    // "kind:num:reqneed:contribute" per row.
    std::vector<std::string> rows(const Counts& map) const {
        std::vector<std::string> out;
        for (const Value& row : store.getResData(map).items())
            out.push_back(std::to_string(row["restype"].asInt()) + ":" + std::to_string(row["num"].asInt()) + ":" +
                          std::to_string(row["reqneed"].asInt()) + ":" + std::to_string(row["contribute"].asInt()));
        return out;
    }
    game::LegionProxy& store = add(engine::make<game::LegionProxy>());
};

TEST_F(LegionProxyBuildingsTest, TheNextContributionOfEachKindInDisplayOrderCapped) {
    EXPECT_TRUE(rows(store.getHallCurCount()).empty()) << "no count before a reply";
    struct Case {
        const char* what;
        Value resInfo;
        std::vector<std::string> expected;
    } cases[] = {
        {"every kind, 204 before 203", counts({{205, 1}, {203, 1}, {204, 2}, {202, 3}, {201, 4}, {200, 26}}),
         {"200:26:30:6", "201:4:6400000:4", "202:3:800000:3", "204:2:100000:2", "203:1:10000:1", "205:1:10000:1"}},
        {"above the cap the day's last", counts({{200, 31}, {201, 7}, {202, 6}}),
         {"200:30:30:6", "201:6:40000000:6", "202:6:40000000:6"}},
        {"kinds at 0 and unknown kinds are left out", counts({{200, 0}, {203, 2}, {206, 1}}), {"203:2:100000:2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.resetCountSyncData();
        store.updateHallCurCount(c.resInfo);
        EXPECT_EQ(rows(store.getHallCurCount()), c.expected);
        EXPECT_TRUE(rows(store.getSciCurCount()).empty()) << "the science counts apart";
    }
    store.updateSciCurCount(counts({{200, 1}}));
    EXPECT_EQ(rows(store.getSciCurCount()), std::vector<std::string>{"200:1:5:1"});
    store.resetCountSyncData();
    EXPECT_TRUE(rows(store.getSciCurCount()).empty());
    EXPECT_EQ(store.getHallCurCount().at(200).maxCount, 30);
    EXPECT_EQ(store.getHallCurCount().at(204).maxCount, 6);
}

TEST_F(LegionProxyBuildingsTest, TheFixedShopOffersTheRowsNamedAndTheTreasureOnlyThose) {
    EXPECT_TRUE(store.getShopList(1).list.isNull());
    store.onTriggerNet220002Resp(Value::map({{"rs", 0}, {"type", 0}, {"legionlv", 4}, {"myContribute", 300}}));
    game::LegionProxy::ShopList fixed = store.getShopList(1);
    ASSERT_EQ(fixed.list.size(), 18u);
    for (const Value& goods : fixed.list.items()) {
        EXPECT_EQ(goods["isCanExchange"], Value(false)) << goods["ID"].asInt();
        EXPECT_EQ(goods["todayNum"], Value(0));
    }
    EXPECT_EQ(fixed.legionLv, 4);
    EXPECT_EQ(fixed.myContribute, 300);

    const Value canGet = Value::list({Value::map({{"canGetId", 26}, {"num", 1}}), Value::map({{"canGetId", 99}, {"num", 0}}),
                                      Value::map({{"canGetId", 3}, {"num", 2}})});
    store.onTriggerNet220002Resp(Value::map({{"rs", 0}, {"type", 0}, {"legionlv", 4}, {"myContribute", 300}, {"canGet", canGet}}));
    EXPECT_EQ(store.getShopList(1).list[2]["isCanExchange"], Value(true));
    EXPECT_EQ(store.getShopList(1).list[2]["todayNum"], Value(2));
    store.onTriggerNet220002Resp(Value::map({{"rs", 0}, {"type", 1}, {"legionlv", 5}, {"myContribute", 90}, {"canGet", canGet}}));
    const Value treasure = store.getShopList(2).list;
    ASSERT_EQ(treasure.size(), 2u) << "a row the table lacks is skipped";
    EXPECT_EQ(treasure[0]["ID"], Value(26));
    EXPECT_EQ(treasure[0]["todayNum"], Value(1));
    EXPECT_EQ(treasure[1]["ID"], Value(3));
    EXPECT_EQ(treasure[1]["isCanExchange"], Value(true));
    EXPECT_EQ(journal.size(), 3u);

    // A failed answer, also the redrawn treasure's, changes nothing and raises nothing.
    journal.clear();
    for (int64_t rs : {100, 4}) {
        store.onTriggerNet220002Resp(Value::map({{"rs", rs}, {"type", 1}, {"legionlv", 1}, {"myContribute", 0}}));
        EXPECT_EQ(store.getShopList(2).list.size(), 2u) << rs;
        EXPECT_EQ(store.getShopList(2).legionLv, 5) << rs;
        EXPECT_EQ(store.getShopList(2).myContribute, 90) << rs;
    }
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(game.state.calls, std::vector<std::string>{"showSysMessage 军团宝库已刷新"});
}

TEST_F(LegionProxyBuildingsTest, BuildingLevelsAreSetOnlyForBuildingsKnownFrom220000) {
    const Value science = Value::map({{"rs", 0}, {"techInfo", Value::map({{"techLv", 4}})}});
    store.onTriggerNet220010Resp(science);
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].rfind(std::string(AppEvent::PROXY_LEGION_SCITECH_UPDATE), 0), 0u);
    EXPECT_TRUE(store.getLegionBuildingInfo().empty());
    EXPECT_EQ(store.getInitSciData(), science);

    journal.clear();
    store.onTriggerNet220000Resp(Value::map({{"rs", 0}, {"info", Value::list({Value::map({{"id", 1}, {"level", 2}}),
                                                                             Value::map({{"id", 2}, {"level", 3}}),
                                                                             Value::map({{"id", 3}, {"level", 1}})})}}));
    const Value hall = Value::map({{"rs", 0}, {"armyInfo", Value::map({{"armyLv", 5}})}});
    store.onTriggerNet220007Resp(hall);
    store.onTriggerNet220010Resp(science);
    store.onTriggerNet220013Resp(Value::map({{"rs", 0}, {"panelInfo", Value::map({{"welfarelv", 6}})}}));
    EXPECT_EQ(store.getLegionBuildingInfo(), (std::map<int64_t, int64_t>{{1, 4}, {2, 5}, {3, 6}}));
    EXPECT_EQ(store.getInitHallData(), hall);
    EXPECT_EQ(journal.size(), 5u);

    journal.clear();
    store.onTriggerNet220000Resp(Value::map({{"rs", 2}, {"info", Value::list({Value::map({{"id", 1}, {"level", 9}})})}}));
    store.onTriggerNet220007Resp(Value::map({{"rs", 2}, {"armyInfo", Value::map({{"armyLv", 9}})}}));
    store.onTriggerNet220010Resp(Value::map({{"rs", 2}, {"techInfo", Value::map({{"techLv", 9}})}}));
    store.onTriggerNet220013Resp(Value::map({{"rs", 2}, {"panelInfo", Value::map({{"welfarelv", 9}})}}));
    store.onTriggerNet220009Resp(Value::map({{"rs", 2}, {"techInfo", Value::map({{"myContribute", 9}})}}));
    EXPECT_EQ(store.getLegionBuildingInfo(), (std::map<int64_t, int64_t>{{1, 4}, {2, 5}, {3, 6}}));
    EXPECT_EQ(store.getInitHallData(), hall);
    EXPECT_TRUE(journal.empty());

    store.resetAttr();
    EXPECT_TRUE(store.getLegionBuildingInfo().empty());
    EXPECT_EQ(store.getInitHallData(), hall) << "the kept replies outlive a logout";
}

TEST_F(LegionProxyBuildingsTest, IntelligenceIsSplitNewestFirst) {
    auto record = [](int64_t big, int64_t time) { return Value::map({{"bigtype", big}, {"time", time}}); };
    store.onTriggerNet220300Resp(Value::map({{"stinfos", Value::list({record(1, 10), record(2, 30), record(1, 20),
                                                                      record(3, 40), record(2, 5)})}}));
    auto times = [](const Value& list) {
        std::vector<int64_t> out;
        for (const Value& r : list.items()) out.push_back(r["time"].asInt());
        return out;
    };
    EXPECT_EQ(times(store.getAdviceInfo()), (std::vector<int64_t>{20, 10}));
    EXPECT_EQ(times(store.getPeopleInfo()), (std::vector<int64_t>{30, 5}));
    EXPECT_EQ(journal.size(), 1u);
    store.onTriggerNet220300Resp(Value::map({{"rs", 0}}));
    EXPECT_TRUE(store.getAdviceInfo().empty());
    EXPECT_TRUE(store.getPeopleInfo().empty());
    EXPECT_EQ(journal.size(), 1u) << "an empty answer raises nothing";
}

TEST_F(LegionProxyBuildingsTest, TheDailyResetAsksForTheShopsAndWelfareOnlyInALegion) {
    store.resetCountSyncData();
    EXPECT_EQ(sentCommands(), (std::vector<int64_t>{220002, 220002, 220012}));
    EXPECT_EQ(game.channel.sent[0]["obj"], Value::map({{"id", 0}, {"opt", 0}, {"type", 0}}));
    EXPECT_EQ(game.channel.sent[1]["obj"], Value::map({{"id", 0}, {"opt", 0}, {"type", 1}}));
    game.channel.sent.clear();
    role.setRoleAttrValue(game::PlayerPowerDefine::POWER_LegionId, 0);
    store.resetCountSyncData();
    EXPECT_TRUE(game.channel.sent.empty());
}

}  // namespace
