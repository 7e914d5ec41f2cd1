// The main line's tab: the groups under their titles in the store's order,
// each row's progress, buttons and icon, the claim locked for 800 ms, a go
// button that starts the row's guide and jumps, and the row's reward tip.
#include "modules/task/panel/MainTaskPanel.h"

#include <gtest/gtest.h>

#include "TaskScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "framework/utils/ColorUtils.h"
#include "modules/task/panel/TaskRewardPanel.h"

namespace entrytest {
namespace {

using engine::Value;

struct MainTaskPanelTest : TaskScreenFixture {
    // The go button can jump to these screens, so they are registered before login. One test also
    // calls this by hand to set up a second run.
    void SetUp() override { addModule("MainSceneModule"), addModule("RoleInfoModule"); }
    // A row as "count|rest|colour|button".
    static std::string look(engine::Widget* row) {
        if (!row) return "<none>";
        auto* count = framework::BasicPanel::child<engine::Text>(row, "process");
        // The label's colour has an alpha value and the constants have none, so only red, green
        // and blue are compared.
        const engine::Color4B c = count->getTextColor();
        const engine::Color3B colour{c.r, c.g, c.b};
        const std::string tone = colour == framework::ColorUtils::wordColorDark03   ? "green"
                                 : colour == framework::ColorUtils::wordColorDark04 ? "red"
                                                                                    : "other";
        // The first visible button names the row, and "-" means that neither shows.
        const bool go = visible(row, "goBtn"), claim = visible(row, "rewardBtn");
        return text(row, "process") + "|" + text(row, "processR") + "|" + tone + "|" +
               (go ? "go" : claim ? "claim" : "-");
    }
    std::string titleImage(engine::Widget* row) {
        auto* image = framework::BasicPanel::child<engine::ImageView>(row, "title");
        return image ? image->getImage().name : "<no title>";
    }
};

TEST_F(MainTaskPanelTest, GroupsStandUnderTheirTitlesAndRowsShowTheirProgress) {
    // 1 bandits beaten (target 1), 2 the command centre at 3, 3 three stars, 101 a city quest,
    // 201 an army quest.
    login(Value::list({mainQuest(2, 0, 5), mainQuest(3, 0, 2), mainQuest(1, 1, 1),
                       mainQuest(101, 0, 0), mainQuest(201, 1, 10), mainQuest(4, 3, 3)}));
    openTasks();
    const std::vector<engine::Widget*> rows = mainRows();
    // Quest 4 has state 3, already claimed, so it gets no row. The other five and their three
    // titles make 8.
    ASSERT_EQ(rows.size(), 8u) << "three titles and five quests, the claimed one gone";
    EXPECT_EQ(titleImage(rows[0]), "images/gui/01.png");
    // Rows 1 to 3 belong to the first title, so the second stands at 4. Its one quest, 201, is at
    // 5, which puts the third title at 6 and quest 101 at 7.
    EXPECT_EQ(titleImage(rows[4]), "images/gui/03.png") << "a claimable army quest puts its group second";
    EXPECT_EQ(titleImage(rows[6]), "images/gui/02.png");

    // A star quest shows this word in place of a number, with the part after it left empty.
    const std::string stars = word(1329);
    struct Case {
        int64_t typeId;
        std::string look;
    } cases[] = {
        {1, "1|/1|green|claim"},
        {2, "3|/3|green|go"},  // above its target but not finished: capped, still to go
        {3, stars + "||red|go"},
        {201, "10|/10|green|claim"},
        {101, "0|/2|red|go"},
    };
    // Quest 2 shows that the button follows the state and not the number: its progress 5 is capped
    // to the target 3 and drawn green, yet its state is still 0, so the row says go.
    for (const Case& c : cases) EXPECT_EQ(look(mainRow(c.typeId)), c.look) << c.typeId;
    EXPECT_EQ(text(mainRow(2), "name"), "官邸达到3级");
    // Quests 1 and 201 are both claimable and share this stored name, so the one drawn later, 201,
    // is the one found.
    EXPECT_EQ(panel<game::MainTaskPanel>().getStoredWidget("rewardBtn1"),
              framework::BasicPanel::child(mainRow(201), "rewardBtn"))
        << "the last claimable row drawn";
    stage.render("TaskPanel-main");
}

TEST_F(MainTaskPanelTest, AClaimSendsOnceWithinEightHundredMilliseconds) {
    login(Value::list({mainQuest(1, 1, 1)}));
    openTasks();
    engine::Widget* claim = framework::BasicPanel::child(mainRow(1), "rewardBtn");
    // Drops what login and opening the screen sent, so the lists below hold only claims.
    forgetSent();
    tap(claim);
    step(0.5);  // past the usual lock
    tap(claim);
    EXPECT_EQ(sent(190001), (std::vector<std::string>{R"({"tableType":1,"typeId":1})"}));
    // The third tap comes 0.9 s after the first, past the 0.8 s lock, while the second at 0.5 s
    // was inside it. No reply has arrived, so the row is still claimable and a second message goes
    // out.
    step(0.4);
    tap(claim);
    EXPECT_EQ(sent(190001).size(), 2u);
}

TEST_F(MainTaskPanelTest, AGoButtonStartsTheRowsGuideThenJumpsAndClosesTheScreen) {
    struct Case {
        int64_t guide;
        std::vector<int> guides;
        bool cityAndRoleBar;
    } cases[] = {{0, {}, false}, {104, {104}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guide);
        login(Value::list({mainQuest(1, 0, 0)}));
        openTasks();
        engine::Widget* go = framework::BasicPanel::child(mainRow(1), "goBtn");
        ASSERT_NE(go, nullptr);
        if (c.guide) go->getProperty("record").set("guideID", c.guide);  // no shipped row names one
        // Forgets the modules opened on the way to the task screen, so that only those opened by
        // the tap count.
        journal.clear();
        tap(go);
        step(0.5);
        EXPECT_EQ(guides, c.guides);
        EXPECT_TRUE(unforcedGuides().empty()) << "a quest's guide starts with force, whichever it is";
        // The city and the role bar are opened only for a row with a guide. The jump to the map
        // happens in both cases.
        EXPECT_EQ(opened("MainSceneModule"), c.cityAndRoleBar);
        EXPECT_EQ(opened("RoleInfoModule"), c.cityAndRoleBar);
        EXPECT_TRUE(opened("MapModule")) << "the row's jump";
        EXPECT_FALSE(module()->isModuleVisible());
        endRun();
        guides.clear();
        // The test framework calls SetUp once per test, so the second case has to register the
        // modules again after the first run has ended.
        SetUp();
    }
}

TEST_F(MainTaskPanelTest, TouchingARowOpensItsRewardTipAndAnyTouchClosesIt) {
    login(Value::list({mainQuest(3, 0, 2)}));
    openTasks();
    tap(mainRow(3));
    step(0.3);
    auto& tip = panel<game::TaskRewardPanel>();
    ASSERT_TRUE(tip.isVisible());
    const std::string content = "Panel_1/Image_2/";
    EXPECT_EQ(text(tip.getChildByName("Panel_1"), "Image_2/info"), "3星通关上党");
    // The tip must describe a star quest as the row does: the same word for the progress, and the
    // part after it hidden.
    EXPECT_EQ(text(tip.getChildByName("Panel_1"), "Image_2/progress"), word(1329));
    EXPECT_FALSE(visible(tip.getChildByName("Panel_1"), "Image_2/progressR"));
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_TRUE(visible(tip.getChildByName("Panel_1"), "Image_2/Panel_6/icon" + std::to_string(slot)))
            << "four reward groups fill the four slots: " << slot;
    stage.render("TaskRewardPanel-main");
}

}  // namespace
}  // namespace entrytest
