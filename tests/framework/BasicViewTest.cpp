/*
 * Drives a BasicView through a BagModule on a simulated screen and checks when its panels are
 * created, updated, selected as tabs and refreshed. The fixture shows the module before each test
 * body, so each case starts from a shown view. What happens to the panels is read back from the
 * journal in bag, which the tests clear just before the step they measure.
 */
#include "framework/module/BasicView.h"

#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "TestScreens.h"

namespace frameworktest {
namespace {

class BasicViewTest : public ScreenFixture {
protected:
    BasicViewTest() { bag.showModule(); }

    framework::BasicView& view() { return *bag.getView(); }
    // Counts entries equal to the whole text, so an update journalled with another number than
    // 1000 is not counted.
    long updates(const std::string& panel) const {
        return std::count(bag.journal.begin(), bag.journal.end(), panel + " update 1000");
    }

    // Members are initialised before the constructor body runs, so the body can already show the
    // module.
    BagModule& bag = registerModule<BagModule>("BagModule");
};

TEST_F(BasicViewTest, PanelsAreCreatedOnceAndOnlyWhenRegistered) {
    EXPECT_EQ(view().getPanel("NoSuchPanel"), nullptr);
    EXPECT_FALSE(view().isPanelRegister("NoSuchPanel"));
    framework::BasicPanel* panel = view().getPanel("BagItemPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(view().getPanel("BagItemPanel"), panel);
    EXPECT_FALSE(panel->isInitUI());
    EXPECT_TRUE(kit.journal.empty());
}

TEST_F(BasicViewTest, VisiblePanelsAreUpdatedOnceARealSecond) {
    struct Case {
        double timeScale;
        double realSeconds;
        long updates;
    };
    // At scale 2, three real seconds still give 3 updates rather than 6, while at 0.5 four real
    // seconds give only 2.
    const Case cases[] = {{1, 3, 3}, {2, 3, 3}, {0.5, 4, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeScale);
        director.getClock().setTimeScale(c.timeScale);
        view().getPanel("BagItemPanel")->show();
        view().getPanel("BagUsePanel");  // created, never shown: not updated
        bag.journal.clear();
        view().startTimer();  // restart the period at the new scale
        // The extra hundredth carries the clock just past the last due update.
        step(c.realSeconds + 0.01);
        EXPECT_EQ(updates("BagItemPanel"), c.updates);
        EXPECT_EQ(updates("BagUsePanel"), 0);
    }
    director.getClock().setTimeScale(1);
    bag.hideModule();
    bag.journal.clear();
    step(3);
    EXPECT_EQ(updates("BagItemPanel"), 0);
}

TEST_F(BasicViewTest, ShowDataNamingAPanelSelectsItsTabOrShowsIt) {
    const auto data = engine::Value::map({{"panelName", "BagItemPanel"}});
    // No tab control yet: the panel itself is shown.
    view().onShowView(data);
    EXPECT_TRUE(view().getPanel("BagItemPanel")->isVisible());
    // Hidden again so that the check after the tab call can tell selecting a tab from showing the
    // panel.
    view().getPanel("BagItemPanel")->hide();

    FakeTabControl tabs;
    tabs.tabs = {"BagItemPanel"};
    view().getPanel("BagPanel")->setTabControl(&tabs);
    view().onShowView(data);
    EXPECT_EQ(tabs.calls, (Journal{"setTabSelectByName BagItemPanel"}));
    EXPECT_FALSE(view().getPanel("BagItemPanel")->isVisible());

    // A panel that is not a tab is shown itself.
    view().onShowView(engine::Value::map({{"panelName", "BagUsePanel"}}));
    EXPECT_TRUE(view().getPanel("BagUsePanel")->isVisible());
}

TEST_F(BasicViewTest, RefreshOnShowReachesEveryPanelStillMarkedShown) {
    view().getPanel("BagItemPanel")->show();
    view().getPanel("BagPanel")->show();
    bag.hideModule();
    bag.journal.clear();
    view().onShowView(engine::Value(), std::nullopt, true);
    EXPECT_EQ(bag.journal, (Journal{"BagItemPanel onShowHandler ", "BagPanel onShowHandler "}));
    bag.journal.clear();
    // A false second argument stops the refresh even with the third set.
    view().onShowView(engine::Value(), false, true);
    view().onShowView(engine::Value());
    EXPECT_TRUE(bag.journal.empty());
}

}  // namespace
}  // namespace frameworktest
