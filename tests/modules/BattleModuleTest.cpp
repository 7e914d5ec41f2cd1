// The replay screen's module: what opening hides and plays, what closing
// restores and acknowledges (or not, for rc 2 and 3), the acknowledgement's
// reply reaching a closed screen, and a logout that ends a replay midway.
#include "modules/battle/BattleModule.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "BattleScreenFixture.h"

namespace entrytest {
namespace {

// Runs whole replays and looks at what they leave behind. A test enters the city, delivers a
// battle reply, advances simulated time and then reads the layers, the music and the messages sent
// under command 50001. The city is entered once and the list of sent messages is not emptied
// between cases, so the cases of one loop build on each other and their order counts.
struct BattleModuleTest : BattleScreenFixture {
    // The names come out in the order of LAYER_NAMES, which the expected lists must follow. A name
    // without a layer is skipped, so it counts as not hidden.
    std::vector<std::string> hiddenLayers() {
        std::vector<std::string> hidden;
        for (std::string_view name : game::GameLayer::LAYER_NAMES) {
            engine::Node* layer = state()->getLayer(std::string(name));
            if (layer && !layer->isVisible()) hidden.emplace_back(name);
        }
        return hidden;
    }
    std::string music() { return game->uiServices().audio.musicName(); }
};

TEST_F(BattleModuleTest, TheReplayHidesTheCityAndClosingRestoresItAndAcknowledgesTheBattle) {
    struct Case {
        const char* what;
        int rc;
        bool standsOnItsResult;
        bool acknowledged;
    };
    const Case cases[] = {
        {"a victory", 0, true, true},
        {"a defeat", 1, true, true},
        {"another positive code", 5, true, true},
        {"rc 2", 2, false, false},
        {"rc 3", 3, false, false},
    };
    enterCity();
    // Grows with the loop because sent(50001) still holds the earlier cases' messages. After the
    // first three cases it has three entries, and rc 2 and 3 must leave it at three.
    std::vector<std::string> acknowledgements;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        deliverBattle(shortBattle(c.rc));
        ASSERT_TRUE(screenShown());
        EXPECT_EQ(hiddenLayers(),
                  (std::vector<std::string>{"uiLayer", "ui2Layer", "ui3Layer", "popLayer"}));
        step(1);
        EXPECT_EQ(music(), "battle_fb01");
        ASSERT_TRUE(playToEnd());
        step(0.5);
        EXPECT_EQ(resultShown(), c.standsOnItsResult);
        EXPECT_EQ(screenShown(), c.standsOnItsResult) << "rc 2 and 3 close by themselves";
        if (c.standsOnItsResult) closeBattle();
        EXPECT_FALSE(screenShown());
        EXPECT_EQ(hiddenLayers(), std::vector<std::string>{});
        EXPECT_EQ(music(), "BGM_city");
        if (c.acknowledged) acknowledgements.push_back(R"({"id":7})");
        EXPECT_EQ(sent(50001), acknowledgements);
        EXPECT_EQ(battleModule()->getBattle(), nullptr);
    }
}

TEST_F(BattleModuleTest, ClosingWhileTheCampaignIsOpenPlaysTheCampaignMusic) {
    addModule("DungeonModule");
    enterCity();
    openModule("DungeonModule");
    deliverBattle(shortBattle(0, 1));
    ASSERT_TRUE(playToEnd());
    closeBattle();
    EXPECT_EQ(music(), "battle_fb01") << "the campaign's own music";
    EXPECT_EQ(sent(50001), std::vector<std::string>{R"({"id":7})"});
}

TEST_F(BattleModuleTest, TheAcknowledgementsReplyReachesTheClosedScreen) {
    enterCity();
    deliverBattle(shortBattle(0));
    ASSERT_TRUE(playToEnd());
    step(0.5);
    // The result has been up for half a second here and the button is still not stored, so it is
    // the closing that brings it, not the result appearing.
    EXPECT_EQ(result().getStoredWidget("exitBtn"), nullptr);
    closeBattle();
    EXPECT_EQ(result().getStoredWidget("exitBtn"), result().child("mainPanel/exitBtn"))
        << "the tutorial's sign that the battle is over";
}

TEST_F(BattleModuleTest, AReplayEndedMidwayIsReleasedWithoutAnAcknowledgement) {
    struct Case {
        const char* what;
        void (*end)(BattleModuleTest&);
    };
    // The logout stands last because it finalizes the state, and enterCity() runs only once,
    // before the loop.
    const Case cases[] = {
        {"the module is released",
         [](BattleModuleTest& t) {
             t.send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_FINALIZE_EVENT,
                    Value::map({{"moduleName", "BattleModule"}}));
         }},
        {"a logout ends the state", [](BattleModuleTest& t) { t.state()->finalize(); }},
    };
    enterCity();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        deliverBattle(shortBattle(0));
        step(2);
        ASSERT_TRUE(screenShown());
        ASSERT_FALSE(battleModule()->getBattle()->isEnded());
        // The replay must be running fast at this point, or the later check for a scale of 1 would
        // not show that ending it restores the clock.
        ASSERT_GT(clock().timeScale(), 1);
        // Marks the end of the log so far, so the search below ignores the lines this replay and
        // the earlier case have already written.
        const std::size_t before = logFileText().size();
        c.end(*this);
        // Twenty seconds of frames, time enough for a leftover timer or action of the replay to
        // show itself in the log.
        for (int i = 0; i < 60 * 20; ++i) stage.director.stepFrame(1.0 / 60);
        EXPECT_EQ(logFileText().find("======战斗", before), std::string::npos)
            << "nothing of the replay runs afterwards";
        EXPECT_EQ(clock().timeScale(), 1);
        EXPECT_EQ(hiddenLayers(), std::vector<std::string>{});
        EXPECT_EQ(sent(50001), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace entrytest
