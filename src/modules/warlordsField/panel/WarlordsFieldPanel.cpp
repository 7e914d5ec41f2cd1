/*
 * Builds the battlefield's frame and the tab control that switches between the three report
 * panels. The tabs are tied to their panels by NAME, so those names have to match the ones the
 * view registers. Without a Game no tab control is made, and selectAllTab then does nothing.
 */
#include "modules/warlordsField/panel/WarlordsFieldPanel.h"

#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "modules/warlordsField/panel/WarlordsFieldListPanels.h"
#include "modules/warlordsField/view/WarlordsFieldView.h"

namespace game {

void WarlordsFieldPanel::finalize() {
    _tabs = nullptr;
    BasicPanel::finalize();
}

void WarlordsFieldPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    Game* game = gameOf(getView().getState());
    if (!game) return;
    _tabs = engine::make<component::UITabControl>(
        game->uiServices(), *this,
        [](framework::BasicPanel&, const std::string&, const std::optional<std::string>&) { return engine::Value(true); });
    _tabs->addTabPanel(WarlordsFieldAllPanel::NAME, "全服");
    _tabs->addTabPanel(WarlordsFieldLegionPanel::NAME, "军团");
    _tabs->addTabPanel(WarlordsFieldPerPanel::NAME, "个人");
    _tabs->setTabSelectByName(WarlordsFieldAllPanel::NAME);
}

void WarlordsFieldPanel::onClosePanelHandler() { static_cast<WarlordsFieldView&>(getView()).hideModuleHandler(); }

void WarlordsFieldPanel::selectAllTab() {
    GC_PANEL_GUARD();
    if (!_tabs) return;
    WarlordsFieldAllPanel* all = static_cast<WarlordsFieldView&>(getView()).getWarlordsFieldAllPanel();
    // Selecting a tab that is already selected changes nothing, so a visible tab is redrawn
    // directly; otherwise the selection shows it, and showing draws it.
    if (all->isVisible()) {
        all->drawReports();
        return;
    }
    _tabs->setTabSelectByName(WarlordsFieldAllPanel::NAME);
}

component::UITabControl* WarlordsFieldPanel::getTabs() {
    GC_PANEL_GUARD(nullptr);
    return _tabs.get();
}

}  // namespace game
