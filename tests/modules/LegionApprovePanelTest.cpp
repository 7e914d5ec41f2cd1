// The applicant pop-up of the legion window: every showing asks for the list,
// which is drawn in the order received whatever the answer's result; a row's
// buttons accept or refuse that applicant, refuse-all needs a list, and only
// a good answer while the pop-up shows asks for the list again.
#include "modules/legion/panel/LegionApprovePanel.h"

#include <gtest/gtest.h>

#include "LegionWindowFixture.h"

namespace entrytest {
namespace {

using engine::Value;
using game::LegionApprovePanel;

Value applicant(unsigned char id, const std::string& name, int64_t level, int64_t capacity) {
    return Value::map({{"id", legionPlayerId(id)}, {"name", name}, {"level", level}, {"capacity", capacity}});
}

struct LegionApprovePanelTest : LegionWindowFixture {
    LegionApprovePanel& approve() { return panel<LegionApprovePanel>(); }
    void showApprove() {
        legionReply(7, Value::list());
        approve().show();
        step(0.5);
    }
    // The result can be set apart from the list, which lets a test send applicants together with a
    // failure code.
    void applicants(std::initializer_list<Value> list, int64_t rs = 0) {
        reply(220202, Value::map({{"rs", rs}, {"applyInfos", Value::list(list)}}));
    }
    std::vector<std::string> names() {
        std::vector<std::string> found;
        for (engine::Widget* row : rows(approve(), "approveListView")) found.push_back(text(row, "nameTxt"));
        return found;
    }
    // Gives the id as it appears in JSON, ready to be placed in an expected request body.
    std::string id(unsigned char low) { return legionPlayerId(low).toJson(); }
};

TEST_F(LegionApprovePanelTest, EveryShowingAsksForTheListWhichIsDrawnInTheOrderReceived) {
    openWindow();
    showApprove();
    EXPECT_EQ(sent(220202), std::vector<std::string>{"{}"});
    // Before the first answer arrives the count already reads zero instead of staying blank.
    EXPECT_EQ(text(approve().getPanelRoot(), "Label_26"), "(0/20)");
    // The higher id comes first and the result is 8: neither sorting by id nor refusing the answer
    // would give the expected names.
    applicants({applicant(9, "张飞", 30, 123456), applicant(4, "关羽", 21, 999)}, 8);
    EXPECT_EQ(names(), (std::vector<std::string>{"张飞", "关羽"})) << "the list is taken whatever the result";
    EXPECT_EQ(text(approve().getPanelRoot(), "Label_26"), "(2/20)");
    engine::Widget* first = rows(approve(), "approveListView")[0];
    EXPECT_EQ(text(first, "levelTxt"), "30级");
    // 123456 is rounded to one decimal, "123.5K", while 999 is below the first step and stays
    // whole.
    EXPECT_EQ(text(first, "capacityTxt"), "123.5K");
    EXPECT_EQ(text(rows(approve(), "approveListView")[1], "capacityTxt"), "999");
    step(1);
    stage.render("LegionApprovePanel");

    // Only the pop-up is closed and shown again, with the window left open, so the second request
    // belongs to the showing itself.
    approve().hide();
    step(0.5);
    forgetSent();
    approve().show();
    EXPECT_EQ(sent(220202), std::vector<std::string>{"{}"});
}

TEST_F(LegionApprovePanelTest, ARowsButtonsDecideForThatApplicantAndTheRowStays) {
    openWindow();
    showApprove();
    applicants({applicant(9, "张飞", 30, 1000), applicant(4, "关羽", 21, 1000)});
    struct Case {
        int row;
        const char* button;
        std::string sent;
    };
    // Accepting on the second row and refusing on the first shows that the id comes from the
    // tapped row; type 1 accepts and type 2 refuses.
    for (const Case& c : {Case{1, "passBtn", R"({"id":)" + id(4) + R"(,"type":1})"},
                          Case{0, "refuseBtn", R"({"id":)" + id(9) + R"(,"type":2})"}}) {
        SCOPED_TRACE(c.button);
        forgetSent();
        tapOn(framework::BasicPanel::child(rows(approve(), "approveListView")[c.row], c.button));
        EXPECT_EQ(sent(220203), std::vector<std::string>{c.sent});
        // The tap removes nothing by itself, as the row waits for a new list.
        EXPECT_EQ(names(), (std::vector<std::string>{"张飞", "关羽"}));
    }
}

TEST_F(LegionApprovePanelTest, RefuseAllNeedsApplicantsAndClosesAtOnce) {
    openWindow();
    showApprove();
    forgetSent();
    // No list has been received here, while the next tap has an empty one. Both end in the same
    // toast, with no request sent and the pop-up still open.
    tapOn(approve().getChildByName("clearBtn"));
    EXPECT_EQ(toasts.back(), word(3011)) << "no list yet";
    applicants({});
    tapOn(approve().getChildByName("clearBtn"));
    EXPECT_EQ(toasts.back(), word(3011)) << "an empty list";
    EXPECT_TRUE(sent(220204).empty());
    EXPECT_TRUE(approve().isVisible());

    applicants({applicant(9, "张飞", 30, 1000)});
    tapOn(approve().getChildByName("clearBtn"));
    EXPECT_EQ(sent(220204), std::vector<std::string>{"{}"});
    // Checked before the answer is delivered, so the closing follows the tap and does not wait for
    // the server. The toast for the good result still appears afterwards.
    EXPECT_FALSE(approve().isVisible());
    reply(220204, Value::map({{"rs", 0}}));
    EXPECT_EQ(toasts.back(), word(3010));
}

TEST_F(LegionApprovePanelTest, OnlyAGoodDecisionWhileShownAsksForTheListAgain) {
    openWindow();
    showApprove();
    applicants({applicant(9, "张飞", 30, 1000)});
    const Value joined = Value::map({{"id", legionPlayerId(9)}, {"name", "张飞"}, {"job", 5}});
    struct Case {
        const char* what;
        int64_t rs, type;
        bool shown;
        std::size_t asked;
        const char* toast;  // null: none
    };
    // Closing the pop-up stops the new request but not the toast, so a decision answered late is
    // still announced. A bad result does neither. The word ids are kept as text so that null can
    // mean that no toast is expected.
    const Case cases[] = {
        {"accepted", 0, 1, true, 1, "3012"},
        {"refused", 0, 2, true, 1, "3010"},
        {"accepted after closing", 0, 1, false, 0, "3012"},
        {"the server said no", 9, 1, true, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        step(3);  // the last toast has gone
        // Each case sets its own visibility, because the third one leaves the pop-up closed for
        // the fourth.
        if (c.shown && !approve().isVisible()) approve().show();
        if (!c.shown) approve().hide();
        step(0.5);
        // Showing the pop-up sends a list request of its own, so the record is cleared after it;
        // otherwise that request would be counted as caused by the decision.
        forgetSent();
        toasts.clear();
        reply(220203, Value::map({{"rs", c.rs}, {"type", c.type}, {"memberInfo", joined}}));
        step(1);
        EXPECT_EQ(sent(220202).size(), c.asked);
        if (c.toast) {
            EXPECT_EQ(toasts, std::vector<std::string>{word(std::stoi(c.toast))});
        } else {
            // Looks for the acceptance toast alone, so another message after the refusal by the
            // server would be accepted.
            EXPECT_EQ(std::count(toasts.begin(), toasts.end(), word(3012)), 0);
        }
        EXPECT_EQ(names(), std::vector<std::string>{"张飞"}) << "the row stays until the list comes again";
    }
}

}  // namespace
}  // namespace entrytest
