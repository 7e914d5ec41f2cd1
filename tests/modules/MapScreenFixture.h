#pragma once
// The world map's smaller panels (information bar, goal panel, search list,
// mini map, bandit camp) in the screens' state over an in-process server, hosted by a map module of the test's own
// whose view registers them beside a stand-in of the map panel. The stand-in
// journals what the panels ask of the map ("goto 12,7", "attack 3,4", "spy
// 3,4") and answers the centre tile the test sets; the module journals the
// view's requests ("search 120,81", "show FriendModule"); sent() reads what
// went to the server. The role and camp stores are real, the role filled by
// login(); the friends store is a stand-in;
// toasts keeps every floating message.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CityServerFixture.h"
#include "FakeNeighbours.h"
#include "engine/ui/LoadingBar.h"
#include "framework/module/BasicModule.h"
#include "framework/module/BasicView.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/proxy/BanditDungeonProxy.h"
#include "game/proxy/RoleProxy.h"
#include "game/proxy/WorldProxy.h"
#include "modules/map/event/MapEvent.h"
#include "modules/map/panel/BanditPanel.h"
#include "modules/map/panel/MapGoalInfoPanel.h"
#include "modules/map/panel/MapInfoPanel.h"
#include "modules/map/panel/MapSearchPanel.h"
#include "modules/map/panel/MapTileActions.h"
#include "modules/map/panel/MiniMapPanel.h"

namespace entrytest {

using engine::Value;

// A BasicPanel so that the view can register it, and a MapTileActions so that the other panels can
// call it through that interface.
class MapPanelStandIn : public framework::BasicPanel, public game::MapTileActions {
public:
    MapPanelStandIn(framework::BasicView& view, const std::string& name, std::vector<std::string>& journal,
                    game::MapDef::Tile& centre)
        : BasicPanel(view, name, Value(), nullptr, false, "MapPanelStandIn"), _journal(journal), _centre(centre) {}
    void gotoTileXY(std::optional<int64_t> x, std::optional<int64_t> y) override {
        // A missing coordinate is written as "-", which keeps it apart from 0: x = 12 without y
        // gives "goto 12,-".
        _journal.push_back("goto " + (x ? std::to_string(*x) : "-") + "," + (y ? std::to_string(*y) : "-"));
    }
    // Reads through the reference on each call, so it gives the centre as the test has it now, not
    // as it was at construction.
    game::MapDef::Tile getCurTilePos() override { return _centre; }
    void onAttckResourceTouch(const Value& tile) override { note("attack", tile); }
    void onSpyPriceTouch(const Value& tile) override { note("spy", tile); }

private:
    void note(const std::string& what, const Value& tile) {
        // The tile {"x": 3, "y": 4} under "attack" becomes "attack 3,4"; callsOf() relies on the
        // single space after the kind.
        _journal.push_back(what + " " + std::to_string(tile["x"].asInt()) + "," + std::to_string(tile["y"].asInt()));
    }
    std::vector<std::string>& _journal;
    game::MapDef::Tile& _centre;
};

class MapHostView : public framework::BasicView {
public:
    MapHostView(const engine::RefPtr<engine::Node>& root, std::vector<std::string>& journal,
                game::MapDef::Tile& centre)
        : BasicView(root, "MapHostView"), _journal(journal), _centre(centre) {}

protected:
    void registerPanels() override {
        registerPanel<game::MapInfoPanel>();
        registerPanel<game::MapGoalInfoPanel>();
        registerPanel<game::MapSearchPanel>();
        registerPanel<game::MiniMapPanel>();
        registerPanel<game::BanditPanel>();
        registerPanel(game::MapTileActions::PANEL_NAME, [this](BasicView& view, const std::string& name) {
            return engine::RefPtr<framework::BasicPanel>(new MapPanelStandIn(view, name, _journal, _centre));
        });
    }
    // The information bar is the one panel the view shows itself; its mapBtn is the way to the
    // mini map in the tests.
    void initView() override { getPanel(game::MapInfoPanel::NAME)->show(); }

private:
    std::vector<std::string>& _journal;
    game::MapDef::Tile& _centre;
};

class MapHostModule : public framework::BasicModule {
public:
    MapHostModule(const std::string& state, std::vector<std::string>& journal, game::MapDef::Tile& centre)
        : BasicModule(state, "MapHostModule"), _journal(journal), _centre(centre) {
        // Set in the constructor, so both are in place before initModule() asks for the root node.
        moduleLevel = game::ModuleLevel::FREE_LEVEL;
        uiLayerName = std::string(game::ModuleLayer::UI_2_LAYER);
    }
    void initModule() override {
        // The order matters: the base is initialised first, then the view is built on the root
        // node, and the listener comes last because getView() has to return the view just set.
        BasicModule::initModule();
        setView(framework::BasicView::create<MapHostView>(engine::RefPtr<engine::Node>(getRootNode()), _journal,
                                                          _centre));
        getView()->addEventListener(game::MapEvent::WORLD_NEAR_SEARCH_REQ,
                                    engine::Callback::of<&MapHostModule::onSearchReq>(this));
    }
    // Overrides the base handler to record the request instead of opening the other module; the
    // entry ends with the request's extraMsg as JSON.
    void onShowOtherHandler(const Value& record) override {
        _journal.push_back("show " + record["moduleName"].asText() + " " + record["extraMsg"].toJson());
    }
    void onSearchReq(const Value& tile) {
        _journal.push_back("search " + std::to_string(tile["x"].asInt()) + "," + std::to_string(tile["y"].asInt()));
    }

private:
    std::vector<std::string>& _journal;
    game::MapDef::Tile& _centre;
};

struct MapScreenFixture : CityServerFixture {
    // Fills the setup tables first and builds the game from them afterwards, so a factory added
    // after makeGame() would come too late for this run. The factories capture this and hand out
    // references to the fixture's members.
    void start() {
        setup.proxies["BanditDungeon"] = [] {
            return engine::RefPtr<framework::BasicProxy>(engine::make<game::BanditDungeonProxy>());
        };
        setup.proxies["World"] = [] { return engine::RefPtr<framework::BasicProxy>(engine::make<game::WorldProxy>()); };
        setup.proxies["Friend"] = [this] {
            return engine::RefPtr<framework::BasicProxy>(engine::make<modulestest::FakeFriend>(calls));
        };
        setup.modules["MapModule"] = [this](const std::string& state) {
            return engine::RefPtr<framework::BasicModule>(engine::make<MapHostModule>(state, calls, centre));
        };
        setup.extraStates["Test"] = [this] {
            return engine::RefPtr<framework::BaseState>(engine::make<ToastState>(guides, toasts));
        };
        setup.isOpenTestState = true;
        makeGame().startGame();
        send(game::AppEvent::NET_EVENT, game::AppEvent::NET_START_CONNECT, engine::Value());
        // Pumps until the configuration reports a connection, with 50 as the limit. A failed
        // ASSERT leaves start() alone; the caller carries on.
        ASSERT_TRUE(pumpUntil([this] { return services->gameConfig().isConnected; }, 50));
    }
    // The role on its city tile, with a legion leader's tile (-1: no legion) and
    // attributes; level 20 unless they say otherwise, so the map is open to it.
    void login(int64_t x, int64_t y, std::map<int, int64_t> attrs = {},
               std::pair<int64_t, int64_t> leader = {-1, -1}) {
        // emplace() keeps an entry that is already there: a test passing level 35 keeps 35, while
        // an empty map gets 20.
        attrs.emplace(game::PlayerPowerDefine::POWER_level, 20);
        Value list = Value::list();
        for (const auto& [id, value] : attrs) list.push(Value::map({{"typeid", int64_t{id}}, {"value", value}}));
        // Writes straight into the role store, with no request to the server, so a test may call
        // login() again to move the city or add a leader.
        role().initSyncData(Value::map({{"actorInfo", Value::map({{"name", "赵云"},
                                                                  {"worldTileX", x},
                                                                  {"worldTileY", y},
                                                                  {"legionLeaderX", leader.first},
                                                                  {"legionLeaderY", leader.second},
                                                                  {"attrInfos", list}})}}));
    }
    void openMap() {
        open("MapModule");
        // Gives the module time to open before its view is looked up.
        step(0.5);
        ASSERT_NE(view(), nullptr);
    }
    game::WorldProxy& world() { return *dynamic_cast<game::WorldProxy*>(game->getProxy("World")); }
    framework::BasicView* view() {
        // Null until the module exists. openMap() checks this once, and panel() then relies on it.
        framework::BasicModule* module = state()->getModule("MapModule");
        return module ? module->getView() : nullptr;
    }
    template <class Panel>
    Panel& panel() {
        // The cast is unchecked: Panel must be a class that MapHostView registers under its own
        // NAME, and openMap() must have run before.
        return *static_cast<Panel*>(view()->getPanel(Panel::NAME));
    }
    std::string label(framework::BasicPanel& panel, const std::string& path) {
        auto* text = panel.child<engine::Text>(path);
        return text ? text->getString() : "<none>";
    }
    bool shown(framework::BasicPanel& panel, const std::string& path) {
        engine::Node* node = panel.getChildByName(path);
        // False for a missing node as well as a hidden one, so a mistyped path would satisfy
        // EXPECT_FALSE.
        return node && node->isVisible();
    }
    double bar(framework::BasicPanel& panel, const std::string& path) {
        auto* loading = panel.child<engine::LoadingBar>(path);
        // -1 lies outside the range of a percentage, so a missing bar can't pass for an empty one
        // at 0.
        return loading ? loading->getPercent() : -1;
    }
    // The calls of one kind ("goto", "search" ...), in order.
    std::vector<std::string> callsOf(const std::string& kind) const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.rfind(kind + " ", 0) == 0) out.push_back(c);
        return out;
    }

    std::vector<std::string> calls;
    std::vector<std::string> toasts;
    // The starting tile that the search test expects in its first request, "search 120,81".
    game::MapDef::Tile centre{120, 81};
};

}  // namespace entrytest
