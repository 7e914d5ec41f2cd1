/*
 * Puts the frame and its tab strip together at init, and on closing lets the skills tab note its
 * state before the view hides the module. Without a Game no strip is made, so _tabs may stay null
 * and selectDetailsTab tests it.
 */
#include "modules/personInfo/panel/PersonInfoPanel.h"

#include "game/GameOf.h"
#include "modules/personInfo/panel/PersonInfoBuildPanel.h"
#include "modules/personInfo/panel/PersonInfoDetailsPanel.h"
#include "modules/personInfo/panel/PersonInfoSkillPanel.h"
#include "modules/personInfo/view/PersonInfoView.h"

namespace game {

void PersonInfoPanel::finalize() {
    _tabs = nullptr;
    BasicPanel::finalize();
}

void PersonInfoPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    // Stored under this name so that code outside the panel can find the button by it.
    storeWidget("closeBtn", getCloseBtn());
    if (Game* game = gameOf(getView().getState())) {
        _tabs = engine::make<component::UITabControl>(game->uiServices(), *this);
        _tabs->addTabPanel(PersonInfoDetailsPanel::NAME, getTextWord(DETAILS_TAB_TEXT));
        _tabs->addTabPanel(PersonInfoSkillPanel::NAME, getTextWord(SKILL_TAB_TEXT));
        _tabs->addTabPanel(PersonInfoBuildPanel::NAME, getTextWord(BUILD_TAB_TEXT));
        _tabs->setTabSelectByName(PersonInfoDetailsPanel::NAME);
    }
}

void PersonInfoPanel::onClosePanelHandler() {
    auto* skills = static_cast<PersonInfoSkillPanel*>(getPanel(PersonInfoSkillPanel::NAME));
    // Must come before the module is hidden: onHide notes the level and book count that the tab's
    // next show compares. A tab that is not visible keeps its earlier notes.
    if (skills && skills->isVisible()) skills->onHide();
    static_cast<PersonInfoView&>(getView()).hideModuleHandler();
}

void PersonInfoPanel::selectDetailsTab() {
    GC_PANEL_GUARD();
    if (_tabs) _tabs->setTabSelectByName(PersonInfoDetailsPanel::NAME);
}

}  // namespace game
