// The legion welfare window's daily tab over the real stores and an
// in-process server: the level, the build points and the leader's level-up,
// the reward ranges each job sees for a welfare level, today's claim with
// the server's claim state, and the frame that every opening brings back to
// the daily tab with a fresh record.
#include "modules/legionWelfare/LegionWelfareModule.h"

#include <gtest/gtest.h>

#include "LegionScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "framework/utils/ColorUtils.h"
#include "modules/legionWelfare/panel/LegionWelfareDailyPanel.h"
#include "modules/legionWelfare/panel/LegionWelfarePanel.h"
#include "modules/legionWelfare/view/LegionWelfareView.h"

namespace entrytest {
namespace {

using engine::Value;
using framework::ColorUtils;
using Strings = std::vector<std::string>;

Value record(int64_t level, int64_t need, int64_t gathered, int64_t contribute = 0) {
    // The canGetId of 77 is a marker: the claim request has to send back the same number.
    return Value::map({{"welfarelv", level}, {"buildNeed", need}, {"allBuild", gathered},
                       {"myContribute", contribute}, {"canGetId", 77}, {"activityLv", 1}});
}

Value welfareReply(const Value& panelInfo, int64_t claimed = 0) {
    // There is no rs here, and the answers to 220012 are taken without one. The answers to 220013
    // add rs and type to the value returned.
    return Value::map({{"panelInfo", panelInfo}, {"iscangetWelf", claimed}, {"menberInfo", Value::list()}});
}

// A case calls openWelfare() first and then delivers a 220012 reply, since the tab's values and
// rows come from that record.
struct LegionWelfareTest : LegionScreenFixture {
    void openWelfare(int64_t job = 5, const std::string& panelName = "") {
        // The refusals are set before the window opens, so its own request draws nothing and the
        // case decides what is shown.
        for (uint32_t cmd : {220012, 220013, 220015}) gameServer.answer(22, cmd, Value::map({{"rs", -10}}));
        enterLegion();
        // The job is delivered before the opening because the level-up button and the list of
        // ranges depend on it.
        mineJob(job);
        open(panelName);
    }
    // The window comes on after the module-jump animation.
    void open(const std::string& panelName = "") {
        openModule("LegionWelfareModule", panelName);
        step(0.5);
    }
    game::LegionWelfareView& view() {
        return *dynamic_cast<game::LegionWelfareModule*>(state()->getModule("LegionWelfareModule"))
                    ->getLegionWelfareView();
    }
    framework::BasicPanel& daily() { return *view().getPanel(game::LegionWelfareDailyPanel::NAME); }
    std::string top(const std::string& name) { return text(daily().getChildByName("topPanel"), name); }
    engine::Widget* upBtn() { return daily().child("topPanel/upBtn"); }
    std::vector<engine::Widget*> rows() {
        std::vector<engine::Widget*> shown;
        // Items that are not visible do not count as rows, so an emptied list gives an empty
        // vector even if its widgets are kept.
        for (const auto& item : daily().child<engine::ListView>("listView")->getItems())
            if (item->isVisible()) shown.push_back(item.get());
        return shown;
    }
    // The rows' titles as the IDs of their ranges (1 for levels 1 to 3, …).
    std::vector<int> rowIds() {
        std::vector<int> ids;
        for (engine::Widget* row : rows()) {
            // The ID is found by building each candidate title: range k covers levels 3k-2 to 3k,
            // so k = 5 is 13 to 15. A title that matches none of the ten stays 0 and fails the
            // comparison instead of dropping out.
            int id = 0;
            for (int k = 1; k <= 10 && !id; ++k)
                if (text(row, "titleTxt") == word(3029, {Value(3 * k - 2), Value(3 * k)})) id = k;
            ids.push_back(id);
        }
        return ids;
    }
    // The claim belongs to the first row. With an empty list at() throws, so rows must be shown
    // before this is called.
    engine::Button* claimBtn() { return BasicPanel::child<engine::Button>(rows().at(0), "getBtn"); }
    using BasicPanel = framework::BasicPanel;
    static engine::Color3B colourOf(engine::Node* from, const std::string& path) {
        auto* label = BasicPanel::child<engine::Text>(from, path);
        // A missing label gives the default colour, so the comparison decides the result and no
        // null pointer is read.
        const engine::Color4B c = label ? label->getTextColor() : engine::Color4B();
        return {c.r, c.g, c.b};
    }
};

// The leader is job 7 here. The button is enabled when the gathered points reach the need and the
// level is below 30: 200 of 200 is enough, 199 is not, and at level 30 even 5000 points against a
// need of 0 leave it disabled.
TEST_F(LegionWelfareTest, OnlyTheLeaderHasTheLevelUpUsableOnceThePointsSufficeBelowTheTopLevel) {
    struct Case {
        int64_t job, level, need, gathered;
        bool shown, enabled;
        std::string needText;
        engine::Color3B needColour;
    };
    const std::string top30 = word(3027);
    for (const Case& c : {Case{7, 4, 200, 250, true, true, "200", ColorUtils::wordGreenColor},
                          Case{7, 4, 200, 200, true, true, "200", ColorUtils::wordGreenColor},
                          Case{7, 4, 200, 199, true, false, "200", ColorUtils::wordRedColor},
                          Case{7, 30, 0, 5000, true, false, top30, ColorUtils::wordColorLight03},
                          Case{6, 4, 200, 250, false, true, "200", ColorUtils::wordGreenColor},
                          Case{5, 30, 0, 0, false, false, top30, ColorUtils::wordColorLight03}}) {
        // Each pass starts a new game and ends it with endGame(), so the job and the button state
        // of one case do not reach the next.
        openWelfare(c.job);
        reply(220012, welfareReply(record(c.level, c.need, c.gathered, 9)));
        const std::string label = "job " + std::to_string(c.job) + " level " + std::to_string(c.level) + " " +
                                  std::to_string(c.gathered) + "/" + std::to_string(c.need);
        EXPECT_EQ(upBtn()->isVisible(), c.shown) << label;
        // For other jobs the button is hidden and its enabled state is not compared, so that field
        // has no effect in their cases.
        if (c.shown) {
            EXPECT_EQ(upBtn()->isEnabled(), c.enabled) << label;
        }
        EXPECT_EQ(top("needTxt"), c.needText) << label;
        EXPECT_TRUE(colourOf(daily().getChildByName("topPanel"), "needTxt") == c.needColour) << label;
        EXPECT_EQ(top("levelTxt"), "Lv." + std::to_string(c.level)) << label;
        EXPECT_EQ(top("allTxt"), std::to_string(c.gathered)) << label;
        EXPECT_EQ(top("myTxt"), "9") << label;
        endGame();
    }
}

TEST_F(LegionWelfareTest, TheLeaderUpgradesAfterAskingAndHearsTheAcceptedLevel) {
    openWelfare(7);
    reply(220012, welfareReply(record(4, 200, 250)));
    forgetSent();
    // The tap opens a question first. The request goes out once its okBtn is tapped, with type 2
    // for a level-up.
    tap(upBtn());
    step(0.25);
    EXPECT_EQ(boxText(), word(3404));
    tapBox("okBtn");
    EXPECT_EQ(sent(220013), Strings{R"({"type":2})"});

    toasts.clear();
    // The record fits the upgrade: 250 gathered less the 200 needed leaves 50. The next level
    // needs 250, so the button must now be disabled.
    Value accepted = welfareReply(record(5, 250, 50));
    accepted.set("rs", 0);
    accepted.set("type", 2);
    reply(220013, accepted);
    EXPECT_EQ(toasts, Strings{word(3413)});
    EXPECT_EQ(top("levelTxt"), "Lv.5");
    EXPECT_FALSE(upBtn()->isEnabled());

    // A refused level-up leaves the tab as it was.
    Value refused = welfareReply(record(6, 1, 900));
    refused.set("rs", -2);
    refused.set("type", 2);
    reply(220013, refused);
    EXPECT_EQ(top("levelTxt"), "Lv.5");
}

// The range of the present level comes first and the next one second. Level 13 lies in 13 to 15,
// so ranges 5 and 6 lead. The leader then gets the others from 10 downwards. Levels 28 and 30 lie
// in the last range, which has no next one, and there the list is that single row for the leader
// too.
TEST_F(LegionWelfareTest, EachJobSeesTheRangesOfItsWelfareLevelTheLeaderAllOfThem) {
    struct Case {
        int64_t job, level;
        std::vector<int> ids;
    };
    for (const Case& c : {Case{5, 13, {5, 6}}, Case{7, 13, {5, 6, 10, 9, 8, 7, 4, 3, 2, 1}},
                          Case{7, 1, {1, 2, 10, 9, 8, 7, 6, 5, 4, 3}}, Case{6, 3, {1, 2}}, Case{5, 28, {10}},
                          Case{7, 30, {10}}}) {
        openWelfare(c.job);
        reply(220012, welfareReply(record(c.level, 10, 0)));
        EXPECT_EQ(rowIds(), c.ids) << "job " << c.job << " level " << c.level;
        endGame();
    }
}

TEST_F(LegionWelfareTest, OnlyTodaysRangeOffersTheClaimWhoseStateTheServerDecides) {
    openWelfare();
    // The contribution equals the need of 5 shown in the row, so the number must still be green.
    reply(220012, welfareReply(record(13, 10, 0, 5)));
    // The rewards of range 5 (363, 367, 373): two resources and an item, with their counts.
    ASSERT_EQ(rows().size(), 2u);
    // The second row is the next range. It is listed for its rewards but carries no button and no
    // need.
    for (const char* part : {"getBtn", "needLab", "needTxt"}) {
        EXPECT_TRUE(visible(rows()[0], part)) << part;
        EXPECT_FALSE(visible(rows()[1], part)) << part;
    }
    for (const char* holder : {"iconPanel1", "iconPanel2", "iconPanel3"}) EXPECT_TRUE(visible(rows()[0], holder));
    EXPECT_EQ(text(rows()[0], "needTxt"), "5");
    EXPECT_TRUE(colourOf(rows()[0], "needTxt") == ColorUtils::wordGreenColor);
    EXPECT_TRUE(claimBtn()->isEnabled());
    EXPECT_EQ(claimBtn()->getTitleText(), word(3416));
    step(1);
    stage.render("LegionWelfarePanel");

    // Short of the need the claim still goes: the server answers it.
    reply(220012, welfareReply(record(13, 10, 0, 4)));
    EXPECT_TRUE(colourOf(rows()[0], "needTxt") == ColorUtils::wordRedColor);
    forgetSent();
    tap(claimBtn());
    EXPECT_EQ(sent(220013), Strings{R"({"type":3,"canGetId":77})"});

    toasts.clear();
    // The claim state comes from iscangetWelf: 1 disables the button and changes its title, while
    // the contribution stays as before.
    Value claimed = welfareReply(record(13, 10, 0, 4), 1);
    claimed.set("rs", 0);
    claimed.set("type", 3);
    reply(220013, claimed);
    EXPECT_EQ(toasts, Strings{word(3414)});
    EXPECT_FALSE(claimBtn()->isEnabled());
    EXPECT_EQ(claimBtn()->getTitleText(), word(3417));

    // A level outside every range lists nothing and has no claim to set.
    reply(220012, welfareReply(record(31, 10, 0), 0));
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(top("levelTxt"), "Lv.31");
    // A record-less answer changes nothing.
    reply(220012, Value::map({{"rs", 0}, {"iscangetWelf", 0}}));
    EXPECT_EQ(top("levelTxt"), "Lv.31");
}

TEST_F(LegionWelfareTest, EveryOpeningAsksAgainAndLandsOnTheDailyTab) {
    openWelfare(5, "LegionWelfareDailyPanel");
    // Nothing has been forgotten since the login, so this count also shows that entering the
    // legion does not ask for the record by itself.
    EXPECT_EQ(sent(220012).size(), 1u);
    // The reference is taken once and used again after the reopening, so the case relies on the
    // closed window being kept and not rebuilt.
    auto& frame = *dynamic_cast<game::LegionWelfarePanel*>(view().getLegionWelfarePanel());
    EXPECT_EQ(frame.getTabs()->getCurPanelName(), std::optional<std::string>("LegionWelfareDailyPanel"));
    EXPECT_TRUE(daily().isVisible());

    // Leaving the daily tab before closing is what gives the check after the reopening its
    // meaning.
    frame.getTabs()->setTabSelectByName("LegionWelfareActivePanel");
    step(0.25);
    EXPECT_FALSE(daily().isVisible());
    tap(frame.getCloseBtn());
    step(0.5);
    EXPECT_FALSE(shown("LegionWelfareModule"));
    // The first opening's request is dropped, so what is found at the end belongs to the second
    // one.
    forgetSent();
    open();
    EXPECT_TRUE(shown("LegionWelfareModule"));
    EXPECT_EQ(frame.getTabs()->getCurPanelName(), std::optional<std::string>("LegionWelfareDailyPanel"));
    EXPECT_TRUE(daily().isVisible());
    EXPECT_FALSE(sent(220012).empty());
}

}  // namespace
}  // namespace entrytest
