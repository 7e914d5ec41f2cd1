// The troop screen's defence tab: it loads saved team 1, saves without
// closing the screen, forgets unsaved changes when the player leaves it,
// and reloads a saved counsellor as an empty seat.
#include "modules/team/panel/TeamSquirePanel.h"

#include <gtest/gtest.h>

#include "TeamModuleFixture.h"

namespace entrytest {
namespace {

using engine::Value;

struct TeamSquirePanelTest : TeamModuleFixture {
    void enter() {
        startTroops();
        loginTroops(15);
        own({{401, 5000}, {402, 5000}});
        saveTeamOne(Value::list({member(1, 401, 800), member(4, 402, 200)}));
        openTeam(Value::map({{"panelName", "TeamSquirePanel"}}));
    }
    game::UITeamMiPanel& defence() {
        game::UITeamMiPanel* shown = squireTab().getSetUp();
        if (!shown) throw std::logic_error("the defence tab is not showing");
        return *shown;
    }
};

TEST_F(TeamSquirePanelTest, ItShowsTeamOneAndSavesWithoutClosing) {
    enter();
    ASSERT_TRUE(tabShown("TeamSquirePanel"));
    EXPECT_EQ(defence().getType(), game::UITeamMiPanel::DEFENCE_TEAM);
    EXPECT_EQ(members(defence()), "1:401:800 4:402:200");
    dragSlot(defence(), 1, 2);
    press(defence(), "protectBtn");
    EXPECT_EQ(sent(70001), std::vector<std::string>{
                               R"({"info":{"type":1,"members":[{"post":2,"typeid":401,"num":800},)"
                               R"({"post":4,"typeid":402,"num":200}]}})"});
    EXPECT_TRUE(teamShown());
    EXPECT_TRUE(tabShown("TeamSquirePanel"));
}

TEST_F(TeamSquirePanelTest, LeavingTheTabForgetsWhatWasNotSaved) {
    enter();
    tapSlot(defence(), 1);
    EXPECT_EQ(members(defence()), "4:402:200");
    tapTab(1);
    step(0.5);
    tapTab(4);
    step(0.5);
    EXPECT_EQ(members(defence()), "1:401:800 4:402:200");
}

TEST_F(TeamSquirePanelTest, ASavedCounsellorComesBackAsAnEmptySeat) {
    // The set-up has always cleared the seat when it loads a saved team: the
    // counsellor stays the player's, only the team goes without one.
    startTroops();
    loginTroops(15);
    own({{401, 5000}});
    counsellors->owned = Value::map({{"501", Value::map({{"num", 1}, {"fightnum", 0}})}});
    saveTeamOne(Value::list({member(1, 401, 800), member(9, 501, 1)}));
    openTeam(Value::map({{"panelName", "TeamSquirePanel"}}));
    EXPECT_EQ(defence().getConsuId(), 0);
    EXPECT_TRUE(shown(defence().getChildByName("movePanel/consuImg/suoImg")));
    EXPECT_FALSE(shown(defence().getChildByName("movePanel/consuImg/infoImg")));
    press(defence(), "protectBtn");
    const auto saves = sent(70001);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].find("\"post\":9"), std::string::npos) << saves[0];
}

}  // namespace
}  // namespace entrytest
