// The legion's help list over the real stores and an in-process server: the
// list each open asks for, filtered by the legion level's limit and sorted
// own first, helping one request at once and helping all on the server's yes.
#include "modules/legionHelp/LegionHelpModule.h"

#include <gtest/gtest.h>

#include "LegionScreenFixture.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "modules/legionHelp/panel/LegionHelpPanel.h"
#include "modules/legionHelp/view/LegionHelpView.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;

// Icon and time are the same for each request, so the cases differ only in id, name, building type
// and helps given.
Value request(int64_t id, const std::string& name, int64_t buildtype, int64_t helpnum) {
    return Value::map({{"id", id}, {"name", name}, {"buildtype", buildtype}, {"helpnum", helpnum}, {"icon", 3},
                       {"time", 600}});
}

struct LegionHelpModuleTest : LegionScreenFixture {
    void openHelp(int64_t legionLevel = 1) {
        enterLegion(legionLevel);
        openModule("LegionHelpModule");
    }
    // Needs the module open: the cast result and the view are dereferenced without a null check.
    game::LegionHelpPanel& panel() {
        auto* module = dynamic_cast<game::LegionHelpModule*>(state()->getModule("LegionHelpModule"));
        return *module->getLegionHelpView()->getLegionHelpPanel();
    }
    // Answers the panel's own list request. It does not put the requests into the help store,
    // which takes them from 220502.
    void list(std::initializer_list<Value> requests) {
        reply(220500, Value::map({{"rs", 0}, {"infos", Value::list(requests)}}));
    }
    // Hidden items are skipped, so the count is what the player sees. The pointers are borrowed
    // from the list view.
    std::vector<engine::Widget*> rows() {
        std::vector<engine::Widget*> shown;
        for (const auto& item : panel().child<engine::ListView>("mainPanel/listView")->getItems())
            if (item->isVisible()) shown.push_back(item.get());
        return shown;
    }
    // Each row as "name building helps", with "+" where it can be helped.
    std::vector<std::string> rowTexts() {
        std::vector<std::string> texts;
        for (engine::Widget* row : rows())
            texts.push_back(text(row, "nameLab") + " " + text(row, "discribleLab") + " " + text(row, "loadingLab") +
                            (visible(row, "helpBtn") ? " +" : ""));
        return texts;
    }
};

// At level 1 the limit is 2, so requests 4 and 5 with two helps are left out, although 5 is the
// player's own. The rest come as building types 9, 13, 8: the own one leads, then the higher type
// goes first.
TEST_F(LegionHelpModuleTest, EveryOpenAsksAndTheListShowsOwnRequestsFirstThenByBuildingLeavingOutFullOnes) {
    openHelp();
    EXPECT_EQ(sent(220500), std::vector<std::string>{"{}"});
    list({request(1, "张飞", 8, 1), request(2, "赵云", 9, 0), request(3, "关羽", 13, 0), request(4, "马超", 15, 2),
          request(5, "赵云", 2, 2)});
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"赵云 帮他升级兵营 0/2", "关羽 帮他升级将军府 0/2 +",
                                                    "张飞 帮他升级太学院 1/2 +"}));
    auto* bar = framework::BasicPanel::child<engine::LoadingBar>(rows()[2], "loadingbar");
    // One help of two fills half the bar.
    EXPECT_DOUBLE_EQ(bar->getPercent(), 50);

    send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
         Value::map({{"moduleName", "LegionHelpModule"}}));
    step(0.25);
    // Clears the first open's request, so the one checked below can only come from the second
    // open.
    forgetSent();
    openModule("LegionHelpModule");
    EXPECT_EQ(sent(220500), std::vector<std::string>{"{}"});
}

TEST_F(LegionHelpModuleTest, TheLimitGrowsWithTheLegionLevel) {
    openHelp();
    struct Case {
        int64_t level;
        std::string helps;
    };
    // The expected limits fit (level + 1) / 2 + 1 in whole numbers: level 2 gives 1 + 1 = 2, level
    // 3 gives 2 + 1 = 3, level 30 gives 15 + 1 = 16.
    for (const Case& c : {Case{1, "1/2"}, Case{2, "1/2"}, Case{3, "1/3"}, Case{29, "1/16"}, Case{30, "1/16"}}) {
        attrs({{P::POWER_legionLevel, c.level}});
        // The list is delivered again after each level change, so the row is drawn under the new
        // limit.
        list({request(1, "张飞", 8, 1)});
        EXPECT_EQ(text(rows().at(0), "loadingLab"), c.helps) << "level " << c.level;
    }
}

TEST_F(LegionHelpModuleTest, HelpingOneRemovesItsRowAtOnceAndTheServersYesIsToasted) {
    openHelp();
    // The push fills the store and the list below fills the panel. Both need the requests, because
    // the case checks that one tap drops the request from each.
    reply(220502, Value::map({{"rs", 0}, {"infos", Value::list({request(1, "张飞", 8, 0), request(3, "关羽", 13, 0)})}}));
    list({request(1, "张飞", 8, 0), request(3, "关羽", 13, 0)});
    forgetSent();
    toasts.clear();
    // Building type 13 sorts before 8, so the row at index 1 is request 1.
    tap(rows().at(1)->getChildByName("helpBtn"));
    EXPECT_EQ(rowTexts(), std::vector<std::string>{"关羽 帮他升级将军府 0/2 +"});
    EXPECT_EQ(help().getAllHelpInfos().size(), 1u);
    EXPECT_EQ(sent(220501), std::vector<std::string>{R"({"ids":[1]})"});
    EXPECT_TRUE(toasts.empty());
    reply(220501, Value::map({{"rs", 0}}));
    EXPECT_EQ(toasts, std::vector<std::string>{"帮助成功！"});
}

TEST_F(LegionHelpModuleTest, HelpingAllAsksForEveryOtherListedRequestAndKeepsOwnRowsOnTheServersYes) {
    openHelp();
    // The help store has heard of none of them: the server is asked all the same.
    list({request(1, "张飞", 8, 0), request(2, "赵云", 9, 0), request(3, "关羽", 13, 1)});
    forgetSent();
    toasts.clear();
    tap(panel().getChildByName("downPanel/helpAllBtn"));
    // The ids follow the row order, type 13 before type 8, and the own request 2 is left out.
    EXPECT_EQ(sent(220501), std::vector<std::string>{R"({"ids":[3,1]})"});
    // Unlike helping one, helping all leaves the rows until the answer. A refusal leaves them too,
    // so the player can try again.
    EXPECT_EQ(rows().size(), 3u);
    reply(220501, Value::map({{"rs", -2}}));
    EXPECT_EQ(rows().size(), 3u);
    step(1);  // past the button's lock
    tap(panel().getChildByName("downPanel/helpAllBtn"));
    reply(220501, Value::map({{"rs", 0}}));
    EXPECT_EQ(rowTexts(), std::vector<std::string>{"赵云 帮他升级兵营 0/2"});
    EXPECT_EQ(toasts.back(), "帮助成功！");

    // With only the player's own requests nothing is sent.
    forgetSent();
    // The button is locked again after the last tap, so time must pass before the next tap counts.
    step(1);
    tap(panel().getChildByName("downPanel/helpAllBtn"));
    EXPECT_EQ(toasts.back(), "还没收到任何请求帮助信息！");
    EXPECT_TRUE(sent(220501).empty());
}

}  // namespace
}  // namespace entrytest
