#include "modules/legion/view/LegionView.h"

#include "framework/module/BasicPanel.h"
#include "modules/legion/event/LegionEvent.h"
#include "modules/legion/panel/LegionInfoPanel.h"
#include "modules/legion/panel/LegionPanel.h"

namespace game {

namespace {

constexpr const char* EDIT_PANEL = "LegionEditPanel";
constexpr int EDIT_SAVED_TEXT = 3119;

}  // namespace

void LegionView::registerPanels() {
    registerPanel<LegionPanel>();
    registerPanel<LegionInfoPanel>();
}

void LegionView::initView() { getLegionPanel()->show(); }

LegionPanel* LegionView::getLegionPanel() {
    return static_cast<LegionPanel*>(getPanel(LegionPanel::NAME));
}

LegionInfoPanel* LegionView::getInfoPanel() {
    return static_cast<LegionInfoPanel*>(getPanel(LegionInfoPanel::NAME));
}

void LegionView::setFirstPanelShow() { getLegionPanel()->setFirstPanelShow(); }

void LegionView::onLegionInfoUpdate() { getInfoPanel()->onLegionInfoUpdate(); }

void LegionView::onLegionApprovePointUpdate() {
    if (isPanelShown(LegionInfoPanel::NAME)) getInfoPanel()->onLegionApprovePointUpdate();
}

void LegionView::onLegionEditResp() {
    framework::BasicPanel* edit = getPanel(EDIT_PANEL);
    if (!edit || !isPanelShown(EDIT_PANEL)) return;
    edit->hide();
    showSysMessage(getTextWord(EDIT_SAVED_TEXT));
}

void LegionView::hideModuleHandler() {
    dispatchEvent(LegionEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
