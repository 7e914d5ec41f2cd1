#pragma once
// The city's screens (the academy, the warehouse) on the building store's
// fixture, in the screens' state over the game's real proxies and an
// in-process game server: login() runs the login sync with the buildings and
// attributes given, attrs() pushes an attribute change, sent() reads what
// the server received, toasts keeps every floating message. openAcademy()
// makes the academy the viewed building and opens its screen (on a tab when
// one is named); the research rows are found by their science type.
#include <map>
#include <string>

#include "BuildingStoreFixture.h"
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
#include "shell/InProcessTransport.h"
#include "support/TestGameServer.h"

namespace entrytest {

// The screens' state that also keeps every toast it shows.
class ToastState : public ScreenState {
public:
    ToastState(std::vector<int>& guides, std::vector<std::string>& toasts)
        : ScreenState(guides), _toasts(toasts) {}
    void showSysMessage(const std::string& content, const engine::Value& colour,
                        int fontSize) override {
        _toasts.push_back(content);
        ScreenState::showSysMessage(content, colour, fontSize);
    }

private:
    std::vector<std::string>& _toasts;
};

struct CityScreenFixture : BuildingStoreFixture {
    // The transport refers to the server: the game goes first.
    ~CityScreenFixture() override {
        if (game) endGame();
    }
    void start() {
        game::registerGameProxies(setup.proxies);
        addModule("MapModule");
        setup.extraStates["Test"] = [this] {
            return engine::RefPtr<framework::BaseState>(engine::make<ToastState>(guides, toasts));
        };
        setup.isOpenTestState = true;
        setup.transports[shelltest::InProcessTransport::NAME] =
            shelltest::InProcessTransport::factory(gameServer);
        setup.transport = shelltest::InProcessTransport::NAME;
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
    // The records of the requests of one command the server has read, as JSON.
    std::vector<std::string> sent(uint32_t cmdId) {
        step(0.25);
        std::vector<std::string> records;
        for (const auto& [message, record] : gameServer.received())
            if (message.cmdId == cmdId) records.push_back(record.toJson());
        return records;
    }
    void login(const std::vector<engine::Value>& buildings,
               const std::map<int, int64_t>& attrs = {},
               engine::Value buffs = engine::Value::list()) {
        game->netChannel().deliver(2, 20000,
                                   engine::Value::map({{"actorInfo", actorRecord("赵云", attrs)},
                                                       {"buildingInfos", buildingList(buildings)},
                                                       {"itemBuffInfo", buffs}}));
    }
    void openModule(const std::string& moduleName) {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT,
             engine::Value::map({{"moduleName", moduleName}}));
        step(0.5);
    }
    // An attribute change as the server pushes it.
    void attrs(const std::map<int, int64_t>& values) {
        game->netChannel().deliver(2, 20002,
                                   engine::Value::map({{"diffs", attributeList(values)}}));
    }
    void openAcademy(const std::string& panelName = "") {
        buildings().setBuildingPos(8, 12);
        engine::Value record = engine::Value::map({{"moduleName", "ScienceMuseumModule"}});
        if (!panelName.empty())
            record.set("extraMsg", engine::Value::map({{"panelName", panelName}}));
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT, record);
        step(0.5);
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
    testsupport::TestGameServer gameServer{stage.director};
};

}  // namespace entrytest
