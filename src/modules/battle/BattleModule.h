#pragma once
// The replay screen. Only the battle store opens it, with the server's
// battle reply; each opening makes a new director that plays the reply on
// the battlefield panel and ends on the result panel (or closes the screen
// itself for rc 2 and 3). While it shows, every other screen layer but the
// top one is hidden. It stays subscribed while hidden, so the reply to the
// acknowledgement still reaches the result panel after the screen closed.
//
// Closing restores the layers, the campaign's or the city's music, and
// acknowledges the battle unless its rc was 2 or 3. A logout (the state
// ends) or a release of the module finalises it instead: the director is
// released (nothing of the replay runs afterwards), the layers come back,
// no acknowledgement goes out and the music is left to the state.
#include "framework/module/BasicModule.h"
#include "modules/battle/core/Battle.h"

namespace game {

class BattleView;

class BattleModule : public framework::BasicModule {
public:
    explicit BattleModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    void onHideModule() override;
    void finalize() override;

    void onBattleEnd(const engine::Value& data);

    BattleView* getBattleView() const;
    battleCore::Battle* getBattle() const { return _battle.get(); }

private:
    void releaseBattle();

    engine::RefPtr<battleCore::Battle> _battle;
};

}  // namespace game
