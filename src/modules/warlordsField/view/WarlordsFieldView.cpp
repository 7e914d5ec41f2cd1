/*
 * Registers the battlefield's five panels and spreads store changes over them. Report changes go
 * through the tabs' shared base class, whose virtual drawReports lets each tab draw in its own
 * way; progress goes straight to the whole server's tab. Only visible tabs are touched, as a tab
 * reads the store again whenever it is shown.
 */
#include "modules/warlordsField/view/WarlordsFieldView.h"

#include "modules/warlordsField/event/WarlordsFieldEvent.h"
#include "modules/warlordsField/panel/WarlordsFieldListPanels.h"
#include "modules/warlordsField/panel/WarlordsFieldPanel.h"
#include "modules/warlordsField/panel/WarlordsFieldPerFightPanel.h"

namespace game {

// The getters cast by NAME without a check, and the frame's tabs name three of these panels, so
// each needs its registration.
void WarlordsFieldView::registerPanels() {
    registerPanel<WarlordsFieldPanel>();
    registerPanel<WarlordsFieldLegionPanel>();
    registerPanel<WarlordsFieldPerPanel>();
    registerPanel<WarlordsFieldAllPanel>();
    registerPanel<WarlordsFieldPerFightPanel>();
}

// Shows just the frame; its tab control selects the first tab.
void WarlordsFieldView::initView() { getWarlordsFieldPanel()->show(); }

WarlordsFieldPanel* WarlordsFieldView::getWarlordsFieldPanel() {
    return static_cast<WarlordsFieldPanel*>(getPanel(WarlordsFieldPanel::NAME));
}
WarlordsFieldAllPanel* WarlordsFieldView::getWarlordsFieldAllPanel() {
    return static_cast<WarlordsFieldAllPanel*>(getPanel(WarlordsFieldAllPanel::NAME));
}
WarlordsFieldLegionPanel* WarlordsFieldView::getWarlordsFieldLegionPanel() {
    return static_cast<WarlordsFieldLegionPanel*>(getPanel(WarlordsFieldLegionPanel::NAME));
}
WarlordsFieldPerPanel* WarlordsFieldView::getWarlordsFieldPerPanel() {
    return static_cast<WarlordsFieldPerPanel*>(getPanel(WarlordsFieldPerPanel::NAME));
}
WarlordsFieldPerFightPanel* WarlordsFieldView::getWarlordsFieldPerFightPanel() {
    return static_cast<WarlordsFieldPerFightPanel*>(getPanel(WarlordsFieldPerFightPanel::NAME));
}

void WarlordsFieldView::selectAllTab() { getWarlordsFieldPanel()->selectAllTab(); }

void WarlordsFieldView::onFightInfosChange() {
    // The list's type is spelled out because the three getters return different pointer types,
    // which share only this base.
    for (WarlordsFieldListPanel* tab : std::initializer_list<WarlordsFieldListPanel*>{
             getWarlordsFieldLegionPanel(), getWarlordsFieldPerPanel(), getWarlordsFieldAllPanel()})
        if (tab->isVisible()) tab->drawReports();
}

// Updates the progress labels without filling the rows again, which drawReports would do as well.
void WarlordsFieldView::onComBatProgress() {
    WarlordsFieldAllPanel* all = getWarlordsFieldAllPanel();
    if (all->isVisible()) all->applyProgress();
}

void WarlordsFieldView::hideModuleHandler() {
    dispatchEvent(WarlordsFieldEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
