// The help menu: a category's topics captioned from the table, a topic
// closing the menu and starting its guide, the helper's picture going back
// to the categories and the backgrounds closing without a guide.
#include "modules/littleHelper/LittleHelperModule.h"

#include <gtest/gtest.h>

#include "CityScreenFixture.h"
#include "engine/ui/Button.h"
#include "modules/littleHelper/panel/LittleHelpChoicePanel.h"
#include "modules/littleHelper/panel/LittleHelpMainPanel.h"

namespace entrytest {
namespace {

using game::LittleHelpChoicePanel;
using game::LittleHelpMainPanel;

// Each test starts logged in with one building and the menu closed. The helpers fetch panels by
// name on each call instead of keeping pointers, so they suit a menu that is closed and opened
// again within a test.
struct LittleHelperTest : CityScreenFixture {
    LittleHelperTest() {
        start();
        login({buildingRecord(1, 1, 5)});
    }
    framework::BasicPanel& panel(const char* name) {
        return *state()->getModule("LittleHelperModule")->getView()->getPanel(name);
    }
    // The module is looked up before its visibility is asked, so a menu that does not exist counts
    // as closed.
    bool menuOpen() { return state()->getModule("LittleHelperModule") && state()->isModuleShow("LittleHelperModule"); }
    // Opens the menu and taps a category; the quarter second lets the change from the main panel
    // to the choice panel finish before a test looks at either.
    void choose(int category) {
        openModule("LittleHelperModule");
        tap(panel(LittleHelpMainPanel::NAME).child("mainPanel/Panel_1/Button_" + std::to_string(category)));
        step(0.25);
    }
    engine::Widget* topic(int i) {
        return panel(LittleHelpChoicePanel::NAME).child("mainPanel/Panel_5/Button_" + std::to_string(i));
    }
};

TEST_F(LittleHelperTest, ATopicClosesTheMenuAndStartsItsGuide) {
    struct Case {
        int category, topic;
        const char* caption;
        int guide;
    };
    // The first row taps Button_3 among the categories, then Button_5 among the topics, and
    // expects guide 217.
    const Case cases[] = {{3, 5, "设置头像", 217}, {4, 6, "资源加速", 224}, {1, 1, "官邸", 201}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guide);
        // Emptied for each row, so the comparison below proves that exactly one guide started.
        guides.clear();
        choose(c.category);
        EXPECT_FALSE(panel(LittleHelpMainPanel::NAME).isVisible());
        ASSERT_TRUE(panel(LittleHelpChoicePanel::NAME).isVisible());
        EXPECT_EQ(dynamic_cast<engine::Button*>(topic(c.topic))->getTitleText(), c.caption);
        tap(topic(c.topic));
        step(0.5);
        EXPECT_FALSE(menuOpen());
        EXPECT_EQ(guides, std::vector<int>{c.guide});
        EXPECT_TRUE(unforcedGuides().empty()) << "a topic starts again every time";
    }
}

TEST_F(LittleHelperTest, ThePictureGoesBackAndTheBackgroundsCloseWithoutAGuide) {
    choose(2);
    tap(panel(LittleHelpChoicePanel::NAME).child("mainPanel/Image_2"));
    step(0.25);
    EXPECT_TRUE(menuOpen());
    EXPECT_TRUE(panel(LittleHelpMainPanel::NAME).isVisible());
    EXPECT_FALSE(panel(LittleHelpChoicePanel::NAME).isVisible());

    tap(panel(LittleHelpMainPanel::NAME).child("mainPanel/Panel_1/Button_2"));
    // The menu is closed from the choice panel on purpose: the next opening must still show the
    // categories and not the panel left last.
    tap(panel(LittleHelpChoicePanel::NAME).child("mainPanel/Panel_5"));
    step(0.5);
    EXPECT_FALSE(menuOpen());

    openModule("LittleHelperModule");
    EXPECT_TRUE(panel(LittleHelpMainPanel::NAME).isVisible()) << "every opening starts at the categories";
    EXPECT_FALSE(panel(LittleHelpChoicePanel::NAME).isVisible());
    stage.render("LittleHelpMainPanel");
    tap(panel(LittleHelpMainPanel::NAME).child("mainPanel"));
    step(0.5);
    EXPECT_FALSE(menuOpen());
    // Covers both closings, the one from the topics and the one from the categories.
    EXPECT_TRUE(guides.empty());
}

}  // namespace
}  // namespace entrytest
