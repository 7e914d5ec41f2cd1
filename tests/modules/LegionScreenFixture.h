#pragma once
// The legion base's screens over the real stores and an in-process server:
// enterLegion() logs in a member (legion attribute 42) of a legion of the
// level given, with the attributes given; reply() delivers a module 22
// reply or push as the server sends it. The server answers the screens'
// requests with the shared "no rules" reply, so the channel's send window
// keeps opening; the cases deliver the replies they mean. The legion window and the city are
// stand-ins, so that opening them shows in the state.
#include <map>
#include <string>

#include "ShopFixture.h"
#include "engine/ui/Text.h"
#include "framework/utils/Printf.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/proxy/LegionHelpProxy.h"
#include "game/proxy/LegionProxy.h"

namespace entrytest {

struct LegionScreenFixture : ShopFixture {
    static constexpr int64_t LEGION_ID = 42;

    void enterLegion(int64_t legionLevel = 1, std::map<int, int64_t> attrs = {}) {
        for (uint32_t cmd : {220000, 220002, 220007, 220008, 220009, 220010, 220200, 220300, 220500, 220501})
            gameServer.answer(22, cmd, engine::Value::map({{"rs", -10}}));
        addModule("MainSceneModule");
        addModule("LegionModule");
        startCity(attrs);
        // The role data's legion and its level are the actor's fields; the push sets them.
        this->attrs({{game::PlayerPowerDefine::POWER_LegionId, LEGION_ID},
                     {game::PlayerPowerDefine::POWER_legionLevel, legionLevel}});
        step(0.25);
    }
    void reply(int64_t cmd, const engine::Value& data) {
        game->netChannel().deliver(22, cmd, data);
        step(0.25);
    }
    // The member list with the player's own job.
    void mineJob(int64_t job) {
        reply(220200, engine::Value::map({{"rs", 0}, {"mineInfo", engine::Value::map({{"mineJob", job}})},
                                          {"memberInfos", engine::Value::list()}}));
    }
    game::LegionProxy& legion() { return *dynamic_cast<game::LegionProxy*>(game->getProxy("Legion")); }
    game::LegionHelpProxy& help() { return *dynamic_cast<game::LegionHelpProxy*>(game->getProxy("LegionHelp")); }
    bool shown(const std::string& module) { return state()->getModule(module) && state()->isModuleShow(module); }
    static std::string text(engine::Node* from, const std::string& path) {
        auto* label = framework::BasicPanel::child<engine::Text>(from, path);
        return label ? label->getString() : "<none>";
    }
    static bool visible(engine::Node* from, const std::string& path) {
        engine::Node* node = framework::BasicPanel::child(from, path);
        return node && node->isVisible();
    }
    static std::string word(int id) { return std::string(game::TextWords::getTextWord(id).value_or("")); }
    static std::string word(int id, std::initializer_list<engine::Value> args) {
        return framework::formatPrintf(word(id), args).value_or("");
    }
};

}  // namespace entrytest
