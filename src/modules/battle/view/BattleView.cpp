/*
 * Passes the calls of the replay's stage on to two panels, which are looked up by name at each
 * call, so the view holds no pointers to them. The battlefield panel is shown at the start and
 * takes nearly all the calls; the result panel comes in when a battle ends. Closing the view puts
 * both back for the next battle.
 */
#include "modules/battle/view/BattleView.h"

#include "framework/module/BasicModule.h"
#include "game/proxy/BattleProxy.h"
#include "modules/battle/event/BattleEvent.h"
#include "modules/battle/panel/BattlePanel.h"
#include "modules/battle/panel/BattleResultPanel.h"

namespace game {

void BattleView::registerPanels() {
    registerPanel<BattlePanel>();
    registerPanel<BattleResultPanel>();
}

void BattleView::initView() { getBattlePanel()->show(); }

// The cast is unchecked: it relies on registerPanels having registered this type under the same
// NAME.
BattlePanel* BattleView::getBattlePanel() {
    return static_cast<BattlePanel*>(getPanel(BattlePanel::NAME));
}

BattleResultPanel* BattleView::getBattleResultPanel() {
    return static_cast<BattleResultPanel*>(getPanel(BattleResultPanel::NAME));
}

// The panels outlive the closed screen, so the result is hidden and the battlefield reset here;
// otherwise the next battle would open on the last one's state.
void BattleView::onCloseView() {
    BasicView::onCloseView();
    getBattleResultPanel()->hide();
    getBattlePanel()->onRestPanel();
}

void BattleView::onBattleEndOpenFun() { getBattleResultPanel()->onBattleEndOpenFun(); }

// Shown first and filled second, because the update works on the layout's children and starts a
// timeline on them.
void BattleView::showBattleResultPanel(const engine::Value& battleData) {
    BattleResultPanel* result = getBattleResultPanel();
    result->show();
    result->onUpdateBattleResult(battleData);
}

engine::Node* BattleView::getMapPanel() { return getBattlePanel()->getMapPanel(); }
engine::Node* BattleView::getPanelRoot() { return getBattlePanel()->getPanelRoot(); }
engine::Node* BattleView::getPanelParent() { return getBattlePanel()->getParent(); }

// Null while the view has no module, so callers must check.
engine::Node* BattleView::getCurLayer() {
    framework::BasicModule* module = getModule();
    return module ? module->getCurLayer() : nullptr;
}

void BattleView::setCurBattle(battleCore::Battle* battle) {
    getBattlePanel()->setCurBattle(battle);
}
void BattleView::onUpdateMap(int background) { getBattlePanel()->onUpdateMap(background); }
void BattleView::onUpdateRound(int round) { getBattlePanel()->onUpdateRound(round); }
void BattleView::setNameByCamp(const std::string& name, int camp) {
    getBattlePanel()->setNameByCamp(name, camp);
}
void BattleView::setMaxHpByCamp(int64_t total, int camp) {
    getBattlePanel()->setMaxHpByCamp(total, camp);
}
void BattleView::cutHpByCamp(int64_t amount, int camp) {
    getBattlePanel()->cutHpByCamp(amount, camp);
}
void BattleView::hideSkipBtn() { getBattlePanel()->hideSkipBtn(); }
void BattleView::showSkipBtn() { getBattlePanel()->showSkipBtn(); }
void BattleView::hideAccelerateBtn() { getBattlePanel()->hideAccelerateBtn(); }
void BattleView::showAccelerateBtn() { getBattlePanel()->showAccelerateBtn(); }
void BattleView::stopAllActions() { getBattlePanel()->stopAllActions(); }

// A timeline the layout lacks ends at once, so the replay never waits on it.
void BattleView::playAction(const std::string& timeline, const engine::Callback& onEnd) {
    if (!getBattlePanel()->playAction(timeline, onEnd) && onEnd) onEnd();
}

// The close request leaves through the battlefield panel and is the same event the result panel
// sends on exit.
void BattleView::hideSelf() { getBattlePanel()->dispatchEvent(BattleEvent::HIDE_SELF_EVENT); }

// Without a battle store the replay counts as accelerated.
bool BattleView::isAaccelerate() const {
    auto* battles = proxy<BattleProxy>();
    return battles ? battles->isAaccelerate() : true;
}

}  // namespace game
