// The bandit camp screen: what it hides and brings back, the record the
// troop set-up reads for the camp, and the attack that goes to the camp of
// the latest opening with the playback switch.
#include "modules/map/panel/BanditPanel.h"

#include <gtest/gtest.h>

#include "MapScreenFixture.h"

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

}  // namespace
}  // namespace entrytest
