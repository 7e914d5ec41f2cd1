/*
 * Checks how a jump to a named module becomes an open request, a system message or nothing. The
 * fixture puts a fake role and fake buildings into a fake game and listens on the message centre
 * for open requests. Each request is kept whole, and a short note of it goes into the same call
 * list that the fake state fills, so the order of requests and state calls can be compared. Tests
 * that jump several times clear these records before each new expectation.
 */
#include "game/manager/ModuleJumpManager.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FakeGame.h"
#include "FakeRole.h"
#include "ServicesFixture.h"
#include "framework/event/MsgCenter.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/const/TextWords.h"
#include "game/events/AppEvent.h"
#include "game/manager/access/BuildingAccess.h"

namespace {

using engine::Value;
using game::AppEvent;
using game::BuildingAccess;

// Joins the proxy base, which lets the fake game offer it by name, with the fake role, whose
// attributes a test can set directly.
class RoleProxy : public framework::BasicProxy, public testsupport::FakeRole {
public:
    RoleProxy() : BasicProxy("RoleProxy") {}
};

// Buildings by module name: a name listed in `targets` resolves to its entry,
// one listed in `missing` to nothing, any other to itself with no building.
class BuildingProxy : public framework::BasicProxy, public BuildingAccess {
public:
    BuildingProxy() : BasicProxy("BuildingProxy") {}
    std::optional<ModuleTarget> getBuildConfigByModuleName(
        const std::string& moduleName) const override {
        // Looked at first, so a name listed in both tables counts as missing.
        if (missing.count(moduleName)) return std::nullopt;
        auto it = targets.find(moduleName);
        if (it != targets.end()) return it->second;
        return ModuleTarget{moduleName, std::nullopt};
    }
    void setBuildingPos(int buildingType, int index) override {
        // Written as type_index, so type 11 at index 11 is recorded as "11_11".
        positions.push_back(std::to_string(buildingType) + "_" + std::to_string(index));
    }
    void updateRoleInfo(const std::vector<int>&) override {}
    int64_t getCommandLv() const override { return 0; }
    std::pair<int64_t, int> getBuildingMaxLvByType(int) const override { return {0, 0}; }

    std::map<std::string, ModuleTarget> targets;
    // Only the presence of a name is looked at; the bool is not read.
    std::map<std::string, bool> missing;
    std::vector<std::string> positions;
};

class ModuleJumpManagerTest : public frameworktest::ServicesFixture {
protected:
    ModuleJumpManagerTest() {
        makeServices();
        // Built on the services, so these must exist first. The role and the buildings are members
        // and are ready before this body runs.
        fakeGame = std::make_unique<frameworktest::FakeGame>(*services);
        fakeGame->proxies["Role"] = role.get();
        fakeGame->proxies["Building"] = buildings.get();
        centre.addEventListener(AppEvent::MODULE_EVENT, AppEvent::MODULE_OPEN_EVENT,
                                engine::Callback::lambda([this](const Value& data) {
                                    opened.push_back(data);
                                    // The open request goes out before the panel is asked for.
                                    state().calls.push_back("open " + data["moduleName"].asText());
                                }));
        jumps.init(state(), centre);
    }
    frameworktest::FakeState& state() { return fakeGame->state; }
    // The looked-up word is dereferenced directly, so the id must be one the text table has.
    std::string text(int id) { return std::string(*game::TextWords::getTextWord(id)); }

    engine::RefPtr<RoleProxy> role = engine::make<RoleProxy>();
    engine::RefPtr<BuildingProxy> buildings = engine::make<BuildingProxy>();
    std::unique_ptr<frameworktest::FakeGame> fakeGame;
    framework::MsgCenter centre;
    game::ModuleJumpManager jumps;
    std::vector<Value> opened;
};

// The legion id decides: with 0 the jump ends in system message 915 and no request, with 42 the
// same jump opens the module with its panel name.
TEST_F(ModuleJumpManagerTest, LegionScreensNeedALegion) {
    struct Case {
        const char* module;
        const char* panel;
    } cases[] = {{"LegionHallModule", "LegionHallPanel"}, {"LegionModule", "LegionDevotePanel"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        role->attributes[game::PlayerPowerDefine::POWER_LegionId] = 0;
        opened.clear();
        state().calls.clear();
        jumps.jump(c.module, std::string(c.panel));
        EXPECT_TRUE(opened.empty());
        EXPECT_EQ(state().calls, std::vector<std::string>{"showSysMessage " + text(915)});

        // Removes the message left by the refused jump, so that the list compared below holds the
        // second jump alone.
        state().calls.clear();
        role->attributes[game::PlayerPowerDefine::POWER_LegionId] = 42;
        jumps.jump(c.module, std::string(c.panel));
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], Value::map({{"moduleName", c.module},
                                         {"extraMsg", Value::map({{"panelName", c.panel}})}}));
        EXPECT_EQ(state().calls, std::vector<std::string>{"open " + std::string(c.module)});
    }
}

// Each case gives a jump's arguments and everything it should cause. BarrackModule11_11 resolves
// to BarrackModule with a position, so the building position is set and the request carries the
// plain module name. BarrackModule9 resolves to nothing and gives message 356 instead of a
// request.
TEST_F(ModuleJumpManagerTest, JumpsOpenTheModuleTheBuildingsResolve) {
    buildings->targets["BarrackModule11_11"] = {"BarrackModule", BuildingAccess::Position{11, 11}};
    buildings->targets["MainSceneModule"] = {"MainSceneModule", std::nullopt};
    buildings->missing["BarrackModule9"] = true;
    struct Case {
        const char* target;
        // Without a panel name, extraMsg is still sent, as an empty map.
        std::optional<std::string> panel;
        // Three states: unset leaves isPerLoad out of the request, while true and false are both
        // passed on. Treating false as unset would break the BarrackModule11_11 case.
        std::optional<bool> isPerLoad;
        std::vector<std::string> positions;
        Value request;  // null: nothing opens
        // In order: for MainSceneModule the open request has to come first, then the call for its
        // panel.
        std::vector<std::string> stateCalls;
    } cases[] = {
        {"BagModule", std::string("BagPanel"), std::nullopt, {},
         Value::map({{"moduleName", "BagModule"},
                     {"extraMsg", Value::map({{"panelName", "BagPanel"}})}}),
         {"open BagModule"}},
        {"ShopModule", std::nullopt, true, {},
         Value::map({{"moduleName", "ShopModule"}, {"extraMsg", Value::map()}, {"isPerLoad", true}}),
         {"open ShopModule"}},
        {"BarrackModule11_11", std::nullopt, false, {"11_11"},
         Value::map({{"moduleName", "BarrackModule"}, {"extraMsg", Value::map()},
                     {"isPerLoad", false}}),
         {"open BarrackModule"}},
        {"BarrackModule9", std::string("BarrackPanel"), std::nullopt, {}, Value(),
         {"showSysMessage " + text(356)}},
        {"MainSceneModule", std::string("BuildingPanel"), std::nullopt, {},
         Value::map({{"moduleName", "MainSceneModule"},
                     {"extraMsg", Value::map({{"panelName", "BuildingPanel"}})}}),
         {"open MainSceneModule", "openModulePanel MainSceneModule BuildingPanel"}},
    };
    for (const Case& c : cases) {
        opened.clear();
        state().calls.clear();
        buildings->positions.clear();
        jumps.jump(c.target, c.panel, c.isPerLoad);
        EXPECT_EQ(buildings->positions, c.positions) << c.target;
        if (c.request.isNull()) {
            EXPECT_TRUE(opened.empty()) << c.target;
        } else {
            // Stops the test before opened[0] is read from an empty list, and also catches a
            // request sent twice.
            ASSERT_EQ(opened.size(), 1u) << c.target;
            EXPECT_EQ(opened[0], c.request) << c.target << ": " << opened[0].toJson();
        }
        EXPECT_EQ(state().calls, c.stateCalls) << c.target;
    }
}

// After finalize a jump must cause neither a request nor a message, even for a module that would
// otherwise open.
TEST_F(ModuleJumpManagerTest, AfterFinalizeJumpsGoNowhere) {
    jumps.finalize();
    jumps.jump("BagModule");
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(state().calls.empty());
}

}  // namespace
