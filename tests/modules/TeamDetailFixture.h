#pragma once
// The event set-up on a host panel of the troop screen, over the game's
// real proxies, the shipped tables and stand-ins for the campaign's stores:
// openOn() logs in with energy and gold (and the attributes given), make()
// builds the set-up with a record of eventData() or campData(), current()
// names the dungeon and event the campaign's store holds, fightCalls()
// reads what the campaign's fight service was asked since the last call.
#include <string>
#include <utility>
#include <vector>

#include "TeamModuleFixture.h"
#include "component/team/UITeamDetailPanel.h"
#include "engine/ui/CheckBox.h"

namespace entrytest {

using engine::Value;
namespace P = game::PlayerPowerDefine;

inline Value rewardLine(const std::string& text) {
    return Value::list({Value::list({Value(text), Value(20), Value("#FFFFFF")})});
}

// An event of the campaign's kind: chapter above 100 is a campaign level.
inline Value eventData(int64_t chapter, const Value& star, Value extra = Value()) {
    Value data = Value::map({{"_info", Value::map({{"ID", 101},
                                                   {"chapter", chapter},
                                                   {"monstergroup", 3001},
                                                   {"info", Value::list({rewardLine("首胜奖励")})},
                                                   {"info1", Value::list({rewardLine("军团奖励")})},
                                                   {"info2", Value::list({rewardLine("个人奖励")})}})},
                             {"star", star}});
    if (!extra.isNull()) data.set("extra", extra);
    return data;
}

inline Value hidden(bool lost) {
    return Value::map({{"isShowLost", lost}, {"isShowSleep", false}, {"isShowStar", false}});
}

// The bandit camp's record as its screen builds it: the camp's row as an explore fight.
inline Value campData() {
    Value extra = hidden(true);
    extra.set("targetName", "Lv.4 黄巾山贼");
    Value data = eventData(1, Value(1), extra);
    data["_info"].set("info", Value::list({rewardLine("击败山贼可获得丰厚奖励")}));
    return data;
}

struct TeamDetailFixture : TeamModuleFixture {
    void openOn(std::map<int, int64_t> attrs = {}) {
        setup.proxies["TeamDetail"] = [this] {
            auto fake = engine::make<modulestest::FakeTeamDetail>(neighbourCalls);
            fights = fake.get();
            return engine::RefPtr<framework::BasicProxy>(fake);
        };
        startTroops();
        if (!attrs.count(P::POWER_energy)) attrs[P::POWER_energy] = 10;
        if (!attrs.count(P::POWER_gold)) attrs[P::POWER_gold] = 1000;
        loginTroops(15, 1000, attrs);
        own({{401, 5000}, {402, 5000}});
        openTeam();
        setUp().setVisible(false);
    }
    game::UITeamDetailPanel& make(const Value& data, int type, engine::Callback callback = {}) {
        if (detail) detail->finalize();
        detail = engine::make<game::UITeamDetailPanel>(game->uiServices(), setTab(), data, type,
                                                 std::move(callback));
        step(0.1);
        return *detail;
    }
    ~TeamDetailFixture() override {
        if (detail) detail->finalize();
    }
    // The set-up goes with its host, before the game.
    void restart() {
        if (detail) detail->finalize();
        detail = nullptr;
        if (game) endGame();
    }
    engine::Widget* part(const std::string& path) { return detail->getChildByName(path); }
    void press(const std::string& button) {
        tap(part("DownPanel/" + button));
        step(0.25);
    }
    std::string textOf(const std::string& path) {
        auto* t = dynamic_cast<engine::Text*>(part(path));
        return t ? t->getString() : "<none>";
    }
    bool ticked() {
        return dynamic_cast<engine::CheckBox*>(part("DownPanel/battleState"))->isSelected();
    }
    std::string stored(const std::string& key) {
        return setTab().getLocalData(key).value_or("<none>");
    }
    // The reward lines as shown, their pieces joined.
    std::string rewards() {
        std::string out;
        for (const auto& node : part("topPanel/PanelR")->getChildren()) {
            if (!dynamic_cast<component::TipLineLabel*>(node.get())) continue;
            for (const auto& piece : node->getChildren())
                if (auto* t = dynamic_cast<engine::Text*>(piece.get()))
                    out += (out.empty() ? "" : "|") + t->getString();
        }
        return out;
    }
    std::vector<std::string> fightCalls() {
        std::vector<std::string> out;
        for (const std::string& call : std::exchange(neighbourCalls, {}))
            if (call.rfind("TeamDetail.", 0) == 0) out.push_back(call);
        return out;
    }
    void current(int64_t type, int64_t dungeonId, int64_t eventId, int64_t times = 5) {
        dungeon->current = {type, dungeonId};
        dungeon->eventId = eventId;
        dungeon->currentTimes = times;
    }

    engine::RefPtr<game::UITeamDetailPanel> detail;
    modulestest::FakeTeamDetail* fights = nullptr;
};

}  // namespace entrytest
