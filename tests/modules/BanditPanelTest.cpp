// The bandit camp screen over the real layouts and tables: what it hides
// and brings back, the record the troop set-up reads for the camp, the
// attack that goes to the camp of the latest opening with the line-up and
// the playback switch, and the one set-up it carries for every camp.
#include "modules/map/panel/BanditPanel.h"

#include <gtest/gtest.h>

#include "CityRecords.h"
#include "MapScreenFixture.h"
#include "TeamModuleFixture.h"
#include "component/team/UITeamDetailPanel.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/proxy/GameProxyRegistry.h"

namespace entrytest {
namespace {

using game::BanditPanel;
namespace P = game::PlayerPowerDefine;

// The tile and the rest are fixed because these tests tell camps apart by id and by the eventId
// that picks the table row.
Value camp(int64_t id, int64_t eventId) {
    return Value::map({{"id", id}, {"x", 12}, {"y", 7}, {"eventId", eventId}, {"remainRestTime", 0}});
}

struct BanditPanelTest : MapScreenFixture {
    // The troops' stores are the game's own, so the set-up fills from them.
    BanditPanelTest() {
        game::registerGameProxies(setup.proxies);
        start();
        troops();
        openMap();
    }
    // The role on its city tile with a barracks that opens six slots, a
    // command of 100 a slot and 300 soldiers of one kind.
    void troops() {
        // The crusade energy of 10 is enough to attack; tests about the energy change it
        // afterwards through energy() or a new login.
        Value actor = actorRecord("赵云", {{P::POWER_level, 20}, {P::POWER_command, 100}, {P::POWER_crusadeEnergy, 10}});
        actor.set("worldTileX", 40);
        actor.set("worldTileY", 60);
        game->netChannel().deliver(
            2, 20000,
            Value::map({{"actorInfo", actor},
                        {"buildingInfos", buildingList({buildingRecord(1, 1, 20), buildingRecord(9, 2, 15)})},
                        {"soldierList", Value::list({Value::map({{"typeid", 401}, {"num", 300}})})}}));
        step(0.1);
    }
    // Changes the one attribute through a 20002 difference, so the soldiers and buildings from the
    // login stay as they were.
    void energy(int64_t crusade) {
        game->netChannel().deliver(2, 20002, Value::map({{"diffs", attributeList({{P::POWER_crusadeEnergy, crusade}})}}));
        step(0.1);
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
    // In both rows the level shown is the event number plus 3: event 1 gives Lv.4 and event 7
    // gives Lv.10. The names come from the real tables, so a change to those rows changes these
    // expectations too.
    const Case cases[] = {{1, "Lv.4 黄巾山贼"}, {7, "Lv.10 黄巾山贼"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eventId);
        bandit().show(camp(4, c.eventId));
        const Value data = bandit().getDetailData();
        EXPECT_EQ(data["_info"]["ID"], Value(c.eventId));
        EXPECT_EQ(data["_info"]["chapter"], Value(1));
        // The monster group follows the event number, 3001 for event 1 and 3007 for event 7, which
        // shows that the row was looked up by the camp's eventId and not by its id of 4.
        EXPECT_EQ(data["_info"]["monstergroup"], Value(3000 + c.eventId));
        EXPECT_EQ(data["star"], Value(1));
        // The whole object is compared as text, so an added or missing flag fails as well as a
        // wrong value.
        EXPECT_EQ(data["extra"].toJson(),
                  std::string(R"({"isShowLost":true,"isShowSleep":false,"isShowStar":false,"targetName":")") +
                      c.target + "\"}");
    }
    // Event 999 follows two openings that had a row, so the record of an earlier camp must not
    // linger either.
    bandit().show(camp(4, 999));
    EXPECT_TRUE(bandit().getDetailData().isNull()) << "a camp without its row has no record";
}

TEST_F(BanditPanelTest, TheAttackGoesToTheLatestCampWithThePlaybackSwitch) {
    const Value infos = Value::list({Value::map({{"post", 1}, {"typeid", 101}, {"num", 20}}),
                                     Value::map({{"post", 9}, {"typeid", 3}, {"num", 1}})});
    // Camp 5 is opened over camp 4 without a close between them, and both requests must then name
    // 5.
    bandit().show(camp(4, 1));
    bandit().show(camp(5, 2));
    // The callback's argument holds no camp id; the panel adds that itself and passes the line-up
    // and the switch through unchanged, once with 1 and once with 0.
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
    // The set-up is asked for only after a frame has run following the opening.
    step(0.1);
    game::UITeamDetailPanel* setUp = bandit().getSetUp();
    ASSERT_NE(setUp, nullptr);
    // The panel hands out the set-up's own buttons under these names, so code that looks a widget
    // up on the panel gets the very button the player presses.
    EXPECT_EQ(bandit().getStoredWidget("fightBtn"), setUp->getFightBtn());
    EXPECT_EQ(bandit().getStoredWidget("maxFightBtn"), setUp->getMaxFightBtn());
    EXPECT_EQ(setUp->getEnemySlot(1)->getProperty("num").asInt(), 8);

    // The second slot asks for 900 soldiers of 401 while troops() granted 300. The request still
    // carries 900, so this path sends the line-up as it was set and does not cut it to the
    // holdings.
    setUp->setSoliderList(Value::list({Value::map({{"post", 1}, {"typeid", 101}, {"num", 20}}),
                                       Value::map({{"post", 2}, {"typeid", 401}, {"num", 900}})}));
    tap(setUp->getChildByName("DownPanel/touchPanel"));
    tap(setUp->getFightBtn());
    EXPECT_EQ(sent(340001), std::vector<std::string>{
                                R"({"id":4,"infos":[{"post":1,"typeid":101,"num":20},{"post":2,"typeid":401,"num":900}],"saveTraffic":1})"});

    // Opened straight after an attack, with the old line-up still set. The enemy in slot 1 must
    // change from 8 to 10 and the player's own line-up must be empty, although the set-up object
    // is the same one.
    bandit().show(camp(5, 2));
    EXPECT_EQ(bandit().getSetUp(), setUp) << "one set-up serves every camp";
    EXPECT_EQ(setUp->getEnemySlot(1)->getProperty("num").asInt(), 10);
    EXPECT_EQ(setUp->getMemberList().size(), 0u);
}

// The set-up's bar: a tap on one of its buttons, the frames after it run.
void pressOn(BanditPanelTest& t, const std::string& button) {
    // The set-up must already be there, so show a camp and run a frame before calling this.
    t.tap(t.bandit().getSetUp()->getChildByName("DownPanel/" + button));
    t.step(0.25);
}

TEST_F(BanditPanelTest, ALaterCampIsNamedAndDrawnOnTheSetUpOfTheBanditKind) {
    bandit().show(camp(4, 1));
    step(0.1);
    game::UITeamDetailPanel* setUp = bandit().getSetUp();
    ASSERT_NE(setUp, nullptr);
    EXPECT_EQ(setUp->getType(), game::UITeamDetailPanel::BANDIT);
    // Closes between the two camps, unlike the tests that open one over the other, so the set-up
    // also has to outlive a hidden panel.
    bandit().onClosePanelHandler();
    bandit().show(camp(5, 7));
    step(0.1);
    EXPECT_EQ(bandit().getSetUp(), setUp) << "a later opening hands the same set-up the new camp";
    const std::vector<std::string> lines = TeamModuleFixture::lines(setUp->getChildByName("topPanel/PanelL"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "目标:Lv.10 黄巾山贼") << "named by the latest opening";
    auto* force = dynamic_cast<engine::Text*>(setUp->getChildByName("topPanel/PanelR/fightWight"));
    ASSERT_NE(force, nullptr);
    EXPECT_EQ(force->getString(), "7.0K") << "level 10's group";
    pressOn(*this, "maxFightBtn");
    step(1);
    stage.render("BanditPanel");
}

// The fight button checks the line-up and the crusade energy, then the
// panel attacks the camp of the latest opening with the line-up shown and
// the playback switch of the bandit kind.
TEST_F(BanditPanelTest, TheFightButtonChecksTheLineUpAndTheEnergyThenAttacksWithTheSwitchOfItsKind) {
    // A null toast means the message is not checked for that case, not that none may appear.
    struct Case {
        const char* what;
        bool filled;
        int64_t energy;
        bool skipReplay;
        std::vector<std::string> sent;
        const char* toast;
    };
    // The 300 soldiers at 100 a slot fill slots 1 to 3. The other three of the six open slots stay
    // empty and are left out of the request.
    const std::string team = R"("infos":[{"post":1,"typeid":401,"num":100},{"post":2,"typeid":401,"num":100},)"
                             R"({"post":3,"typeid":401,"num":100}])";
    const Case cases[] = {
        {"an empty line-up", false, 10, false, {}, "请先上阵士兵"},
        {"no crusade energy", true, 0, false, {}, nullptr},
        {"replayed", true, 10, false, {R"({"id":5,)" + team + R"(,"saveTraffic":0})"}, nullptr},
        {"without the replay", true, 10, true, {R"({"id":5,)" + team + R"(,"saveTraffic":1})"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        energy(c.energy);
        // The setting is stored before the camp is shown. With "yes" the attack carries
        // saveTraffic 1, with "no" it carries 0.
        bandit().setLocalData("isAutoBytype9", c.skipReplay ? "yes" : "no");
        bandit().show(camp(4, 1));
        bandit().show(camp(5, 2));
        step(0.1);
        if (c.filled) pressOn(*this, "maxFightBtn");
        // Drops what the opening and the filling may have sent or shown, so that only the fight
        // button's own effect is compared.
        forgetSent();
        toasts.clear();
        pressOn(*this, "fightBtn");
        EXPECT_EQ(sent(340001), c.sent);
        if (c.toast) {
            EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
        }
        bandit().onClosePanelHandler();
    }
}

}  // namespace
}  // namespace entrytest
