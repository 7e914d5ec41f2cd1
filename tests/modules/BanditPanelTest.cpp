// The bandit camp screen: what it hides and brings back, the record the
// troop set-up reads for the camp, the attack that goes to the camp of the
// latest opening with the playback switch, and the set-up it carries.
#include "modules/map/panel/BanditPanel.h"

#include <gtest/gtest.h>

#include "MapScreenFixture.h"
#include "component/team/UITeamDetailPanel.h"
#include "game/const/PlayerPowerDefine.h"

namespace entrytest {
namespace {

using game::BanditPanel;

Value camp(int64_t id, int64_t eventId) {
    return Value::map({{"id", id}, {"x", 12}, {"y", 7}, {"eventId", eventId}, {"remainRestTime", 0}});
}

struct BanditPanelTest : MapScreenFixture {
    BanditPanelTest() {
        start();
        login(40, 60);
        openMap();
    }
    BanditPanel& bandit() { return panel<BanditPanel>(); }
};

TEST_F(BanditPanelTest, TheCampCoversTheMapUntilItCloses) {
    ASSERT_TRUE(panel<game::MapInfoPanel>().isVisible());
    bandit().show(camp(4, 1));
    EXPECT_FALSE(panel<game::MapInfoPanel>().isVisible()) << "the information bar makes way";
    bandit().onClosePanelHandler();
    EXPECT_FALSE(bandit().isVisible());
    EXPECT_TRUE(panel<game::MapInfoPanel>().isVisible()) << "and comes back with the map";
}

TEST_F(BanditPanelTest, TheSetUpReadsTheCampsRowAsAnExploreFight) {
    struct Case {
        int64_t eventId;
        const char* target;
    };
    const Case cases[] = {{1, "Lv.4 黄巾山贼"}, {7, "Lv.10 黄巾山贼"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eventId);
        bandit().show(camp(4, c.eventId));
        const Value data = bandit().getDetailData();
        EXPECT_EQ(data["_info"]["ID"], Value(c.eventId));
        EXPECT_EQ(data["_info"]["chapter"], Value(1));
        EXPECT_EQ(data["_info"]["monstergroup"], Value(3000 + c.eventId));
        EXPECT_EQ(data["star"], Value(1));
        EXPECT_EQ(data["extra"].toJson(),
                  std::string(R"({"isShowLost":true,"isShowSleep":false,"isShowStar":false,"targetName":")") +
                      c.target + "\"}");
    }
    bandit().show(camp(4, 999));
    EXPECT_TRUE(bandit().getDetailData().isNull()) << "a camp without its row has no record";
}

TEST_F(BanditPanelTest, TheAttackGoesToTheLatestCampWithThePlaybackSwitch) {
    const Value infos = Value::list({Value::map({{"post", 1}, {"typeid", 101}, {"num", 20}}),
                                     Value::map({{"post", 9}, {"typeid", 3}, {"num", 1}})});
    bandit().show(camp(4, 1));
    bandit().show(camp(5, 2));
    bandit().onFightCallback(Value::map({{"infos", infos}, {"saveTraffic", 1}}));
    bandit().onFightCallback(Value::map({{"infos", infos}, {"saveTraffic", 0}}));
    EXPECT_EQ(sent(340001),
              (std::vector<std::string>{
                  R"({"id":5,"infos":[{"post":1,"typeid":101,"num":20},{"post":9,"typeid":3,"num":1}],"saveTraffic":1})",
                  R"({"id":5,"infos":[{"post":1,"typeid":101,"num":20},{"post":9,"typeid":3,"num":1}],"saveTraffic":0})"}));
}

TEST_F(BanditPanelTest, ItsSetUpShowsTheCampAndItsFightButtonAttacksIt) {
    login(40, 60, {{game::PlayerPowerDefine::POWER_crusadeEnergy, 5}});
    bandit().show(camp(4, 1));
    step(0.1);
    game::UITeamDetailPanel* setUp = bandit().getSetUp();
    ASSERT_NE(setUp, nullptr);
    EXPECT_EQ(bandit().getStoredWidget("fightBtn"), setUp->getFightBtn());
    EXPECT_EQ(bandit().getStoredWidget("maxFightBtn"), setUp->getMaxFightBtn());
    EXPECT_EQ(setUp->getEnemySlot(1)->getProperty("num").asInt(), 8);

    setUp->setSoliderList(Value::list({Value::map({{"post", 1}, {"typeid", 101}, {"num", 20}}),
                                       Value::map({{"post", 2}, {"typeid", 401}, {"num", 900}})}));
    tap(setUp->getChildByName("DownPanel/touchPanel"));
    tap(setUp->getFightBtn());
    EXPECT_EQ(sent(340001), std::vector<std::string>{
                                R"({"id":4,"infos":[{"post":1,"typeid":101,"num":20},{"post":2,"typeid":401,"num":900}],"saveTraffic":1})"});

    bandit().show(camp(5, 2));
    EXPECT_EQ(bandit().getSetUp(), setUp) << "one set-up serves every camp";
    EXPECT_EQ(setUp->getEnemySlot(1)->getProperty("num").asInt(), 10);
    EXPECT_EQ(setUp->getMemberList().size(), 0u);
}

}  // namespace
}  // namespace entrytest
