// The contribution tab: members in the order of their contribution place,
// with the medals, the own row and the stripes of odd places; a row opens the
// member card, which a member update redraws while its member is listed.
#include "modules/legion/panel/LegionDevotePanel.h"

#include <gtest/gtest.h>

#include "LegionWindowFixture.h"
#include "modules/legion/panel/LegionMemberInfoPanel.h"
#include "modules/legion/panel/LegionPanel.h"

namespace entrytest {
namespace {

using engine::Value;
using game::LegionDevotePanel;

// Level, capacity and the online flag are the same for all members, so rows differ only in what
// this tab shows. The place is given outright and is not worked out from the contribution.
Value member(unsigned char id, const std::string& name, int64_t job, int64_t devote, int64_t week, int64_t place) {
    return Value::map({{"id", legionPlayerId(id)}, {"name", name}, {"job", job}, {"level", 20}, {"capacity", 1000},
                       {"devote", devote}, {"devotoWeek", week}, {"devoterank", place}, {"isOnline", 1}});
}

struct LegionDevotePanelTest : LegionWindowFixture {
    LegionDevotePanel& devote() { return panel<LegionDevotePanel>(); }
    game::LegionMemberInfoPanel& card() { return panel<game::LegionMemberInfoPanel>(); }
    // The records arrive with places 2, 4, 1 and 3, so the list comes out right only if the tab
    // sorts them. They are in the store before the tab is selected.
    void showTab() {
        openWindow();
        legionReply(5, Value::list({member(1, SELF, 5, 300, 30, 2), member(3, "庞德", 1, 20, 0, 4),
                                    member(2, "马超", 7, 900, 90, 1), member(4, "马岱", 6, 250, 25, 3)}));
        view().getLegionPanel()->getTabs()->setTabSelectByName(LegionDevotePanel::NAME);
        step(0.5);
    }
    std::vector<engine::Widget*> shownRows() { return rows(devote(), "devoteListView"); }
    std::vector<std::string> names() {
        std::vector<std::string> found;
        for (engine::Widget* row : shownRows()) found.push_back(text(row, "nameTxt"));
        return found;
    }
};

TEST_F(LegionDevotePanelTest, MembersComeByTheirContributionPlace) {
    showTab();
    // An assertion and not an expectation, because the loop below takes four rows by index.
    ASSERT_EQ(names(), (std::vector<std::string>{"马超", SELF, "马岱", "庞德"}));
    struct Case {
        std::string rank, job, devote, week;
        std::vector<int> colour;
        bool own, striped;
    };
    // In the order of places 1 to 4. The first three have an empty rank text because a medal
    // stands in its place; the fourth shows its number. Places 1 and 3 are striped, and the own
    // row is place 2.
    const Case cases[] = {
        {"", word(3137), "900", "90", {255, 78, 0}, false, true},
        {"", word(3135), "300", "30", {255, 39, 252}, true, false},
        {"", word(3136), "250", "25", {19, 177, 236}, false, true},
        {"4", "", "20", "0", {238, 214, 170}, false, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        engine::Widget* row = shownRows()[i];
        EXPECT_EQ(text(row, "rankTxt"), c.rank);
        // The medal and the number exclude each other: the image shows exactly where the expected
        // text is empty.
        EXPECT_EQ(shown(row, "rankImg"), c.rank.empty());
        EXPECT_EQ(text(row, "jobTxt"), c.job) << "an unnamed custom job has no name";
        EXPECT_EQ(text(row, "devoteTxt"), c.devote);
        EXPECT_EQ(text(row, "weekTxt"), c.week);
        const engine::Color4B colour = framework::BasicPanel::child<engine::Text>(row, "nameTxt")->getTextColor();
        EXPECT_EQ((std::vector<int>{colour.r, colour.g, colour.b}), c.colour);
        EXPECT_EQ(shown(row, "mineBg"), c.own);
        EXPECT_EQ(shown(row, "bgImg"), c.striped);
    }
    step(1);
    stage.render("LegionDevotePanel");
}

TEST_F(LegionDevotePanelTest, ARowOpensTheMemberCardAndAnUpdateRedrawsIt) {
    showTab();
    // The first row is 马超, whose id is 2; both replies below are about that same id.
    tapOn(shownRows()[0]);
    ASSERT_TRUE(card().isVisible());
    EXPECT_EQ(text(card().getPanelRoot(), "nameTxt"), "马超");
    EXPECT_EQ(text(card().getPanelRoot(), "jobTxt"), word(3137));

    // Changes the job from 7 to 6 while the card is open. Nothing is tapped afterwards, so the row
    // and the card must both follow the store on their own.
    legion().onTriggerNet220221Resp(Value::map({{"rs", 0}, {"type", 1}, {"id", legionPlayerId(2)}, {"job", 6}}));
    step(0.25);
    EXPECT_EQ(text(shownRows()[0], "jobTxt"), word(3136)) << "the tab is drawn again";
    EXPECT_EQ(text(card().getPanelRoot(), "jobTxt"), word(3136)) << "and the card with the newer record";
    // This answer takes the member out of the list. The card finds no newer record to draw, so it
    // keeps the last name it showed and the other three rows close up.
    legion().onTriggerNet220201Resp(Value::map({{"rs", 0}, {"type", 1}, {"id", legionPlayerId(2)}}));
    step(0.25);
    EXPECT_EQ(names(), (std::vector<std::string>{SELF, "马岱", "庞德"}));
    EXPECT_EQ(text(card().getPanelRoot(), "nameTxt"), "马超") << "a member no longer listed leaves the card";
}

}  // namespace
}  // namespace entrytest
