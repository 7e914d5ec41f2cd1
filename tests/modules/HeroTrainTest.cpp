// The hero training screen's level-up tab: the preview of the feed, the
// feed slots filled by auto add and by the picker, the level-up request
// and the consume animation that only the answer to it starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "HeroTrainFixture.h"
#include "component/hero/UIHeroPanel.h"
#include "engine/ui/LoadingBar.h"
#include "modules/heroTrain/panel/HeroLvUpPanel.h"
#include "modules/heroTrain/panel/HeroStarUpPanel.h"

namespace entrytest {
namespace {

using engine::Value;
using game::HeroLvUpPanel;

constexpr const char* HEAD = "topPanel/heroPanel/";

struct HeroTrainTest : HeroTrainFixture {
    HeroLvUpPanel& levelUp() { return panel<HeroLvUpPanel>(); }
    // The hero type in each slot, 0 for an empty one.
    std::vector<int64_t> slots() {
        std::vector<int64_t> types;
        for (int slot = 1; slot <= HeroLvUpPanel::SLOTS; ++slot)
            types.push_back(levelUp().getSlot(slot)["heroId"].asInt());
        return types;
    }
    // Ticks the picker's rows of these heroes and confirms.
    void pick(std::initializer_list<int64_t> dbIds) {
        component::UIHeroPanel* picker = levelUp().getPicker();
        ASSERT_TRUE(picker && picker->isShown());
        for (int64_t dbId : dbIds) {
            const Value rows = picker->getRows();
            for (std::size_t row = 0; row < rows.size(); ++row)
                if (rows[row]["heroDbId"] == idOf(dbId))
                    press(picker->rowCheckBox(static_cast<int>(row) + 1));
        }
        press(dynamic_cast<engine::Widget*>(picker->getBottomPanel()->getChildByName("sureBtn")));
    }
    // The 300001 requests read by the server, decoded.
    std::vector<Value> levelUps() {
        step(0.25);
        std::vector<Value> out;
        for (const auto& [message, fields] : gameServer.received())
            if (message.cmdId == 300001) out.push_back(fields);
        return out;
    }
    // The server answers the level-up with `rs` and, on success, pushes `changed` first.
    void answerLevelUp(int64_t rs, Value changed = Value::list()) {
        gameServer.answer(30, 300001,
                          [this, rs, changed](const testsupport::TestGameServer::Message&,
                                              const Value&) {
                              std::vector<testsupport::TestGameServer::Message> out;
                              if (rs == 0)
                                  out.push_back(gameServer.message(
                                      2, 20007, Value::map({{"rs", 0}, {"heros", changed}})));
                              out.push_back(gameServer.message(30, 300001, Value::map({{"rs", rs}})));
                              return out;
                          });
    }
};

// The trained white hero 1, a 50-experience card, a white and a green hero,
// a blue and a purple hero, and a white hero standing on position 1.
Value someHeroes() {
    return Value::list({HeroTrainFixture::hero(1, 1), HeroTrainFixture::hero(2, 101),
                        HeroTrainFixture::hero(3, 2), HeroTrainFixture::hero(4, 8),
                        HeroTrainFixture::hero(5, 12), HeroTrainFixture::hero(6, 16),
                        HeroTrainFixture::hero(7, 3, 1, 0, 0, 1)});
}

TEST_F(HeroTrainTest, OnlyTheAnswerToItsOwnLevelUpConsumesTheFeed) {
    login(someHeroes());
    openTrain(hero(1, 1));
    levelUp().autoAddReq();
    ASSERT_EQ(slots(), (std::vector<int64_t>{101, 2, 8, 12, 0}));

    // Pushes the screen did not ask for: the placed hero levels, a hero is
    // raised elsewhere while the star-up tab is shown.
    change(Value::list({hero(7, 3, 2, 0, 0, 1)}));
    EXPECT_EQ(slots(), (std::vector<int64_t>{101, 2, 8, 12, 0}));
    showTab(game::HeroStarUpPanel::NAME);
    change(Value::list({hero(1, 1, 1, 10)}));
    showTab(HeroLvUpPanel::NAME);
    EXPECT_EQ(slots(), (std::vector<int64_t>{101, 2, 8, 12, 0}));

    // A refused level-up leaves the feed, and the next push does not consume it.
    answerLevelUp(-1);
    tap<HeroLvUpPanel>("downPanel/upBtn");
    ASSERT_EQ(levelUps().size(), 1u);
    change(Value::list({hero(7, 3, 3, 0, 0, 1)}));
    EXPECT_EQ(slots(), (std::vector<int64_t>{101, 2, 8, 12, 0}));
    EXPECT_FALSE(levelUp().isBusy());

    // The accepted one eats the four, one slot each 0.25 s, then draws the risen hero.
    answerLevelUp(0, Value::list({hero(1, 1, 9, 20), gone(2), gone(3), gone(4), gone(5)}));
    tap<HeroLvUpPanel>("downPanel/upBtn");
    const std::vector<Value> sent = levelUps();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]["heroId"], idOf(1));
    EXPECT_EQ(sent[1]["upType"], Value(1));
    EXPECT_EQ(sent[1]["useids"].size(), 4u);
    EXPECT_EQ(slots(), (std::vector<int64_t>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(levelUp().isBusy());
    levelUp().autoAddReq();
    EXPECT_EQ(toasts.back(), HeroLvUpPanel::BUSY_TEXT);
    for (int i = 0; i < 8; ++i) step(0.25);
    EXPECT_FALSE(levelUp().isBusy());
    EXPECT_EQ(text<HeroLvUpPanel>(std::string(HEAD) + "lvLab"), "9/35");
    EXPECT_EQ(view().readCurData()["heroLv"], Value(9));
}

TEST_F(HeroTrainTest, AutoAddTakesCardsFirstThenHeroesBelowPurpleWhiteFirst) {
    struct Case {
        const char* what;
        Value held;
        std::vector<int64_t> slots;
        const char* toast;
    };
    const Case cases[] = {
        {"cards, then white, green, blue; never purple or placed", someHeroes(),
         {101, 2, 8, 12, 0}, nullptr},
        {"only purple and placed heroes",
         Value::list({hero(1, 1), hero(6, 16), hero(7, 3, 1, 0, 0, 2)}), {0, 0, 0, 0, 0},
         HeroLvUpPanel::NOTHING_TO_ADD_TEXT},
        {"cards of any quality, more than the slots",
         Value::list({hero(1, 1), hero(11, 101), hero(12, 108), hero(13, 110), hero(14, 105),
                      hero(15, 102), hero(16, 103)}),
         {101, 108, 110, 105, 102}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        login(c.held);
        openTrain(hero(1, 1));
        toasts.clear();
        levelUp().autoAddReq();
        EXPECT_EQ(slots(), c.slots);
        EXPECT_EQ(toasts, c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        endGame();
    }
}

TEST_F(HeroTrainTest, FullSlotsAndAFeedPickedAfterATapFillFromThatSlotOn) {
    Value held = someHeroes();
    held.push(hero(8, 4));
    login(held);
    openTrain(hero(1, 1));
    tap<HeroLvUpPanel>("slotPanel/slot4");
    pick({2, 3});
    EXPECT_EQ(slots(), (std::vector<int64_t>{0, 0, 0, 101, 2}));
    EXPECT_FALSE(levelUp().getPicker()->isShown());
    EXPECT_EQ(heroes().getChooseMaxNum(), 3);

    // Auto add fills the rest; with all five full it neither adds nor says anything.
    levelUp().autoAddReq();
    EXPECT_EQ(slots(), (std::vector<int64_t>{4, 8, 12, 101, 2}));
    toasts.clear();
    levelUp().autoAddReq();
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(heroes().getChooseMaxNum(), 0);
    stage.render("HeroTrainPanel");

    // A filled slot's cancel empties it; reopening for the same hero keeps the
    // feed, for another hero it starts empty.
    tap<HeroLvUpPanel>("slotPanel/slot4/cancelBtn");
    EXPECT_EQ(slots()[3], 0);
    closeTrain();
    openTrain(hero(1, 1));
    EXPECT_EQ(levelUp().getChooseCount(), 4);
    closeTrain();
    openTrain(hero(3, 2));
    EXPECT_EQ(levelUp().getChooseCount(), 0);

    // The close button first closes an open picker, then the screen.
    tap<HeroLvUpPanel>("slotPanel/slot1");
    ASSERT_TRUE(levelUp().getPicker()->isShown());
    panel<game::HeroTrainPanel>().onClosePanelHandler();
    step(0.5);
    EXPECT_FALSE(levelUp().getPicker()->isShown());
    EXPECT_TRUE(module()->isVisible());
    panel<game::HeroTrainPanel>().onClosePanelHandler();
    step(0.5);
    EXPECT_FALSE(module()->isVisible());
}

TEST_F(HeroTrainTest, ThePreviewStopsAtLvmaxAndTrainingClosesThere) {
    struct Case {
        const char* what;
        Value trained;
        Value feed;
        const char* level;
    };
    const Case cases[] = {
        {"no feed", hero(1, 1), Value::list(), "1/35"},
        {"exactly the need", hero(1, 1), Value::list({hero(2, 101)}), "1/35(+1)"},
        {"the thresholds add up", hero(1, 1, 1, 30), Value::list({hero(2, 102)}), "1/35(+2)"},
        {"a huge feed one below lvmax", hero(1, 1, 34), Value::list({hero(2, 108), hero(3, 108)}),
         "34/35(+1)"},
        {"a feed past lvmax from level 30", hero(1, 1, 30), Value::list({hero(2, 108), hero(3, 108)}),
         "30/35(+5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Value held = Value::list({c.trained});
        for (const Value& feed : c.feed.items()) held.push(feed);
        login(held);
        openTrain(c.trained);
        levelUp().autoAddReq();
        EXPECT_EQ(text<HeroLvUpPanel>(std::string(HEAD) + "lvLab"), c.level);
        endGame();
    }

    // At lvmax an empty slot, auto add and the button each refuse and send nothing.
    login(Value::list({hero(1, 1, 35), hero(2, 101)}));
    openTrain(hero(1, 1, 35));
    EXPECT_TRUE(shown<HeroLvUpPanel>(std::string(HEAD) + "maxImg"));
    EXPECT_EQ(text<HeroLvUpPanel>(std::string(HEAD) + "lvLab"), "35/35");
    toasts.clear();
    tap<HeroLvUpPanel>("slotPanel/slot1");
    levelUp().autoAddReq();
    tap<HeroLvUpPanel>("downPanel/upBtn");
    EXPECT_EQ(toasts, std::vector<std::string>(3, HeroLvUpPanel::MAX_LEVEL_TEXT));
    EXPECT_TRUE(levelUps().empty());
    EXPECT_EQ(slots(), (std::vector<int64_t>{0, 0, 0, 0, 0}));
}

TEST_F(HeroTrainTest, TheExperienceBarFollowsTheNeedAndIsEmptyForANeedOf0) {
    struct Case {
        const char* what;
        const char* levelRows;  // none: the shipped table
        double percent;
        const char* figure;     // null: hidden
    };
    const Case cases[] = {
        {"part of the need", nullptr, 40, "20/50"},
        {"a level row needing nothing",
         R"({"columns": ["ID", "lv", "wexpneed", "wexpoffer"], "rows": [[1, 1, 1, 0, 100]]})", 0,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.levelRows) {
            const auto overlay = temp.path() / "levels";
            std::filesystem::create_directories(overlay / "excelConfig");
            std::ofstream(overlay / "excelConfig" / "HeroLevelConfig.json") << c.levelRows;
            files.addSearchPath(overlay.string(), true);
        }
        login(Value::list({hero(1, 1, 1, 20)}));
        openTrain(hero(1, 1, 1, 20));
        auto* bar = dynamic_cast<engine::LoadingBar*>(widget<HeroLvUpPanel>(std::string(HEAD) + "expBar"));
        ASSERT_NE(bar, nullptr);
        EXPECT_DOUBLE_EQ(bar->getPercent(), c.percent);
        EXPECT_EQ(shown<HeroLvUpPanel>(std::string(HEAD) + "expLab"), c.figure != nullptr);
        if (c.figure) {
            EXPECT_EQ(text<HeroLvUpPanel>(std::string(HEAD) + "expLab"), c.figure);
        }
        endGame();
    }
}

}  // namespace
}  // namespace entrytest
