/*
 * Registers the panels of the treasure screen and passes replies and updates on to them. Replies
 * about one hunt are routed by their "type" field, while role and history updates go to whichever
 * panels are visible. The frame panel is shown first and picks the tab from there.
 */
#include "modules/treasure/view/TreasureView.h"

#include "modules/treasure/event/TreasureEvent.h"
#include "modules/treasure/panel/TreasureHeroPanel.h"
#include "modules/treasure/panel/TreasureNorPanel.h"
#include "modules/treasure/panel/TreasurePanel.h"
#include "modules/treasure/panel/TreasureSpePanel.h"

namespace game {

void TreasureView::registerPanels() {
    registerPanel<TreasurePanel>();
    registerPanel<TreasureNorPanel>();
    registerPanel<TreasureSpePanel>();
    registerPanel<TreasureHeroPanel>();
}

void TreasureView::initView() { getTreasurePanel()->show(); }

TreasurePanel* TreasureView::getTreasurePanel() {
    return static_cast<TreasurePanel*>(getPanel(TreasurePanel::NAME));
}

TreasureHeroPanel* TreasureView::getHeroPanel() {
    return static_cast<TreasureHeroPanel*>(getPanel(TreasureHeroPanel::NAME));
}

// The cast relies on both names being registered as hunt panels in registerPanels. A reply of type
// 1 reaches the normal panel and one of type 2 the special panel.
TreasureHuntPanel* TreasureView::getHuntPanel(int64_t kind) {
    return static_cast<TreasureHuntPanel*>(
        getPanel(kind == TreasureNorPanel::KIND ? TreasureNorPanel::NAME : TreasureSpePanel::NAME));
}

void TreasureView::hideModuleHandler() { dispatchEvent(TreasureEvent::HIDE_SELF_EVENT, engine::Value::map()); }

void TreasureView::setFirstPanelShow(const std::string& panelName) {
    // Goes through the frame rather than showing the panel here, so the tab bar's selection stays
    // in step.
    getTreasurePanel()->setFirstPanelShow(panelName.empty() ? TreasureNorPanel::NAME : panelName);
}

void TreasureView::onLotterRespHandle(const engine::Value& record) {
    getHuntPanel(TreasureNorPanel::KIND)->onLotterRespHandle(record);
    getHuntPanel(TreasureSpePanel::KIND)->onLotterRespHandle(record);
    // Kept after both panels have drawn, so getData still gives the previous record while they do.
    _data = record;
}

void TreasureView::onRewardRespHandle(const engine::Value& reply) {
    getHuntPanel(reply["type"].asInt())->onRewardRespHandle(reply);
}

void TreasureView::onTenRewardRespHandle(const engine::Value& reply) {
    getHuntPanel(reply["type"].asInt())->onTenRewardRespHandle(reply);
}

void TreasureView::autoTenGet(const engine::Value& reply) {
    TreasureHuntPanel* panel = getHuntPanel(reply["type"].asInt());
    // A purchase reply may come for a tab not opened yet, which has no widgets to hunt with.
    if (panel->isInitUI()) panel->autoTenGet(reply);
}

void TreasureView::onUpdateRoleInfo() {
    for (int64_t kind : {TreasureNorPanel::KIND, TreasureSpePanel::KIND}) {
        TreasureHuntPanel* panel = getHuntPanel(kind);
        // A virtual call: the normal panel also puts its free layout back here.
        if (panel->isVisible()) panel->onUpdateRoleInfoOpenFun();
    }
    if (TreasureHeroPanel* hero = getHeroPanel(); hero->isVisible()) hero->onUpdateRoleInfoOpenFun();
}

// The data is not read; it only signals that the panels shown should refresh from what is stored.
void TreasureView::onHeroLotteryUpdate(const engine::Value& /*data*/) {
    for (int64_t kind : {TreasureNorPanel::KIND, TreasureSpePanel::KIND}) {
        TreasureHuntPanel* panel = getHuntPanel(kind);
        if (panel->isVisible()) panel->onHistoriesUpdate();
    }
    if (TreasureHeroPanel* hero = getHeroPanel(); hero->isVisible()) hero->onHeroLotteryUpdate();
}

}  // namespace game
