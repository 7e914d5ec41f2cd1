// The role-creation module: the world map loaded behind it, the request it
// sends, and what an accepted and a refused reply do.
#include "modules/createRole/CreateRoleModule.h"

#include <gtest/gtest.h>

#include "EntryFixture.h"
#include "engine/ui/EditBox.h"
#include "framework/module/BasicProxy.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/access/RoleAccess.h"
#include "modules/createRole/panel/CreateRolePanel.h"
#include "modules/createRole/view/CreateRoleView.h"

namespace entrytest {
namespace {

using engine::Value;
using game::AppEvent;

// The role proxy as role creation reads it: the actor's id, level and gold.
class RoleStandIn : public framework::BasicProxy, public game::RoleAccess {
public:
    // The base is given the class's own name, then proxyName is set to "Role", the key under which
    // start() registers the factory.
    RoleStandIn() : BasicProxy("RoleStandIn") { proxyName = "Role"; }
    // Level 7 and gold 300 are picked up again by the checks on the configuration and the report.
    // Other attributes read as 0.
    int64_t getRoleAttrValue(int id) const override {
        if (id == game::PlayerPowerDefine::POWER_level) return 7;
        if (id == game::PlayerPowerDefine::POWER_gold) return 300;
        return 0;
    }
    void showSysMessage(std::string_view) override {}
    bool isInitInfo() const override { return true; }
    bool hasLegion() const override { return false; }
    std::string getLegionName() const override { return ""; }
    std::pair<int64_t, int64_t> getWorldTilePos() const override { return {-1, -1}; }
    Value getActorInfo() const override {
        // The id is raw bytes, not text. The explicit length takes exactly eight bytes, and the
        // same bytes are expected in the configuration, so the id must pass through unconverted.
        return Value::map(
            {{"name", ""}, {"playerId", std::string("\x08\x07\x06\x05\x04\x03\x02\x01", 8)}});
    }
};

struct CreateRoleModuleTest : EntryFixture {
    // Each entry is the event's name, a space and the module's name, with " preload" added when
    // the record's isPerLoad is set. One vector serves the three events, so it also shows their
    // order.
    std::vector<std::string> moduleEvents;
    std::vector<Value> sent;
    void start() {
        host.setPlatform(engine::Platform::Android);
        setup.proxies["Role"] = [] {
            return engine::RefPtr<framework::BasicProxy>(engine::make<RoleStandIn>());
        };
        enterScreens();
        for (std::string_view event : {AppEvent::MODULE_OPEN_EVENT, AppEvent::MODULE_CLOSE_EVENT,
                                       AppEvent::MODULE_FINALIZE_EVENT}) {
            // The event is captured by value because the loop's variable is gone by the time a
            // notification arrives.
            game->getMsgCenter().addEventListener(
                std::string(AppEvent::MODULE_EVENT), std::string(event),
                engine::Callback::lambda([this, event](const Value& r) {
                    moduleEvents.push_back(std::string(event) + " " + r["moduleName"].asText() +
                                           (r["isPerLoad"].asBool() ? " preload" : ""));
                }));
        }
        game->getMsgCenter().addEventListener(
            std::string(AppEvent::NET_EVENT), std::string(AppEvent::NET_SEND_DATA),
            engine::Callback::lambda([this](const Value& r) { sent.push_back(r); }));
        open("CreateRoleModule");
        // A failing ASSERT returns from start() alone, so the test body would still go on without
        // its module.
        ASSERT_NE(module(), nullptr);
        // Opening the module from the test leaves an entry of its own. Removing it leaves the
        // events that the module caused.
        std::erase(moduleEvents, "module_open_event CreateRoleModule");  // the test's own open
    }
    // Looked up afresh on each call and null once the module is released, which is how the tests
    // notice the release.
    game::CreateRoleModule* module() {
        return dynamic_cast<game::CreateRoleModule*>(state()->getModule("CreateRoleModule"));
    }
    game::CreateRolePanel& panel() { return *module()->getCreateRoleView()->getCreateRolePanel(); }
    // Hands the reply straight to the message centre under module 2 and command 20008, the same
    // pair the request carries.
    void reply(const Value& record) {
        game->getMsgCenter().sendNotification(Value(int64_t{2}), Value(int64_t{20008}), record);
    }
    int roleCreateReports() {
        int n = 0;
        // The comparison gives 0 or 1, so adding it counts the matching calls.
        for (const auto& call : host.calls()) n += call.method == "sendSDKExtendDataRoleCreate";
        return n;
    }
};

TEST_F(CreateRoleModuleTest, ItLoadsTheMapBehindItselfAndSendsTheChosenSexAndName) {
    start();
    // The map is loaded while this screen opens, before the player has done anything.
    EXPECT_EQ(moduleEvents, std::vector<std::string>{"module_open_event MapModule preload"});
    EXPECT_EQ(module()->getRootNode()->getParent(), state()->getLayer("ui3Layer"));
    panel().getNameBox()->setText("赵云");
    tap(panel().getChildByName("mainPanel/createBtn"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["moduleId"].asInt(), 2);
    EXPECT_EQ(sent[0]["cmdId"].asInt(), 20008);
    // No choice is made in the test, so 1 is the sex that the panel starts with.
    EXPECT_EQ(sent[0]["obj"]["sex"].asInt(), 1);
    EXPECT_EQ(sent[0]["obj"]["name"].asText(), "赵云");
}

// Follows an accepted name from the reply to the release. The events and the guide come at once,
// while the module itself lives a little longer.
TEST_F(CreateRoleModuleTest, AnAcceptedNameReopensTheMapReleasesTheScreenStartsTheGuideAndReports) {
    start();
    moduleEvents.clear();
    reply(Value::map({{"rs", 0}, {"name", "赵云"}}));
    // The order matters: the map is closed and opened again before the creation screen goes, so
    // there is a map behind it when it disappears.
    EXPECT_EQ(moduleEvents, (std::vector<std::string>{"module_close_event MapModule preload",
                                                      "module_open_event MapModule preload",
                                                      "module_close_event CreateRoleModule"}));
    EXPECT_EQ(guides, std::vector<int>{104});
    EXPECT_EQ(unforcedGuides(), std::vector<int>{104}) << "its done key keeps it to one run";
    const game::GameConfig& config = services->gameConfig();
    EXPECT_EQ(config.actorid, std::string("\x08\x07\x06\x05\x04\x03\x02\x01", 8));
    EXPECT_EQ(config.actorName, "赵云");
    EXPECT_EQ(config.level, 7);
    ASSERT_EQ(roleCreateReports(), 1);
    for (const auto& call : host.calls()) {
        if (call.method != "sendSDKExtendDataRoleCreate") continue;
        const std::string report = call.args.toJson();
        // Gold and name are searched for anywhere in the call's arguments, so the check does not
        // depend on their keys or order.
        EXPECT_NE(report.find("300"), std::string::npos) << report;
        EXPECT_NE(report.find("赵云"), std::string::npos) << report;
    }
    // 25 ms is still short of the 30 ms delay, so the module must exist. The next frame makes it
    // 35 ms, and the step after that leaves time for the release to finish.
    stage.director.stepFrame(0.025);
    EXPECT_NE(module(), nullptr) << "released 30 ms later";
    stage.director.stepFrame(0.01);
    step(0.125);
    EXPECT_EQ(module(), nullptr);
    EXPECT_EQ(moduleEvents.back(), "module_finalize_event CreateRoleModule");
}

// A missing "rs" reads as 0, so such a reply closes the screen and starts the guide just as an
// explicit 0 does.
TEST_F(CreateRoleModuleTest, AReplyWithoutACodeIsAnAcceptanceAsTheRoleReadsIt) {
    start();
    moduleEvents.clear();
    reply(Value::map({{"name", "赵云"}}));
    EXPECT_EQ(moduleEvents.back(), "module_close_event CreateRoleModule");
    EXPECT_EQ(guides, std::vector<int>{104});
}

// After a refusal the player has to be able to correct the name and send it again, so the screen
// and the typed text must both survive.
TEST_F(CreateRoleModuleTest, ARefusedNameKeepsTheScreenWithTheNameInTheBox) {
    start();
    moduleEvents.clear();
    panel().getNameBox()->setText("赵云");
    tap(panel().getChildByName("mainPanel/createBtn"));
    reply(Value::map({{"rs", -3}}));
    // Half a second is far longer than the 30 ms release delay, so a release set off by mistake
    // would have happened before the checks.
    step(0.5);
    ASSERT_NE(module(), nullptr);
    EXPECT_TRUE(module()->isModuleVisible());
    EXPECT_EQ(panel().getNameBox()->getText(), "赵云");
    // The events were cleared after start(), so an empty list means that the refusal neither
    // reopened the map nor closed this screen.
    EXPECT_TRUE(moduleEvents.empty());
    EXPECT_TRUE(guides.empty());
    EXPECT_EQ(roleCreateReports(), 0);
}

}  // namespace
}  // namespace entrytest
