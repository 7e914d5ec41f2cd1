/*
 * Owns the panels of the arena reports and turns calls from outside into panel calls. Incoming
 * details go to the detail panel, and store changes redraw the list they concern. The getters cast
 * without a check, so each name must stay registered with its own class in registerPanels.
 */
#include "modules/arenaMail/view/ArenaMailView.h"

#include "modules/arenaMail/event/ArenaMailEvent.h"
#include "modules/arenaMail/panel/ArenaMailAllPanel.h"
#include "modules/arenaMail/panel/ArenaMailInfoPanel.h"
#include "modules/arenaMail/panel/ArenaMailPanel.h"
#include "modules/arenaMail/panel/ArenaMailPerPanel.h"

namespace game {

void ArenaMailView::registerPanels() {
    registerPanel<ArenaMailPanel>();
    registerPanel<ArenaMailPerPanel>();
    registerPanel<ArenaMailAllPanel>();
    registerPanel<ArenaMailInfoPanel>();
}

void ArenaMailView::initView() { getArenaMailPanel()->show(); }

ArenaMailPanel* ArenaMailView::getArenaMailPanel() {
    return static_cast<ArenaMailPanel*>(getPanel(ArenaMailPanel::NAME));
}

ArenaMailListPanel* ArenaMailView::getListPanel(const std::string& name) {
    return static_cast<ArenaMailListPanel*>(getPanel(name));
}

ArenaMailInfoPanel* ArenaMailView::getArenaMailInfoPanel() {
    return static_cast<ArenaMailInfoPanel*>(getPanel(ArenaMailInfoPanel::NAME));
}

void ArenaMailView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool) {
    // The caller's refreshShown is ignored and true passed on, so panels already on show are
    // refreshed too.
    BasicView::onShowView(data, isInit, true);
}

void ArenaMailView::setOpenModule() {
    ArenaMailPanel* frame = getArenaMailPanel();
    if (!frame->isVisible()) frame->show();
    frame->setOpenModule();
}

void ArenaMailView::onShareFun(const engine::Value& detail) {
    ArenaMailPanel* frame = getArenaMailPanel();
    if (!frame->isVisible()) frame->show();
    ArenaMailInfoPanel* info = getArenaMailInfoPanel();
    // The detail is shown before it is given its data, here and in onReadMailResp; true selects
    // shared mode.
    info->show();
    info->onUpdateData(detail, true);
}

void ArenaMailView::onReadMailResp(const engine::Value& detail) {
    ArenaMailInfoPanel* info = getArenaMailInfoPanel();
    info->show();
    info->onUpdateData(detail, false);
}

void ArenaMailView::onPerMailsUpdate() {
    ArenaMailListPanel* list = getListPanel(ArenaMailPerPanel::NAME);
    // A hidden list can be skipped, because its next show reads the store again.
    if (list->isVisible()) list->onUpdateList();
}

void ArenaMailView::onMailRead(int64_t type) {
    // Type 3 picks the all-report list and every other value, 2 included, the personal one, so
    // this is not the readType that a tap sends.
    ArenaMailListPanel* list = getListPanel(type == 3 ? ArenaMailAllPanel::NAME : ArenaMailPerPanel::NAME);
    // The test is for a built list, not a visible one, so a list that is built but hidden is
    // redrawn as well.
    if (list->isInitUI()) list->onUpdateList();
}

void ArenaMailView::hideModuleHandler() {
    dispatchEvent(ArenaMailEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
