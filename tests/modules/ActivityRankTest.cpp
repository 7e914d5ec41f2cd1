// The activity ranking over the real activity store: the ranking of the
// activity the hall named, asked on show and every five minutes while
// open; the own place (a number, text 1701 while unranked, or "未上榜"
// without an own entry), the rows with every other one striped and the
// player's own marked.
#include "modules/activityRank/ActivityRankModule.h"

#include <gtest/gtest.h>

#include "ActivityHallFixture.h"
#include "modules/activityRank/panel/ActivityRankPanel.h"
#include "modules/activityRank/view/ActivityRankView.h"

namespace entrytest {
namespace {

using engine::Value;

// The same id goes into the hall's record and into curActivityId. The expected request further
// down spells it out as 1004, so the two have to change together.
constexpr int64_t RANKED = 1004;

// The level is the same in all entries. What tells the rows apart is the rank, the name and the
// value.
Value rankEntry(int64_t rank, const std::string& name, int64_t value) {
    return Value::map({{"rank", rank}, {"name", name}, {"level", 10}, {"rankValue", value}});
}

// Opens the ranking module directly, without a tap in the hall, and plays the server by delivering
// 230019 replies to it.
struct ActivityRankTest : ActivityHallFixture {
    void openRanking() {
        loginHall(Value::list({hall(RANKED, 5, 1)}));
        // Has to be set before the module opens, because the panel asks for its ranking as soon as
        // it shows. Clearing the sent messages in between leaves that first request as the only
        // one counted.
        store().curActivityId = RANKED;
        forgetSent();
        openModule("ActivityRankModule");
        step(0.5);  // past the module-jump animation
    }
    // The module must be open: the result of the cast is used without a check.
    game::ActivityRankPanel& panel() {
        auto* module = dynamic_cast<game::ActivityRankModule*>(state()->getModule("ActivityRankModule"));
        return *module->getActivityRankView()->getActivityRankPanel();
    }
    // Marks the record as a good reply (rs 0), so that the cases state just the ranking itself,
    // and steps so the panel is redrawn before it is read.
    void reply(Value record) {
        record.set("rs", 0);
        game->netChannel().deliver(23, 230019, record);
        step(0.5);
    }
    // Skips hidden items, so the result is what the player sees and not how many items the list
    // holds. The pointers are borrowed from the list and are good until it drops its items.
    std::vector<engine::Widget*> shownRows() {
        std::vector<engine::Widget*> out;
        for (const auto& item : panel().getRankList()->getItems())
            if (item->isVisible()) out.push_back(item.get());
        return out;
    }
    static bool marked(engine::Widget* row, const char* mark) {
        engine::Node* node = framework::BasicPanel::child(row, mark);
        return node && node->isVisible();
    }
};

TEST_F(ActivityRankTest, TheOwnPlaceAndTheRowsFollowTheReply) {
    openRanking();
    // All cases go to the same open panel, with 3, 0 and then 1 row, so each also proves that the
    // reply before it was wiped: the last must show value 0 and not the 7 of the unranked case.
    struct Case {
        const char* what;
        Value record;
        std::string place, value;
        std::size_t rows;
    } cases[] = {
        {"ranked", Value::map({{"activityRankInfos", Value::list({rankEntry(1, "曹操", 900), rankEntry(2, "赵云", 500), rankEntry(3, "张飞", 80)})},
                               {"myRankInfo", Value::map({{"rank", 2}, {"rankValue", 500}})}}),
         "2", "500", 3},
        {"unranked", Value::map({{"activityRankInfos", Value::list()}, {"myRankInfo", Value::map({{"rank", 0}, {"rankValue", 7}})}}),
         panel().getTextWord(game::ActivityRankPanel::NOT_RANKED_TEXT), "7", 0},
        {"no own entry", Value::map({{"activityRankInfos", Value::list({rankEntry(1, "曹操", 900)})}}), "未上榜", "0", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reply(c.record);
        EXPECT_EQ(text(panel().getPanelRoot(), "Panel_1/Panel_top/rank"), c.place);
        EXPECT_EQ(text(panel().getPanelRoot(), "Panel_1/Panel_top/value"), c.value);
        EXPECT_EQ(shownRows().size(), c.rows);
        if (c.rows == 3) {
            const std::vector<engine::Widget*> rows = shownRows();
            EXPECT_EQ(text(rows[1], "Label_name"), "赵云");
            EXPECT_EQ(text(rows[1], "Label_rankumber"), "2");
            // This label shows the ranking value, 500, and not the entry's level of 10.
            EXPECT_EQ(text(rows[1], "Label_lv"), "500");
            // The stripe starts with the first row and skips every second one, while the own mark
            // is on the second row alone, the player's rank being 2.
            EXPECT_EQ((std::vector<bool>{marked(rows[0], "Image_line"), marked(rows[1], "Image_line"), marked(rows[2], "Image_line")}),
                      (std::vector<bool>{true, false, true}));
            EXPECT_EQ((std::vector<bool>{marked(rows[0], "ImgSelf"), marked(rows[1], "ImgSelf"), marked(rows[2], "ImgSelf")}),
                      (std::vector<bool>{false, true, false}))
                << "the player's own row";
            stage.render("ActivityRankPanel");
        }
    }
}

TEST_F(ActivityRankTest, TheRankingIsAskedOnShowAndFiveMinutesLaterUnlessHidden) {
    struct Case {
        bool closedMidway;
        std::size_t asks;
    } cases[] = {{false, 2}, {true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closedMidway);
        openRanking();
        EXPECT_EQ(sent(230019), (std::vector<std::string>{R"({"activityid":1004})"})) << "the activity the hall named";
        step(150);
        if (c.closedMidway) {
            send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
                 Value::map({{"moduleName", "ActivityRankModule"}}));
        }
        // 0.5 from the open, 150 and 148 make 298.5 seconds, so no second request is due yet,
        // whether the module is open or closed.
        step(148);  // with the open's and the count's own steps, just short of five minutes
        EXPECT_EQ(sent(230019).size(), 1u);
        // Brings the sum to 299.5, and the steps taken by the open and the counts carry it over
        // 300. An open ranking asks again; one closed at about half time stays at its single
        // request.
        step(1);
        EXPECT_EQ(sent(230019).size(), c.asks);
        endRun();
        SetUp();
    }
}

}  // namespace
}  // namespace entrytest
