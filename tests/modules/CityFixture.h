#pragma once
// The city screen opened in the screens' state over the real role and
// building proxies and the shipped city tables, with stand-ins for the
// soldiers and the legion help. login() names the role, runs the building
// store's login sync on the buildings given and opens the city; settle()
// lets the 30 ms creation steps run.
#include <map>
#include <string>
#include <vector>

#include "BuildingStoreFixture.h"
#include "FakeNeighbours.h"
#include "engine/ui/Button.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/proxy/BuildingProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/mainScene/MainSceneModule.h"
#include "modules/mainScene/event/MainSceneEvent.h"
#include "modules/mainScene/panel/MainScenePanel.h"
#include "modules/mainScene/view/MainSceneView.h"

namespace entrytest {

namespace P = game::PlayerPowerDefine;
using engine::Value;

struct CityFixture : BuildingStoreFixture {
    CityFixture() {
        setup.proxies["Soldier"] = [this] {
            auto proxy = engine::make<modulestest::FakeSoldier>(calls);
            proxy->counts = soldierCounts;
            soldierPtr = proxy.get();
            return engine::RefPtr<framework::BasicProxy>(proxy);
        };
        setup.proxies["LegionHelp"] = [this] {
            auto proxy = engine::make<modulestest::FakeLegionHelp>(calls);
            helpPtr = proxy.get();
            return engine::RefPtr<framework::BasicProxy>(proxy);
        };
    }

    // The stand-ins journal into members: the game ends first.
    ~CityFixture() override {
        if (game) endGame();
    }

    // The role named `name` with the attributes given, the buildings given,
    // and the city opened and settled.
    void login(std::vector<Value> records, const std::map<int, int64_t>& attributes = {},
               const std::string& name = "赵云") {
        enterScreens();
        role().initSyncData(Value::map({{"actorInfo", actorRecord(name, attributes)}}));
        BuildingStoreFixture::login(records);
        for (const auto& [id, value] : attributes) role().setRoleAttrValue(id, value);
        open("MainSceneModule");
        ASSERT_NE(module(), nullptr);
        settle();
    }
    void settle() { step(2); }

    game::MainSceneModule* module() {
        return dynamic_cast<game::MainSceneModule*>(state()->getModule("MainSceneModule"));
    }
    game::MainSceneView& view() { return *module()->getMainSceneView(); }
    game::MainScenePanel& panel() { return *view().getMainScenePanel(); }

    engine::Node* part(engine::Node* widget, const std::string& path) {
        engine::Node* node = widget;
        std::size_t start = 0;
        while (node) {
            const std::size_t slash = path.find('/', start);
            node = node->getChildByName(path.substr(start, slash - start));
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return node;
    }
    // The image a building widget's button shows.
    std::string imageOf(engine::Node* widget) {
        auto* button = dynamic_cast<engine::Button*>(part(widget, "buildingBtn"));
        return button ? button->getNormalImage().name : "<none>";
    }
    std::string urlOf(engine::Node* image) {
        return image ? image->getProperty("url").asText() : "<none>";
    }
    // A server reply as the channel publishes it.
    void reply(int moduleId, int64_t cmdId, const Value& data) {
        game->getMsgCenter().sendNotification(Value(int64_t{moduleId}), Value(cmdId), data);
    }
    bool toastShown(const std::string& text) { return onLayer("popLayer", text); }

    std::vector<std::string> calls;
    std::map<int64_t, int64_t> soldierCounts;  // what the soldier stand-in starts with
    modulestest::FakeSoldier* soldierPtr = nullptr;
    modulestest::FakeLegionHelp* helpPtr = nullptr;
};

}  // namespace entrytest
