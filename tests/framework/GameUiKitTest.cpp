// The UI kit behind the panel base's interface.
#include "component/GameUiKit.h"

#include "UiKitFixture.h"
#include "engine/ui/Layout.h"

namespace {

class GameUiKitTest : public frameworktest::UiKitFixture {
protected:
    // Members are initialised before this body runs, so root already exists when it joins the
    // scene, although it is declared below.
    GameUiKitTest() { stage.scene->addChild(root); }
    component::GameUiKit kit{services};
    engine::RefPtr<engine::Layout> root = engine::Layout::create();
};

TEST_F(GameUiKitTest, LoadsPanelLayoutsIntoTheirParent) {
    auto skin = kit.loadSkin("UISkinTest", root.get());
    ASSERT_TRUE(skin->getRootNode());
    EXPECT_EQ(skin->getRootNode()->getParent(), root.get());
    EXPECT_TRUE(skin->getChildByName("mainPanel/frameTop"));
    // Finalizing the skin takes its node out of the parent again, so root ends up empty.
    skin->finalize();
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

TEST_F(GameUiKitTest, TheFullScreenBackgroundsCloseButtonCallsThePanel) {
    int closes = 0;
    auto bg = kit.createPanelBg(root.get(), engine::Callback::lambda([&] { ++closes; }));
    // The touch runs the callback directly, so closes can be read on the next line without
    // stepping frames.
    component::ComponentUtils::touch(static_cast<engine::Widget*>(bg->getCloseBtn()), engine::TouchEventType::Ended);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(bg->topAdaptivePanel());
    bg->finalize();
}

TEST_F(GameUiKitTest, TimelineEffectsPlayOnceAndRemoveThemselves) {
    kit.playTimelineEffect("rgb-guochangyun", root.get(), {320, 480}, 7);
    ASSERT_EQ(root->getChildrenCount(), 1u);
    EXPECT_EQ(root->getChildren()[0]->getLocalZOrder(), 7);
    EXPECT_EQ(root->getChildren()[0]->getPosition(), (engine::Vec2{320, 480}));
    // The 1100 ms must outlast the effect. The test itself removes nothing, so an empty root means
    // the effect took its node out.
    stepMs(1100);
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

}  // namespace
