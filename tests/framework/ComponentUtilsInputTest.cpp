// Edit boxes over host widgets with the word filter, progress timers in the
// place of bars and images, and digit labels.
#include <gtest/gtest.h>

#include "UiKitFixture.h"
#include "component/ComponentUtils.h"
#include "component/UISkin.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/text/LabelAtlas.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/LoadingBar.h"

namespace frameworktest {
namespace {

using component::ComponentUtils;

// Loads the layout ComponentUtilsInputTest and works on its widgets; the pieces under test replace
// or fill them, so a widget can be gone from the layout later in the same test.
class ComponentUtilsInputTest : public UiKitFixture {
protected:
    ComponentUtilsInputTest() {
        skin.setParent(stage.scene.get());
    }
    engine::Widget* widget(const char* name) { return skin.getChildByName(name); }
    // The player types and then confirms with return, or leaves the box.
    void type(engine::EditBox* box, const std::string& text, bool confirm) {
        // The tap goes to the host by name, because the box itself takes no touches; a host whose
        // tap does not open the box fails the next line.
        tapPath(skin.getRootNode(), box->getParent()->getName());
        // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
        ASSERT_TRUE(box->isEditing());
        box->setText("");
        box->insertText(text);
        if (confirm) {
            box->confirm();
        } else {
            box->closeKeyboard();
        }
    }
    component::UISkin skin{reader, "ComponentUtilsInputTest"};
    int returns = 0;
    engine::Callback onReturn = engine::Callback::lambda([this] { ++returns; });
};

TEST_F(ComponentUtilsInputTest, AnEditBoxHasItsDefaultsAndTheHostOpensIt) {
    engine::EditBox* box = ComponentUtils::addEditeBox(services, widget("nameHost"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getName(), "editBox");
    EXPECT_EQ(box->getParent(), widget("nameHost"));
    EXPECT_EQ(box->getMaxLength(), 10u);
    EXPECT_EQ(box->getPlaceHolder(), "请输入");
    EXPECT_EQ(box->getBackground().name, "images/common/input.png");
    EXPECT_EQ(box->getContentSize(), widget("nameHost")->getContentSize());
    EXPECT_EQ(box->getFontSize(), 20);
    EXPECT_FALSE(box->isTouchEnabled()) << "the host takes the taps";
    type(box, "abc", true);
    EXPECT_FALSE(box->isEditing());
}

TEST_F(ComponentUtilsInputTest, TheFilterActsOnReturnAndWhenEditingEndsWithoutOne) {
    // Two characters of the listed word become two asterisks. The third case is confirmed with the
    // filter off and still expects no call, so onReturn runs here only for a filtered box.
    struct Case {
        bool filter;
        bool confirm;
        const char* expected;
        int returns;
    };
    // "外挂" is a listed word.
    for (const Case& c : {Case{true, true, "abc**", 1}, Case{true, false, "abc**", 0}, Case{false, true, "abc外挂", 0}}) {
        returns = 0;
        engine::Widget* host = widget("nameHost");
        // Without this the host would still hold the former case's box, under the same name.
        host->removeAllChildren();
        engine::EditBox* box = ComponentUtils::addEditeBox(services, host, 10, "请输入", onReturn, c.filter);
        type(box, "abc外挂", c.confirm);
        EXPECT_EQ(box->getText(), c.expected) << c.filter << c.confirm;
        EXPECT_EQ(returns, c.returns) << "onReturn runs once, on return only";
    }
    engine::EditBox* hidden = ComponentUtils::addEditeBox2(services, widget("noticeHost"), 120, "公告", false, onReturn);
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(hidden->getName(), "");
    // A hidden box cannot be tapped open, so the keyboard is opened directly; the filter works
    // here although no filter argument is passed.
    hidden->openKeyboard();
    hidden->insertText("外挂");
    hidden->confirm();
    EXPECT_EQ(hidden->getText(), "**");
}

TEST_F(ComponentUtilsInputTest, ProgressTimersTakeTheirWidgetsPlaces) {
    // Holds the loading bar past its replacement, so that its parent and opacity can still be
    // read.
    engine::RefPtr<engine::Node> left(widget("hpBar"));
    engine::ProgressTimer* hp = ComponentUtils::addProgressbar(services, dynamic_cast<engine::LoadingBar*>(widget("hpBar")),
                                                                "images/common/progressbar-xiao1.png");
    EXPECT_EQ(left->getParent(), nullptr) << "the loading bar is released";
    EXPECT_EQ(left->getOpacity(), 0);
    EXPECT_EQ(hp->getType(), engine::ProgressTimer::Type::Bar);
    EXPECT_EQ(hp->getMidpoint(), (engine::Vec2{0, 0}));
    EXPECT_EQ(hp->getPercentage(), 100);
    EXPECT_EQ(hp->getPosition(), (engine::Vec2{320, 560}));
    EXPECT_EQ(hp->getLocalZOrder(), 3);
    EXPECT_EQ(hp->getColor(), (engine::Color3B{255, 200, 200}));
    EXPECT_FALSE(hp->getSprite()->isFlippedY());
    // The bar glides from 100 to 40 in 0.2 s, so after 0.1 s it stands at 100 - 30 = 70, and 210
    // ms brings it the full way.
    ComponentUtils::setPercent(hp, 40);
    stepMs(100);
    EXPECT_NEAR(hp->getPercentage(), 70, 1) << "half way through 0.2 s";
    stepMs(110);
    EXPECT_DOUBLE_EQ(hp->getPercentage(), 40);

    engine::ProgressTimer* back = ComponentUtils::addProgressbar(services, dynamic_cast<engine::LoadingBar*>(widget("backBar")),
                                                                 "images/common/progressbar-xiao2.png");
    // backBar gives the mirrored case: midpoint at x 1 instead of 0, and the sprite flipped.
    EXPECT_EQ(back->getMidpoint(), (engine::Vec2{1, 0}));
    EXPECT_TRUE(back->getSprite()->isFlippedY());

    engine::ProgressTimer* at = ComponentUtils::addProgressbar2(services, widget("timerImg"), "images/common/zhuanpan.png");
    EXPECT_EQ(at->getType(), engine::ProgressTimer::Type::Radial);
    EXPECT_EQ(at->getPercentage(), 0);
    EXPECT_EQ(at->getLocalZOrder(), 2);
    // This timer starts at 0 percent and was given no duration, so the value is set inside the
    // call.
    ComponentUtils::setPercent(at, 40);
    EXPECT_EQ(at->getPercentage(), 40) << "at once without a duration";
    // The widget has left the layout; code that wants this place afterwards has to keep the timer
    // it was given back.
    EXPECT_EQ(skin.getChildByName("timerImg"), nullptr);

    auto image = engine::Widget::create();
    stage.scene->addChild(image);
    // With 0.5 s for the way from 0 to 40, 250 ms is half of it, 20 percent.
    engine::ProgressTimer* sweep = ComponentUtils::addProgressbar2(services, image.get(), "images/common/zhuanpan.png", 0, 0.5);
    ComponentUtils::setPercent(sweep, 40);
    stepMs(250);
    EXPECT_NEAR(sweep->getPercentage(), 20, 1);
    stepMs(260);
    EXPECT_DOUBLE_EQ(sweep->getPercentage(), 40);
}

TEST_F(ComponentUtilsInputTest, DigitLabelsComeFromTheirSheet) {
    // With no parent the label is only returned; the caller's reference is what keeps it.
    auto loose = ComponentUtils::createTextAtlas(nullptr, "num_attack_2", 34, 46);
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->getParent(), nullptr);
    EXPECT_EQ(loose->getString(), "1234567890");
    EXPECT_TRUE(log.has("数字标签 url ui/images/fonts/num_attack_2.png"));
    auto placed = ComponentUtils::createTextAtlas(widget("damage"), "num_small", 24, 30);
    EXPECT_EQ(placed->getParent(), widget("damage"));
}

// All the pieces together on one layout, drawn once; the test fails when render gives back
// nothing.
TEST_F(ComponentUtilsInputTest, InputsOnAPanel) {
    ComponentUtils::addEditeBox(services, widget("nameHost"))->setText("诸葛亮");
    ComponentUtils::setPercent(ComponentUtils::addProgressbar(services, dynamic_cast<engine::LoadingBar*>(widget("hpBar")),
                                                              "images/common/progressbar-xiao1.png", 0),
                               40);
    ComponentUtils::setPercent(ComponentUtils::addProgressbar2(services, widget("timerImg"), "images/common/zhuanpan.png"), 40);
    ComponentUtils::createTextAtlas(widget("damage"), "num_attack_2", 34, 46)->setString("98765");
    stepMs(20);
    ASSERT_FALSE(stage.render("ComponentUtils-inputs").empty());
}

}  // namespace
}  // namespace frameworktest
