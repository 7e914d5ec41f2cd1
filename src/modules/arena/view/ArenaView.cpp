/*
 * Registers the arena's four panels and routes the module's calls to them. Record, reward, role
 * and card updates reach a panel only once its UI is initialised. The win count is the one value
 * kept here, so it is still there for a tab shown later.
 */
#include "modules/arena/view/ArenaView.h"

#include "modules/arena/event/ArenaEvent.h"
#include "modules/arena/panel/ArenaMainPanel.h"
#include "modules/arena/panel/ArenaPanel.h"
#include "modules/arena/panel/ArenaRewPanel.h"
#include "modules/arena/panel/ArenaSqurePanel.h"

namespace game {

void ArenaView::registerPanels() {
    registerPanel<ArenaMainPanel>();
    registerPanel<ArenaPanel>();
    registerPanel<ArenaSqurePanel>();
    registerPanel<ArenaRewPanel>();
}

void ArenaView::initView() { getArenaMainPanel()->show(); }

ArenaMainPanel* ArenaView::getArenaMainPanel() {
    return static_cast<ArenaMainPanel*>(getPanel(ArenaMainPanel::NAME));
}

ArenaPanel* ArenaView::getArenaPanel() {
    return static_cast<ArenaPanel*>(getPanel(ArenaPanel::NAME));
}

ArenaRewPanel* ArenaView::getArenaRewPanel() {
    return static_cast<ArenaRewPanel*>(getPanel(ArenaRewPanel::NAME));
}

void ArenaView::setOpenModule(bool open, bool force) {
    if (ArenaMainPanel* main = getArenaMainPanel()) main->setOpenModule(open, force);
}

void ArenaView::onGetAllInfosResp(const engine::Value& record) {
    // Stored before the panel checks, so the line-up tab gets the new count even when the arena
    // tab was never built.
    _winTimes = record["wintimes"].asInt();
    ArenaPanel* arena = getArenaPanel();
    if (arena->isInitUI()) {
        arena->onUpdateDownInfo(record);
        arena->onUpdateInfo(record);
    }
    ArenaRewPanel* reward = getArenaRewPanel();
    // The popup is tested on its own, as the arena tab being built says nothing about it.
    if (reward->isInitUI()) reward->updateBtnStatus(record);
}

// The reply carries no record, so the popup only switches its button to claimed; one not yet built
// reads the store when shown.
void ArenaView::onGetRewardResp() {
    ArenaRewPanel* reward = getArenaRewPanel();
    if (reward->isInitUI()) reward->onRewardClaimed();
}

void ArenaView::updateRoleInfo() {
    ArenaPanel* arena = getArenaPanel();
    if (arena->isInitUI()) arena->updateScore();
}

void ArenaView::showPlayerInfo(const engine::Value& card) {
    ArenaPanel* arena = getArenaPanel();
    if (arena->isInitUI()) arena->showPlayerInfo(card);
}

void ArenaView::hideModuleHandler() {
    dispatchEvent(ArenaEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
