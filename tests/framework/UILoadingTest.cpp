// The loading overlay: one looping dial clip however often it is shown, a
// new clip after a hide, and the type of the last show.
#include "component/UILoading.h"

#include <gtest/gtest.h>

#include "UiKitFixture.h"

namespace frameworktest {
namespace {

using component::UILoading;

class UILoadingTest : public UiKitFixture {
protected:
    // Being a member of the derived fixture, the overlay is destroyed before the base fixture,
    // whose services and scene it was built with.
    UILoading loading{services, stage.scene.get()};
};

TEST_F(UILoadingTest, TwoShowsPlayOneClipAndAHideDropsIt) {
    EXPECT_FALSE(loading.skin().isVisible());
    loading.show("连接中");
    component::UIMovieClip* first = loading.clip();
    ASSERT_NE(first, nullptr);
    // Taken before the hide, to show later that the same still image serves the next show, though
    // the clip is a new one.
    engine::ImageView* dial = loading.dial();
    engine::Node* sprite = first->getRootNode();
    stepMs(50);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u) << "the first show turns";
    loading.show("连接中");
    EXPECT_EQ(loading.clip(), first);
    // Still one action: a second show that started the loop again on the same sprite would make it
    // two.
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
    EXPECT_TRUE(loading.skin().isVisible());

    loading.hide();
    EXPECT_FALSE(loading.skin().isVisible());
    EXPECT_EQ(loading.clip(), nullptr);
    EXPECT_EQ(sprite->getParent(), nullptr);
    loading.show();
    EXPECT_NE(loading.clip(), nullptr);
    EXPECT_EQ(loading.dial(), dial) << "the still image stays";
    EXPECT_EQ(dial->getImage().name, UILoading::DIAL_IMAGE);
}

TEST_F(UILoadingTest, TheTypeIsThatOfTheLastShow) {
    loading.show("", engine::Value(1));
    EXPECT_EQ(loading.getType(), engine::Value(1));
    // Leaving out the type does not keep the earlier 1; it resets the type to null.
    loading.show("");
    EXPECT_TRUE(loading.getType().isNull());
}

TEST_F(UILoadingTest, TheOverlayTurns) {
    loading.show("正在加载...");
    stepMs(120);
    ASSERT_FALSE(stage.render("UILoading-overlay").empty());
}

}  // namespace
}  // namespace frameworktest
