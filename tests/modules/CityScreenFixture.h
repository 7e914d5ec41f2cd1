#pragma once
// The city's screens (the academy, the warehouse) on the city's server
// fixture, in the screens' state over the game's real proxies: login() runs
// the login sync with the buildings and attributes given, attrs() pushes an
// attribute change, toasts keeps every floating message. openAcademy() opens
// the academy's screen (on a tab when one is named); the research rows are
// found by their science type.
#include <map>
#include <string>

#include "CityServerFixture.h"
#include "ResearchRow.h"
#include "engine/ui/LoadingBar.h"
#include "game/const/TextWords.h"
#include "game/proxy/BuildingProxy.h"
#include "game/proxy/GameProxyRegistry.h"
#include "game/proxy/RoleProxy.h"
#include "game/proxy/TechnologyProxy.h"
#include "modules/scienceMuseum/ScienceMuseumModule.h"
#include "modules/scienceMuseum/panel/ScienceMuseumPanel.h"
#include "modules/scienceMuseum/panel/ScienceResearchPanel.h"
#include "modules/scienceMuseum/view/ScienceMuseumView.h"
#include "modules/warehouse/WarehouseModule.h"
#include "modules/warehouse/panel/WarehousePanel.h"
#include "modules/warehouse/view/WarehouseView.h"

namespace entrytest {

struct CityScreenFixture : CityServerFixture {
    // The toasts' state refers to members: the game goes first.
    ~CityScreenFixture() override {
        if (game) endGame();
    }
    void start() {
        // A case's own stand-ins (set before the start) win over the real proxies.
        framework::ProxyFactories real;
        game::registerGameProxies(real);
        for (auto& [key, make] : real) setup.proxies.try_emplace(key, std::move(make));
        if (mapStandIn) addModule("MapModule");
        setup.extraStates["Test"] = [this] {
            return engine::RefPtr<framework::BaseState>(engine::make<ToastState>(guides, toasts));
        };
        setup.isOpenTestState = true;
        makeGame().startGame();
        send(game::AppEvent::NET_EVENT, game::AppEvent::NET_START_CONNECT, engine::Value());
        ASSERT_TRUE(pumpUntil([this] { return services->gameConfig().isConnected; }, 50));
    }
    // The server confirms ended orders; an order named by `next` runs on.
    void confirmOrders(std::map<int64_t, int64_t> next = {}) {
        gameServer.answer(
            28, 280007,
            [this, next](const testsupport::TestGameServer::Message&, const engine::Value& fields) {
                const int64_t done = fields["order"].asInt();
                auto it = next.find(done);
                return std::vector<testsupport::TestGameServer::Message>{gameServer.message(
                    28, 280007,
                    engine::Value::map({{"rs", 0},
                                        {"buildingType", fields["buildingType"]},
                                        {"index", fields["index"]},
                                        {"order", done},
                                        {"nextOrder", it == next.end() ? 0 : it->second}}))};
            });
    }
    void login(const std::vector<engine::Value>& buildings,
               const std::map<int, int64_t>& attrs = {},
               engine::Value buffs = engine::Value::list()) {
        game->netChannel().deliver(2, 20000,
                                   engine::Value::map({{"actorInfo", actorRecord("赵云", attrs)},
                                                       {"buildingInfos", buildingList(buildings)},
                                                       {"itemBuffInfo", buffs}}));
    }
    // An attribute change as the server pushes it.
    void attrs(const std::map<int, int64_t>& values) {
        game->netChannel().deliver(2, 20002,
                                   engine::Value::map({{"diffs", attributeList(values)}}));
    }
    void openAcademy(const std::string& panelName = "") {
        openBuildingScreen(8, 12, "ScienceMuseumModule", panelName);
    }

    game::TechnologyProxy& sciences() {
        return *dynamic_cast<game::TechnologyProxy*>(game->getProxy("Technology"));
    }
    game::ScienceMuseumModule* module() {
        return dynamic_cast<game::ScienceMuseumModule*>(state()->getModule("ScienceMuseumModule"));
    }
    game::ScienceMuseumView& view() { return *module()->getScienceMuseumView(); }
    game::ScienceResearchPanel& research() { return *view().getScienceResearchPanel(); }

    // The rendered row of a science type.
    engine::Widget* row(int64_t science) { return researchRow(research(), science); }
    std::string text(int64_t science, const std::string& name) {
        auto* label = dynamic_cast<engine::Text*>(part(science, name));
        return label ? label->getString() : "<none>";
    }
    engine::Node* part(int64_t science, const std::string& name) {
        engine::Widget* r = row(science);
        return r ? r->getChildByName(name) : nullptr;
    }
    bool shown(int64_t science, const std::string& name) {
        engine::Node* node = part(science, name);
        return node && node->isVisible();
    }
    bool enabled(int64_t science, const std::string& name) {
        auto* widget = dynamic_cast<engine::Widget*>(part(science, name));
        return widget && widget->isEnabled() && widget->isTouchEnabled();
    }
    double bar(int64_t science) {
        auto* loading = dynamic_cast<engine::LoadingBar*>(part(science, "ProgressBar"));
        return loading ? loading->getPercent() : -1;
    }
    // The science types in the order the list shows them.
    std::vector<int64_t> shownOrder() {
        std::vector<int64_t> types;
        for (const engine::Value& r : research().getRows().items())
            types.push_back(r["configData"]["scienceType"].asInt());
        return types;
    }
    static std::string word(int id) {
        return std::string(game::TextWords::getTextWord(id).value_or(""));
    }

    std::vector<std::string> toasts;
    // The world map's screens take the real map module.
    bool mapStandIn = true;
};

}  // namespace entrytest
