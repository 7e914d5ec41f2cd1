/*
 * Carries lists and help replies from the module to the panel, and the panel's wish to close back
 * out as an event.
 */
#include "modules/legionHelp/view/LegionHelpView.h"

#include "modules/legionHelp/event/LegionHelpEvent.h"
#include "modules/legionHelp/panel/LegionHelpPanel.h"

namespace game {

void LegionHelpView::registerPanels() { registerPanel<LegionHelpPanel>(); }

void LegionHelpView::initView() { getLegionHelpPanel()->show(); }

LegionHelpPanel* LegionHelpView::getLegionHelpPanel() {
    return static_cast<LegionHelpPanel*>(getPanel(LegionHelpPanel::NAME));
}

void LegionHelpView::updateBuildHelpInfos(const engine::Value& infos) {
    LegionHelpPanel* panel = getLegionHelpPanel();
    // A hidden panel is shown first and then filled, so an arriving list is never dropped.
    // onHelpResp differs: it leaves a hidden panel alone.
    if (!panel->isVisible()) panel->show();
    panel->updateBuildHelpInfos(infos);
}

void LegionHelpView::onHelpResp() {
    LegionHelpPanel* panel = getLegionHelpPanel();
    if (panel->isVisible()) panel->onHelpResp();
}

void LegionHelpView::hideModuleHandler() { dispatchEvent(LegionHelpEvent::HIDE_SELF_EVENT, engine::Value::map()); }

}  // namespace game
