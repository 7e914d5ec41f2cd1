#pragma once
// The world boss screen over the real stores: a login as 赵云 with a level,
// gold and a world boss team of ten of soldier type 101, the screen opened
// as the battle activity list opens it, boss records, pushes and battles
// pushed as the server sends them (so the channel's send window moves on),
// the scene and screen notices answered, and every module the screen opens
// (the battle replay is a stand-in) kept in `opened`.
#include <map>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/proxy/BattleActivityProxy.h"
#include "modules/worldBoss/WorldBossModule.h"
#include "modules/worldBoss/panel/InspirePanel.h"
#include "modules/worldBoss/panel/WorldBossPanel.h"
#include "modules/worldBoss/view/WorldBossView.h"

namespace entrytest {

struct WorldBossFixture : ShopFixture {
    static constexpr const char* SELF = "赵云";
    static constexpr int64_t TOTAL_HP = 6000000000;  // beyond 32 bits

    void loginBoss(int64_t level = 30, int64_t gold = 1000, bool team = true) {
        addModule("BattleModule");
        addModule("RechargeModule");
        start();
        gameServer.answer(3, 30105, engine::Value::map({{"rs", 0}}));
        gameServer.answer(32, 320007, engine::Value::map({{"rs", 0}}));
        engine::Value members = engine::Value::list();
        if (team) members.push(engine::Value::map({{"post", 1}, {"typeid", 101}, {"num", 10}}));
        game->netChannel().deliver(
            2, 20000,
            engine::Value::map(
                {{"actorInfo", actorRecord(SELF, {{game::PlayerPowerDefine::POWER_level, level},
                                                  {game::PlayerPowerDefine::POWER_gold, gold}})},
                 {"buildingInfos", buildingList({buildingRecord(1, 1, 5)})},
                 {"soldierList", engine::Value::list({engine::Value::map({{"typeid", 101}, {"num", 10}})})},
                 {"info", engine::Value::list({engine::Value::map({{"type", 4}, {"members", members}})})}}));
        game->getMsgCenter().addEventListener(
            std::string(game::AppEvent::MODULE_EVENT), std::string(game::AppEvent::MODULE_OPEN_EVENT),
            engine::Callback::lambda([this](const engine::Value& record) {
                opened.push_back(record["moduleName"].asText());
            }));
        step(0.5);
    }
    static engine::Value activity() {
        return engine::Value::map({{"activityId", 1}, {"activityType", 201}, {"name", "世界Boss"}, {"state", 2}});
    }
    void openBoss() {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT,
             engine::Value::map({{"moduleName", "WorldBossModule"}, {"extraMsg", activity()}}));
        step(1);
    }
    // A fighting boss at full health; fields of `with` replace the defaults.
    static engine::Value bossRecord(const engine::Value& with = engine::Value::map()) {
        engine::Value r = engine::Value::map(
            {{"activityId", 1}, {"state", 2}, {"readTime", 0}, {"endTime", 1800}, {"coldDownTime", 0},
             {"inSpireinfos", engine::Value::list()},
             {"members", engine::Value::list({engine::Value::map({{"post", 1}, {"typeid", 101}, {"num", 10}})})},
             {"myDamage", 12345}, {"autoFight", 0}, {"monsterId", 1}, {"bossIcon", 901}, {"name", "蛮王"},
             {"killerName", engine::Value::list()}, {"totalHp", TOTAL_HP}, {"nowHp", TOTAL_HP},
             {"teamIcon", 101}, {"endActivityTime", 3600}});
        for (const auto& [key, value] : with.entries()) r.set(key, value);
        return r;
    }
    void deliverBoss(const engine::Value& record = bossRecord()) {
        gameServer.push(32, 320000, engine::Value::map({{"rs", 0}, {"info", record}}));
        step(0.25);
    }
    void deliver(int64_t cmd, const engine::Value& record) {
        gameServer.push(32, cmd, record);
        step(0.25);
    }
    void battle(int64_t id) {
        gameServer.push(
            5, 50000,
            engine::Value::map({{"rc", 0}, {"battle", engine::Value::map({{"id", id}, {"type", 7}})}}));
        step(0.25);
    }
    // Ends one case's game, so that a table of cases can start the next afresh.
    void endRun() {
        endGame();
        journal.clear();
        toasts.clear();
        opened.clear();
        setup.proxies.clear();
        forgetSent();
    }
    int battlesOpened() const { return static_cast<int>(std::count(opened.begin(), opened.end(), "BattleModule")); }

    game::WorldBossModule* module() {
        return dynamic_cast<game::WorldBossModule*>(state()->getModule("WorldBossModule"));
    }
    game::WorldBossView& view() { return *module()->getWorldBossView(); }
    game::WorldBossPanel& panel() { return *view().getWorldBossPanel(); }
    game::BattleActivityProxy& store() {
        return *dynamic_cast<game::BattleActivityProxy*>(game->getProxy("BattleActivity"));
    }
    std::string label(framework::BasicPanel& p, const std::string& path) {
        auto* text = p.child<engine::Text>(path);
        return text ? text->getString() : "<none>";
    }
    std::string label(const std::string& path) { return label(panel(), path); }
    bool shown(const std::string& path) {
        engine::Widget* w = panel().child(path);
        return w && w->isVisible();
    }
    bool ticked() { return panel().child<engine::CheckBox>("bottomPanel/titleBgImg/autoCB")->isSelected(); }
    void tapPanel(const std::string& path) {
        tap(panel().child(path));
        step(0.5);
    }

    std::vector<std::string> opened;
};

}  // namespace entrytest
