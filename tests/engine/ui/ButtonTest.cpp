/*
 * Drives a button with synthetic touches and checks its state, the events it reports, its drawn
 * colour and its copies. The fixture puts one button on a stage and records each touch event in a
 * list, which the touch tests compare with the state after each phase. The greying test uses
 * renderers and buttons of its own, because it needs real image files and a drawn frame. The clone
 * test sets values on the fixture's button and reads them back from the copy.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/TouchDispatcher.h"

#include "support/HeadlessRender.h"
#include "support/SceneStage.h"
#include "support/TempFolder.h"

namespace {

using engine::Button;
using engine::ImageSource;
using engine::ImageSourceType;
using engine::RefPtr;
using engine::TouchEventType;
using engine::TouchPhase;
using engine::Vec2;

class ButtonTest : public ::testing::Test, protected testsupport::SceneStage {
protected:
    // The SceneStage base and the members with initializers are built before this body runs, so
    // `scene` and `button` are ready to use here.
    ButtonTest() {
        button->setContentSize({120, 60});
        button->setPosition(200, 200);  // centred: 140..260 x 170..230
        button->addTouchEventListener(
            [this](engine::Widget*, TouchEventType t) { events.push_back(t); });
        scene->addChild(button);
    }

    RefPtr<Button> button = Button::create({"ui/btn.png"}, {"ui/btn_down.png"});
    std::vector<TouchEventType> events;
};

TEST_F(ButtonTest, ShowsPressedWhileTheFingerIsOnIt) {
    EXPECT_TRUE(button->isTouchEnabled()) << "buttons take touches from the start";
    touch(TouchPhase::Began, {200, 200});
    EXPECT_EQ(button->getState(), Button::State::Pressed);
    // x = 300 lies outside 140..260, so the button shows Normal though the finger is still down.
    // Coming back to 205 presses it again without a new Began.
    touch(TouchPhase::Moved, {300, 200});
    EXPECT_EQ(button->getState(), Button::State::Normal);
    touch(TouchPhase::Moved, {205, 200});
    EXPECT_EQ(button->getState(), Button::State::Pressed);
    touch(TouchPhase::Ended, {205, 200});
    EXPECT_EQ(button->getState(), Button::State::Normal);
    EXPECT_EQ(events.back(), TouchEventType::Ended);
}

TEST_F(ButtonTest, ADisabledButtonIgnoresTouches) {
    // Disabled comes first, so the second pass also shows that enabling brings touch handling
    // back.
    for (bool enabled : {false, true}) {
        events.clear();
        button->setEnabled(enabled);
        EXPECT_EQ(button->getState() == Button::State::Disabled, !enabled);
        touch(TouchPhase::Began, {200, 200});
        EXPECT_EQ(button->getState(), enabled ? Button::State::Pressed : Button::State::Disabled);
        touch(TouchPhase::Ended, {200, 200});
        // A press and a release give Began and Ended, hence two events; a disabled button reports
        // neither.
        EXPECT_EQ(events.size(), enabled ? 2u : 0u);
    }
    // The loop left the button enabled, so the Disabled state here comes from setBright alone.
    button->setBright(false);
    EXPECT_EQ(button->getState(), Button::State::Disabled);
}

TEST_F(ButtonTest, ADisabledButtonWithoutItsOwnImageIsDrawnGreyed) {
    testsupport::TempFolder folder;
    const std::string white = folder.file("white.png");
    const std::string blue = folder.file("blue.png");
    testsupport::writePng(testsupport::solidImage(8, 8, testsupport::WHITE), white);
    testsupport::writePng(testsupport::solidImage(8, 8, testsupport::BLUE), blue);
    // What the white image turns into when drawn greyed. White makes the dimming directly
    // readable: each channel drops from 255 to 155.
    const engine::Color4B grey{155, 155, 155, 255};
    struct Case {
        const char* name;
        const char* frame;
        std::string disabledImage;
        std::function<void(Button&)> disable;
        engine::Color4B shown;
    };
    const Case cases[] = {
        {"enabled", "Button-enabled", "", [](Button&) {}, testsupport::WHITE},
        {"disabled", "Button-disabled-greyed", "", [](Button& b) { b.setEnabled(false); }, grey},
        {"not bright", "Button-dim-greyed", "", [](Button& b) { b.setBright(false); }, grey},
        {"disabled with its own image", "Button-disabled-image", blue,
         [](Button& b) { b.setEnabled(false); }, testsupport::BLUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A renderer for each case keeps the buttons of earlier cases out of the frame.
        testsupport::HeadlessRender r;
        RefPtr<Button> b = Button::create({white}, {}, {c.disabledImage});
        b->setContentSize({120, 60});
        b->setPosition(200, 200);
        r.scene->addChild(b);
        c.disable(*b);
        const engine::Image frame = r.render(c.frame);
        // Samples the button's centre. Design y runs up and window rows run down, so y = 200 is
        // row 760.
        EXPECT_TRUE(testsupport::pixelNear(frame, 200, 960 - 200, c.shown));
    }
}

TEST_F(ButtonTest, CloneKeepsImagesTitleAndZoom) {
    button->setScale9Enabled(true);
    button->setCapInsets({4, 4, 8, 8});
    button->setTitleText("确定");
    button->setTitleColor({10, 20, 30});
    button->setTitleFontSize(28);
    button->setPressedActionEnabled(true);
    button->setZoomScale(0.2);
    // A Frame source differs from the two images given at creation, so the check on the copy shows
    // that the source type is carried over along with the image.
    button->loadTextureDisabled({"btn_off", ImageSourceType::Frame});

    RefPtr<engine::Widget> copy = button->clone();
    // clone returns a Widget, and the cast proves that the copy really is a Button. The assertion
    // stops the test before a null pointer is used.
    auto* b = dynamic_cast<Button*>(copy.get());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getNormalImage().name, "ui/btn.png");
    EXPECT_EQ(b->getPressedImage().name, "ui/btn_down.png");
    EXPECT_EQ(b->getDisabledImage().type, ImageSourceType::Frame);
    EXPECT_TRUE(b->isScale9Enabled());
    EXPECT_EQ(b->getCapInsets(), engine::Rect(4, 4, 8, 8));
    EXPECT_EQ(b->getTitleText(), "确定");
    EXPECT_EQ(b->getTitleColor(), (engine::Color3B{10, 20, 30}));
    EXPECT_EQ(b->getTitleFontSize(), 28);
    EXPECT_TRUE(b->isPressedActionEnabled());
    EXPECT_DOUBLE_EQ(b->getZoomScale(), 0.2);
    // Changing the copy must leave the original's title alone, so the two share no title.
    b->setTitleText("取消");
    EXPECT_EQ(button->getTitleText(), "确定");
}

}  // namespace
