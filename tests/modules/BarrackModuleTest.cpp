// The barracks screen: which tab an open lands on, the title and tab labels
// of each building kind, what refreshes it, the jumps that reach it, and the
// item replies it answers.
#include "modules/barrack/BarrackModule.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "BarrackFixture.h"
#include "component/ComponentUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/manager/ModuleJumpManager.h"

namespace entrytest {
namespace {

using engine::Value;

struct BarrackModuleTest : BarrackFixture {
    // The levels are chosen for the tests: the two barracks differ, 5 against 7, and the workshop
    // ties with the higher one, so a jump that takes the highest level has a tie to settle.
    void loginCity() {
        start();
        login({buildingRecord(1, 1, 30), buildingRecord(9, 2, 5), buildingRecord(9, 3, 7),
               buildingRecord(10, 4, 3), buildingRecord(11, 11, 7)});
    }
    // Closes through the module event, not the button, and runs half a second so that the screen
    // is hidden when the next step looks at it.
    void close() {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             Value::map({{"moduleName", "BarrackModule"}}));
        step(0.5);
    }
    // A panel that does not exist counts as not shown, so a false result alone does not prove that
    // the tab is there.
    bool tabShown(const char* panel) {
        framework::BasicPanel* tab = barrackView().getPanel(panel);
        return tab && tab->isVisible();
    }
    std::string tabLabel(int position) {
        auto* button =
            dynamic_cast<engine::Button*>(frame().getStoredWidget("tabBtn" + std::to_string(position)));
        return button ? button->getTitleText() : "<none>";
    }
    // The title bar is searched for in the screen layer and not under the panel. It can be null,
    // which titleText() and titleImage() check before they use it.
    engine::Node* titleBg() { return find(state()->getLayer("ui3Layer"), "titleBg"); }
    std::string titleText() {
        auto* text = titleBg() ? dynamic_cast<engine::Text*>(titleBg()->getChildByName("name"))
                               : nullptr;
        return text ? text->getString() : "<none>";
    }
    std::string titleImage() {
        auto* image = titleBg() ? dynamic_cast<engine::ImageView*>(titleBg()->getChildByName("titleImg"))
                                : nullptr;
        return image ? image->getImage().name : "<none>";
    }
    long count(const std::string& toast) { return std::count(toasts.begin(), toasts.end(), toast); }
};

TEST_F(BarrackModuleTest, TheOpenLandsOnTheNamedTabAndAReopenOnTheBuildTab) {
    loginCity();
    openBarrack(9, 2, "RecruitingPanel");
    EXPECT_TRUE(tabShown("RecruitingPanel")) << "the queue tab at once";
    EXPECT_FALSE(tabShown("BarrackBuildPanel"));

    close();
    // The last opening was on the queue tab, so landing on the build tab shows that the choice was
    // not remembered.
    openBarrack(9, 2);
    EXPECT_TRUE(tabShown("BarrackBuildPanel")) << "closing returned the screen to its build tab";
    EXPECT_FALSE(tabShown("RecruitingPanel"));

    close();
    openBarrack(9, 2, "BuildingUpPanel");
    EXPECT_TRUE(tabShown("BarrackBuildPanel")) << "a name that is no tab changes nothing";
}

TEST_F(BarrackModuleTest, EachBuildingKindHasItsTitleLevelAndTabLabels) {
    loginCity();
    struct Case {
        int type, index;
        const char* image;
        const char* level;
        int firstLabel;
    };
    for (const Case& c : {Case{9, 2, "bingying", "(Lv.5)", 891}, Case{9, 3, "bingying", "(Lv.7)", 891},
                          Case{10, 4, "jiaochang", "(Lv.3)", 8101},
                          Case{11, 11, "gongjiangfang", "(Lv.7)", 8111}}) {
        // Traced by index because two of the cases share type 9.
        SCOPED_TRACE(c.index);
        openBarrack(c.type, c.index);
        EXPECT_NE(titleImage().find(std::string("titleIcon/") + c.image), std::string::npos)
            << titleImage();
        EXPECT_EQ(titleText(), c.level);
        // The three labels have consecutive word numbers: a barracks starting at 891 uses 891, 892
        // and 893.
        for (int tab = 1; tab <= 3; ++tab)
            EXPECT_EQ(tabLabel(tab), word(c.firstLabel + tab - 1)) << tab;
        close();
    }
}

TEST_F(BarrackModuleTest, OnlyTheViewedBuildingsChangesRefreshTheScreen) {
    loginCity();
    openBarrack(9, 2);
    ASSERT_EQ(titleText(), "(Lv.5)");
    // A finished upgrade, as the speed-up reply reports it.
    auto finish = [this](int type, int index) {
        // A levelTime of 0 reports the upgrade as finished, and the building then gains one level,
        // which takes the viewed barracks from 5 to 6.
        game->netChannel().deliver(
            28, 280004,
            Value::map({{"rs", 0}, {"buildingType", type}, {"index", index}, {"levelTime", 0}}));
        step(0.5);
    };
    // A mark on the title shows whether the screen was redrawn.
    dynamic_cast<engine::Text*>(titleBg()->getChildByName("name"))->setString("mark");
    // The first shares the type of the viewed building and differs only in its index; the second
    // differs in both. A check on the type alone would redraw for the first and wipe the mark.
    finish(9, 3);
    finish(1, 1);
    EXPECT_EQ(titleText(), "mark") << "another barracks and the command centre redraw nothing";
    finish(9, 2);
    EXPECT_EQ(titleText(), "(Lv.6)") << "the viewed barracks' upgrade shows at once";
}

TEST_F(BarrackModuleTest, JumpsMakeTheirBuildingTheViewedOne) {
    loginCity();
    struct Case {
        const char* name;
        int type, index;
    };
    // The bare name takes the highest level among every building it serves:
    // the second barracks and the workshop stand at 7, the lower row ID wins.
    for (const Case& c : {Case{"BarrackModule9", 9, 3}, Case{"BarrackModule9_2", 9, 2}, Case{"BarrackModule9_3", 9, 3},
                          Case{"BarrackModule11_11", 11, 11}, Case{"BarrackModule10", 10, 4},
                          Case{"BarrackModule", 9, 3}}) {
        SCOPED_TRACE(c.name);
        // The name may give a type, a type and an index, or neither. Without an index the highest
        // level wins, so "BarrackModule9" reaches index 3 at level 7 and not index 2 at level 5.
        game->moduleJumpManager().jump(c.name, std::string("BarrackRecruitPanel"));
        step(0.5);
        ASSERT_NE(barrack(), nullptr);
        EXPECT_TRUE(state()->isModuleShow("BarrackModule"));
        // The viewed building is read from the city's store, which has to agree with the jump as
        // well as the tab shown.
        EXPECT_EQ(buildings().getCurBuildingInfo()["buildingType"].asInt(), c.type);
        EXPECT_EQ(buildings().getCurBuildingInfo()["index"].asInt(), c.index);
        EXPECT_TRUE(tabShown("BarrackRecruitPanel"));
        close();
    }
    // Emptied so that the comparison below sees only what the failed jump says.
    toasts.clear();
    ASSERT_FALSE(state()->isModuleShow("BarrackModule"));
    // The login holds barracks at index 2 and 3 only, so index 5 names nothing the player owns and
    // must not fall back to one of those.
    game->moduleJumpManager().jump("BarrackModule9_5");
    step(0.5);
    EXPECT_FALSE(state()->isModuleShow("BarrackModule")) << "the player has no such barracks";
    EXPECT_EQ(toasts, (std::vector<std::string>{"主公，您还没有这座建筑"}));
}

TEST_F(BarrackModuleTest, TheTutorialClosesTheScreenThroughTheCloseButtonItFindsByName) {
    loginCity();
    openBarrack(9, 2);
    ASSERT_TRUE(state()->isModuleShow("BarrackModule"));
    // The button is looked up by name on the frame and must be a live widget that accepts the
    // touch, since touch() has to return true.
    auto* close = dynamic_cast<engine::Widget*>(frame().getStoredWidget("closeBtn"));
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(component::ComponentUtils::touch(close, engine::TouchEventType::Ended));
    step(0.5);
    EXPECT_FALSE(state()->isModuleShow("BarrackModule"));
}

TEST_F(BarrackModuleTest, ItemRepliesToastOnlyOnSuccessWhileShown) {
    loginCity();
    openBarrack(9, 2);
    // Two successes of different commands and one refusal arrive together. The counts of one each
    // show that the refusal with rs -1 added no toast.
    game->netChannel().deliver(9, 90001, Value::map({{"rs", 0}}));
    game->netChannel().deliver(10, 100007, Value::map({{"rs", 0}}));
    game->netChannel().deliver(9, 90001, Value::map({{"rs", -1}}));
    step(0.5);
    EXPECT_EQ(count(word(1011)), 1);
    EXPECT_EQ(count(word(1012)), 1);
    close();
    // The same success that was announced a moment ago, now with the screen closed. The earlier
    // toast is still in the list, so the count must stay at 1 and not drop to 0.
    game->netChannel().deliver(9, 90001, Value::map({{"rs", 0}}));
    step(0.5);
    EXPECT_EQ(count(word(1011)), 1) << "a hidden screen hears nothing";
}

}  // namespace
}  // namespace entrytest
