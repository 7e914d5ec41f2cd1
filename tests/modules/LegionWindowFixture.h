#pragma once
// The legion window of 赵云 (id 1), a member of 西凉铁骑, over the real
// stores and an in-process server: reply() has the server send a module-22
// answer, legionReply() the legion record with its members, and the
// window's panels are reached by their class.
#include <string>

#include "ShopFixture.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/proxy/LegionProxy.h"
#include "modules/legion/LegionModule.h"
#include "modules/legion/view/LegionView.h"

namespace entrytest {

inline engine::Value legionPlayerId(unsigned char low) {
    return engine::Value(std::string({static_cast<char>(low), 0, 0, 0, 0, 0, 0, 0}));
}

struct LegionWindowFixture : ShopFixture {
    static constexpr const char* SELF = "赵云";
    static constexpr const char* OWN_LEGION = "西凉铁骑";

    void openWindow() {
        addModule("RechargeModule");
        addModule("LegionSceneModule");
        addModule("LegionAdviceModule");
        start();
        engine::Value actor = actorRecord(SELF, {{game::PlayerPowerDefine::POWER_level, 20}});
        actor.set("playerId", legionPlayerId(1));
        actor.set("legionId", legionPlayerId(7));
        actor.set("legionName", OWN_LEGION);
        game->netChannel().deliver(2, 20000, engine::Value::map({{"actorInfo", actor},
                                                                 {"buildingInfos", buildingList({buildingRecord(1, 1, 5)})}}));
        step(0.5);
        openModule("LegionModule");
    }
    game::LegionModule* legionModule() {
        return dynamic_cast<game::LegionModule*>(state()->getModule("LegionModule"));
    }
    bool windowOpen() { return legionModule() && state()->isModuleShow("LegionModule"); }
    game::LegionView& view() { return *legionModule()->getLegionView(); }
    template <class P>
    P& panel() {
        return *static_cast<P*>(view().getPanel(P::NAME));
    }
    game::LegionProxy& legion() { return *dynamic_cast<game::LegionProxy*>(game->getProxy("Legion")); }
    // Through the server: a frame that arrives lets the channel send what waits.
    void reply(int64_t cmd, const engine::Value& data) {
        gameServer.push(22, static_cast<uint32_t>(cmd), data);
        step(0.25);
    }
    // The requests of one command since forgetSent(). The server here answers
    // none, and the channel holds its requests after three frames without an
    // answer: a frame of the recruit answer, which nothing reads, lets them go.
    std::vector<std::string> sent(uint32_t cmdId) {
        gameServer.push(22, 220400, engine::Value::map({{"rs", 0}}));
        step(0.25);
        return ShopFixture::sent(cmdId);
    }
    static engine::Value mineInfo(int64_t job) {
        return engine::Value::map({{"name", OWN_LEGION}, {"leaderName", "马超"}, {"rank", 3}, {"level", 4},
                                   {"curNum", 3}, {"maxNum", 17}, {"joinType", 2}, {"joinCond1", 15},
                                   {"joinCond2", 0}, {"notice", "招贤纳士"}, {"affiche", ""},
                                   {"mineJob", job}});
    }
    void legionReply(int64_t job, const engine::Value& members) {
        reply(220200, engine::Value::map({{"rs", 0}, {"mineInfo", mineInfo(job)}, {"memberInfos", members}}));
    }
    // The visible rows of a list of a panel, in order.
    static std::vector<engine::Widget*> rows(framework::BasicPanel& panel, const std::string& list) {
        std::vector<engine::Widget*> shown;
        auto* view = panel.child<engine::ListView>(list);
        if (!view) return shown;
        for (const auto& item : view->getItems())
            if (item->isVisible()) shown.push_back(item.get());
        return shown;
    }
    static std::string text(engine::Node* from, const std::string& path) {
        auto* label = framework::BasicPanel::child<engine::Text>(from, path);
        return label ? label->getString() : "<none>";
    }
    static bool shown(engine::Node* from, const std::string& path) {
        engine::Widget* widget = framework::BasicPanel::child(from, path);
        return widget && widget->isVisible();
    }
    // Taps a wired widget as a finger would, past the double-tap lock.
    void tapOn(engine::Node* node) {
        tap(node);
        step(0.5);
    }
};

}  // namespace entrytest
