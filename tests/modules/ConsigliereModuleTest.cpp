// The counsellor screen over the real stores: the list by tab with its
// badge, rows and in-battle mark, the refresh by the change push, the card's
// buttons by mode and its refusals, and the status mode's go button that
// hands the counsellor to the team and closes the screen.
#include "modules/consigliere/ConsigliereModule.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"

#include "ConsigliereScreenFixture.h"
#include "game/manager/ModuleJumpManager.h"
#include "game/proxy/ConsigliereProxy.h"
#include "modules/consigliere/panel/ConsigliereInfoPanel.h"
#include "modules/consigliere/panel/ConsiglierePanel.h"
#include "modules/consigliere/view/ConsigliereView.h"

namespace entrytest {
namespace {

using engine::Value;
using game::ConsigliereInfoPanel;
using game::ConsiglierePanel;

// Takes the quality apart from the type, because one test below uses types 1 to 4 with qualities 3
// and 4, which cannot be derived from the number.
Value counsellor(int64_t typeId, int64_t quality, int64_t num, int64_t fightnum = 0) {
    return Value::map({{"typeId", typeId}, {"quilty", quality}, {"num", num}, {"fightnum", fightnum}});
}

// Drives the list and the card of the counsellor screen through taps and reads back what they
// show.
struct ConsigliereModuleTest : ConsigliereScreenFixture {
    void login(const Value& counsellors) { loginWith({{110, 30}}, "adviserinfo", counsellors); }
    void open(const Value& extraMsg = Value()) {
        Value record = Value::map({{"moduleName", "ConsigliereModule"}});
        // The key is left out altogether when there is no message, so a plain opening differs from
        // one that carries an empty message.
        if (!extraMsg.isNull()) record.set("extraMsg", extraMsg);
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT, record);
        step(0.5);
    }
    ConsiglierePanel& list() { return *view().getListPanel(); }
    ConsigliereInfoPanel& card() { return *view().getInfoPanel(); }
    static engine::Node* part(engine::Node* from, const std::string& path) {
        return engine::findWidgetByPath(dynamic_cast<engine::Widget*>(from), path);
    }
    std::string label(engine::Node* from, const std::string& path) {
        auto* text = dynamic_cast<engine::Text*>(part(from, path));
        // The marker tells a missing label from an empty one.
        return text ? text->getString() : "<none>";
    }
    // The shown rows' names, top to bottom.
    std::vector<std::string> rows() {
        std::vector<std::string> names;
        for (const auto& item : list().child<engine::ListView>("listView")->getItems()) {
            // Hidden items stay in the list view, so they are skipped here to give the rows the
            // player sees.
            if (item->isVisible()) names.push_back(label(item.get(), "nameLab"));
        }
        return names;
    }
    // Counts from 0 over the list view's items, so row(3) is the fourth one.
    engine::Widget* row(std::size_t index) {
        return list().child<engine::ListView>("listView")->getItem(index);
    }
    void tapTab(int tab) {
        tap(list().getChildByName("topPanel/tabBtn" + std::to_string(tab)));
        step(0.5);
    }
    // A missing node counts as not shown, just like a hidden one.
    bool shown(engine::Node* node) { return node && node->isVisible(); }
    bool cardShows(const std::string& path) { return shown(card().getChildByName("Panel_1/" + path)); }
};

TEST_F(ConsigliereModuleTest, TabsListTheCounsellorsByQualityWithTheirCountsAndMarks) {
    // The records come in mixed order, so the order of the rows below is the list's own work and
    // not that of the login.
    login(Value::list({counsellor(501, 5, 1, 1), counsellor(201, 2, 3, 1), counsellor(101, 1, 2),
                       counsellor(405, 4, 1)}));
    open();
    EXPECT_EQ(list().getSelectedTab(), 1);
    EXPECT_EQ(rows(), (std::vector<std::string>{"孙乾", "蒯越", "荀攸", "诸葛亮"}));
    EXPECT_TRUE(shown(list().getChildByName("topPanel/tabBtn1/countImg")));
    // The badge adds up copies, posted ones included, and not types: 1 + 3 + 2 + 1 = 7.
    EXPECT_EQ(label(list().getChildByName("topPanel"), "tabBtn1/countImg/countLab"), "7");
    EXPECT_EQ(label(row(1), "heldNum"), "3");
    EXPECT_EQ(label(row(1), "postedNum"), "1");
    EXPECT_EQ(label(row(1), "propertyPanel/lab_1"), "攻击");
    EXPECT_EQ(label(row(1), "propertyPanel/val_3"), "+20");
    EXPECT_FALSE(shown(part(row(3), "propertyPanel/lab_4"))) << "three pairs of cells";
    // Type 201 has one of its three copies posted, which is not enough for the mark. It takes all
    // copies, as with the single 501.
    EXPECT_FALSE(shown(part(row(1), "inBattleImg")));
    EXPECT_TRUE(shown(part(row(3), "inBattleImg"))) << "every copy of 501 is posted";
    EXPECT_TRUE(part(row(1), "skillPanel")->getChildren().empty()) << "quality 2 has no skill";
    EXPECT_FALSE(part(row(2), "skillPanel")->getChildren().empty());
    EXPECT_TRUE(shown(part(row(3), "starPanel/star_5")));
    EXPECT_FALSE(shown(part(row(0), "starPanel/star_2")));
    step(1);
    stage.render("ConsiglierePanel");

    // Tab 1 shows everything, tabs 2 to 4 show qualities 1 to 3, and tab 5 takes 4 and 5 together.
    // No counsellor has quality 3, hence the empty tab 4. Ending on tab 1 matters, as the push
    // below is checked on its full list.
    struct Case { int tab; std::vector<std::string> rows; } cases[] = {
        {2, {"孙乾"}}, {3, {"蒯越"}}, {4, {}}, {5, {"荀攸", "诸葛亮"}}, {1, {"孙乾", "蒯越", "荀攸", "诸葛亮"}}};
    for (const Case& c : cases) {
        tapTab(c.tab);
        EXPECT_EQ(list().getSelectedTab(), c.tab);
        EXPECT_EQ(rows(), c.rows) << c.tab;
    }

    // The change push redraws the shown tab and the badge.
    game->netChannel().deliver(2, 20007, Value::map({{"adviserInfos", Value::list({counsellor(101, 1, 0)})}}));
    step(0.25);
    // A count of 0 in the push takes the type off the list. Its two copies leave the badge too: 7
    // - 2 = 5.
    EXPECT_EQ(rows(), (std::vector<std::string>{"蒯越", "荀攸", "诸葛亮"}));
    EXPECT_EQ(label(list().getChildByName("topPanel"), "tabBtn1/countImg/countLab"), "5");
}

TEST_F(ConsigliereModuleTest, WithNoCounsellorTheListIsEmptyAndTheBadgeHidden) {
    login(Value::list());
    open();
    EXPECT_EQ(rows(), std::vector<std::string>{});
    EXPECT_FALSE(shown(list().getChildByName("topPanel/tabBtn1/countImg")));
}

TEST_F(ConsigliereModuleTest, TheCardRefusesWhatItsCounsellorCannotDo) {
    // The rows follow in the order 101, 202, 401, 404. Both copies of 401 are posted, so it has
    // none free for an upgrade or a resolve.
    login(Value::list({counsellor(101, 1, 1), counsellor(202, 2, 1), counsellor(401, 4, 2, 2),
                       counsellor(404, 4, 1)}));
    open();
    auto* store = dynamic_cast<game::ConsigliereProxy*>(state()->getProxy("Consigliere"));
    struct Case {
        std::size_t row;
        int upgrade, resolve;  // the toast's text, 0 for none
    } cases[] = {
        {0, ConsigliereInfoPanel::NOT_UPGRADABLE_TEXT, 0},
        {2, ConsigliereInfoPanel::NONE_FREE_TO_UPGRADE_TEXT, ConsigliereInfoPanel::NONE_FREE_TO_RESOLVE_TEXT},
        {3, ConsigliereInfoPanel::NOT_UPGRADABLE_TEXT, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        tap(row(c.row));
        ASSERT_TRUE(card().isVisible());
        for (const char* button : {"btn1", "btn2", "btn3"}) EXPECT_TRUE(cardShows(button)) << button;
        EXPECT_FALSE(cardShows("goBtn"));
        // Opening the card already stores its type as the one to remove, as a list of one, before
        // a button is pressed.
        EXPECT_EQ(store->getRemoveId(), Value::list({card().getCurrentRecord()["typeId"]}));
        toasts.clear();
        // Upgrade is pressed before resolve, so the toasts must come in that order. A 0 in the
        // case means the button gives no toast at all.
        tap(card().getChildByName("Panel_1/btn1"));
        step(0.5);
        tap(card().getChildByName("Panel_1/btn2"));
        step(0.5);
        std::vector<std::string> expected;
        for (int text : {c.upgrade, c.resolve}) {
            if (text) expected.push_back(card().getTextWord(text));
        }
        EXPECT_EQ(toasts, expected);
        card().hide();
        step(0.5);
    }
    // A counsellor without a skill shows neither its name nor its icon, after one that had them.
    tap(row(3));
    EXPECT_TRUE(cardShows("skillLab"));
    EXPECT_FALSE(card().getChildByName("Panel_1/skillPanel")->getChildren().empty());
    card().hide();
    step(0.5);
    // The same card is filled again for a counsellor without a skill, so the icon added for the
    // previous one has to be cleared.
    tap(row(0));
    EXPECT_FALSE(cardShows("skillLab"));
    EXPECT_TRUE(card().getChildByName("Panel_1/skillPanel")->getChildren().empty());
}

TEST_F(ConsigliereModuleTest, InStatusModeTheGoButtonHandsTheCounsellorToTheTeamAndCloses) {
    login(Value::list({counsellor(501, 5, 1, 1)}));
    std::vector<Value> handed;
    // Stands in for the team's side and keeps the records it would receive. The vector is captured
    // by reference, so it has to live as long as events can arrive.
    game->getMsgCenter().addEventListener(
        Value("PROXY_EVENT"), Value(game::AppEvent::PROXY_CONSUGOREQ),
        engine::Callback::lambda([&](const Value& record) { handed.push_back(record); }));
    // This entry in the message switches the card to status mode, where the go button replaces the
    // management buttons.
    open(Value::map({{"UITeamMiPanel", true}}));
    tap(row(0));
    EXPECT_FALSE(cardShows("btn1"));
    EXPECT_TRUE(cardShows("goBtn"));
    tap(card().getChildByName("Panel_1/goBtn"));
    step(0.5);
    ASSERT_EQ(handed.size(), 1u) << "handed over with no copy free";
    EXPECT_EQ(handed[0]["typeId"], Value(501));
    // The record carries the free copies and not the held ones: one held less one posted is 0.
    EXPECT_EQ(handed[0]["num"], Value(0));
    EXPECT_FALSE(state()->getModule("ConsigliereModule")->isVisible());

    // Opened from the building next, the card offers its management again.
    open(Value::map({{"moduleName", "ConsigliereModule"}}));
    tap(row(0));
    // The status mode belongs to one opening. If it were kept, the card would still show the go
    // button here.
    EXPECT_TRUE(cardShows("btn1"));
    EXPECT_FALSE(cardShows("goBtn"));
}

TEST_F(ConsigliereModuleTest, TheUpgradeChecksRefuseInTheirOrder) {
    // Each type fails every check from its own on: the first failing one speaks.
    const auto overlay = temp.path() / "counsellors";
    // An output stream does not create folders, so the path has to exist before the table is
    // written.
    std::filesystem::create_directories(overlay / "excelConfig");
    // Each row starts with its key, followed by the nine columns: row 4 is ID 4 of quality 4, sort
    // 4, islevelup 1 and levelupID 999, which has no row. The stream is a temporary that closes at
    // the end of the statement, so the file is complete before it is read.
    std::ofstream(overlay / "excelConfig" / "CounsellorConfig.json")
        << R"({"columns": ["ID", "name", "quality", "level", "sort", "icon", "skillID", "islevelup", "levelupID"],
              "rows": [[1, 1, "甲", 3, 1, 1, 101, 0, 0, 999],
                       [2, 2, "乙", 3, 1, 2, 101, 0, 0, 999],
                       [3, 3, "丙", 3, 1, 3, 101, 0, 1, 999],
                       [4, 4, "丁", 4, 1, 4, 101, 0, 1, 999]]})";
    // Added before the login, so this run reads these four rows as its counsellor table.
    files.addSearchPath(overlay.string(), true);
    // The first has its one copy posted and fails all four checks. The second is free but has
    // islevelup 0, the third may level up but is of quality 3, and the fourth passes these and
    // fails only for want of a next level.
    login(Value::list({counsellor(1, 3, 1, 1), counsellor(2, 3, 1), counsellor(3, 3, 1), counsellor(4, 4, 1)}));
    open();
    const int expected[] = {ConsigliereInfoPanel::NONE_FREE_TO_UPGRADE_TEXT, ConsigliereInfoPanel::NOT_UPGRADABLE_TEXT,
                            ConsigliereInfoPanel::QUALITY_TOO_LOW_TEXT, ConsigliereInfoPanel::LAST_LEVEL_TEXT};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i + 1);
        // Quality and sort put the four types in the order of their ids, so row i belongs to
        // expected[i].
        tap(row(i));
        step(0.5);
        toasts.clear();
        tap(card().getChildByName("Panel_1/btn1"));
        step(0.5);
        EXPECT_EQ(toasts, std::vector<std::string>{card().getTextWord(expected[i])});
        card().hide();
        step(0.5);
    }
}

TEST_F(ConsigliereModuleTest, TheCounsellorsResidenceOpensTheScreen) {
    addModule("RechargeModule");
    start();
    // Builds the login by hand because the building list needs a second entry, type 15, next to
    // the main one.
    game->netChannel().deliver(
        2, 20000,
        Value::map({{"actorInfo", actorRecord("赵云", {{110, 30}})},
                    {"buildingInfos", buildingList({buildingRecord(1, 1, 24), buildingRecord(15, 8, 1)})},
                    {"adviserinfo", Value::list({counsellor(101, 1, 1)})}}));
    step(0.5);
    // Opens the screen through the jump manager instead of a module event, so the jump has to find
    // its way from the module's name.
    game->moduleJumpManager().jump("ConsigliereModule");
    step(0.5);
    ASSERT_TRUE(state()->isModuleShow("ConsigliereModule"));
    EXPECT_EQ(rows(), std::vector<std::string>{"孙乾"});
}

}  // namespace
}  // namespace entrytest
