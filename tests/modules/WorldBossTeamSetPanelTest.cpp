// The world boss team set-up: the troop set-up in boss mode with the boss's
// name as its target, made once and handed the name again on later shows;
// its save button sends only the members with soldiers, refuses an empty
// team, and the server's answer keeps the set-up open and gives the next
// own run the figure of the answer's model group.
#include "modules/worldBoss/panel/WorldBossTeamSetPanel.h"

#include <gtest/gtest.h>

#include "TeamModuleFixture.h"
#include "WorldBossFixture.h"
#include "modules/worldBoss/panel/WorldBossStage.h"

namespace entrytest {
namespace {

using engine::Value;

// Adds the way to the troop set-up inside the boss screen. The set-up exists only once its panel
// has been shown, so setUp() needs a successful openSetUp() before it.
struct WorldBossTeamSetPanelTest : WorldBossFixture {
    game::WorldBossTeamSetPanel& setUpPanel() { return *view().getWorldBossTeamSetPanel(); }
    game::UITeamMiPanel& setUp() { return *setUpPanel().getSetUp(); }
    // Goes through the real button, so the level check applies: below 30 this returns with the
    // set-up still shut.
    void openSetUp(int64_t level = 30) {
        loginBoss(level);
        openBoss();
        deliverBoss();
        tapPanel("topPanel/setBtn");
    }
    // The atlas page of the first figure of the own run's troop.
    std::string ownRunPage() {
        // The own slot has no troop while no own run is going, and the marker text then makes a
        // failed search readable.
        const game::SoldiersFactory* troop = panel().getStage()->slotTroop(game::WorldBossStage::OWN_SLOT);
        if (!troop || troop->figures().empty()) return "<no troop>";
        return troop->figures().front()->getModelNode()->getData().pages.at(0);
    }
};

TEST_F(WorldBossTeamSetPanelTest, TheSetUpTargetsTheBossWithTheSavedTeam) {
    openSetUp();
    ASSERT_TRUE(setUpPanel().isVisible());
    // The pointer is kept to prove later that the second show reuses the same object instead of
    // making another.
    game::UITeamMiPanel* first = setUpPanel().getSetUp();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getType(), game::UITeamMiPanel::WORLD_BOSS);
    EXPECT_EQ(TeamModuleFixture::lines(setUp()).front(), "目标:蛮王");
    EXPECT_EQ(setUp().getMemberList().size(), 1u) << "the saved boss team is listed";
    auto* save = dynamic_cast<engine::Button*>(setUp().getChildByName("DownPanel/protectBtn"));
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->getTitleText(), panel().getTextWord(game::UITeamMiPanel::SAVE_BTN_TEXT));
    EXPECT_FALSE(setUp().getChildByName("DownPanel/maxWeightBtn")->isVisible()) << "no best-load button";

    setUpPanel().hide();
    step(0.5);
    // The new name arrives while the set-up is hidden, so the target line can change only if the
    // next show hands the name over again.
    deliverBoss(bossRecord(Value::map({{"name", "南蛮王"}})));
    tapPanel("topPanel/setBtn");
    EXPECT_EQ(setUpPanel().getSetUp(), first) << "made on the first show only";
    EXPECT_EQ(TeamModuleFixture::lines(setUp()).front(), "目标:南蛮王");
}

TEST_F(WorldBossTeamSetPanelTest, SavingSendsOnlyTheMembersWithSoldiers) {
    struct Case {
        const char* what;
        // The members as the set-up hands them over; the expected request is compared as exact
        // text, so the order of its fields counts too.
        Value members;
        std::string sent;
    };
    const Case cases[] = {
        {"a placed member", Value::list({Value::map({{"post", 1}, {"typeid", 101}, {"num", 10}})}),
         R"({"members":[{"post":1,"typeid":101,"num":10}]})"},
        {"an emptied slot and one without a count are left out",
         Value::list({Value::map({{"post", 1}, {"typeid", 101}, {"num", 0}}), Value::map({{"post", 2}, {"typeid", 102}}),
                      Value::map({{"post", 3}, {"typeid", 201}, {"num", 5}})}),
         R"({"members":[{"post":3,"typeid":201,"num":5}]})"},
    };
    openSetUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forgetSent();
        // The save handler is called directly with the record it would get, which lets a case
        // include members that the set-up itself might not offer. In the second case a num of 0
        // and a missing num both drop out, and the member left keeps post 3 instead of moving to
        // post 1.
        setUpPanel().onTouchProtectBtnHandle(Value::map({{"info", Value::map({{"type", 4}, {"members", c.members}})}}));
        EXPECT_EQ(sent(320003), std::vector<std::string>{c.sent});
    }
}

TEST_F(WorldBossTeamSetPanelTest, AnEmptyTeamIsRefusedWithItsToast) {
    openSetUp();
    // An empty Value clears the listed team, so the tap below takes the path of the real button
    // with nothing to save.
    setUp().setSoliderList(Value());
    toasts.clear();
    tap(setUp().getChildByName("DownPanel/protectBtn"));
    step(0.5);
    EXPECT_EQ(toasts, std::vector<std::string>{panel().getTextWord(747)});
    // The refusal happens on the client, so no save request may leave.
    EXPECT_TRUE(sent(320003).empty());
}

TEST_F(WorldBossTeamSetPanelTest, TheAnswerKeepsTheSetUpOpenAndNamesTheNextRunsFigure) {
    openSetUp();
    tap(setUp().getChildByName("DownPanel/protectBtn"));
    step(0.5);
    ASSERT_EQ(sent(320003).size(), 1u);
    toasts.clear();
    // The saved team is soldier type 101 while the answer says 201, so a 201 figure in the next
    // run can come only from this answer.
    deliver(320003, Value::map({{"rs", 0}, {"icon", 201}}));
    EXPECT_EQ(toasts, std::vector<std::string>{panel().getTextWord(280104)});
    EXPECT_TRUE(setUpPanel().isVisible()) << "saving does not close the set-up";

    setUpPanel().hide();
    step(0.5);
    // The attack starts the own run in its slot, and the atlas path of its first figure names the
    // model group that was used.
    tapPanel("bottomPanel/attackBtn");
    EXPECT_NE(ownRunPage().find("model/201/"), std::string::npos) << ownRunPage();
}

TEST_F(WorldBossTeamSetPanelTest, BelowLevelThirtyTheSetUpStaysShut) {
    // One level under the limit: the tap on the set-up button shows the level toast and the panel
    // is not shown.
    openSetUp(29);
    EXPECT_FALSE(setUpPanel().isVisible());
    EXPECT_EQ(toasts.back(), panel().getTextWord(game::WorldBossPanel::LEVEL_TEXT));
}

}  // namespace
}  // namespace entrytest
