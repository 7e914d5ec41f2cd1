#pragma once
// What the event set-up and its sweep popup need of the campaign's fight
// service (TeamDetailProxy): it keeps the pending event fight and the panel
// that asked, asks the server whether the fight may start (60002, or
// 270001 for the legion dungeon) and on a yes starts the battle with the
// kept record and closes that panel; it buys challenge times (60004) and
// sends the sweeps of the popup (60005), handing each sweep reply to the
// popup registered: the reply after merging its soldiers when rs is 0,
// null otherwise.
//
// The registration is a plain pointer: the popup's owner drops it (null)
// before the popup goes. While no class fills the service, the event
// set-up's fight and sweep ask nothing.
#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Value.h"
#include "game/const/ModuleConfig.h"

namespace framework {
class BasicPanel;
}

namespace game {

// The sweep popup's side: one answer, or null for a failed request.
class SweepAnswers {
public:
    virtual ~SweepAnswers() = default;
    virtual void updateData(const engine::Value& reply) = 0;
};

// A host panel that plays something before its allowed fight starts (the
// dungeon map's attack effect): it runs `start` when it is ready.
class FightCallbackHost {
public:
    virtual ~FightCallbackHost() = default;
    virtual void onFightCallback(const engine::Callback& start) = 0;
};

class TeamDetailAccess {
public:
    static constexpr std::string_view NAME = GameProxys::TeamDetail;

    virtual ~TeamDetailAccess() = default;
    // {type, id, infos}: the fight a yes starts.
    virtual void setSendData(const engine::Value& record) = 0;
    virtual void setCurPanel(framework::BasicPanel* panel) = 0;
    virtual bool isModuleShowCustom(const std::string& moduleName) const = 0;
    // {battleType, evendId}.
    virtual void onTriggerNet60002Req(const engine::Value& record) = 0;
    // {id}: the legion dungeon's question.
    virtual void onTriggerNet270001Req(const engine::Value& record) = 0;
    // 1 asks the price, 2 buys; for the current dungeon.
    virtual void buyChallengeTimes(int type) = 0;
    // {type, id, infos}: one sweep fight.
    virtual void onTriggerNet60005Req(const engine::Value& record) = 0;
    virtual void setSleepPanel(SweepAnswers* popup) = 0;
};

}  // namespace game
