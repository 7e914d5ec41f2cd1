#include "modules/generalAndSoldier/view/GeneralAndSoldierView.h"

#include "modules/generalAndSoldier/event/GeneralAndSoldierEvent.h"
#include "modules/generalAndSoldier/panel/GeneralAndSoldierPanel.h"

namespace game {

void GeneralAndSoldierView::registerPanels() { registerPanel<GeneralAndSoldierPanel>(); }

GeneralAndSoldierPanel* GeneralAndSoldierView::getGeneralAndSoldierPanel() {
    return static_cast<GeneralAndSoldierPanel*>(getPanel(GeneralAndSoldierPanel::NAME));
}

void GeneralAndSoldierView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool) {
    BasicView::onShowView(data, isInit, false);
    getGeneralAndSoldierPanel()->show();
}

void GeneralAndSoldierView::getRecruitRsp(const engine::Value& reply) {
    GeneralAndSoldierPanel* panel = getGeneralAndSoldierPanel();
    if (panel->isVisible()) panel->onRecruitResp(reply);
}

void GeneralAndSoldierView::getTrainRsp(const engine::Value& reply) {
    GeneralAndSoldierPanel* panel = getGeneralAndSoldierPanel();
    if (panel->isVisible()) panel->onTrainResp(reply);
}

void GeneralAndSoldierView::hideModuleHandler() {
    dispatchEvent(GeneralAndSoldierEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
