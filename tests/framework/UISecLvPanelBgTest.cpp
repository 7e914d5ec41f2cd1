// The dialog frame: pieces around the tiled middle, titles, looks and closing.
#include "component/UISecLvPanelBg.h"

#include "UiKitFixture.h"

namespace {

using component::UISecLvPanelBg;

class UISecLvPanelBgTest : public frameworktest::UiKitFixture {
protected:
    std::unique_ptr<UISecLvPanelBg> makeFrame(const UISecLvPanelBg::Options& options = {}, bool tip = false) {
        return std::make_unique<UISecLvPanelBg>(services, stage.scene.get(),
                                                engine::Callback::lambda([this] { ++hides; }), options, tip);
    }
    static std::size_t shownTiles(UISecLvPanelBg& frame) {
        std::size_t n = 0;
        for (std::size_t i = 0; i < frame.tileWidget().copyCount(); ++i) n += frame.tileWidget().copy(i)->isVisible();
        return n;
    }
    int hides = 0;
};

TEST_F(UISecLvPanelBgTest, PiecesMeetEdgeToEdgeAroundTheMiddlesPlace) {
    auto frame = makeFrame();
    const double t = frame->frameTop()->getContentSize().height;
    const double b = frame->frameBottom()->getContentSize().height;
    EXPECT_EQ(t, 90);
    EXPECT_EQ(b, 40);
    frame->setContentHeight(250);
    const double y0 = frame->tileWidget().getPositionY();
    EXPECT_EQ(frame->tileWidget().getContentHeight(), 250 - t - b);
    const double middle = 250 - t - b;
    EXPECT_DOUBLE_EQ(frame->frameTop()->getPositionY() - t / 2, y0 + middle / 2);
    EXPECT_DOUBLE_EQ(frame->frameBottom()->getPositionY() + b / 2, y0 - middle / 2);

    frame->setContentHeight(700);
    const std::size_t tall = shownTiles(*frame);
    frame->setContentHeight(250);
    EXPECT_LT(shownTiles(*frame), tall);
    const double top = frame->frameTop()->getPositionY();
    frame->setContentHeight(250);
    EXPECT_EQ(frame->frameTop()->getPositionY(), top);
}

TEST_F(UISecLvPanelBgTest, CloseHidesTheOwnerOrRunsTheCallback) {
    auto frame = makeFrame();
    component::ComponentUtils::touch(static_cast<engine::Widget*>(frame->getCloseBtn()), engine::TouchEventType::Ended);
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(frame->skin().isVisible());

    int called = 0;
    UISecLvPanelBg::Options options;
    options.closeBtnType = 1;
    options.callBack = engine::Callback::lambda([&] { ++called; });
    auto typed = makeFrame(options);
    utils->finalize();
    component::ComponentUtils::touch(static_cast<engine::Widget*>(typed->getCloseBtn()), engine::TouchEventType::Ended);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(typed->skin().isVisible());
}

TEST_F(UISecLvPanelBgTest, TheTipLookHasItsImagesAndAnEmptyTitle) {
    auto frame = makeFrame({}, true);
    EXPECT_EQ(frame->frameTop()->getImage().name, "images/frameIcon/Frame_tip_top.png");
    EXPECT_EQ(frame->frameMiddle()->getImage().name, "images/frameIcon/Frame_tip_middle.png");
    EXPECT_EQ(frame->frameBottom()->getImage().name, "images/frameIcon/Frame_tip_down.png");
    auto* name = dynamic_cast<engine::Text*>(frame->skin().getChildByName("mainPanel/frameTop/nameTxt"));
    EXPECT_EQ(name->getString(), "");
    EXPECT_TRUE(frame->getCloseBtn()->isVisible());
    frame->hideCloseBtn(false);
    EXPECT_FALSE(frame->getCloseBtn()->isVisible());
}

TEST_F(UISecLvPanelBgTest, AnImageTitleHidesTheTextTitle) {
    auto frame = makeFrame();
    frame->setTitle("teamNew7", true);
    auto* image = dynamic_cast<engine::ImageView*>(frame->skin().getChildByName("mainPanel/frameTop/titleImg"));
    auto* text = frame->skin().getChildByName("mainPanel/frameTop/nameTxt");
    EXPECT_EQ(image->getImage().name, "images/titleIcon/teamNew7.png");
    EXPECT_TRUE(image->isVisible());
    EXPECT_FALSE(text->isVisible());
    frame->setIsShowName(false);
    EXPECT_FALSE(image->isVisible());
}

TEST_F(UISecLvPanelBgTest, TheDimmingLayerDefaultsTo120) {
    auto frame = makeFrame();
    auto* root = dynamic_cast<engine::Layout*>(frame->skin().getRootNode());
    frame->setBackGroundColorOpacity(0);
    EXPECT_EQ(root->getBackGroundColorOpacity(), 0);
    frame->setBackGroundColorOpacity();
    EXPECT_EQ(root->getBackGroundColorOpacity(), 120);
    EXPECT_EQ(root->getName(), "UISecLvPanelBg");
}

}  // namespace
