// The leader's settings pop-up: each showing draws the legion record as the
// store holds it; a save hands the join type, the two conditions (0 unless
// ticked) and the declaration (a blank for an empty one) to the store, which
// sends only the changed keys; the keypad keeps each line within its cap;
// a good answer closes the pop-up and the window, a refusal changes nothing
// shown, and the next showing draws the values the store kept.
#include "modules/legion/panel/LegionEditPanel.h"

#include <gtest/gtest.h>

#include <functional>

#include "LegionWindowFixture.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"

namespace entrytest {
namespace {

using engine::Value;
using game::LegionEditPanel;

struct LegionEditPanelTest : LegionWindowFixture {
    LegionEditPanel& edit() { return panel<LegionEditPanel>(); }
    void openEdit() {
        openWindow();
        legionReply(7, Value::list());
        showEdit();
    }
    void showEdit() {
        edit().hide();
        step(0.5);
        edit().show();
        step(0.5);
        forgetSent();
    }
    engine::CheckBox* box(const std::string& path) { return edit().child<engine::CheckBox>(path); }
    // A check box toggles, and the declaration's hidden entry opens, only
    // under a finger: a tap on the stage at the widget's middle.
    void touchBox(const std::string& path) {
        engine::Node* node = edit().child(path);
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->getContentSize();
        stage.director.getTouchDispatcher().tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
        step(0.5);
    }
    engine::EditBox* noticeEntry() {
        for (const auto& child : edit().getChildByName("inputPanel")->getChildren())
            if (auto* entry = dynamic_cast<engine::EditBox*>(child.get())) return entry;
        return nullptr;
    }
    // Opens the keypad on a condition line and types the keys.
    void keys(int line, const std::string& typed) {
        tapOn(edit().getChildByName("condPanel" + std::to_string(line) + "/touchImg"));
        engine::Node* pad = find(edit().getPanelRoot(), "numInputPanel");
        ASSERT_NE(pad, nullptr);
        for (char k : typed) tapOn(pad->getChildByName(std::string("numBtn") + k));
        tapOn(pad->getChildByName("numBtnE"));
    }
    std::string number(int line) { return text(edit().getPanelRoot(), "condPanel" + std::to_string(line) + "/numTxt"); }
    void save() { tapOn(edit().getChildByName("saveBtn")); }
};

TEST_F(LegionEditPanelTest, EachShowingDrawsTheStoredSettings) {
    openEdit();
    EXPECT_FALSE(box("join1Box")->isSelected());
    EXPECT_TRUE(box("join2Box")->isSelected());
    EXPECT_TRUE(box("condPanel1/condBox")->isSelected());
    EXPECT_EQ(number(1), "15");
    EXPECT_FALSE(box("condPanel2/condBox")->isSelected());
    EXPECT_EQ(number(2), "0");
    EXPECT_EQ(text(edit().getPanelRoot(), "noticeTxt"), "招贤纳士");
    EXPECT_EQ(noticeEntry()->getText(), "招贤纳士");
    step(1);
    stage.render("LegionEditPanel");
}

TEST_F(LegionEditPanelTest, SavingSendsOnlyWhatChanged) {
    openEdit();
    struct Case {
        const char* what;
        std::function<void()> change;
        std::string sent;  // empty: nothing goes out
        bool staysOpen;
    };
    const Case cases[] = {
        {"untouched", [] {}, "", true},
        {"the other join type", [&] { touchBox("join1Box"); }, R"({"joinType":1,"updateList":[1]})", true},
        {"the level line unticked", [&] { box("condPanel1/condBox")->setSelected(false); },
         R"({"joinCond1":0,"updateList":[2]})", true},
        {"a ticked capacity", [&] { box("condPanel2/condBox")->setSelected(true); keys(2, "5000"); },
         R"({"joinCond2":5000,"updateList":[3]})", true},
        {"a capacity typed but not ticked", [&] { keys(2, "5000"); }, "", true},
        {"a ticked capacity of 0", [&] { box("condPanel2/condBox")->setSelected(true); }, "", true},
        {"the declaration emptied", [&] { noticeEntry()->setText(""); }, R"({"notice":" ","updateList":[4]})", true},
        {"no join type", [&] { touchBox("join2Box"); }, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showEdit();
        c.change();
        toasts.clear();
        save();
        EXPECT_EQ(sent(220210), c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sent});
        EXPECT_EQ(edit().isVisible(), c.staysOpen);
        EXPECT_TRUE(toasts.empty());
    }
    showEdit();
    EXPECT_EQ(number(2), "0") << "an unticked number comes back from the legion record";
}

TEST_F(LegionEditPanelTest, TheKeypadKeepsEachLineWithinItsCapAndTheDeclarationWraps) {
    openEdit();
    keys(1, "123");
    EXPECT_EQ(number(1), "12") << "a level condition is at most 99";
    keys(2, "123456789");
    EXPECT_EQ(number(2), "12345678") << "a capacity condition is at most 99999999";
    const std::string line = "天下英雄唯使君与操耳本初之徒不足数也今日";  // 20 wide characters
    touchBox("inputPanel");
    noticeEntry()->setText(line + "再会");
    noticeEntry()->confirm();
    step(0.25);
    EXPECT_EQ(text(edit().getPanelRoot(), "noticeTxt"), line + "\n再会");
}

TEST_F(LegionEditPanelTest, AGoodAnswerClosesTheWindowAndARefusalLeavesTheStoredSettings) {
    openEdit();
    box("condPanel1/condBox")->setSelected(false);
    save();
    reply(220210, Value::map({{"rs", 12}}));
    EXPECT_TRUE(edit().isVisible()) << "a refusal leaves the pop-up open";
    EXPECT_FALSE(box("condPanel1/condBox")->isSelected()) << "as the player left it";
    EXPECT_TRUE(windowOpen());
    showEdit();
    EXPECT_TRUE(box("condPanel1/condBox")->isSelected()) << "the store kept the legion's condition";
    EXPECT_EQ(number(1), "15");

    struct Case {
        const char* what;
        bool closedByHand;
    };
    for (const Case& c : {Case{"shown", false}, Case{"closed by hand", true}}) {
        SCOPED_TRACE(c.what);
        step(3);  // the last toast has gone
        if (!windowOpen()) openModule("LegionModule");
        showEdit();
        box("condPanel1/condBox")->setSelected(false);
        save();
        if (c.closedByHand) {
            edit().hide();
            step(0.5);  // the closing animation has run
        }
        toasts.clear();
        reply(220210, Value::map({{"rs", 0}, {"updateList", Value::list({2})}, {"joinCond1", 0}}));
        step(0.5);
        EXPECT_FALSE(edit().isVisible());
        EXPECT_EQ(std::count(toasts.begin(), toasts.end(), word(3119)), c.closedByHand ? 0 : 1);
        EXPECT_FALSE(windowOpen());
        legion().onTriggerNet220200Resp(Value::map({{"rs", 0}, {"mineInfo", mineInfo(7)}}));
    }
}

}  // namespace
}  // namespace entrytest
