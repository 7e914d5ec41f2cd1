// The science levels: seeding at login over the shipped MuseumConfig, a
// finished research's new level, and the one live map the academy record
// shares.
#include <gtest/gtest.h>

#include "PlayerDataFixture.h"
#include "game/proxy/TechnologyProxy.h"

namespace {

using engine::Value;

Value level(int type, int64_t level) { return Value::map({{"typeid", type}, {"level", level}}); }

class TechnologyProxyTest : public modulestest::PlayerDataFixture {
protected:
    game::TechnologyProxy& sciences = add(engine::make<game::TechnologyProxy>());
};

TEST_F(TechnologyProxyTest, LoginZeroesEverySciencesThenWritesWhatTheServerListed) {
    EXPECT_EQ(sciences.getTechnologyLevel(1), 0) << "before any login";
    sciences.initTechnology(Value::list({level(1, 3), level(16, 7), level(99, 2)}));
    EXPECT_EQ(sciences.getDetailInfos().size(), 18u) << "17 sciences and the unknown type 99";
    struct Case {
        int type;
        int64_t level;
    };
    for (Case c : {Case{1, 3}, {16, 7}, {99, 2}, {2, 0}, {17, 0}, {18, 0}})
        EXPECT_EQ(sciences.getTechnologyLevel(c.type), c.level) << c.type;
    EXPECT_EQ(sciences.getDetailInfos()["16"].toJson(), R"({"typeid":16,"num":7})");

    // The next login starts from zero: nothing of the last one stays.
    sciences.initTechnology(Value::list({level(2, 1)}));
    EXPECT_EQ(sciences.getTechnologyLevel(1), 0);
    EXPECT_EQ(sciences.getTechnologyLevel(99), 0);
    EXPECT_EQ(sciences.getTechnologyLevel(2), 1);
    EXPECT_EQ(sciences.getDetailInfos().size(), 17u);

    // An academy the server did not send leaves every science at 0.
    sciences.initTechnology(Value());
    EXPECT_EQ(sciences.getTechnologyLevel(2), 0);
    EXPECT_EQ(sciences.getDetailInfos().size(), 17u);
}

TEST_F(TechnologyProxyTest, TheMapHandedOutIsTheStoreItselfAcrossResearchAndLogins) {
    const Value shown = sciences.getDetailInfos();
    Value record = Value::map({{"buildingType", 8}, {"index", 12}, {"buildingDetailInfos", shown}});

    sciences.initTechnology(Value::list({level(4, 2)}));
    sciences.updateTechnologyInfo(4, 3);
    sciences.updateTechnologyInfo(5, 1);
    EXPECT_TRUE(shown.sameStorage(sciences.getDetailInfos()));
    EXPECT_EQ(record["buildingDetailInfos"]["4"]["num"], Value(3));
    EXPECT_EQ(record["buildingDetailInfos"]["5"]["num"], Value(1));
    EXPECT_EQ(sciences.getTechnologyLevel(4), 3);

    sciences.initTechnology(Value::list());
    EXPECT_EQ(record["buildingDetailInfos"]["4"]["num"], Value(0)) << "refilled in place";

    // Logout keeps the levels: only the next login zeroes them.
    sciences.updateTechnologyInfo(4, 6);
    sciences.resetAttr();
    EXPECT_EQ(sciences.getTechnologyLevel(4), 6);
}

}  // namespace
