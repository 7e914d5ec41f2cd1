// The legion activity tab and its ranking popup over the real stores and an
// in-process server: the level's bar and grants, the resources to claim and
// claimed with the claim moving them on screen, the go-collect road to the
// world map, the missions' progress, the help page, and the members by their
// activity rank.
#include "modules/legionWelfare/panel/LegionWelfareActivePanel.h"

#include <gtest/gtest.h>

#include "LegionScreenFixture.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "modules/legionWelfare/LegionWelfareModule.h"
#include "modules/legionWelfare/panel/LegionWelfareActiveTipPanel.h"
#include "modules/legionWelfare/panel/LegionWelfarePanel.h"
#include "modules/legionWelfare/view/LegionWelfareView.h"
#include "support/LogCapture.h"

namespace entrytest {
namespace {

using engine::Value;
using Strings = std::vector<std::string>;

// Builds the 220012 reply. `fields` land inside `panelInfo` beside the level, and a name left out
// stays absent rather than zero, which lets a test tell the two apart: activity(2, 10) has no
// "cangettael", while {{"cangettael", 0}} carries it as 0.
Value activity(int64_t level, int64_t value, std::map<std::string, int64_t> fields = {}) {
    Value record = Value::map({{"welfarelv", 1}, {"activityLv", level}, {"activityValue", value}});
    for (const auto& [name, amount] : fields) record.set(name, amount);
    return Value::map({{"panelInfo", record}, {"iscangetWelf", 0}});
}

// One entry of the ranking's "menberInfo" list. `job` is the number the ranking turns into a word:
// the tests expect 7 to read word 3410, 6 word 3411, and both 5 and 2 word 3412.
Value member(int64_t rank, const std::string& name, int64_t job, int64_t value) {
    return Value::map({{"activityrank", rank}, {"name", name}, {"job", job}, {"activityvalue", value}});
}

// Drives the tab through `gameServer` and reads it back as shown text. A test calls openActivity()
// first: the accessors below dereference the module, its view and its panels unchecked, so they
// need the module open.
struct LegionActivityTest : LegionScreenFixture {
    void openActivity() {
        // These answers are set before the module opens, so the requests it makes on opening get a
        // refusal and no record. The tab then starts blank, and each test brings its own records
        // in with reply().
        for (uint32_t cmd : {220012, 220013, 220015}) gameServer.answer(22, cmd, Value::map({{"rs", -10}}));
        enterLegion();
        openModule("LegionWelfareModule");
        step(0.5);
        tabs().setTabSelectByName(game::LegionWelfareActivePanel::NAME);
        step(0.25);
        // Listening starts only once the tab is up, so `opened` holds just the modules a test's
        // own taps open.
        game->getMsgCenter().addEventListener(std::string(game::AppEvent::MODULE_EVENT),
                                              std::string(game::AppEvent::MODULE_OPEN_EVENT),
                                              engine::Callback::lambda([this](const Value& record) {
                                                  opened.push_back(record["moduleName"].asText());
                                              }));
    }
    Strings opened;
    game::LegionWelfareView& view() {
        return *dynamic_cast<game::LegionWelfareModule*>(state()->getModule("LegionWelfareModule"))
                    ->getLegionWelfareView();
    }
    component::UITabControl& tabs() { return *view().getLegionWelfarePanel()->getTabs(); }
    framework::BasicPanel& tab() { return *view().getPanel(game::LegionWelfareActivePanel::NAME); }
    framework::BasicPanel& ranking() { return *view().getPanel(game::LegionWelfareActiveTipPanel::NAME); }
    std::string top(const std::string& name) { return text(tab().getChildByName("topPanel"), name); }
    // A resource line, tael, iron, stone, wood, food.
    Strings line(const std::string& panel) {
        Strings amounts;
        for (int k = 1; k <= 5; ++k) amounts.push_back(text(tab().getChildByName(panel), "numTxt" + std::to_string(k)));
        return amounts;
    }
    // The items that are visible, in list order: a hidden item counts as no row. The pointers are
    // borrowed from the list, so read them before the next reply can rebuild it.
    static std::vector<engine::Widget*> rows(framework::BasicPanel& panel) {
        std::vector<engine::Widget*> shown;
        for (const auto& item : panel.child<engine::ListView>("listView")->getItems())
            if (item->isVisible()) shown.push_back(item.get());
        return shown;
    }
    bool tabShows(const std::string& name) { return visible(tab().getPanelRoot(), name); }
};

TEST_F(LegionActivityTest, TheClaimShowsWhileSomethingIsClaimableAndMovesTheAmountsOnAcceptance) {
    openActivity();
    // Before any record the go-collect button shows and neither button acts.
    EXPECT_TRUE(tabShows("goBtn"));
    EXPECT_FALSE(tabShows("getBtn"));
    forgetSent();
    tap(tab().child("goBtn"));
    step(0.25);
    EXPECT_TRUE(opened.empty());

    struct Case {
        std::map<std::string, int64_t> claimable;
        bool claim;
    };
    // What decides is an amount above zero, not the presence of a field: no field and a zero tael
    // both leave the go-collect button, one food brings the claim.
    for (const Case& c : {Case{{}, false}, Case{{{"cangetfood", 1}}, true}, Case{{{"cangettael", 0}}, false}}) {
        reply(220012, activity(2, 10, c.claimable));
        EXPECT_EQ(tabShows("getBtn"), c.claim);
        EXPECT_EQ(tabShows("goBtn"), !c.claim);
    }

    // Iron has both amounts, tael only a claimable one and stone only a claimed one, so the claim
    // below shows a sum, a move from nothing and an amount left as it was.
    reply(220012, activity(2, 10, {{"cangetiron", 1200}, {"hasgetiron", 300}, {"cangettael", 5},
                                   {"hasgetstone", 123456}}));
    EXPECT_EQ(line("canPanel"), (Strings{"5", "1.20K", "0", "0", "0"}));
    EXPECT_EQ(line("hasPanel"), (Strings{"0", "300", "123K", "0", "0"}));
    forgetSent();
    tap(tab().child("getBtn"));
    EXPECT_EQ(sent(220015), Strings{"{}"});
    // A refused claim changes nothing.
    reply(220015, Value::map({{"rs", -3}}));
    EXPECT_EQ(line("canPanel").at(1), "1.20K");

    toasts.clear();
    forgetSent();
    // The acceptance carries no amounts, so the panel adds up what it already holds: iron 300 +
    // 1200 = 1500, shown as "1.50K", tael 0 + 5, stone unchanged. The check for no 220012 below
    // holds it to doing so without asking for a new record.
    reply(220015, Value::map({{"rs", 0}}));
    EXPECT_EQ(toasts, Strings{word(3414)});
    EXPECT_EQ(line("canPanel"), (Strings{"0", "0", "0", "0", "0"}));
    EXPECT_EQ(line("hasPanel"), (Strings{"5", "1.50K", "123K", "0", "0"}));
    EXPECT_TRUE(tabShows("goBtn"));
    EXPECT_FALSE(tabShows("getBtn"));
    EXPECT_TRUE(sent(220012).empty());

    tap(tab().child("goBtn"));
    step(1);
    EXPECT_EQ(opened, Strings{"MapModule"});
    EXPECT_FALSE(shown("LegionWelfareModule"));
}

TEST_F(LegionActivityTest, TheLevelsBarGrantsAndMissionsFollowTheRecord) {
    openActivity();
    // Level 3 needs 5500 points, so 2750 puts the bar at 50. "type1" and "type3" feed the first
    // and third missions; the two whose counts are absent show 0.
    reply(220012, activity(3, 2750, {{"type1", 12}, {"type3", 30}}));
    EXPECT_EQ(top("levelTxt"), "Lv.3");
    EXPECT_EQ(top("valueTxt"), "2750/5500");
    auto* bar = tab().child<engine::LoadingBar>("topPanel/progressBar");
    EXPECT_DOUBLE_EQ(bar->getPercent(), 50);
    EXPECT_EQ(top("infoTxt"), "可领取全体成员当日采集资源的0.4%；成员每日首次科技捐献获得3倍经验");
    Strings missions;
    for (engine::Widget* row : rows(tab()))
        missions.push_back(text(row, "nameTxt") + " " + text(row, "rewardTxt") + " " + text(row, "progressTxt"));
    EXPECT_EQ(missions, (Strings{"进行军团捐献 +1 12/500", "攻打军团试炼场 +2 0/100", "在军团商店兑换物品 +5 30/30",
                                 "派遣部队驻守 +5 0/30"}));
    step(1);
    stage.render("LegionWelfareActivePanel");

    // Points above the level's need fill the bar; a level the table lacks is ignored.
    reply(220012, activity(1, 900));
    EXPECT_DOUBLE_EQ(bar->getPercent(), 100);
    // The whole record is dropped, not just its level: the 50 wood in it does not bring up the
    // claim button either.
    reply(220012, activity(9, 1, {{"cangetwood", 50}}));
    EXPECT_EQ(top("levelTxt"), "Lv.1");
    EXPECT_TRUE(tabShows("goBtn"));

    // Every show of the tab asks for a fresh record.
    tabs().setTabSelectByName("LegionWelfareDailyPanel");
    // Cleared after leaving the tab, so the one request counted below comes from showing it again.
    forgetSent();
    tabs().setTabSelectByName(game::LegionWelfareActivePanel::NAME);
    EXPECT_EQ(sent(220012), Strings{"{}"});
}

TEST_F(LegionActivityTest, TheHelpPageOpensOnThePhoneAndIsRefusedOnTheDesktop) {
    openActivity();
    tap(tab().child("topPanel/helpBtn"));
    Strings pages;
    for (const auto& call : host.calls())
        if (call.method == "showWebHtmlView") pages.push_back(call.args[0].asText());
    EXPECT_EQ(pages, Strings{"file:///android_asset/html/legion_active.html"});

    // Switched with the tab already open: the platform has to be looked up at the tap, not
    // remembered from when the panel was built.
    host.setPlatform(engine::Platform::Desktop);
    step(0.5);  // past the button's tap lock
    game->services().logger().setLevel("WARN");  // the test host keeps only errors otherwise
    testsupport::LogCapture log(engine::LogLevel::Warn);
    tap(tab().child("topPanel/helpBtn"));
    EXPECT_TRUE(log.has("showWebHtmlView: no web view on this platform for html/legion_active.html"));
}

TEST_F(LegionActivityTest, TheRankingListsTheMembersByRankWithTheirJobsAndAsksOnEveryShow) {
    openActivity();
    // The tab asks with the same command, so its own requests are cleared before the popup's is
    // counted.
    forgetSent();
    tap(tab().child("rankBtn"));
    step(0.5);
    EXPECT_TRUE(ranking().isVisible());
    EXPECT_EQ(sent(220012), Strings{"{}"});

    Value reply220012 = activity(1, 10);
    // Sent out of order (4, 1, 3, 2) so that the sorting shows.
    reply220012.set("menberInfo", Value::list({member(4, "张飞", 2, 800), member(1, "刘备", 7, 123456),
                                               member(3, "赵云", 5, 900), member(2, "关羽", 6, 1000)}));
    reply(220012, reply220012);
    EXPECT_EQ(text(ranking().getPanelRoot(), "tipTxt"), word(3409));
    Strings shownRows;
    // Each row as one string. Ranks 1 to 3 show a medal and leave the number blank, rank 4 shows
    // its number, and the stripe falls on every other row from the first.
    for (engine::Widget* row : rows(ranking()))
        shownRows.push_back(text(row, "rankTxt") + "|" + text(row, "nameTxt") + "|" + text(row, "jobTxt") + "|" +
                            text(row, "valueTxt") + (visible(row, "rankImg") ? "|medal" : "") +
                            (visible(row, "bgImg") ? "|stripe" : ""));
    EXPECT_EQ(shownRows, (Strings{"|刘备|" + word(3410) + "|123K|medal|stripe", "|关羽|" + word(3411) + "|1.00K|medal",
                                  "|赵云|" + word(3412) + "|900|medal|stripe", "4|张飞|" + word(3412) + "|800"}));
    step(1);
    stage.render("LegionWelfareActiveTipPanel");

    // A list that does not come counts as empty.
    reply(220012, activity(1, 10));
    EXPECT_TRUE(rows(ranking()).empty());
}

}  // namespace
}  // namespace entrytest
