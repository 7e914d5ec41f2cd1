/*
 * Registers the window's four panels and links them with the module: replies come in through the
 * update methods and are passed to the list or detail panel, and closing goes out as an event.
 * Showing the view shows the frame panel, which in turn selects the list tab.
 */
#include "modules/legionApply/view/LegionApplyView.h"

#include "modules/legionApply/event/LegionApplyEvent.h"
#include "modules/legionApply/panel/LegionApplyInfoPanel.h"
#include "modules/legionApply/panel/LegionApplyPanel.h"
#include "modules/legionApply/panel/LegionCreatePanel.h"
#include "modules/legionApply/panel/LegionListPanel.h"

namespace game {

// The getters below look panels up by NAME and cast without a check, so the class registered under
// a name must be the one its getter returns.
void LegionApplyView::registerPanels() {
    registerPanel<LegionApplyPanel>();
    registerPanel<LegionListPanel>();
    registerPanel<LegionCreatePanel>();
    registerPanel<LegionApplyInfoPanel>();
}

void LegionApplyView::onShowView(const engine::Value& data, std::optional<bool> isInit,
                                 bool refreshShown) {
    BasicView::onShowView(data, isInit, refreshShown);
    getApplyPanel()->show();
}

LegionApplyPanel* LegionApplyView::getApplyPanel() {
    return static_cast<LegionApplyPanel*>(getPanel(LegionApplyPanel::NAME));
}

LegionListPanel* LegionApplyView::getListPanel() {
    return static_cast<LegionListPanel*>(getPanel(LegionListPanel::NAME));
}

LegionCreatePanel* LegionApplyView::getCreatePanel() {
    return static_cast<LegionCreatePanel*>(getPanel(LegionCreatePanel::NAME));
}

LegionApplyInfoPanel* LegionApplyView::getInfoPanel() {
    return static_cast<LegionApplyInfoPanel*>(getPanel(LegionApplyInfoPanel::NAME));
}

void LegionApplyView::updateLegionList(const engine::Value& list) { getListPanel()->updateLegionList(list); }

void LegionApplyView::onGetLegionInfo(const engine::Value& detail) { getInfoPanel()->updateData(detail); }

// Goes to updateLegionList2, not updateLegionList, so that the full list survives a search.
void LegionApplyView::onSearchLegionInfos(const engine::Value& list) {
    getListPanel()->updateLegionList2(list);
}

void LegionApplyView::onApplyResultInfo(const engine::Value& legionId, int64_t type) {
    getListPanel()->updateLegionInfo(legionId, type);
}

// Only dispatches the event; nothing is hidden here.
void LegionApplyView::hideModuleHandler() {
    dispatchEvent(LegionApplyEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
