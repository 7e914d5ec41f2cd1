#pragma once
// What the battle core draws on and asks of the battle screen: the module,
// its view and the battlefield panel seen as one surface. The director and
// the stacks call only this, so a replay runs on the real screen or on a
// test stage alike. The stage outlives the director it serves; every node it
// hands out stays owned by the stage.
#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Value.h"
#include "engine/scene/Node.h"

namespace battleCore {

class Battle;

class BattleStage {
public:
    virtual ~BattleStage() = default;

    // The battlefield: parent of the slot anchors "indexPanel<slot>" (each
    // with its "infoPanel" and a `srcPos` property), of the area anchors
    // "indexPanel<letter><camp>", and of bullets.
    virtual engine::Node* getMapPanel() = 0;
    // The panel's root, tinted by the skills' background colour.
    virtual engine::Node* getPanelRoot() = 0;
    // The node the panel hangs in (the intro effect goes there).
    virtual engine::Node* getPanelParent() = 0;
    // The screen layer the camera shake moves.
    virtual engine::Node* getCurLayer() = 0;

    // The director the skip button calls; null when it is released.
    virtual void setCurBattle(Battle* battle) = 0;
    virtual void onUpdateMap(int background) = 0;
    virtual void onUpdateRound(int round) = 0;
    virtual void setNameByCamp(const std::string& name, int camp) = 0;
    virtual void setMaxHpByCamp(int64_t total, int camp) = 0;
    virtual void cutHpByCamp(int64_t amount, int camp) = 0;
    virtual void hideSkipBtn() = 0;
    virtual void showSkipBtn() = 0;
    virtual void hideAccelerateBtn() = 0;
    virtual void showAccelerateBtn() = 0;
    virtual void stopAllActions() = 0;
    // Plays the panel's layout timeline; `onEnd` follows its end (at once when it has none).
    virtual void playAction(const std::string& timeline, const engine::Callback& onEnd) = 0;
    virtual void showBattleResultPanel(const engine::Value& battleData) = 0;
    // The panel's HIDE_SELF_EVENT: the module closes.
    virtual void hideSelf() = 0;
    // The replay-speed flag of the battle store.
    virtual bool isAaccelerate() const = 0;
};

}  // namespace battleCore
