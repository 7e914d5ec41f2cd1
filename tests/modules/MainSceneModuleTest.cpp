// The city module: where it sits, the building it makes the viewed one
// before opening a building's screen, the scene entry, and the help toast
// that waits for the server.
#include "modules/mainScene/MainSceneModule.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "CityFixture.h"
#include "engine/input/TouchDispatcher.h"

namespace entrytest {
namespace {

using game::AppEvent;

struct MainSceneModuleTest : CityFixture {
    std::vector<Value> opened;
    void listenOpens() {
        game->getMsgCenter().addEventListener(
            std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_OPEN_EVENT),
            engine::Callback::lambda([this](const Value& record) { opened.push_back(record); }));
    }
    void enter() { send(AppEvent::SCENE_EVENT, AppEvent::SCENE_ENTER_EVENT, Value::map()); }
    // Feeds the role store the server's promotion message directly. The rank waits there as the
    // preid until the scene entry uses it up and the value reads 0 again.
    void promote(int64_t rankId) {
        role().syncNetRecv(20017, Value::map({{"rs", 0}, {"preid", rankId}}));
    }
};

TEST_F(MainSceneModuleTest, AFreeCityOnTheSecondUiLayer) {
    login({buildingRecord(1, 1, 1)});
    EXPECT_FALSE(module()->isFullScreen);
    EXPECT_EQ(module()->moduleLevel, game::ModuleLevel::FREE_LEVEL);
    EXPECT_EQ(module()->getRootNode()->getParent(), state()->getLayer("ui2Layer"));
}

TEST_F(MainSceneModuleTest, ABuildingsScreenOpensWithThatBuildingViewed) {
    login({buildingRecord(1, 1, 1), buildingRecord(9, 2, 3)});
    listenOpens();
    view().dispatchEvent(
        game::MainSceneEvent::SHOW_OTHER_EVENT,
        Value::map({{"moduleName", "BarrackModule"}, {"buildingType", 9}, {"buildingIndex", 2}}));
    // Level 3 belongs to type 9 at index 2; the other building has level 1, so the value tells
    // which of the two became the viewed one.
    EXPECT_EQ(buildings().getCurBuildingInfo()["level"].asInt(), 3);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].toJson(), R"({"moduleName":"BarrackModule"})")
        << "the module is opened with no further data";
}

TEST_F(MainSceneModuleTest, TheSceneEntryByRoleName) {
    struct Case {
        const char* name;
        bool notice;
        bool createsRole;
    };
    const std::string notice = "恭喜主公晋升为里长，声望上限提升至150！";
    // The role creation case stays last: opened is not emptied between logins and the check reads
    // its last record, so a creation recorded earlier could still be seen by the cases after it.
    // The name "a" is enough to skip creation but gets no notice.
    for (const Case& c :
         {Case{"赵云", true, false}, Case{"a", false, false}, Case{"", false, true}}) {
        SCOPED_TRACE(c.name);
        login({buildingRecord(1, 1, 1)}, {}, c.name);
        listenOpens();
        promote(3);
        EXPECT_FALSE(module()->isEnterScene());
        enter();
        EXPECT_TRUE(module()->isEnterScene());
        EXPECT_EQ(toastShown(notice), c.notice);
        EXPECT_EQ(role().getPreid(), 0) << "the promotion is consumed either way";
        // The emptiness test comes first because back() on an empty vector is undefined, and a
        // case may have recorded no opening at all.
        const bool creation =
            !opened.empty() &&
            opened.back()["moduleName"].asText() == std::string(game::ModuleName::CreateRoleModule);
        EXPECT_EQ(creation, c.createsRole);
        if (c.createsRole) {
            EXPECT_TRUE(opened.back()["isPerLoad"].asBool());
            EXPECT_FALSE(state()->isModuleShow("MainSceneModule")) << "the city closes";
        }
        endGame();
    }
}

TEST_F(MainSceneModuleTest, TheTutorialRewardIsClaimedASecondAfterTheEntryWhileStillOwed) {
    // Declared outside the loop because the listeners capture it by reference; it is emptied after
    // each login so that the count covers just the current case.
    std::vector<Value> sent;
    struct Case {
        const char* what;
        bool guideDone;
        bool giftTaken;
        bool claims;
    };
    for (const Case& c :
         // In this order: the tutorial's mark stays in the local store.
         {Case{"tutorial not done", false, false, false}, Case{"gift taken", true, true, false},
          Case{"last tutorial done, gift owed", true, false, true}}) {
        SCOPED_TRACE(c.what);
        login({buildingRecord(1, 1, 1)});
        sent.clear();
        game->getMsgCenter().addEventListener(
            std::string(AppEvent::NET_EVENT), std::string(AppEvent::NET_SEND_DATA),
            engine::Callback::lambda([&sent](const Value& r) { sent.push_back(r); }));
        if (c.guideDone) module()->setLocalData("guide104", Value(1));
        // Called for its effect, not for a result: the gift counts as taken afterwards, so the
        // entry that follows must send no claim. This and the tutorial mark are set before
        // enter().
        if (c.giftTaken) role().getNewGift();
        enter();
        auto claims = [&] {
            return std::count_if(sent.begin(), sent.end(),
                                 [](const Value& r) { return r["cmdId"].asInt() == 20301; });
        };
        // The two steps bracket the delay: nothing at 0.5 s, and the claim by 1.5 s. Comparing
        // with exactly 1 also catches a claim sent twice.
        step(0.5);
        EXPECT_EQ(claims(), 0) << "not before a second";
        step(1);
        EXPECT_EQ(claims(), c.claims ? 1 : 0);
        endGame();
    }
}

TEST_F(MainSceneModuleTest, TheRewardReplyTakesTheGiftAndRefreshesTheCity) {
    login({buildingRecord(1, 1, 1)});
    ASSERT_TRUE(role().hasNewGift());
    // The refusal goes first so that one login covers both replies; once the gift is gone, a
    // refusal could no longer show that it changes nothing.
    reply(2, 20301, Value::map({{"rs", -1}}));
    EXPECT_TRUE(role().hasNewGift()) << "a refusal changes nothing";
    reply(2, 20301, Value::map({{"rs", 0}}));
    EXPECT_FALSE(role().hasNewGift());
}

TEST_F(MainSceneModuleTest, ADragReportsTheMapAndPutsTheToolbarAsideWhileTheFingerIsDown) {
    login({buildingRecord(1, 1, 1)});
    std::vector<Value> moves;
    std::vector<bool> aside;
    game->getMsgCenter().addEventListener(
        std::string(AppEvent::SCENE_EVENT), std::string(AppEvent::SCENEMAP_MOVE_UPDATE),
        engine::Callback::lambda([&moves](const Value& r) { moves.push_back(r); }));
    game->getMsgCenter().addEventListener(
        std::string(AppEvent::SCENE_EVENT), std::string(AppEvent::HIDE_MAIN_BTN),
        engine::Callback::lambda([&aside](const Value& r) { aside.push_back(r.asBool()); }));
    // Four steps from (400, 500) to (300, 450) give four map reports but just two toolbar reports:
    // true while the finger is down, then false once it is up.
    stage.director.getTouchDispatcher().drag({400, 500}, {300, 450}, 4);
    stage.director.stepFrame(1.0 / 60);
    ASSERT_EQ(moves.size(), 4u) << "one report a drag step";
    const engine::Vec2 at = panel().getSceneMap()->getMapPosition();
    // A report carries the map's position followed by 2400 and 1600. The last one must agree with
    // where the map ended up, and comparing the JSON checks the values, their order and their
    // number together.
    EXPECT_EQ(moves.back().toJson(),
              Value::list({Value(at.x), Value(at.y), Value(2400.0), Value(1600.0)}).toJson());
    EXPECT_EQ(aside, (std::vector<bool>{true, false}));
}

TEST_F(MainSceneModuleTest, TheHelpToastWaitsForTheServersYes) {
    login({buildingRecord(1, 1, 1)});
    const std::string toast = game::MainScenePanel::HELP_ASKED_TOAST;
    EXPECT_FALSE(toastShown(toast));
    reply(28, 280017, Value::map({{"rs", -1}, {"index", 1}, {"buildingType", 1}}));
    EXPECT_FALSE(toastShown(toast)) << "a refusal leaves only the error-code toast";
    reply(28, 280017, Value::map({{"rs", 0}, {"index", 1}, {"buildingType", 1}}));
    EXPECT_TRUE(toastShown(toast));
}

}  // namespace
}  // namespace entrytest
