// The activity hall over the real activity store: the entries with their
// dots and the gift-code entry, the selection on open (the legion-gift
// button's activity, else the first) and over refreshes, the rank refresh
// only with a ranking activity, and what the row, activity-level and
// gift-code buttons send or open.
#include "modules/activity/ActivityModule.h"

#include <gtest/gtest.h>

#include "ActivityHallFixture.h"
#include "engine/ui/EditBox.h"
#include "game/manager/VersionManager.h"

namespace entrytest {
namespace {

using engine::Value;

// Each test logs in with a list of activity records, opens the hall and reads the panel back.
// Tests that run a table of cases play one whole game per case and have to end and set up the game
// themselves between cases.
struct ActivityModuleTest : ActivityHallFixture {
    // 1001 and 1002 share kind 3 and 1003 has kind 4. The last number of a row is its state: 1 can
    // be claimed, 2 can be bought, 3 is not reached yet. So 1001 has one row to claim, 1002 has
    // none, and 1003 comes without rows.
    static Value threeActivities() {
        return Value::list({hall(1001, 3, 1, Value::list({row(11, 1, 1), row(12, 2, 3)})),
                            hall(1002, 3, 2, Value::list({row(21, 1, 3)})), hall(1003, 4, 3)});
    }
    // Asks for both signs of a selection, the panel's own pointer and the visible background,
    // because a redraw could move one without the other. A missing background counts as not
    // highlighted.
    bool highlighted(std::size_t i) {
        engine::Node* bg = framework::BasicPanel::child(entry(i), "bg");
        return hallPanel().getHighlighted() == entry(i) && bg && bg->isVisible();
    }
    // Goes through the store's own 230013 request, the message that the ranking test counts, and
    // steps before the caller reads the panel again.
    void refresh() {
        store().onTriggerNet230013Req(Value::map());
        step(0.2);
    }
    // Replaces the whole button list, so the record ends up with exactly this one button.
    static Value withButton(Value record, Value button) {
        record.set("buttons", Value::list({button}));
        return record;
    }
};

TEST_F(ActivityModuleTest, EntriesShowTheirNamesAndDotsAndTheFirstIsSelected) {
    Value list = threeActivities();
    // at(1) reaches the record inside the list, so 1002 itself gains the claim button (type 2).
    // Its only row is in state 3, so a dot on it can come from the button alone.
    list.at(1).set("uitype", 1);
    list.at(1).set("buttons", Value::list({Value::map({{"type", 2}, {"name", "领取"}})}));
    loginHall(list);
    openHall();
    EXPECT_EQ(entryNames(), (std::vector<std::string>{"活动1001", "活动1002", "活动1003", "兑换礼包"}));
    EXPECT_EQ(hallPanel().getActivityId(), Value(1001));
    EXPECT_TRUE(highlighted(0));
    // Answers "hidden" rather than an empty text, so that a hidden dot and a visible one without a
    // number give different results.
    const auto dot = [&](std::size_t i) {
        engine::Node* bg = framework::BasicPanel::child(entry(i), "dotBg");
        return bg && bg->isVisible() ? text(entry(i), "dotBg/dot") : "hidden";
    };
    EXPECT_EQ(dot(0), "1") << "one row to claim";
    EXPECT_EQ(dot(1), "1") << "a claim button counts";
    EXPECT_EQ(dot(2), "hidden");
    EXPECT_EQ(rows("rightLv1").size(), 2u);
    stage.render("ActivityPanel-hall");
}

TEST_F(ActivityModuleTest, TheGiftCodeEntryIsListedOnceAndLastUnlessTheVersionHidesIt) {
    // A case with an empty text loads no server version at all and so checks what the hall does by
    // default.
    struct Case {
        const char* version;
        bool listed;
    } cases[] = {{"", true}, {"{isShowCDKey = true}", true}, {"{isShowCDKey = false}", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        loginHall(threeActivities());
        if (*c.version) {
            ASSERT_FALSE(game->versionManager().loadServerVersion(c.version).isNull());
        }
        openHall();
        // A refresh and a second open both rebuild the entries over an existing hall. Either would
        // show a second gift-code entry if the first were not replaced.
        refresh();
        closeHall();
        openHall();
        const std::vector<std::string> names = entryNames();
        EXPECT_EQ(std::count(names.begin(), names.end(), "兑换礼包"), c.listed ? 1 : 0);
        EXPECT_EQ(names.back() == "兑换礼包", c.listed);
        // gtest calls SetUp once per test, so the loop makes its own fresh game for the next case.
        // The call after the last case leaves a set-up fixture for the final TearDown.
        endRun();
        SetUp();
    }
}

TEST_F(ActivityModuleTest, TheLegionGiftButtonPreselectsItsActivityOnceAndOtherOpensTheFirst) {
    Value list = threeActivities();
    list.push(hall(game::ActivityProxy::LEGION_GIFT_ID, 3, 4));
    loginHall(list);
    // The noted id has to be there first, since setTmpToLegionGiftID(true) takes it over as the id
    // to preselect and marks the open as coming from the gift button.
    store().setLegionGiftIDTmp(Value(game::ActivityProxy::LEGION_GIFT_ID));
    store().setTmpToLegionGiftID(true);
    openHall();
    EXPECT_EQ(hallPanel().getActivityId(), Value(game::ActivityProxy::LEGION_GIFT_ID));
    // The gift activity was pushed fourth, so it stands at index 3, ahead of the gift-code entry.
    EXPECT_TRUE(highlighted(3));
    EXPECT_TRUE(store().getLegionGiftID().isNull()) << "cleared on the first refresh";
    EXPECT_FALSE(store().getLegionGiftBtn());

    closeHall();
    // The preselection was used up by the first open, so this one falls back to the first entry
    // although the gift activity is still listed.
    openHall();
    EXPECT_EQ(hallPanel().getActivityId(), Value(1001)) << "the activity button's open";
    EXPECT_TRUE(highlighted(0));
}

// All three activities have the same condition kind: a refresh keeps the
// selected one, wherever it stands, highlighted and drawn.
TEST_F(ActivityModuleTest, ARefreshKeepsTheSelectedActivityHighlightedAndDrawn) {
    loginHall(threeActivities());
    openHall();
    // Both rounds run in one open hall, so the second also proves that the highlight leaves entry
    // 0 when entry 2 is tapped. The expected ids are 1001 + 0 and 1001 + 2.
    for (std::size_t selected : {0u, 2u}) {
        SCOPED_TRACE(selected);
        tap(framework::BasicPanel::child(entry(selected), "itemBtn"));
        step(0.2);
        refresh();
        EXPECT_EQ(hallPanel().getActivityId(), Value(1001 + static_cast<int64_t>(selected)));
        EXPECT_TRUE(highlighted(selected));
        for (std::size_t other = 0; other < 3; ++other)
            if (other != selected) {
                EXPECT_FALSE(highlighted(other)) << other;
            }
        EXPECT_EQ(shown("Panel_bg/bgImgO/Image_187"), selected == 2) << "the selected kind's layout";
    }
}

TEST_F(ActivityModuleTest, OnlyARankingActivityAsksForRanksOnEveryShowAndEveryFiveMinutes) {
    // Kind 3 is no ranking and must stay at 0 requests throughout. Kind 5 asks once on open, a
    // second time after five minutes, and no more once the hall is closed.
    struct Case {
        int64_t kind;
        std::size_t asks;
    } cases[] = {{3, 0}, {5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        loginHall(Value::list({hall(1001, c.kind, 1, Value::list({row(11, 1, 1)}))}));
        // Drops what the login sent, so that the counts below start at the open.
        forgetSent();
        openHall();
        EXPECT_EQ(sent(230013).size(), c.asks);
        if (c.asks == 0) {
            EXPECT_EQ(entryNames().front(), "活动1001") << "drawn at once";
        }
        step(298);  // with the open's and the counts' own steps, just short of five minutes
        EXPECT_EQ(sent(230013).size(), c.asks);
        // 298 + 1.5 is 299.5 seconds. The steps that the open and the counts take themselves carry
        // the clock over 300, so the second request is due here and not before.
        step(1.5);
        EXPECT_EQ(sent(230013).size(), 2 * c.asks);
        closeHall();
        // Longer than one full period, so a timer that outlived the hall would have asked once
        // more by now.
        step(301);
        EXPECT_EQ(sent(230013).size(), 2 * c.asks) << "the timer stops with the hall";
        endRun();
        SetUp();
    }
}

TEST_F(ActivityModuleTest, RowButtonsClaimOrBuyTheirRowAndABuyRaisesItsCount) {
    // State 2 makes the row one to buy. It starts with 1 of 5 purchases used, so the reply has a
    // counter to raise.
    Value buy = row(12, 2, 2);
    buy.set("limit", 1);
    buy.set("totalLimit", 5);
    loginHall(Value::list({hall(1001, 3, 1, Value::list({row(11, 1, 1), buy}))}));
    openHall();
    forgetSent();
    const std::vector<engine::Widget*> shownRows = rows("rightLv1");
    ASSERT_EQ(shownRows.size(), 2u);
    tap(framework::BasicPanel::child(shownRows[0], "getBtn"));
    step(1);  // past the buttons' double-tap lock
    tap(framework::BasicPanel::child(shownRows[1], "buyBtn"));
    EXPECT_EQ(sent(230001), (std::vector<std::string>{R"({"activityId":1001,"effectId":11,"sort":1})",
                                                      R"({"activityId":1001,"effectId":12,"sort":2})"}));
    // The claim of row 11 is left unanswered. The store applies a reply to the place named by the
    // latest request, which is the buy with sort 2, so the second row's counter goes from 1 to 2.
    game->netChannel().deliver(23, 230001, Value::map({{"rs", 0}, {"activityId", 1001}, {"effectId", 12}}));
    step(0.2);
    EXPECT_EQ(store().getDataById(1001)["effectInfos"][1]["limit"], Value(2)) << "the buy's reply";
}

TEST_F(ActivityModuleTest, GoButtonsOpenTheirModuleOrStayWhenTheyCannot) {
    // A null `opened` and an empty `toast` mean that the case checks neither. `hallStays` is
    // checked in each case: a go that works closes the hall, a refused one leaves it open.
    struct Case {
        const char* what;
        Value button;
        int64_t condition;
        const char* opened;
        bool hallStays;
        const char* toast;
    } cases[] = {
        {"a plain go", Value::map({{"type", 1}, {"name", "前往"}, {"jump", "BagModule"}}), 0, "BagModule", false, ""},
        {"the building closed", Value::map({{"type", 1}, {"name", "前往"}, {"jump", "BagModule"}}), 141, nullptr, true,
         ""},
        {"the legion without a legion",
         Value::map({{"type", 1}, {"name", "前往"}, {"jump", "LegionModule"}, {"jumpPanel", "LegionInfoPanel"}}), 0,
         nullptr, true, game::ActivityPanel::NO_LEGION_TOAST},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Value record = withButton(hall(1004, 6, 1), c.button);
        record.set("conditiontype", c.condition);
        loginHall(Value::list({record}));
        openHall();
        journal.clear();
        toasts.clear();
        tap(hallPanel().child("downPanel/centerBtn"));
        step(0.5);
        // Holds in all three cases, so the activity is noted even when the go is refused. The
        // ranking screen reads this field to know which activity to ask for.
        EXPECT_EQ(store().curActivityId, 1004);
        if (c.opened) {
            EXPECT_TRUE(state()->isModuleShow(c.opened));
        }
        EXPECT_EQ(state()->isModuleShow("ActivityModule"), c.hallStays);
        if (*c.toast) {
            EXPECT_NE(std::find(toasts.begin(), toasts.end(), c.toast), toasts.end());
        }
        endRun();
        SetUp();
    }
}

TEST_F(ActivityModuleTest, TheGiftCodeIsSentOnlyWithATextAndStaysInItsField) {
    loginHall(threeActivities());
    openHall();
    // The gift-code entry follows the three activities, hence index 3.
    tap(framework::BasicPanel::child(entry(3), "itemBtn"));
    step(0.2);
    ASSERT_TRUE(shown("Panel_bg/bgImg10"));
    engine::EditBox* field = hallPanel().getCodeField();
    ASSERT_NE(field, nullptr);
    forgetSent();
    // Pressed with nothing typed yet: the player gets a toast and no request leaves.
    tap(hallPanel().child("Panel_bg/bgImg10/getBtn"));
    EXPECT_TRUE(sent(240000).empty());
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), game::ActivityPanel::EMPTY_CODE_TOAST), toasts.end());
    field->setText("GIFT2026");
    // Lets the button's double-tap lock run out, otherwise the second press would be swallowed.
    step(1);
    tap(hallPanel().child("Panel_bg/bgImg10/getBtn"));
    EXPECT_EQ(sent(240000), (std::vector<std::string>{R"({"cdkey":"GIFT2026"})"}));
    EXPECT_EQ(field->getText(), "GIFT2026");
}

}  // namespace
}  // namespace entrytest
