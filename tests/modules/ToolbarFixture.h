/*
 * Starts a game whose toolbar can be tapped, fed with data and read back by node path. start()
 * registers the proxies, enters the screens, seeds the role, attaches the listeners and opens the
 * toolbar, in that order; the other helpers need it to have run. Data goes in through the proxies,
 * and what the toolbar does comes out in the record vectors or on the panel's nodes. Those vectors
 * belong to the fixture and outlast a single game, so a test that starts several games clears what
 * it compares.
 */
#pragma once
// The toolbar opened in the screens' state over the real role, building and
// VIP proxies, with stand-ins for the scene modules and fakes for the
// soldiers, the legion and the campaign. It records the modules asked to
// open and to close, the requests sent and the floating messages shown.
#include <map>

#include "EntryFixture.h"
#include "FakeNeighbours.h"
#include "engine/ui/Text.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/proxy/BuildingProxy.h"
#include "game/proxy/RoleProxy.h"
#include "game/proxy/VipProxy.h"
#include "modules/toolbar/ToolbarModule.h"
#include "modules/toolbar/panel/ToolbarPanel.h"
#include "modules/toolbar/view/ToolbarView.h"

namespace entrytest {

namespace P = game::PlayerPowerDefine;
using engine::Value;

struct ToolbarFixture : EntryFixture {
    // Stores a factory under the key instead of building the proxy here. The arguments are copied
    // into the factory, so anything the proxy must share, such as calls, has to be passed with
    // std::ref.
    template <class T, class... A>
    void proxy(const char* key, A&&... args) {
        setup.proxies[key] = [this, args...] {
            return engine::RefPtr<framework::BasicProxy>(engine::make<T>(args...));
        };
    }
    // An empty name stands for a player who has not chosen one yet. A test that calls this again
    // ends the running game first. On return opened is empty, but sent still holds what the
    // toolbar requested while opening.
    void start(const std::string& name = "赵云", bool newPlayer = false) {
        // The factories must be in place before enterScreens, because the lines after it already
        // fetch proxies from the running game.
        proxy<game::RoleProxy>("Role");
        proxy<game::BuildingProxy>("Building");
        proxy<game::VipProxy>("Vip");
        proxy<modulestest::FakeSoldier>("Soldier", std::ref(calls));
        proxy<modulestest::FakeDungeon>("Dungeon", std::ref(calls));
        proxy<modulestest::FakeActivity>("Activity", std::ref(calls));
        proxy<modulestest::FakeChat>("Chat", std::ref(calls));
        proxy<modulestest::FakeTask>("Task", std::ref(calls));
        proxy<modulestest::FakeBattleActivity>("BattleActivity", std::ref(calls));
        addProxy("Legion");
        enterScreens({"MapModule", "MainSceneModule", "LegionSceneModule", "LegionModule",
                      "TeamModule", "SettingModule", "RankModule"});
        // The role gets its name with an empty attribute list; tests add levels, gold or builders
        // later through attrs().
        role().initSyncData(Value::map(
            {{"actorInfo", Value::map({{"name", name}, {"attrInfos", Value::list()}})}}));
        // Set before the toolbar opens, so its first drawing already sees whether the player is
        // new.
        services->gameConfig().isNewPlayer = newPlayer;
        // The listeners go in before the toolbar opens; attached later, they would miss the
        // requests its opening sends.
        auto& centre = game->getMsgCenter();
        centre.addEventListener(std::string(game::AppEvent::MODULE_EVENT),
                                std::string(game::AppEvent::MODULE_OPEN_EVENT),
                                engine::Callback::lambda([this](const Value& record) {
                                    opened.push_back(record["moduleName"].asText());
                                }));
        centre.addEventListener(std::string(game::AppEvent::MODULE_EVENT),
                                std::string(game::AppEvent::MODULE_CLOSE_EVENT),
                                engine::Callback::lambda([this](const Value& record) {
                                    closed.push_back(record["moduleName"].asText());
                                }));
        centre.addEventListener(
            std::string(game::AppEvent::NET_EVENT), std::string(game::AppEvent::NET_SEND_DATA),
            engine::Callback::lambda([this](const Value& r) { sent.push_back(r); }));
        open("ToolbarModule");
        ASSERT_NE(module(), nullptr);
        // Drops the toolbar's own opening, so a test can compare opened with just the modules it
        // caused to open.
        opened.clear();
    }
    // Uses the same event pair that start() listens to for its closed record.
    void close(const std::string& moduleName) {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             Value::map({{"moduleName", moduleName}}));
    }
    // This and the proxy accessors below follow the cast's result unchecked: start() must have
    // run, and the type must match the one registered under the key.
    game::RoleProxy& role() { return *dynamic_cast<game::RoleProxy*>(game->getProxy("Role")); }
    game::BuildingProxy& building() {
        return *dynamic_cast<game::BuildingProxy*>(game->getProxy("Building"));
    }
    modulestest::FakeSoldier& soldier() {
        return *dynamic_cast<modulestest::FakeSoldier*>(game->getProxy("Soldier"));
    }
    modulestest::FakeActivity& activity() {
        return *dynamic_cast<modulestest::FakeActivity*>(game->getProxy("Activity"));
    }
    modulestest::FakeBattleActivity& battle() {
        return *dynamic_cast<modulestest::FakeBattleActivity*>(game->getProxy("BattleActivity"));
    }
    modulestest::FakeChat& chat() {
        return *dynamic_cast<modulestest::FakeChat*>(game->getProxy("Chat"));
    }
    modulestest::FakeTask& task() {
        return *dynamic_cast<modulestest::FakeTask*>(game->getProxy("Task"));
    }
    // Null when the toolbar is not there, which start() asserts against; panel() relies on that.
    game::ToolbarModule* module() {
        return dynamic_cast<game::ToolbarModule*>(state()->getModule("ToolbarModule"));
    }
    game::ToolbarPanel& panel() { return *module()->getToolbarView()->getToolbarPanel(); }
    // Takes pairs of attribute id and value and hands them over as one list, in rising id order
    // because of the map.
    void attrs(const std::map<int, int64_t>& values) {
        Value list = Value::list();
        for (const auto& [id, value] : values)
            list.push(Value::map({{"typeid", int64_t{id}}, {"value", value}}));
        role().setRoleAttrInfos(list);
    }
    engine::Node* node(const std::string& path) { return panel().getChildByName(path); }
    // A missing node counts as not shown, so a false result does not prove that the path exists.
    bool shown(const std::string& path) {
        engine::Node* n = node(path);
        return n && n->isVisible();
    }
    // A missing or non-text node gives a marker instead of an empty string, so it cannot pass for
    // a blank label.
    std::string label(const std::string& path) {
        auto* text = dynamic_cast<engine::Text*>(node(path));
        return text ? text->getString() : "<none>";
    }
    // Taps a button, then lets its lock run out.
    void press(const std::string& path) {
        tap(node(path));
        seconds(0.5);
    }
    // Time passes in frames of 1/8 s, which adds up without rounding: 0.5 gives exactly four
    // frames. A span that is no multiple is rounded up, so 0.3 runs three frames, or 0.375 s.
    void seconds(double s) {
        for (double done = 0; done < s; done += 1.0 / 8) stage.director.stepFrame(1.0 / 8);
    }
    // Floating messages wait their turn: waits for this one to come up.
    bool toast(const std::string& text) {
        // Looks before each step, so a message already up costs no time, and gives up after 80
        // frames, which is 10 s.
        for (int frame = 0; frame < 80; ++frame) {
            if (onLayer("popLayer", text)) return true;
            stage.director.stepFrame(1.0 / 8);
        }
        return false;
    }
    // Keeps the order of sending and any repeats, so a request sent twice shows up twice.
    std::vector<int64_t> commands() const {
        std::vector<int64_t> ids;
        for (const Value& r : sent) ids.push_back(r["cmdId"].asInt());
        return ids;
    }
    // Which of the four groups show.
    std::vector<bool> groups() {
        return {shown("funcPanel1"), shown("funcPanel2"), shown("funcPanel3"), shown("funcPanel4")};
    }

    // Shared by reference with the fakes, which all write to this one log.
    std::vector<std::string> calls;
    std::vector<std::string> opened;
    std::vector<std::string> closed;
    // Holds the whole records: cmdId is the command and obj its content.
    std::vector<Value> sent;
};

}  // namespace entrytest
