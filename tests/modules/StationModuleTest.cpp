// The garrison screen: the march-time question on opening, the target the
// reply sets, the energy check and the confirmation before the garrison goes
// out, and the screen closing on success.
#include "modules/station/StationModule.h"

#include <gtest/gtest.h>

#include "CityScreenFixture.h"
#include "game/const/PlayerPowerDefine.h"
#include "modules/station/panel/StationPanel.h"
#include "modules/station/view/StationView.h"

namespace entrytest {
namespace {

namespace P = game::PlayerPowerDefine;
using engine::Value;

// Opens the garrison screen through the app's module event and plays the server by delivering
// replies on the net channel. Opening asks for the march time with 80012, its reply sets the
// target tile, and the garrison button's hand-over then leads through a confirmation box to
// request 80013. The steps after each action give the screen time to react, so a check made
// without them could come too early.
struct StationModuleTest : CityScreenFixture {
    StationModuleTest() { start(); }
    void enter(int64_t energy) {
        login({}, {{P::POWER_level, 20}, {P::POWER_energy, energy}});
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT,
             Value::map({{"moduleName", "StationModule"}, {"extraMsg", Value::map({{"tileX", 40}, {"tileY", 60}})}}));
        step(0.5);
        // A fatal assertion can only stand in a function returning void, which is why enter hands
        // nothing back and the tests call station() themselves.
        ASSERT_NE(station(), nullptr);
    }
    game::StationModule* station() {
        return dynamic_cast<game::StationModule*>(state()->getModule("StationModule"));
    }
    // Follows the pointers without a check, so it may be used only after enter has opened the
    // screen.
    game::StationPanel& panel() { return *station()->getStationView()->getStationPanel(); }
    void marchTime(const Value& reply) {
        game->netChannel().deliver(8, 80012, reply);
        step(0.1);
    }
    // The garrison button's hand-over with one stack of soldiers.
    void garrison() {
        panel().onTouchProtectBtnHandle(Value::map(
            {{"info", Value::map({{"members", Value::list({Value::map({{"post", 1}, {"typeid", 101}, {"num", 20}})})}})}}));
        step(0.5);  // the box builds itself a moment later
    }
    // Counts anything on the top layer as a box, so nothing else may be there when it is asked.
    bool boxShown() { return !state()->getLayer("uiTopLayer")->getChildren().empty(); }
};

TEST_F(StationModuleTest, TheReplysTileIsTheTargetAndTheScreenClosesOnSuccess) {
    enter(5);
    EXPECT_EQ(sent(80012), std::vector<std::string>{R"({"x":40,"y":60})"});
    // The reply names 41,62 while the screen asked about 40,60, so the request below shows which
    // tile was used. 125 seconds read as 2m5s.
    marchTime(Value::map({{"x", 41}, {"y", 62}, {"time", 125}}));
    EXPECT_TRUE(showsText(panel().getPanelRoot(), "2m5s"));
    garrison();
    tapBox("okBtn");
    EXPECT_EQ(sent(80013), std::vector<std::string>{R"({"team":[{"post":1,"typeid":101,"num":20}],"x":41,"y":62})"})
        << "the garrison goes to the tile the reply named";
    game->netChannel().deliver(8, 80013, Value::map({{"rs", 3}}));
    step(0.5);
    EXPECT_TRUE(station()->isModuleVisible()) << "a refusal leaves the screen open";
    game->netChannel().deliver(8, 80013, Value::map({{"rs", 0}}));
    step(0.5);
    EXPECT_EQ(toasts.back(), "防守中");
    EXPECT_FALSE(station()->isModuleVisible());
}

TEST_F(StationModuleTest, NothingGoesOutWithoutEnergyOrBeforeTheMarchTime) {
    struct Case {
        const char* name;
        int64_t energy;
        bool replied;
        bool toast;
    };
    // The second case reopens the same module after the first one had its reply, so a march time
    // kept from the earlier opening would let the garrison out. It is also turned down without a
    // toast, unlike missing energy.
    const Case cases[] = {
        {"no energy", 0, true, true},
        {"reopened, before its own march time", 5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter(c.energy);
        // Drops the toast of the case before, which the check on the last toast would otherwise
        // find.
        toasts.clear();
        if (c.replied) marchTime(Value::map({{"x", 40}, {"y", 60}}));
        garrison();
        EXPECT_FALSE(boxShown()) << "no confirmation";
        EXPECT_EQ(!toasts.empty() && toasts.back() == "体力不足，无法驻军", c.toast);
        EXPECT_TRUE(sent(80013).empty());
        // Closes the screen so that the next round's enter is a real opening.
        station()->onHideSelfHandler();
        step(0.5);
    }
}

TEST_F(StationModuleTest, AReplyWithoutTimeShowsNoMarchTime) {
    enter(5);
    marchTime(Value::map({{"x", 40}, {"y", 60}}));
    EXPECT_TRUE(showsText(panel().getPanelRoot(), "0m0s"));
}

}  // namespace
}  // namespace entrytest
