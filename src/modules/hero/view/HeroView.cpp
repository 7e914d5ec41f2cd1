/*
 * Registers the three panels and passes updates on through shownPanel, so a panel that is not
 * showing gets none of them. The casts rely on each name constant standing for the class
 * registered under it.
 */
#include "modules/hero/view/HeroView.h"

#include "modules/hero/panel/HeroInfoPanel.h"
#include "modules/hero/panel/HeroPanel.h"
#include "modules/hero/panel/HeroTeamPanel.h"

namespace game {

void HeroView::registerPanels() {
    registerPanel<HeroPanel>();
    registerPanel<HeroInfoPanel>();
    registerPanel<HeroTeamPanel>();
}

framework::BasicPanel* HeroView::shownPanel(const std::string& panelName) {
    if (!isPanelRegister(panelName) || !isPanelShown(panelName)) return nullptr;
    framework::BasicPanel* panel = getPanel(panelName);
    return panel && panel->isVisible() ? panel : nullptr;
}

void HeroView::showMainPanel() {
    // Closes the hero list only on a panel already showing, and before show runs on it.
    if (auto* main = static_cast<HeroPanel*>(shownPanel(MAIN_PANEL))) main->onClosePanel();
    if (framework::BasicPanel* main = getPanel(MAIN_PANEL)) main->show();
}

void HeroView::onRoleInfoUpdate() {
    if (auto* main = static_cast<HeroPanel*>(shownPanel(MAIN_PANEL))) main->initPosData();
}

void HeroView::onHeroUpdate() {
    if (auto* main = static_cast<HeroPanel*>(shownPanel(MAIN_PANEL))) main->updateView();
}

void HeroView::onPutOnOrOff() {
    if (auto* main = static_cast<HeroPanel*>(shownPanel(MAIN_PANEL))) main->onClosePanel();
}

// A reply that comes while the dialog is hidden is dropped; the dialog lifts its lock itself at
// its next show.
void HeroView::onPosChange(int rs) {
    if (auto* team = static_cast<HeroTeamPanel*>(shownPanel(TEAM_PANEL)))
        team->onPosChangeUpdate(rs);
}

void HeroView::onReconnect() {
    if (auto* team = static_cast<HeroTeamPanel*>(shownPanel(TEAM_PANEL))) team->onReconnect();
}

}  // namespace game
