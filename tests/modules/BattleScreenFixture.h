#pragma once
// The replay screen over the game's real proxies and an in-process game
// server: a battle reply delivered as the server's 50000 opens it through
// the battle store, as every caller's battle does. Replies are built with
// the record helpers of BattleFixture.h; the stacks use shipped models.
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "CityScreenFixture.h"
#include "game/proxy/BattleProxy.h"
#include "modules/battle/BattleModule.h"
#include "modules/battle/panel/BattlePanel.h"
#include "modules/battle/panel/BattleResultPanel.h"
#include "modules/battle/view/BattleView.h"

namespace entrytest {

// Two stacks a camp and three rounds: the left camp wins.
inline Value shortBattle(int rc = 0, int type = 1, int bgIcon = 102) {
    using modulestest::blood;
    using modulestest::puppetEntry;
    using modulestest::round;
    using modulestest::target;
    Value reply = modulestest::battleReply(
        {puppetEntry(11, 900, 90, 105), puppetEntry(14, 600, 60, 405),
         puppetEntry(21, 500, 50, 101), puppetEntry(24, 300, 30, 401)},
        {round(11, 105, {target(21, 20, {blood(300)})}),
         round(21, 101, {target(11, 85, {blood(50, 3)})}),
         round(14, 405, {target(21, 0, {blood(200)}), target(24, 10, {blood(200)})})},
        rc);
    reply["battle"].set("type", type);
    reply["battle"].set("bgIcon", bgIcon);
    return reply;
}

struct BattleScreenFixture : CityScreenFixture {
    // The server answers every acknowledgement, as a channel that waits for
    // replies needs before it sends the next one.
    void enterCity() {
        start();
        gameServer.answer(5, 50001, Value::map({{"rs", 0}}));
        login({buildingRecord(1, 1, 30), buildingRecord(8, 12, 5), buildingRecord(9, 2, 5)});
    }
    // The server's battle reply, as the channel hands it to the battle store;
    // the replay has started once the module-jump transition is over.
    void deliverBattle(const Value& reply) {
        game->netChannel().deliver(5, 50000, reply);
        for (int i = 0; i < 40 && !(battleModule() && battleModule()->getBattle()); ++i)
            step(0.125);
    }
    game::BattleModule* battleModule() {
        return dynamic_cast<game::BattleModule*>(state()->getModule("BattleModule"));
    }
    game::BattleView& battleView() { return *battleModule()->getBattleView(); }
    game::BattlePanel& field() { return *battleView().getBattlePanel(); }
    game::BattleResultPanel& result() { return *battleView().getBattleResultPanel(); }
    game::BattleProxy& battles() { return proxy<game::BattleProxy>("Battle"); }
    engine::Clock& clock() { return stage.director.getClock(); }
    bool resultShown() {
        game::BattleModule* module = battleModule();
        return module && module->isModuleVisible() && result().isVisible();
    }
    bool screenShown() {
        game::BattleModule* module = battleModule();
        return module && module->isModuleVisible();
    }
    // Frames of 1/60 s until the replay ends on its result (or closes itself).
    // The replay is held for the loop: rc 2 and 3 release it from the module
    // as soon as it ends.
    bool playToEnd(int frames = 60 * 120) {
        engine::RefPtr<battleCore::Battle> battle(battleModule() ? battleModule()->getBattle()
                                                                 : nullptr);
        for (int i = 0; i < frames && battle && !battle->isEnded(); ++i)
            stage.director.stepFrame(1.0 / 60);
        return battle && battle->isEnded();
    }
    void frames(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            stage.director.stepFrame(1.0 / 60);
    }
    void closeModule(const std::string& name) {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             Value::map({{"moduleName", name}}));
        step(0.5);
    }
    void closeBattle() { closeModule("BattleModule"); }
    // Where the named widget of the battlefield stands and what it shows.
    engine::Node* fieldWidget(const std::string& path) { return field().child(path); }
    std::string fieldText(const std::string& path) {
        auto* text = field().child<engine::Text>(path);
        return text ? text->getString() : "<none>";
    }
    engine::Node* resultWidget(const std::string& path) {
        return result().child("mainPanel/" + path);
    }
    std::string resultText(const std::string& path) {
        auto* text = result().child<engine::Text>("mainPanel/" + path);
        return text ? text->getString() : "<none>";
    }
    bool resultShows(const std::string& path) {
        engine::Node* node = resultWidget(path);
        return node && node->isVisible();
    }
};

}  // namespace entrytest
