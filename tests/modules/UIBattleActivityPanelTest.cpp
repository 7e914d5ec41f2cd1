// The battle activity list: a row per record with its picture, name,
// description and the open or closed label; a world boss row opens the boss
// screen and remembers its activity; a melee row asks for the melee's
// status (activity 2) only for a member of a legion; the status answer's
// event opens the lobby.
#include "component/UIBattleActivityPanel.h"

#include <gtest/gtest.h>

#include "FakeNeighbours.h"
#include "TeamScreenFixture.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "game/const/PlayerPowerDefine.h"
#include "modules/team/panel/TeamWorkPanel.h"

namespace entrytest {
namespace {

using component::UIBattleActivityPanel;
namespace P = game::PlayerPowerDefine;

// The info text and the order of the keys reappear in the JSON expected from a tap on the boss
// row, so a change here has to be made there too.
Value activity(int64_t id, int64_t type, int64_t state, const char* name, const char* icon) {
    return Value::map({{"activityId", id}, {"activityType", type}, {"name", name},
                       {"info", "全服玩家共同讨伐，按伤害排名发放奖励"}, {"icon", icon}, {"state", state}});
}

// Row 0 is the open world boss and row 1 the closed melee; the tests address the rows by these
// positions.
Value twoActivities() {
    return Value::list({activity(1, 201, 2, "世界Boss", "1"), activity(7, 202, 0, "军团混战", "2")});
}

struct UIBattleActivityPanelTest : TeamScreenFixture {
    void openWith(int64_t legionId) {
        // Registered before start() so that the game takes the fake in place of the real proxy.
        // The raw pointer kept in activities is not an owner and must not be used after the game
        // has ended.
        setup.proxies["BattleActivity"] = [this] {
            auto fake = engine::make<modulestest::FakeBattleActivity>(calls);
            activities = fake.get();
            return engine::RefPtr<framework::BasicProxy>(fake);
        };
        start();
        login({buildingRecord(1, 1, 5)}, {{P::POWER_LegionId, legionId}});
        framework::BasicPanel& screen = openPanel<game::TeamWorkPanel>();
        // A tab host: a panel of an empty full-screen layout over the troop screen.
        host = engine::make<framework::BasicPanel>(screen.getView(), "TeamPanel", Value(), screen.getParent());
        host->show();
        // Records requests to open a module in the same journal the fake proxy writes to, so a
        // test can check the order between the two.
        game->getMsgCenter().addEventListener(
            std::string(game::AppEvent::MODULE_EVENT), std::string(game::AppEvent::MODULE_OPEN_EVENT),
            engine::Callback::lambda([this](const Value& record) { calls.push_back("open " + record.toJson()); }));
        list = engine::make<UIBattleActivityPanel>(game->uiServices(), *host, twoActivities());
        step(0.1);
        // The legion id as the role data's legion gives it.
        role().setRoleAttrValue(P::POWER_LegionId, legionId);
        // Cleared last, so whatever the login and the opening of the screens recorded does not
        // count towards a test.
        calls.clear();
    }
    // A test may already have released both, hence the null checks. The list goes before the host
    // it was built on, and it may be finalized a second time here when a test has done so itself.
    void TearDown() override {
        if (list) list->finalize();
        if (host) host->finalize();
    }
    engine::Widget* row(std::size_t i) {
        return dynamic_cast<engine::ListView*>(list->getChildByName("ListView"))->getItem(i);
    }
    static engine::Widget* at(engine::Node* from, const char* path) {
        return framework::BasicPanel::child(from, path);
    }
    std::string label(std::size_t i, const char* path) {
        auto* text = dynamic_cast<engine::Text*>(at(row(i), path));
        return text ? text->getString() : "<none>";
    }

    std::vector<std::string> calls;
    modulestest::FakeBattleActivity* activities = nullptr;
    engine::RefPtr<framework::BasicPanel> host;
    engine::RefPtr<UIBattleActivityPanel> list;
};

TEST_F(UIBattleActivityPanelTest, EachRowShowsItsActivityAndWhetherItIsOpen) {
    openWith(3);
    auto* rows = dynamic_cast<engine::ListView*>(list->getChildByName("ListView"));
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(label(0, "Label_name"), "世界Boss");
    EXPECT_EQ(label(0, "Label_open"), word(UIBattleActivityPanel::OPEN_TEXT));
    EXPECT_EQ(dynamic_cast<engine::Text*>(at(row(0), "Label_open"))->getTextColor(),
              (engine::Color4B{37, 239, 60, 255}));
    EXPECT_EQ(label(1, "Label_open"), word(UIBattleActivityPanel::CLOSED_TEXT));
    EXPECT_EQ(dynamic_cast<engine::Text*>(at(row(1), "Label_open"))->getTextColor(),
              (engine::Color4B{255, 18, 18, 255}));
    EXPECT_FALSE(shown(at(row(0), "Button_buy")));
    // The record carries just "2"; the panel completes it to the picture's path.
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(at(row(1), "Image_icon/icon"))->getImage().name,
              "bg/activity/2.webp");
    stage.render("UIBattleActivityPanel");

    // Any state but 0 is open; an empty list shows no rows.
    list->updateData(Value::list({activity(1, 201, 5, "世界Boss", "1")}));
    EXPECT_EQ(label(0, "Label_open"), word(UIBattleActivityPanel::OPEN_TEXT));
    list->hide();
    EXPECT_FALSE(list->isVisible());
    list->updateData(Value::list());
    // updateData brings a hidden list back, even when it is given no records.
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(shown(row(0)));
}

// The boss case expects the module to be opened before the activity is remembered, and the calls
// are compared in that order. The melee row reacts to a tap although its label reads closed: with
// a legion it sends the request for activity 2, without one it shows the toast and calls nothing.
TEST_F(UIBattleActivityPanelTest, ABossRowOpensTheBossScreenAndAMeleeRowAsksForActivityTwo) {
    struct Case {
        const char* what;
        int64_t legionId;
        std::size_t row;
        std::vector<std::string> calls;
        bool noLegionToast;
    } cases[] = {
        {"the world boss row", 0, 0,
         {R"(open {"moduleName":"WorldBossModule","extraMsg":{"activityId":1,"activityType":201,"name":"世界Boss","info":"全服玩家共同讨伐，按伤害排名发放奖励","icon":"1","state":2}})",
          "BattleActivity.setCurActivityID 1"},
         false},
        {"the melee row of a legion member", 3, 1, {"BattleActivity.onTriggerNet330000Req 2"}, false},
        {"the melee row without a legion", 0, 1, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openWith(c.legionId);
        // Toasts from opening the screens are dropped, so the last one can be put down to the tap.
        toasts.clear();
        tap(row(c.row));
        step(0.1);
        EXPECT_EQ(calls, c.calls);
        // The empty check must come first, since back() on an empty vector is undefined.
        EXPECT_EQ(!toasts.empty() && toasts.back() == word(UIBattleActivityPanel::NO_LEGION_TEXT), c.noLegionToast);
        // Each case needs its own login, so the turn is taken down by hand: list and host are
        // finalized and dropped while the game still runs, then the game ends and the proxy
        // factory is removed for openWith to set again. The null references make TearDown skip
        // both after the last turn.
        list->finalize();
        host->finalize();
        list = nullptr;
        host = nullptr;
        endGame();
        setup.proxies.clear();
    }
}

TEST_F(UIBattleActivityPanelTest, TheMeleeStatusEventOpensTheLobbyUntilTheListIsReleased) {
    openWith(3);
    activities->sendNotification(game::AppEvent::PROXY_OPENWARLORDS);
    EXPECT_EQ(calls, std::vector<std::string>{R"(open {"moduleName":"WarlordsModule"})"});
    calls.clear();
    // Finalizing has to detach the list from the proxy's event. The proxy lives on with the game,
    // so the same notification is sent again and must now open nothing.
    list->finalize();
    activities->sendNotification(game::AppEvent::PROXY_OPENWARLORDS);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace entrytest
