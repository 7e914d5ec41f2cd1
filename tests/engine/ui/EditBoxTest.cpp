/*
 * Types into an edit box through its own calls and checks the text it keeps and the events it
 * sends. The fixture's listener turns each event into a string of its name and the text at that
 * moment, so one list shows both order and content. Input counts only between opening the
 * keyboard, by a tap or openKeyboard, and confirming or closing it, which is why the tests open it
 * before they insert text.
 */
#include "engine/ui/EditBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

using engine::EditBox;
using engine::EditBoxEventType;
using engine::EditBoxInputMode;
using engine::RefPtr;

class EditBoxTest : public ::testing::Test {
protected:
    EditBoxTest() {
        director.runWithScene(scene);
        // With its corner as anchor and no position set, the box covers (0, 0) to (300, 50), and
        // the tap at (100, 25) lands in it.
        box->setAnchorPoint({0, 0});
        box->addEventListener([this](EditBox* b, EditBoxEventType t) {
            // Indexed by the enum's value, so the names must stay in the order of the
            // EditBoxEventType enumerators.
            const char* names[] = {"began", "changed", "ended", "return"};
            events.push_back(std::string(names[static_cast<int>(t)]) + ":" + b->getText());
        });
        scene->addChild(box);
    }

    engine::Director director;
    RefPtr<engine::Scene> scene = engine::Scene::create();
    RefPtr<EditBox> box = EditBox::create({300, 50}, {"images/common/input.png"});
    std::vector<std::string> events;
};

TEST_F(EditBoxTest, ATapOpensTheKeyboardAndEditingReportsEachStep) {
    box->insertText("x");
    EXPECT_EQ(box->getText(), "") << "nothing is typed before editing starts";
    director.getTouchDispatcher().tap({100, 25});
    director.stepFrame(1.0 / 60);
    EXPECT_TRUE(box->isEditing());
    box->insertText("ab");
    box->insertText("你");
    // Removes the whole Chinese character, which is three bytes in UTF-8, and not its last byte.
    box->deleteBackward();
    // Confirming sends "return" first and "ended" after it; closeKeyboard below sends "ended"
    // alone.
    box->confirm();
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(events, (std::vector<std::string>{"began:", "changed:ab", "changed:ab你",
                                                "changed:ab", "return:ab", "ended:ab"}));
    events.clear();
    box->openKeyboard();
    box->closeKeyboard();
    EXPECT_EQ(events, (std::vector<std::string>{"began:ab", "ended:ab"})) << "closing is no return";
}

TEST_F(EditBoxTest, TheMaximumLengthCountsCharacters) {
    box->setMaxLength(4);
    box->openKeyboard();
    // Five characters are typed and four kept. In UTF-8 that is 12 of 15 bytes, so a limit counted
    // in bytes would fail here.
    box->insertText("中文输入法");
    EXPECT_EQ(box->getText(), "中文输入");
    box->insertText("a");
    EXPECT_EQ(box->getText(), "中文输入");
    // One "began" and one "changed": the insertion that was cut short still reports, the fully
    // refused "a" does not.
    EXPECT_EQ(events.size(), 2u) << "a refused character changes nothing";
}

TEST_F(EditBoxTest, TheInputModeFiltersWhatIsTyped) {
    struct Case {
        EditBoxInputMode mode;
        const char* typed;
        const char* kept;
    } cases[] = {
        {EditBoxInputMode::Any, "a1 中\n", "a1 中"},
        {EditBoxInputMode::Numeric, "a1.2-3", "123"},
        {EditBoxInputMode::Decimal, "1.2.3x", "1.23"},
        {EditBoxInputMode::PhoneNumber, "+86 (10) 55-x", "+86 (10) 55-"},
    };
    // Unfit characters are dropped one by one and the rest is kept: in Decimal mode "1.2.3x" loses
    // its second point and the x, which leaves "1.23".
    for (const auto& c : cases) {
        box->setText("");
        box->setInputMode(c.mode);
        box->openKeyboard();
        box->insertText(c.typed);
        EXPECT_EQ(box->getText(), c.kept) << c.typed;
        box->closeKeyboard();
    }
}

TEST_F(EditBoxTest, CloneKeepsTheSettingsButNotTheHandler) {
    box->setPlaceHolder("请输入");
    box->setMaxLength(6);
    box->setFontSize(26);
    box->setInputMode(EditBoxInputMode::Numeric);
    box->setText("12");
    RefPtr<engine::Widget> copy = box->clone();
    auto* b = dynamic_cast<EditBox*>(copy.get());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getPlaceHolder(), "请输入");
    EXPECT_EQ(b->getMaxLength(), 6u);
    EXPECT_EQ(b->getFontSize(), 26);
    EXPECT_EQ(b->getInputMode(), EditBoxInputMode::Numeric);
    EXPECT_EQ(b->getText(), "12");
    EXPECT_EQ(b->getBackground().name, "images/common/input.png");
    // Opening the copy's keyboard would add a "began" entry if the listener had been copied. The
    // empty list also shows that the setters above reported nothing.
    b->openKeyboard();
    EXPECT_TRUE(events.empty());
}

}  // namespace
