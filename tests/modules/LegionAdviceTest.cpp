// The legion intelligence over the real stores and an in-process server:
// the battle reports' two lines, the member events by their kind, the card
// backgrounds of every other row, the empty list, and the tabs redrawn from
// the store on every show, every opening asking again and landing on the
// battle reports.
#include "modules/legionAdvice/LegionAdviceModule.h"

#include <gtest/gtest.h>

#include "LegionScreenFixture.h"
#include "engine/ui/ListView.h"
#include "modules/legionAdvice/panel/LegionAdviceArmyPanel.h"
#include "modules/legionAdvice/panel/LegionAdvicePanel.h"
#include "modules/legionAdvice/panel/LegionAdvicePeoplePanel.h"
#include "modules/legionAdvice/view/LegionAdviceView.h"

namespace entrytest {
namespace {

using engine::Value;

// The same second is 22:13:20 on the 14th in UTC, so the expected "11/15 06:13" also depends on
// the day being taken in UTC+8. Adding 60 moves the shown minute to 06:14, which is how the tests
// make a newer record.
constexpr int64_t NOV_15_0613 = 1700000000;  // 2023-11-15 06:13:20 in Shanghai

// Builds a record of bigtype 1, the kind drawn on the army tab. An empty legion name gives a
// defender without brackets. The loss is sent for a result of 1 too, so that a test can show the
// row leaving it out.
Value battle(const std::string& attacker, const std::string& defender, const std::string& legion,
             int64_t result, int64_t loss, int64_t time = NOV_15_0613) {
    return Value::map({{"bigtype", 1},
                       {"time", time},
                       {"info1", Value::map({{"name", attacker}})},
                       {"info2", Value::map({{"name", defender}, {"legionName", legion}})},
                       {"result", result},
                       {"loseNum", loss}});
}

// Fills the fields of all kinds at once, whatever kind is asked for, so the drawn row reveals
// which of them its kind picks: kind 5 takes both names, kind 7 the job 6 and kind 8 the buildup
// text.
Value event(int64_t kind, int64_t time = NOV_15_0613) {
    return Value::map({{"bigtype", 2},
                       {"smalltype", kind},
                       {"time", time},
                       {"info1", Value::map({{"name", "马超"}})},
                       {"info2", Value::map({{"name", "马岱"}})},
                       {"dungoeId", 99},
                       {"job", 6},
                       {"buildup", "军团升至4级"}});
}

struct LegionAdviceTest : LegionScreenFixture {
    void openAdvice() {
        enterLegion();
        openModule("LegionAdviceModule");
    }
    void closeAdvice() {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             Value::map({{"moduleName", "LegionAdviceModule"}}));
        step(0.5);
    }
    // Both record types travel in one list under one command; bigtype alone decides which tab a
    // record ends up on.
    void intelligence(std::initializer_list<Value> records) {
        reply(220300, Value::map({{"rs", 0}, {"stinfos", Value::list(records)}}));
    }
    // Needs the module to be open, because the result of the cast is dereferenced directly.
    game::LegionAdviceView& view() {
        auto* module =
            dynamic_cast<game::LegionAdviceModule*>(state()->getModule("LegionAdviceModule"));
        return *module->getLegionAdviceView();
    }
    void selectTab(const char* name) {
        view().getLegionAdvicePanel()->getTabs()->setTabSelectByName(name);
        step(0.5);
    }
    engine::ListView* list(framework::BasicPanel& tab) {
        return tab.child<engine::ListView>("ListView");
    }
    // Gives the rows a player would see. A hidden list counts as no rows even if it still holds
    // items, and hidden items are skipped. The pointers are borrowed from the list, so they are
    // fetched again after each redraw.
    std::vector<engine::Widget*> rows(framework::BasicPanel& tab) {
        step(1);
        std::vector<engine::Widget*> shown;
        if (!list(tab)->isVisible()) return shown;
        for (const auto& item : list(tab)->getItems())
            if (item->isVisible()) shown.push_back(item.get());
        return shown;
    }
    // A rich line's segments joined.
    static std::string line(engine::Widget* row, const char* name) {
        engine::Node* holder = framework::BasicPanel::child(row, "infoTxt");
        engine::Node* rich = holder ? holder->getChildByName(name) : nullptr;
        std::string text;
        if (!rich) return "<none>";
        // Segments that are not text are skipped, so the joined string holds the words alone.
        for (const auto& segment : rich->getChildren())
            if (auto* label = dynamic_cast<engine::Text*>(segment.get()))
                text += label->getString();
        return text;
    }
    // Label_1 to Label_8 joined by "|".
    static std::string labels(engine::Widget* row) {
        // Empty labels still get their separator, so the position of a text tells its label. A row
        // with labels 1, 2 and 8 filled reads "a|b||||||h": seven bars in all, six of them between
        // the second and the eighth label.
        std::string joined;
        for (int i = 1; i <= 8; ++i)
            joined += (i > 1 ? "|" : "") + text(row, "Label_" + std::to_string(i));
        return joined;
    }
};

TEST_F(LegionAdviceTest, ABattleReportNamesBothSidesAndTheOutcomeWithTheLossOfABattleNotWon) {
    openAdvice();
    intelligence({battle("马超", "张辽", "虎豹骑", 1, 1500, NOV_15_0613 + 60),
                  battle("马超", "流寇", "", 2, 1500),
                  battle("马岱", "许褚", "虎豹骑", 0, 999, 0)});
    const std::vector<engine::Widget*> shown = rows(*view().getArmyPanel());
    // The loop below indexes the expected cases by row, so a wrong count has to stop the test
    // here.
    ASSERT_EQ(shown.size(), 3u);
    struct Case {
        std::string first, second, time;
        bool card;
    };
    // A result of 1 takes word 3505 and drops the 1500 it was sent; results 2 and 0 take word 3506
    // with the loss, where 1500 is shortened to "1.50K" and 999 stays whole. A time of 0 is drawn
    // as "0", not as a date in 1970. The card alternates, starting with the first row.
    const Case cases[] = {
        {"马超" + word(3504) + "张辽(虎豹骑)", word(732) + "," + word(3505), "11/15 06:14", true},
        {"马超" + word(3504) + "流寇", word(732) + "," + word(3506) + "1.50K" + word(500),
         "11/15 06:13", false},
        {"马岱" + word(3504) + "许褚(虎豹骑)", word(732) + "," + word(3506) + "999" + word(500),
         "0", true},
    };
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(line(shown[i], "firstLine"), cases[i].first) << i;
        EXPECT_EQ(line(shown[i], "secondLine"), cases[i].second) << i;
        EXPECT_EQ(text(shown[i], "timeTxt"), cases[i].time) << i;
        EXPECT_EQ(visible(shown[i], "cardBgImg"), cases[i].card) << i;
    }
    // The first line of row 0 ends with the defender's legion, so its last segment carries the
    // colour that marks the legion.
    engine::Node* legion = framework::BasicPanel::child(shown[0], "infoTxt")
                               ->getChildByName("firstLine")
                               ->getChildren()
                               .back()
                               .get();
    const engine::Color4B red = dynamic_cast<engine::Text*>(legion)->getTextColor();
    EXPECT_EQ((std::vector<int>{red.r, red.g, red.b}), (std::vector<int>{0xFF, 0x12, 0x1C}));
    step(1);
    stage.render("LegionAdvicePanel");
}

TEST_F(LegionAdviceTest, AMemberEventShowsTheNamesAndTextsOfItsKindAsTwoLines) {
    openAdvice();
    selectTab(game::LegionAdvicePeoplePanel::NAME);
    const std::string time = "11/15 06:13";
    // Entry kind - 1 belongs to each kind. Kinds 5 and 6 fill labels 1 to 4, while kind 2 is the
    // one that also writes labels 5 and 6, the second line. Label 8 holds the time for all nine.
    const std::string expected[] = {
        "马超|" + word(3507) + "||||||" + time,  // no legion dungeon event of that id
        word(3508) + "||######|" + word(3509) + "|马超|" + word(3510) + "||" + time,
        "马超|" + word(3511) + "||||||" + time,
        "马超|" + word(3512) + "||||||" + time,
        "马超|" + word(3513) + "|马岱|" + word(3514) + "||||" + time,
        "马超|" + word(3515) + "|马岱|" + word(3516) + "||||" + time,
        "马超|" + word(3517) + "|6|||||" + time,  // the job as sent
        "军团升至4级|||||||" + time,
        "|||||||" + time,  // a kind of its own
    };
    // The nine answers arrive one after another with the tab open, and each leaves a single row: a
    // new answer replaces the records before it and redraws the shown tab.
    for (int kind = 1; kind <= 9; ++kind) {
        intelligence({event(kind)});
        const std::vector<engine::Widget*> shown = rows(*view().getPeoplePanel());
        ASSERT_EQ(shown.size(), 1u) << kind;
        EXPECT_EQ(labels(shown[0]), expected[kind - 1]) << kind;
    }

    // Kind 5 leaves labels 5 and 6 empty, yet they are still placed, so one row is enough to check
    // the layout of both lines.
    intelligence({event(5)});
    engine::Widget* row = rows(*view().getPeoplePanel())[0];
    auto* first = framework::BasicPanel::child<engine::Text>(row, "Label_1");
    auto* second = framework::BasicPanel::child<engine::Text>(row, "Label_2");
    auto* fifth = framework::BasicPanel::child<engine::Text>(row, "Label_5");
    auto* sixth = framework::BasicPanel::child<engine::Text>(row, "Label_6");
    // Each label starts where the measured text of the one before it ends, so the gap follows the
    // length of the name.
    EXPECT_DOUBLE_EQ(second->getPositionX(),
                     first->getPositionX() + first->getMeasuredSize().width);
    EXPECT_DOUBLE_EQ(sixth->getPositionX(), fifth->getPositionX() + fifth->getMeasuredSize().width)
        << "the second line starts again under the first";
    EXPECT_EQ(second->getPositionY(), first->getPositionY());
    // The y axis points up, so the smaller value is the lower line.
    EXPECT_LT(fifth->getPositionY(), first->getPositionY());
}

TEST_F(LegionAdviceTest, EveryOpeningAsksAgainAndLandsOnTheReportsEachTabDrawnFromTheStore) {
    openAdvice();
    EXPECT_EQ(sent(220300), std::vector<std::string>{"{}"});
    EXPECT_FALSE(list(*view().getArmyPanel())->isVisible()) << "no reports, no list";

    // The later event is sent last, so showing it first needs a sort by time and not the order
    // received. The battle goes to the other tab, which leaves two rows here.
    intelligence({battle("马超", "张辽", "虎豹骑", 1, 0), event(3), event(4, NOV_15_0613 + 60)});
    EXPECT_EQ(rows(*view().getArmyPanel()).size(), 1u);
    selectTab(game::LegionAdvicePeoplePanel::NAME);
    std::vector<engine::Widget*> people = rows(*view().getPeoplePanel());
    ASSERT_EQ(people.size(), 2u);
    // Word 3512 belongs to kind 4, the event that is one minute newer.
    EXPECT_EQ(text(people[0], "Label_2"), word(3512)) << "newest first";

    // An answer without records leaves the store's lists empty but raises
    // nothing: the shown rows stay until the tab is shown again.
    intelligence({});
    EXPECT_EQ(rows(*view().getPeoplePanel()).size(), 2u);
    // Leaving a tab and coming back makes it draw from the store again, and that is when the
    // emptied lists become visible.
    selectTab(game::LegionAdviceArmyPanel::NAME);
    EXPECT_TRUE(rows(*view().getArmyPanel()).empty());
    selectTab(game::LegionAdvicePeoplePanel::NAME);
    EXPECT_TRUE(rows(*view().getPeoplePanel()).empty());

    // The window closes with the member events selected, so landing on the reports afterwards
    // proves that opening resets the tab.
    closeAdvice();
    // Without this the request of the first opening would still be counted, and the comparison
    // with a single one would fail.
    forgetSent();
    openModule("LegionAdviceModule");
    EXPECT_EQ(sent(220300), std::vector<std::string>{"{}"});
    EXPECT_EQ(view().getLegionAdvicePanel()->getTabs()->getCurPanelName(),
              std::string(game::LegionAdviceArmyPanel::NAME));
    EXPECT_TRUE(view().getArmyPanel()->isVisible());
    EXPECT_FALSE(view().getPeoplePanel()->isVisible());
}

}  // namespace
}  // namespace entrytest
