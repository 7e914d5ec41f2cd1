// The arena points shop over the real stores: each tab lists its page of
// ArenaShopConfig, a buy button is enabled while its price is within the
// points, a hidden tab takes a points change at its next show, a purchase
// is one 200004, and every open returns to the first tab.
#include "modules/arenaShop/ArenaShopModule.h"

#include <gtest/gtest.h>

#include "ArenaScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "modules/arenaShop/panel/ArenaShopGoodsPanel.h"
#include "modules/arenaShop/panel/arenaShopPanel.h"
#include "modules/arenaShop/view/ArenaShopView.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;

// Drives the points shop through its live module: a login or an attribute change sets the points,
// tabs are selected by name, and the results are read back from row widgets and sent messages. The
// helpers that reach the view dereference the module, its view and its panels unchecked, so
// ArenaShopModule has to be open before they are called. Selecting, changing points and closing
// all step the game by half a second, so a test can read the screen straight afterwards.
struct ArenaShopTest : ArenaScreenFixture {
    game::ArenaShopView& shopView() {
        return *dynamic_cast<game::ArenaShopModule*>(state()->getModule("ArenaShopModule"))
                    ->getArenaShopView();
    }
    game::ArenaShopGoodsPanel& tab(const std::string& name) { return *shopView().getGoodsPanel(name); }
    void select(const std::string& name) {
        shopView().getArenaShopPanel()->getTabs()->setTabSelectByName(name);
        step(0.5);
    }
    std::string selected() {
        return shopView().getArenaShopPanel()->getTabs()->getCurPanelName().value_or("");
    }
    // Each row as "<price> on|off".
    std::vector<std::string> buttons(const std::string& name) {
        // Reads the rows as they stand and does not select the tab first, so a hidden tab reports
        // the state it was left in.
        std::vector<std::string> out;
        auto* list = tab(name).child<engine::ListView>("ListView_2");
        for (const auto& row : list->getItems()) {
            auto* price = framework::BasicPanel::child<engine::Text>(row.get(), "num");
            auto* buy = framework::BasicPanel::child<engine::Button>(row.get(), "getBtn");
            out.push_back(price->getString() + (buy->isEnabled() ? " on" : " off"));
        }
        return out;
    }
    void points(int64_t n) {
        attrs({{P::POWER_arenaGrade, n}});
        step(0.5);
    }
    void closeShop() {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             Value::map({{"moduleName", "ArenaShopModule"}}));
        step(0.5);
    }
};

TEST_F(ArenaShopTest, ABuyButtonIsEnabledWhileItsPriceIsWithinThePoints) {
    struct Case {
        int64_t points;
        std::vector<std::string> battle, growth;
    } cases[] = {
        // The last point buys too.
        {168, {"280 off", "168 on", "168 on", "168 on", "168 on"},
         {"108 on", "198 off", "998 off", "198 off", "398 off", "298 off", "258 off", "758 off"}},
        {107, {"280 off", "168 off", "168 off", "168 off", "168 off"},
         {"108 off", "198 off", "998 off", "198 off", "398 off", "298 off", "258 off", "758 off"}},
        {999, {"280 on", "168 on", "168 on", "168 on", "168 on"},
         {"108 on", "198 on", "998 on", "198 on", "398 on", "298 on", "258 on", "758 on"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        loginArena(true, {{P::POWER_arenaGrade, c.points}});
        openModule("ArenaShopModule");
        EXPECT_EQ(selected(), "arenaShopFightPanel");
        EXPECT_EQ(shopView().getArenaShopPanel()->child<engine::Text>("topPanel/score")->getString(),
                  std::to_string(c.points));
        EXPECT_EQ(buttons("arenaShopFightPanel"), c.battle);
        select("arenaShopGrowPanel");
        EXPECT_EQ(buttons("arenaShopGrowPanel"), c.growth);
        // The next case logs in again with other points, so this game and its journals have to go
        // first.
        endRun();
    }
}

TEST_F(ArenaShopTest, AHiddenTabTakesAPointsChangeAtItsNextShow) {
    loginArena(true, {{P::POWER_arenaGrade, 100}});
    openModule("ArenaShopModule");
    stage.render("ArenaShopPanel");
    // Shows the resource tab once at 100 points, so it has rows with stale buttons to keep while
    // hidden.
    select("arenaShopResPanel");
    EXPECT_EQ(buttons("arenaShopResPanel"), std::vector<std::string>(5, "198 off"));
    select("arenaShopFightPanel");
    points(200);
    EXPECT_EQ(buttons("arenaShopFightPanel"), (std::vector<std::string>{"280 off", "168 on", "168 on", "168 on", "168 on"}));
    // 198 is within the new 200 points, so these rows would read "on" had the hidden tab followed
    // the change.
    EXPECT_EQ(buttons("arenaShopResPanel"), std::vector<std::string>(5, "198 off")) << "not before its show";
    select("arenaShopResPanel");
    EXPECT_EQ(buttons("arenaShopResPanel"), std::vector<std::string>(5, "198 on"));
}

TEST_F(ArenaShopTest, ATapBuysItsGoodsAndEveryOpenShowsTheFirstTab) {
    loginArena(true, {{P::POWER_arenaGrade, 999}});
    openModule("ArenaShopModule");
    select("arenaShopGrowPanel");
    forgetSent();
    auto* list = tab("arenaShopGrowPanel").child<engine::ListView>("ListView_2");
    // Index 6 is the seventh growth row, priced 258 in the table above and so affordable with 999
    // points; its goods go out as id 17.
    tap(framework::BasicPanel::child(list->getItems().at(6).get(), "getBtn"));
    EXPECT_EQ(sent(200004), std::vector<std::string>{R"({"id":17})"});
    // Closes with the growth tab still selected, so the first tab seen below can come only from
    // reopening.
    closeShop();
    openModule("ArenaShopModule");
    EXPECT_EQ(selected(), "arenaShopFightPanel");
}

}  // namespace
}  // namespace entrytest
