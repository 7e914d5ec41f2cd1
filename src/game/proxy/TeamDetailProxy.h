#pragma once
// The campaign's fight service ("TeamDetail"): it keeps the fight a city's
// set-up asked about and the panel that asked, sends the pre-fight question
// (60002, or 270001 for the legion dungeon) and, on a yes while that panel
// is still shown, lets the panel finish (a FightCallbackHost runs its effect
// first and then the start; any other panel starts at once), closes it and
// starts the battle through BattleProxy. A yes for a panel already closed,
// or when none asked, starts nothing. It relays the sweep fights (60005),
// merging the soldiers of a granted fight before the sweep popup sees the
// reply, and asks or buys the current dungeon's times (60004).
//
// The asking panel is held weakly, so a late yes for a panel that is gone
// starts nothing. Nothing here comes from the role data and logout keeps it.
#include <string>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/manager/access/TeamDetailAccess.h"

namespace game {

class TeamDetailProxy : public framework::BasicProxy, public TeamDetailAccess {
public:
    static constexpr std::string_view NAME = GameProxys::TeamDetail;

    TeamDetailProxy();

    void setSendData(const engine::Value& record) override { _sendData = record; }
    engine::Value getSendData() const { return _sendData; }
    void setCurPanel(framework::BasicPanel* panel) override;
    void setSleepPanel(SweepAnswers* popup) override { _sleepPanel = popup; }
    bool isModuleShowCustom(const std::string& moduleName) const override {
        return isModuleShow(moduleName);
    }

    void onTriggerNet60002Req(const engine::Value& record) override;
    void onTriggerNet270001Req(const engine::Value& record) override;
    void onTriggerNet60005Req(const engine::Value& record) override;
    void onTriggerNet60004Req(const engine::Value& record);
    void buyChallengeTimes(int type) override;
    // Finishes an allowed fight for the asking panel.
    void onGoFightReq();

    void onTriggerNet60002Resp(const engine::Value& reply);
    void onTriggerNet270001Resp(const engine::Value& reply);
    void onTriggerNet60005Resp(const engine::Value& reply);

private:
    void startBattle(const engine::Value& request);

    engine::Value _sendData;
    engine::Value _curPanel;  // a weak reference to the asking panel
    SweepAnswers* _sleepPanel = nullptr;
};

}  // namespace game
