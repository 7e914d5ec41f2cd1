// The academy screen: the tab it opens on and returns to, the title and the
// research list following the academy's record, one refresh toast per
// attribute push, and the toasts of the item replies.
#include "modules/scienceMuseum/ScienceMuseumModule.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "CityScreenFixture.h"
#include "game/const/GamePowerConfig.h"
#include "modules/scienceMuseum/panel/ScienceBuildPanel.h"

namespace entrytest {
namespace {

using engine::Value;

// Drives the whole academy screen with app events, taps and server pushes, then looks at which tab
// is visible, what the title says and which toasts appeared. The helpers search the live node
// tree, so they see what a player would see at that moment. Pushes and taps take effect over the
// following frames, which is why a step follows them before the checks. Toasts pile up in one list
// during a test, so the expected counts are running totals unless the list is cleared.
struct ScienceMuseumModuleTest : CityScreenFixture {
    // Closing goes through the same event the rest of the game uses, and the half second lets it
    // finish before a test opens the screen again.
    void close() {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             Value::map({{"moduleName", "ScienceMuseumModule"}}));
        step(0.5);
    }
    bool buildTabShown() { return view().getScienceBuildPanel()->isVisible(); }
    std::string title() {
        engine::Node* bg = find(state()->getLayer("ui3Layer"), "titleBg");
        auto* text = bg ? dynamic_cast<engine::Text*>(bg->getChildByName("name")) : nullptr;
        return text ? text->getString() : "<none>";
    }
    long count(const std::string& toast) { return std::count(toasts.begin(), toasts.end(), toast); }
    // The build tab's add button of the command-centre requirement, if shown.
    static engine::Widget* commandAdd(engine::Node* node) {
        // A hidden node ends the search of its whole branch, so a button inside a hidden panel is
        // not taken for one the player could tap.
        if (!node || !node->isVisible()) return nullptr;
        // The name alone does not settle it, so the power stored in the button's needInfo picks
        // out the command-centre requirement.
        if (node->getName() == "addBtn" && node->getProperty("needInfo")["need"]["power"].asInt() ==
                                               game::GamePowerConfig::Command)
            return dynamic_cast<engine::Widget*>(node);
        for (const auto& child : node->getChildren()) {
            if (engine::Widget* found = commandAdd(child.get())) return found;
        }
        return nullptr;
    }
};

TEST_F(ScienceMuseumModuleTest, OpensOnTheNamedTabAndNextTimeOnTheBuildTab) {
    start();
    login({buildingRecord(1, 1, 5), buildingRecord(8, 12, 4)});
    openAcademy("ScienceResearchPanel");
    EXPECT_TRUE(research().isVisible());
    EXPECT_FALSE(buildTabShown());
    EXPECT_EQ(title(), "(Lv.4)");
    close();
    // No tab is named this time. The build tab must come up although the research tab was the last
    // one shown.
    openAcademy();
    EXPECT_TRUE(buildTabShown());
    EXPECT_FALSE(research().isVisible());
}

TEST_F(ScienceMuseumModuleTest, AnAcademyUpgradeRetitlesTheScreenAndUnlocksItsSciences) {
    start();
    login({buildingRecord(1, 1, 9), buildingRecord(8, 12, 5)});
    openAcademy("ScienceResearchPanel");
    // Science 6 has to be locked at academy level 5, or the unlocking below would prove nothing.
    ASSERT_TRUE(shown(6, "Label_limit"));
    gameServer.push(
        28, 280002,
        Value::map({{"buildingShortInfos",
                     Value::list({Value::map({{"buildingType", 8}, {"index", 12}, {"rs", 0}})})}}));
    step(0.25);
    EXPECT_EQ(title(), "(Lv.6)");
    EXPECT_FALSE(shown(6, "Label_limit"));
    EXPECT_TRUE(shown(6, "Label_time"));
    EXPECT_TRUE(shown(7, "Label_limit")) << "level 7 still waits";
}

TEST_F(ScienceMuseumModuleTest, EachAttributePushRebuildsTheShownListWithOneToast) {
    start();
    // Attribute 118 is already in place, so the button of science 1 is held back only by the
    // attributes pushed below.
    login({buildingRecord(1, 1, 5), buildingRecord(8, 12, 5)}, {{118, 1}});
    openAcademy("ScienceResearchPanel");
    ASSERT_FALSE(enabled(1, "Button_upgrate"));
    // Drops whatever was toasted during login and opening, so that the counts start from zero.
    toasts.clear();
    // Three attributes change in one push, yet only one toast may follow: the toast belongs to the
    // push and not to the attribute.
    attrs({{201, 5000}, {203, 5000}, {204, 5000}});
    step(0.25);
    EXPECT_EQ(count(word(543)), 1);
    EXPECT_TRUE(enabled(1, "Button_upgrate")) << "the list was rebuilt";
    // 10 no longer covers the upgrade's cost, so the second push has to disable the button again
    // and bring the total to two toasts.
    attrs({{201, 10}});
    step(0.25);
    EXPECT_EQ(count(word(543)), 2);
    EXPECT_FALSE(enabled(1, "Button_upgrate"));

    close();
    attrs({{201, 5000}});
    step(0.25);
    EXPECT_EQ(count(word(543)), 2) << "nothing while the screen is closed";
}

TEST_F(ScienceMuseumModuleTest, TheCommandLevelShortcutVisitsTheCommandCentreAndComesBack) {
    start();
    // The academy's level 3 row asks for command level 4.
    login({buildingRecord(1, 1, 3), buildingRecord(8, 12, 3)});
    // The shortcut ends in a panel of the main scene, so that module has to be open before the
    // tap.
    openModule("MainSceneModule");
    openAcademy("ScienceResearchPanel");
    view().getScienceMuseumPanel()->changeTabSelectByName("ScienceBuildPanel");
    step(0.5);
    // The command centre is at level 3 and level 4 is asked for, so the requirement is unmet and
    // its add button is shown.
    engine::Widget* add = commandAdd(view().getScienceBuildPanel()->getPanelRoot());
    ASSERT_NE(add, nullptr);
    tap(add);
    step(0.5);
    EXPECT_FALSE(module()->isModuleVisible()) << "the academy screen closed";
    framework::BasicPanel* up = state()->getModule("MainSceneModule")->getPanel("BuildingUpPanel");
    ASSERT_NE(up, nullptr);
    EXPECT_TRUE(up->isVisible());
    // The shortcut also switches the current building to the command centre, which is what the
    // upgrade panel works on.
    EXPECT_EQ(buildings().getCurBuildingInfo()["buildingType"], Value(1));

    // Closing the upgrade panel is what triggers the way back; the test does not open the academy
    // itself.
    up->onClosePanelHandler();
    step(0.5);
    EXPECT_TRUE(module()->isModuleVisible()) << "the academy screen again";
    EXPECT_TRUE(buildTabShown());
    // The current building has to return to the academy too, not just the screen.
    EXPECT_EQ(buildings().getCurBuildingInfo()["buildingType"], Value(8));
}

TEST_F(ScienceMuseumModuleTest, SuccessfulItemRepliesAreToastedWhileShown) {
    start();
    login({buildingRecord(1, 1, 5), buildingRecord(8, 12, 5)});
    openAcademy();
    struct Reply {
        uint32_t moduleId, cmdId;
        int rs;
        int text;
        long times;
    };
    // Each success is followed by a failure with the same text. The toasts are not cleared in
    // between, so a count that stays at 1 shows that the failed reply added none.
    for (const Reply& r : {Reply{9, 90001, 0, 1011, 1}, Reply{9, 90001, -2, 1011, 1},
                           Reply{10, 100007, 0, 1012, 1}, Reply{10, 100007, -1, 1012, 1}}) {
        // The sum tells the cases apart in a failure message: 90001 with -2 traces as 89999, and
        // 100007 with -1 as 100006.
        SCOPED_TRACE(r.cmdId + r.rs);
        gameServer.push(r.moduleId, r.cmdId, Value::map({{"rs", r.rs}}));
        step(0.25);
        EXPECT_EQ(count(word(r.text)), r.times);
    }
}

}  // namespace
}  // namespace entrytest
