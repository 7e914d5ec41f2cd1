// The full-screen background: variants, title, close button, backdrop; and
// the rendered look of a full-screen panel with a dialog over it.
#include "component/UIPanelBg.h"

#include <filesystem>
#include <functional>

#include "UiKitFixture.h"
#include "component/UISecLvPanelBg.h"
#include "engine/ui/Layout.h"
#include "framework/utils/NodeUtils.h"
#include "support/TempFolder.h"

namespace {

using component::UIPanelBg;
using game::ModulePanelBgType;

// These are the images that setBgType switches. The order matters: shown() reports names in this
// order, so the expected lists in the cases must follow it.
const char* const SWITCHABLE[] = {"bgImg3", "bgImg3_1", "bgImg3_10", "bgImgR", "bgImgR2",
                                  "bgImgR3", "bgImg4",   "bgImg5",    "Panel_27"};

class UIPanelBgTest : public frameworktest::UiKitFixture {
protected:
    UIPanelBgTest() { stage.scene->addChild(panelRoot); }
    // The callback looks at bg when it runs, not when it is made, because bg is assigned only
    // after the constructor returns; the null check covers a call before that.
    std::unique_ptr<UIPanelBg> makeBg() {
        return std::make_unique<UIPanelBg>(services, panelRoot.get(), engine::Callback::lambda([this] {
                                               ++closes;
                                               backdropMovingAtClose = bg && bg->isBackdropMoving();
                                           }));
    }
    std::vector<std::string> shown() {
        std::vector<std::string> names;
        for (const char* name : SWITCHABLE) {
            if (bg->image(name)->isVisible()) names.push_back(name);
        }
        return names;
    }
    // Declared before bg so that the background is destroyed while its parent still exists.
    engine::RefPtr<engine::Layout> panelRoot = engine::Layout::create();
    std::unique_ptr<UIPanelBg> bg;
    int closes = 0;
    // Starts as true, so finding false after a close proves that the callback ran and saw a
    // backdrop already at rest.
    bool backdropMovingAtClose = true;
};

TEST_F(UIPanelBgTest, EachVariantShowsItsImagesOnly) {
    bg = makeBg();
    // Before any setBgType call the background already has the BACK look, with the line at the
    // lower edge hidden.
    EXPECT_EQ(shown(), std::vector<std::string>{"bgImg3"});
    EXPECT_FALSE(bg->image("bgImg3/downPanelLine")->isVisible());
    struct Case {
        ModulePanelBgType type;
        std::vector<std::string> images;
    };
    // The value 99 has no enumerator and shows none of these images, like NONE. BACK comes last to
    // check that its image returns after the other types have hidden it.
    const Case cases[] = {
        {ModulePanelBgType::WHITE, {"bgImg3_1", "bgImg3_10"}}, {ModulePanelBgType::BACKR, {"bgImgR"}},
        {ModulePanelBgType::BACKR_WHITER, {"bgImgR2"}},       {ModulePanelBgType::BACKR_WHITER2, {"bgImgR3"}},
        {ModulePanelBgType::NONE, {}},                        {ModulePanelBgType::LOTTERY, {"bgImg4"}},
        {ModulePanelBgType::BLACKFULL, {"bgImg5"}},           {static_cast<ModulePanelBgType>(99), {}},
        {ModulePanelBgType::BACK, {"bgImg3"}},
    };
    for (const Case& c : cases) {
        bg->setBgType(c.type);
        EXPECT_EQ(shown(), c.images) << static_cast<int>(c.type);
    }
    EXPECT_EQ(bg->image("titlePanel")->getLocalZOrder(), UIPanelBg::TITLE_Z);
}

TEST_F(UIPanelBgTest, BattleTwiceMakesOneBackdropAndOneTimerThatTheCloseButtonStops) {
    bg = makeBg();
    bg->setBgType(ModulePanelBgType::BATTLE);
    // The pointer and the timer count are taken after the first BATTLE call. If the second call
    // built the backdrop again, the pointer, the timer count or the two children of Panel_27 would
    // differ.
    engine::ImageView* first = bg->backdrop(0);
    const std::size_t timersBefore = timers.count();
    bg->setBgType(ModulePanelBgType::BATTLE);
    EXPECT_EQ(bg->backdrop(0), first);
    EXPECT_EQ(timers.count(), timersBefore);
    EXPECT_EQ(bg->image("Panel_27")->getChildrenCount(), 2u);

    const double x = first->getPositionX();
    stepMs(50);
    EXPECT_LT(first->getPositionX(), x);

    component::ComponentUtils::touch(static_cast<engine::Widget*>(bg->getCloseBtn()), engine::TouchEventType::Ended);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(backdropMovingAtClose);  // stopped before the panel's handler ran
    EXPECT_TRUE(log.has("===========UIPanelBg:onCloseTouch==========="));
    // Closing stops the movement without ending the background's use: show starts it again, and
    // finalize stops it once more.
    bg->show();
    EXPECT_TRUE(bg->isBackdropMoving());
    bg->finalize();
    EXPECT_FALSE(bg->isBackdropMoving());
}

TEST_F(UIPanelBgTest, TheTabStripShortensTheBackImages) {
    bg = makeBg();
    const double height = bg->image("bgImg3")->getContentSize().height;
    // Shortening the image also leaves it hidden until BACK is set. The height is checked after
    // that call, so the change of type must neither undo the cut nor apply it a second time.
    bg->setBgImg3Tab();
    EXPECT_FALSE(bg->image("bgImg3")->isVisible());
    bg->setBgType(ModulePanelBgType::BACK);
    EXPECT_TRUE(bg->image("bgImg3")->isVisible());
    EXPECT_EQ(bg->image("bgImg3")->getContentSize().height, height - UIPanelBg::TAB_HEIGHT);
}

TEST_F(UIPanelBgTest, RealReshapingTable) {
    // A taller screen: the adaptive scale is 4/3.
    stage.director.setFrameSize({640, 1280});
    const double s = 4.0 / 3;
    ASSERT_DOUBLE_EQ(framework::NodeUtils::getAdaptiveScale(), s);
    struct Expected {
        double width, height, x, y;
        bool visible, line;
        // The y of the back image's upper edge. The image is placed by its centre, hence y plus
        // half the height in the cases below.
        double topY;
    };
    struct Case {
        const char* name;
        std::function<void(UIPanelBg&, engine::Widget* bar, engine::Widget* above)> reshape;
        // From the back image's width, height, x and y as built.
        std::function<Expected(double w, double h, double x, double y)> expected;
        double barY;  // where the bar ends up
    };
    const Case cases[] = {
        {"shorter by a bar, with the line",
         [](UIPanelBg& b, engine::Widget* bar, engine::Widget*) { b.setNewbgImg3(bar, true); },
         [&](double w, double h, double x, double y) {
             // The bar's 90 is scaled to 90 x 4/3 = 120. The image loses 120 in height and its
             // centre rises by 60, so the upper edge stays put: (y + 60) + (h - 120) / 2 = y + h /
             // 2.
             return Expected{w, h - 90 * s, x, y + 45 * s, true, true, y + h / 2};
         },
         700},
        {"shorter by a bar, no line",
         [](UIPanelBg& b, engine::Widget* bar, engine::Widget*) { b.setNewbgImg3(bar, false); },
         [&](double w, double h, double x, double y) {
             return Expected{w, h - 90 * s, x, y + 45 * s, true, false, y + h / 2};
         },
         700},
        {"bar under a reference, the back image takes its size",
         [](UIPanelBg& b, engine::Widget* bar, engine::Widget* above) {
             // The bar is moved so that its top meets the reference: 300 - 90 = 210. The back
             // image keeps its centre and takes the bar's size without scaling, so its top is at y
             // + 45.
             b.adjustBootomBg(bar, above, false, true);
         },
         [](double, double, double x, double y) {
             return Expected{500, 90, x, y, true, true, y + 45};
         },
         300 - 90},
        {"bar under a reference, the back image hidden",
         [](UIPanelBg& b, engine::Widget* bar, engine::Widget* above) {
             // With the third argument true the bar moves just the same, but the back image keeps
             // its geometry and is hidden together with its line.
             b.adjustBootomBg(bar, above, true, true);
         },
         [](double w, double h, double x, double y) {
             return Expected{w, h, x, y, false, false, y + h / 2};
         },
         300 - 90},
        {"the back image takes the bar's place",
         [](UIPanelBg& b, engine::Widget* bar, engine::Widget*) { b.setNewbgImg(bar, false); },
         [](double, double, double, double) {
             // The flag works the other way round from setNewbgImg3: false keeps the line here and
             // true hides it.
             return Expected{500, 90, 320, 700, true, true, 700 + 45};
         },
         700},
        {"the back image takes the bar's place without its line",
         [](UIPanelBg& b, engine::Widget* bar, engine::Widget*) { b.setNewbgImg(bar, true); },
         [](double, double, double, double) {
             return Expected{500, 90, 320, 700, true, false, 700 + 45};
         },
         700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reshaping changes the image's size and place for good, so each case needs a new
        // background. It is built before the assignment destroys the old one, so both briefly
        // share panelRoot.
        bg = makeBg();
        engine::Widget* back = bg->image("bgImg3");
        const engine::Size built = back->getContentSize();
        const Expected e =
            c.expected(built.width, built.height, back->getPositionX(), back->getPositionY());
        auto bar = engine::Layout::create();
        bar->setContentSize({500, 90});
        // With the anchor on the lower edge, the bar's y is its bottom, and bottom plus 90 is its
        // top.
        bar->setAnchorPoint({0.5, 0});
        bar->setPosition(320, 700);
        auto above = engine::Layout::create();
        above->setPosition(0, 300);
        c.reshape(*bg, bar.get(), above.get());
        EXPECT_NEAR(back->getContentSize().width, e.width, 1e-9);
        EXPECT_NEAR(back->getContentSize().height, e.height, 1e-9);
        EXPECT_NEAR(back->getPositionX(), e.x, 1e-9);
        EXPECT_NEAR(back->getPositionY(), e.y, 1e-9);
        EXPECT_EQ(back->isVisible(), e.visible);
        EXPECT_EQ(bg->image("bgImg3/downPanelLine")->isVisible(), e.line);
        EXPECT_NEAR(bg->getBgTopY(), e.topY, 1e-9);
        EXPECT_NEAR(bar->getPositionY(), c.barY, 1e-9);
    }

    // The backdrop wraps after half of its own image's width (400 here) times the scale.
    testsupport::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "bg/ui");
    testsupport::writePng(testsupport::solidImage(400, 50, {90, 90, 120, 255}),
                          folder.file("bg/ui/BattleBgImg.webp"));
    // The 400 wide picture has to be found when BATTLE loads the backdrop, because w below is
    // worked out from it.
    stage.files.addSearchPath(folder.path().string(), true);
    bg = makeBg();
    bg->setBgType(ModulePanelBgType::BATTLE);
    engine::ImageView* first = bg->backdrop(0);
    engine::ImageView* second = bg->backdrop(1);
    const double w = 400 * s;
    ASSERT_NEAR(first->getPositionX(), 480 * s, 1e-9);
    // Each call moves the images left by 1. w is 533.33, so the wrap is due below -266.67: the
    // first image goes from 640 to -266 in 906 steps, and the next step takes it to -267. The
    // second image is then set to w / 2 = 266.67 and the first to 1.5 w = 800, one image width
    // apart and so edge to edge.
    for (int i = 0; i < 906; ++i) bg->moveBg();  // first at 640 - 906, just above -w/2
    EXPECT_NEAR(first->getPositionX(), 480 * s - 906, 1e-9);
    EXPECT_NEAR(second->getPositionX(), 1440 * s - 906, 1e-9);
    bg->moveBg();
    EXPECT_NEAR(second->getPositionX(), w / 2, 1e-9);
    EXPECT_NEAR(first->getPositionX(), 1.5 * w, 1e-9);
}

TEST_F(UIPanelBgTest, AnImageTitleWithAnExtraTextSitsTheTextRightOfTheImage) {
    bg = makeBg();
    auto* image = dynamic_cast<engine::ImageView*>(bg->image("titlePanel/titleBg/titleImg"));
    auto* text = dynamic_cast<engine::Text*>(bg->image("titlePanel/titleBg/name"));
    // The third argument makes the title a picture, with "rank" as its file name under
    // images/titleIcon. The text beside it stays hidden until a fourth argument gives it something
    // to show.
    bg->setIsShowName(true, "rank", true);
    EXPECT_EQ(image->getImage().name, "images/titleIcon/rank.png");
    EXPECT_TRUE(image->isVisible());
    EXPECT_FALSE(text->isVisible());
    bg->setIsShowName(true, "rank", true, "S1");
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->getString(), "S1");
    // The level stands right of the name picture, not over it.
    const double width = text->getMeasuredSize().width;
    ASSERT_GT(width, 0);
    // The left side is the text's left edge, worked out from its measured width and anchor. The
    // right side is the right edge of a 160 wide picture placed by its centre.
    EXPECT_DOUBLE_EQ(text->getPositionX() - width * text->getAnchorPoint().x, image->getPositionX() + 160 / 2);
    bg->setIsShowName(false);
    EXPECT_FALSE(image->isVisible() || text->isVisible());
}

TEST_F(UIPanelBgTest, AFullScreenPanelAndADialogOverItRender) {
    bg = makeBg();
    bg->setIsShowName(true, "rank", true);
    auto full = stage.render("UIPanelBg-full-screen");
    ASSERT_FALSE(full.empty());
    // The main back image fills the middle; the frame lies on top of the dialog.
    EXPECT_TRUE(testsupport::pixelNear(full, 320, 480, {70, 52, 34, 255}, 12));

    auto dialogRoot = engine::Layout::create();
    // Order 10 puts the dialog's root above panelRoot, which was added without one.
    stage.scene->addChild(dialogRoot, 10);
    component::UISecLvPanelBg dialog(services, dialogRoot.get(), engine::Callback());
    dialog.setContentHeight(400);
    dialog.setTitle("teamNew7", true);
    auto over = stage.render("UISecLvPanelBg-over-full-screen");
    ASSERT_FALSE(over.empty());
    EXPECT_FALSE(testsupport::pixelNear(over, 320, 480, {70, 52, 34, 255}, 12));  // the frame covers it
    // Outside the frame the dialog's layer dims the page (opacity 120 of black).
    const std::uint8_t* page = full.pixel(320, 800);
    // An opacity of 120 out of 255 leaves 135 / 255 of the page's colour, so a channel of 200
    // becomes 105. The tolerance of 8 absorbs rounding.
    auto dimmed = [](std::uint8_t c) { return static_cast<std::uint8_t>(c * 135 / 255); };
    EXPECT_TRUE(testsupport::pixelNear(over, 320, 800, {dimmed(page[0]), dimmed(page[1]), dimmed(page[2]), 255}, 8));
}

}  // namespace
