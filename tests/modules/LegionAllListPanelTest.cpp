// The all-legions tab: every showing asks for the list; the list and search
// results are drawn by rank with the player's own legion in front, marked,
// and striped from the second row; the search needs a text and a refusal or
// an empty result leaves the rows; the reset brings the full list back.
#include "modules/legion/panel/LegionAllListPanel.h"

#include <gtest/gtest.h>

#include "LegionWindowFixture.h"
#include "engine/ui/EditBox.h"
#include "framework/utils/ColorUtils.h"
#include "modules/legion/panel/LegionPanel.h"

namespace entrytest {
namespace {

using engine::Value;
using game::LegionAllListPanel;

// Only id, rank and name vary. The fixed values have known drawn forms: 12 of 20 members reads
// "(12/20)" and a capacity of 1234567 reads "1.2M". Id 7 goes with the player's own legion in
// these tests.
Value legionRow(unsigned char id, int64_t rank, const std::string& name) {
    return Value::map({{"id", legionPlayerId(id)}, {"rank", rank}, {"name", name}, {"level", 5},
                       {"curNum", 12}, {"maxNum", 20}, {"capacity", 1234567}});
}

struct LegionAllListPanelTest : LegionWindowFixture {
    LegionAllListPanel& all() { return panel<LegionAllListPanel>(); }
    // The tab can be picked only once the window exists, and the step gives the panel time to show
    // before a test looks at its rows.
    void showTab() {
        openWindow();
        view().getLegionPanel()->getTabs()->setTabSelectByName(LegionAllListPanel::NAME);
        step(0.5);
    }
    void listReply(const Value& list, int64_t rs = 0) {
        reply(220100, Value::map({{"rs", rs}, {"shortInfos", list}}));
    }
    void search(const std::string& name) {
        all().child<engine::EditBox>("inputPanel/editBox")->setText(name);
        tapOn(all().getChildByName("searchBtn"));
    }
    std::vector<engine::Widget*> shownRows() { return rows(all(), "legionListView"); }
    std::vector<std::string> names() {
        std::vector<std::string> found;
        for (engine::Widget* row : shownRows()) found.push_back(text(row, "nameTxt"));
        return found;
    }
};

TEST_F(LegionAllListPanelTest, TheOwnLegionComesFirstWhereverItRanks) {
    showTab();
    EXPECT_EQ(sent(220100), std::vector<std::string>{"{}"});
    struct Case {
        const char* what;
        Value list;
        std::vector<std::string> names;
        bool ownMarked;
    };
    // In the first case the ranks arrive as 3, 40, 1, 2 and are drawn as 40, 1, 2, 3: the own
    // legion moves to the front and the others are sorted. Without the own legion no row is
    // marked, even the first.
    const Case cases[] = {
        {"far down", Value::list({legionRow(3, 3, "白马义从"), legionRow(7, 40, OWN_LEGION), legionRow(1, 1, "虎豹骑"),
                                  legionRow(2, 2, "陷阵营")}),
         {OWN_LEGION, "虎豹骑", "陷阵营", "白马义从"}, true},
        {"not listed", Value::list({legionRow(3, 3, "白马义从"), legionRow(1, 1, "虎豹骑")}), {"虎豹骑", "白马义从"}, false},
        {"no list", Value(), {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Value reply = Value::map({{"rs", 0}});
        // A null list leaves the key out of the answer altogether. Such an answer still has a good
        // result, and it clears the rows.
        if (!c.list.isNull()) reply.set("shortInfos", c.list);
        this->reply(220100, reply);
        ASSERT_EQ(names(), c.names);
        for (std::size_t i = 0; i < shownRows().size(); ++i) {
            engine::Widget* row = shownRows()[i];
            EXPECT_EQ(shown(row, "mineBg"), i == 0 && c.ownMarked) << i;
            // Striping goes by the drawn position, not the rank: the second and fourth rows have
            // the background, whether or not the own legion leads.
            EXPECT_EQ(shown(row, "bgImg"), i % 2 == 1) << i;
        }
    }
    // The last case emptied the list, so the first one is sent again to have rows to inspect.
    listReply(cases[0].list);
    engine::Widget* own = shownRows()[0];
    EXPECT_EQ(text(own, "rankTxt"), "40");
    EXPECT_FALSE(shown(own, "rankImg"));
    EXPECT_EQ(text(own, "levelTxt"), "5");
    EXPECT_EQ(text(own, "numTxt"), "(12/20)");
    EXPECT_EQ(text(own, "capacityTxt"), "1.2M");
    // Row 1 is the legion of rank 1. It shows a picture and an empty rank text, while rank 40
    // above shows the number and no picture.
    engine::Widget* best = shownRows()[1];
    EXPECT_EQ(text(best, "rankTxt"), "");
    EXPECT_TRUE(shown(best, "rankImg"));
    const engine::Color4B orange = framework::BasicPanel::child<engine::Text>(best, "nameTxt")->getTextColor();
    EXPECT_EQ((std::vector<int>{orange.r, orange.g, orange.b}), (std::vector<int>{255, 78, 0}));
    step(1);
    stage.render("LegionAllListPanel");

    // The refused answer carries a shorter list on purpose; drawing it would change the names.
    listReply(Value::list({legionRow(1, 1, "虎豹骑")}), 5);
    EXPECT_EQ(names(), cases[0].names) << "a refused list leaves the rows";
}

TEST_F(LegionAllListPanelTest, SearchResultsReplaceTheRowsUntilTheReset) {
    showTab();
    listReply(Value::list({legionRow(1, 1, "虎豹骑"), legionRow(7, 9, OWN_LEGION), legionRow(2, 2, "陷阵营")}));
    const std::vector<std::string> full{OWN_LEGION, "虎豹骑", "陷阵营"};
    forgetSent();
    // An empty text is stopped before the network: a toast appears and no request leaves.
    search("");
    EXPECT_EQ(toasts.back(), word(3142));
    EXPECT_TRUE(sent(220104).empty());

    search("骑");
    EXPECT_EQ(sent(220104), std::vector<std::string>{R"({"name":"骑"})"});
    // A good result with an empty list is a search without hits. It has its own toast, and the
    // rows from before stay.
    reply(220104, Value::map({{"rs", 0}, {"infos", Value::list()}}));
    EXPECT_EQ(toasts.back(), word(3153));
    EXPECT_EQ(names(), full) << "no hit leaves the rows";
    // The own legion leads the search results as well, although it ranks 9 and arrives second.
    reply(220104, Value::map({{"rs", 0}, {"infos", Value::list({legionRow(1, 1, "虎豹骑"), legionRow(7, 9, OWN_LEGION)})}}));
    EXPECT_EQ(toasts.back(), word(3152));
    EXPECT_EQ(names(), (std::vector<std::string>{OWN_LEGION, "虎豹骑"}));
    // This legion is not among the rows shown, so taking the refused answer would be noticed.
    reply(220104, Value::map({{"rs", 3}, {"infos", Value::list({legionRow(2, 2, "陷阵营")})}}));
    EXPECT_EQ(names(), (std::vector<std::string>{OWN_LEGION, "虎豹骑"})) << "a refused search changes nothing";

    // No new list is delivered before the check, so the three rows must come from the list
    // received earlier. The reset also empties the search box.
    tapOn(all().getChildByName("resetBtn"));
    EXPECT_EQ(names(), full);
    EXPECT_EQ(all().child<engine::EditBox>("inputPanel/editBox")->getText(), "");
}

}  // namespace
}  // namespace entrytest
