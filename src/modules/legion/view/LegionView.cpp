/*
 * Registers the legion window's panels and passes answers and store updates on to the panel
 * concerned. Handlers mostly look their panel up through shownPanel, so an answer that arrives
 * after its panel was hidden is dropped. The frame and the information panel are fetched without
 * that test. Closing goes the other way, from the frame's close button through this view and out
 * as an event.
 */
#include "modules/legion/view/LegionView.h"

#include "framework/module/BasicPanel.h"
#include "modules/legion/event/LegionEvent.h"
#include "modules/legion/panel/LegionAllListPanel.h"
#include "modules/legion/panel/LegionApprovePanel.h"
#include "modules/legion/panel/LegionDevotePanel.h"
#include "modules/legion/panel/LegionEditPanel.h"
#include "modules/legion/panel/LegionInfoPanel.h"
#include "modules/legion/panel/LegionJobEditPanel.h"
#include "modules/legion/panel/LegionMemberInfoPanel.h"
#include "modules/legion/panel/LegionMemberPanel.h"
#include "modules/legion/panel/LegionOtherInfoPanel.h"
#include "modules/legion/panel/LegionPanel.h"
#include "modules/legion/panel/LegionSetJobPanel.h"

namespace game {

namespace {

constexpr int EDIT_SAVED_TEXT = 3119;

}  // namespace

void LegionView::registerPanels() {
    registerPanel<LegionPanel>();
    registerPanel<LegionInfoPanel>();
    registerPanel<LegionMemberPanel>();
    registerPanel<LegionDevotePanel>();
    registerPanel<LegionAllListPanel>();
    registerPanel<LegionOtherInfoPanel>();
    registerPanel<LegionMemberInfoPanel>();
    registerPanel<LegionJobEditPanel>();
    registerPanel<LegionEditPanel>();
    registerPanel<LegionApprovePanel>();
    registerPanel<LegionSetJobPanel>();
}

// Only the frame is shown here; its tab control then selects the information tab.
void LegionView::initView() { getLegionPanel()->show(); }

template <class Panel>
Panel* LegionView::shownPanel() {
    // The name and the cast come from the same Panel type, which keeps the static_cast right as
    // long as each NAME belongs to its own class. Callers must test for null, the result for a
    // panel that is not shown.
    return isPanelShown(Panel::NAME) ? static_cast<Panel*>(getPanel(Panel::NAME)) : nullptr;
}

LegionPanel* LegionView::getLegionPanel() {
    return static_cast<LegionPanel*>(getPanel(LegionPanel::NAME));
}

LegionInfoPanel* LegionView::getInfoPanel() {
    return static_cast<LegionInfoPanel*>(getPanel(LegionInfoPanel::NAME));
}

void LegionView::setFirstPanelShow() { getLegionPanel()->setFirstPanelShow(); }

// There is no shown test here, so the information panel gets the update even while another tab is
// in front.
void LegionView::onLegionInfoUpdate() { getInfoPanel()->onLegionInfoUpdate(); }

void LegionView::onLegionApprovePointUpdate() {
    if (auto* info = shownPanel<LegionInfoPanel>()) info->onLegionApprovePointUpdate();
}

void LegionView::onLegionEditResp() {
    auto* edit = shownPanel<LegionEditPanel>();
    // The toast belongs to a panel still open: once the player has closed it, the answer passes
    // without a message.
    if (!edit) return;
    edit->hide();
    showSysMessage(getTextWord(EDIT_SAVED_TEXT));
}

void LegionView::onUpdateApplyInfos(const engine::Value& list) {
    if (auto* approve = shownPanel<LegionApprovePanel>()) approve->onUpdateApplyInfos(list);
}

void LegionView::onLegionApproveOptResp() {
    // Showing it again asks for the applicants anew.
    if (auto* approve = shownPanel<LegionApprovePanel>()) approve->show();
}

void LegionView::onLegionAllListResp(const engine::Value& list) {
    if (auto* all = shownPanel<LegionAllListPanel>()) all->onLegionAllListResp(list);
}

void LegionView::onSearchLegionInfos(const engine::Value& list) {
    if (auto* all = shownPanel<LegionAllListPanel>()) all->onSearchLegionInfos(list);
}

void LegionView::updateDetailInfoPanel(const engine::Value& detail) {
    if (auto* other = shownPanel<LegionOtherInfoPanel>()) other->updateDetailInfoPanel(detail);
}

void LegionView::onLegionMemberUpdate() {
    // At most one tab is told, the member tab first. With neither shown the update is dropped, and
    // the member tab draws from the store again when it is next shown.
    if (auto* members = shownPanel<LegionMemberPanel>())
        members->onLegionMemberUpdate();
    else if (auto* devote = shownPanel<LegionDevotePanel>())
        devote->onLegionMemberUpdate();
}

// The reply's content is not read; its arrival alone closes the card.
void LegionView::onSetJobResp(const engine::Value& /*reply*/) {
    if (auto* card = shownPanel<LegionMemberInfoPanel>()) card->onClose();
}

void LegionView::onMemberOptResp(const engine::Value& /*reply*/) {
    // Removing and leaving have already closed their card, so the answer usually finds none shown
    // and does nothing.
    if (auto* card = shownPanel<LegionMemberInfoPanel>()) card->onClose();
}

void LegionView::onChatPersonInfoResp(const engine::Value& card) {
    if (auto* member = shownPanel<LegionMemberInfoPanel>()) member->onChatPersonInfoResp(card);
}

void LegionView::hideModuleHandler() {
    // Nothing is hidden here: the event carries an empty map, and taking the window down is left
    // to whoever listens for it.
    dispatchEvent(LegionEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
