#pragma once
// The troops' screens over the game's real proxies and an in-process game
// server: marches() pushes the player's task teams as the server does,
// wounded() the wounded list, own() the soldiers owned; label() and shown()
// read a panel's widgets by path. openPanel() shows one of the troop
// screen's panels on the stand-in host, which records the events raised.
#include <string>
#include <utility>
#include <vector>

#include "CityScreenFixture.h"
#include "TeamPanelsHost.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicPanel.h"
#include "game/proxy/SoldierProxy.h"

namespace entrytest {

struct TeamScreenFixture : CityScreenFixture {
    TeamScreenFixture() {
        setup.modules["TeamModule"] = [this](const std::string& state) {
            return engine::RefPtr<framework::BasicModule>(
                engine::make<TeamPanelsHost>(state, events));
        };
    }
    TeamPanelsHost& host() {
        return *dynamic_cast<TeamPanelsHost*>(state()->getModule("TeamModule"));
    }
    template <class Panel>
    Panel& openPanel(const engine::Value& data = engine::Value()) {
        if (!state()->getModule("TeamModule") || !host().isModuleVisible()) {
            openModule("TeamModule");
        }
        Panel& panel = host().panel<Panel>();
        panel.show(data);
        step(0.5);
        return panel;
    }
    game::SoldierProxy& soldiers() {
        return *dynamic_cast<game::SoldierProxy*>(game->getProxy("Soldier"));
    }
    void marches(const std::vector<engine::Value>& teams) {
        engine::Value list = engine::Value::list();
        for (const engine::Value& t : teams) list.push(t);
        game->netChannel().deliver(8, 80003, engine::Value::map({{"list", list}}));
        step(0.1);
    }
    void own(std::initializer_list<std::pair<int64_t, int64_t>> counts) {
        engine::Value list = engine::Value::list();
        for (auto [type, num] : counts)
            list.push(engine::Value::map({{"typeid", type}, {"num", num}}));
        soldiers().updateSoldiersList(list);
    }
    // Wounded records {typeid, num, repairCrys, repairMoney}.
    void wounded(const std::vector<std::vector<int64_t>>& rows) {
        engine::Value list = engine::Value::list();
        for (const auto& r : rows)
            list.push(engine::Value::map(
                {{"typeid", r[0]}, {"num", r[1]}, {"repairCrys", r[2]}, {"repairMoney", r[3]}}));
        game->netChannel().deliver(4, 40001,
                                   engine::Value::map({{"rs", 0}, {"soldiers", list}}));
        step(0.1);
    }
    static std::string label(const framework::BasicPanel& panel, const std::string& path) {
        auto* text = panel.child<engine::Text>(path);
        return text ? text->getString() : "<none>";
    }
    static std::string label(engine::Node* from, const std::string& path) {
        auto* text = framework::BasicPanel::child<engine::Text>(from, path);
        return text ? text->getString() : "<none>";
    }
    static bool shown(engine::Node* node) { return node && node->isVisible(); }
    // The events the host recorded since the last call.
    std::vector<std::string> raised() {
        step(0.1);
        return std::exchange(events, {});
    }

    std::vector<std::string> events;
};

// The chooser's list: each type with its free count, sorted as given.
inline engine::Value freeTypes(std::initializer_list<std::pair<int64_t, int64_t>> counts) {
    engine::Value list = engine::Value::list();
    int64_t sort = 0;
    for (auto [type, num] : counts)
        list.push(engine::Value::map({{"typeid", type}, {"num", num}, {"sort", ++sort}}));
    return list;
}

// A task team record as the server sends it.
inline engine::Value taskTeam(int64_t id, int type, int64_t totalTime, int64_t alreadyTime,
                              engine::Value extra = engine::Value::map()) {
    engine::Value team = engine::Value::map({{"id", id},
                                             {"type", type},
                                             {"totalTime", totalTime},
                                             {"alreadyTime", alreadyTime},
                                             {"product", 1},
                                             {"load", 4000},
                                             {"x", 12},
                                             {"y", 34},
                                             {"name", "黄巾营"},
                                             {"level", 5},
                                             {"capacity", 31000},
                                             {"soldierNum", 1200},
                                             {"maxSoldierNum", 5000},
                                             {"fightInfos", engine::Value::list()}});
    for (const auto& [key, value] : extra.entries()) team.set(key, value);
    return team;
}

}  // namespace entrytest
