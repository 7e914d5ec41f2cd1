/*
 * Plays one replay for each opening: onOpenModule makes a director and starts it, and either
 * onHideModule or finalize ends it through releaseBattle. A null _battle marks that no replay is
 * held, which is what keeps the closing steps from running twice. The battle-end event goes
 * straight to the view and needs no director.
 */
#include "modules/battle/BattleModule.h"

#include "game/GameLayer.h"
#include "game/GameOf.h"
#include "game/events/AppEvent.h"
#include "game/proxy/BattleProxy.h"
#include "modules/battle/view/BattleView.h"

namespace game {

BattleModule::BattleModule(const std::string& stateName) : BasicModule(stateName, "BattleModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_TOP_LAYER);
    showActionType = ModuleShowType::Animation;
    hideRemoveEvent = false;
}

BattleView* BattleModule::getBattleView() const { return static_cast<BattleView*>(getView()); }

void BattleModule::initModule() {
    BasicModule::initModule();
    setLocalZOrder(ModuleLayer::UI_Z_ORDER_TOP);
    setView(framework::BasicView::create<BattleView>(engine::RefPtr<engine::Node>(getRootNode())));
    addProxyEventListener(std::string(GameProxys::Battle), std::string(AppEvent::PROXY_BATTLE_END),
                          engine::Callback::of<&BattleModule::onBattleEnd>(this));
}

void BattleModule::onOpenModule(const engine::Value& data) {
    BasicModule::onOpenModule(data);
    Game* game = gameOf(getGameState());
    if (!game) return;
    // Finalising an old director clears the stage's current battle, so it must come before the new
    // one registers itself in startBattle.
    releaseBattle();
    _battle = engine::make<battleCore::Battle>(*getBattleView(), game->uiServices(),
                                               game->director().getClock());
    _battle->startBattle(data["battleData"]);
    hideAllLayerExcept(uiLayerName, std::string(GameLayer::topLayer));
}

void BattleModule::onHideModule() {
    // A hide without a director, such as a second one, changes no music and sends no request.
    if (!_battle) return;
    resetLayers();
    // The answer comes from the director's record, so it is read before releaseBattle drops the
    // director.
    const bool acknowledge = _battle->isReqBattleEnd();
    releaseBattle();
    if (Game* game = gameOf(getGameState())) {
        AudioManager& audio = game->uiServices().audio;
        if (isModuleShow(std::string(ModuleName::DungeonModule))) {
            audio.playDungeonMusic();
        } else {
            audio.playSceneMusic();
        }
    }
    if (!acknowledge) return;
    if (auto* battles = proxy<BattleProxy>())
        battles->onTriggerNet50001Req(engine::Value::map({{"id", battles->getCurBattleId()}}));
}

// Released midway (a logout, the module let go): nothing of the replay may run
// on, and no acknowledgement goes out; the layers it hid come back.
void BattleModule::finalize() {
    if (_battle) resetLayers();
    releaseBattle();
    BasicModule::finalize();
}

void BattleModule::onBattleEnd(const engine::Value& /*data*/) {
    if (BattleView* view = getBattleView()) view->onBattleEndOpenFun();
}

void BattleModule::releaseBattle() {
    // Battle's destructor is defaulted, so dropping the reference would not undo its timers and
    // stage state; finalize does.
    if (_battle) _battle->finalize();
    _battle = nullptr;
}

}  // namespace game
