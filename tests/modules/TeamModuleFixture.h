#pragma once
// The troop screen over the game's real proxies, the shipped tables and an
// in-process game server, with stand-ins for the campaign and the
// counsellors: loginTroops() logs in with a barracks of the level given
// (which opens the slots) and a command limit, openTeam() opens the screen
// with an extraMsg (the real module, where the troops' panel tests stand a
// host in), setUp() is the set-up tab's component and squireTab() the
// defence tab's. Slots are read by their slot number; lines() reads the
// set-up's information lines as shown; dragSlot() and tapSlot() are
// fingers on the touch dispatcher.
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "FakeNeighbours.h"
#include "TeamScreenFixture.h"
#include "component/TipLineLabel.h"
#include "component/team/UITeamMiPanel.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Button.h"
#include "game/const/PlayerPowerDefine.h"
#include "modules/team/TeamModule.h"
#include "modules/team/panel/TeamPanel.h"
#include "modules/team/panel/TeamSetPanel.h"
#include "modules/team/panel/TeamSquirePanel.h"
#include "modules/team/view/TeamView.h"

namespace entrytest {

inline engine::Value member(int64_t post, int64_t type, int64_t num) {
    return engine::Value::map({{"post", post}, {"typeid", type}, {"num", num}});
}

struct TeamModuleFixture : TeamScreenFixture {
    // The real troop screen, not the panels' stand-in host.
    TeamModuleFixture() {
        setup.modules["TeamModule"] = [](const std::string& state) {
            return engine::RefPtr<framework::BasicModule>(engine::make<game::TeamModule>(state));
        };
    }
    // The game points into the stand-ins: they outlive it.
    ~TeamModuleFixture() override {
        if (game) endGame();
    }
    void startTroops() {
        setup.proxies["Dungeon"] = [this] {
            auto fake = engine::make<modulestest::FakeDungeon>(neighbourCalls);
            dungeon = fake.get();
            return engine::RefPtr<framework::BasicProxy>(fake);
        };
        setup.proxies["Consigliere"] = [this] {
            auto fake = engine::make<modulestest::FakeConsigliere>(neighbourCalls);
            counsellors = fake.get();
            return engine::RefPtr<framework::BasicProxy>(fake);
        };
        start();
    }
    // Barracks level 1 opens two slots, 4 three, 7 four, 10 five, 15 six.
    void loginTroops(int64_t barracksLevel, int64_t command = 1000,
                     std::map<int, int64_t> attrs = {}) {
        attrs[game::PlayerPowerDefine::POWER_command] = command;
        if (!attrs.count(game::PlayerPowerDefine::POWER_crusadeEnergy))
            attrs[game::PlayerPowerDefine::POWER_crusadeEnergy] = 10;
        login({buildingRecord(1, 1, 20), buildingRecord(9, 2, barracksLevel)}, attrs);
        step(0.1);
    }
    void openTeam(const engine::Value& extraMsg = engine::Value(), double seconds = 0.5) {
        engine::Value record = engine::Value::map({{"moduleName", "TeamModule"}});
        if (!extraMsg.isNull()) record.set("extraMsg", extraMsg);
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT, record);
        step(seconds);
    }
    void closeTeam() {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             engine::Value::map({{"moduleName", "TeamModule"}}));
        step(0.5);
    }
    static engine::Value world(int64_t x, int64_t y, const std::string& name) {
        return engine::Value::map(
            {{"type", "world"}, {"tileX", x}, {"tileY", y}, {"otherCityStr", name}});
    }
    game::TeamModule* team() {
        return dynamic_cast<game::TeamModule*>(state()->getModule("TeamModule"));
    }
    bool teamShown() { return state()->isModuleShow("TeamModule"); }
    game::TeamView& view() { return *team()->getTeamView(); }
    game::TeamPanel& tabs() { return *view().getTeamPanel(); }
    game::TeamSetPanel& setTab() { return *view().getTeamSetPanel(); }
    game::TeamSquirePanel& squireTab() {
        return *static_cast<game::TeamSquirePanel*>(view().getPanel("TeamSquirePanel"));
    }
    // While the set-up tab shows.
    game::UITeamMiPanel& setUp() {
        game::UITeamMiPanel* shown = setTab().getSetUp();
        if (!shown) throw std::logic_error("the set-up tab is not showing");
        return *shown;
    }
    bool tabShown(const char* panel) {
        framework::BasicPanel* p = view().getPanel(panel);
        return p && p->isVisible();
    }
    void tapTab(int index) { tap(tabs().getStoredWidget("tabBtn" + std::to_string(index))); }

    static engine::Widget* bar(game::UITeamMiPanel& c, const std::string& button) {
        return c.getChildByName("DownPanel/" + button);
    }
    // A tap on a button of the bar; boxes it opens are built by the next frames.
    void press(game::UITeamMiPanel& c, const std::string& button) {
        tap(bar(c, button));
        step(0.25);
    }
    // The information lines as shown, one text per line (pieces that share a height).
    static std::vector<std::string> lines(game::UITeamMiPanel& c) {
        return lines(c.getChildByName("Panel_36/TopPanel"));
    }
    static std::vector<std::string> lines(engine::Node* top) {
        std::vector<std::tuple<double, double, std::string>> pieces;
        for (const auto& node : top->getChildren()) {
            if (!dynamic_cast<component::TipLineLabel*>(node.get())) continue;
            for (const auto& piece : node->getChildren())
                if (auto* t = dynamic_cast<engine::Text*>(piece.get()))
                    pieces.emplace_back(-t->getPositionY(), t->getPositionX(), t->getString());
        }
        std::sort(pieces.begin(), pieces.end());
        std::vector<std::string> shown;
        std::optional<double> row;
        for (const auto& [y, x, text] : pieces) {
            if (!row || *row != y) shown.emplace_back();
            row = y;
            shown.back() += text;
        }
        return shown;
    }
    static std::string text(game::UITeamMiPanel& c, const std::string& path) {
        auto* t = dynamic_cast<engine::Text*>(c.getChildByName(path));
        return t ? t->getString() : "<none>";
    }
    // The members the set-up would hand over, as "post:type:num".
    static std::string members(const game::UITeamMiPanel& c) {
        std::string out;
        for (const engine::Value& m : c.getMemberList().items())
            out += (out.empty() ? "" : " ") + std::to_string(m["post"].asInt()) + ":" +
                   std::to_string(m["typeid"].asInt()) + ":" + std::to_string(m["num"].asInt());
        return out;
    }
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    void dragSlot(game::UITeamMiPanel& c, int from, const engine::Vec2& to) {
        stage.director.getTouchDispatcher().drag(centreOf(c.getSlotWidget(from)), to);
        step(0.5);
    }
    void dragSlot(game::UITeamMiPanel& c, int from, int to) {
        dragSlot(c, from, centreOf(c.getSlotWidget(to)));
    }
    void tapSlot(game::UITeamMiPanel& c, int slot) {
        stage.director.getTouchDispatcher().tap(centreOf(c.getSlotWidget(slot)));
        step(0.5);
    }
    void saveTeamOne(const engine::Value& members) {
        game->netChannel().deliver(
            7, 70001,
            engine::Value::map({{"rs", 0},
                                {"info", engine::Value::list({engine::Value::map(
                                             {{"type", 1}, {"members", members}})})}}));
        step(0.1);
    }

    std::vector<std::string> neighbourCalls;
    modulestest::FakeDungeon* dungeon = nullptr;
    modulestest::FakeConsigliere* counsellors = nullptr;
};

}  // namespace entrytest
