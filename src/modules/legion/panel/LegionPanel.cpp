/*
 * Builds the window's frame and the tab control that switches among the panels named in TABS. The
 * control exists from initPanel until finalize, and the close button is passed on to the view.
 */
#include "modules/legion/panel/LegionPanel.h"

#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "modules/legion/view/LegionView.h"

namespace game {

namespace {

// The order is tied to the captions: entry i takes text FIRST_TAB_TEXT + i, so the third tab reads
// 3103. The loop in initPanel counts these four entries.
constexpr const char* TABS[] = {"LegionInfoPanel", "LegionMemberPanel", "LegionDevotePanel",
                                "LegionAllListPanel"};

}  // namespace

void LegionPanel::finalize() {
    _tabs = nullptr;
    BasicPanel::finalize();
}

void LegionPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    Game* game = gameOf(getView().getState());
    if (!game) return;
    _tabs = engine::make<component::UITabControl>(game->uiServices(), *this);
    for (int i = 0; i < 4; ++i) _tabs->addTabPanel(TABS[i], getTextWord(FIRST_TAB_TEXT + i));
    _tabs->setTabSelectByName(TABS[0]);
}

void LegionPanel::onClosePanelHandler() { static_cast<LegionView&>(getView()).hideModuleHandler(); }

void LegionPanel::setFirstPanelShow() {
    GC_PANEL_GUARD();
    if (_tabs) _tabs->setTabSelectByName(TABS[0]);
}

component::UITabControl* LegionPanel::getTabs() {
    GC_PANEL_GUARD(nullptr);
    return _tabs.get();
}

}  // namespace game
