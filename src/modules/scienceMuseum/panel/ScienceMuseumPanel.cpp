/*
 * Builds the frame around the two tabs and keeps the title's level in step with the viewed
 * building. Closing is only passed on as an event; the panel does not hide itself.
 */
#include "modules/scienceMuseum/panel/ScienceMuseumPanel.h"

#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/proxy/BuildingProxy.h"
#include "modules/scienceMuseum/event/ScienceMuseumEvent.h"
#include "modules/scienceMuseum/panel/ScienceBuildPanel.h"
#include "modules/scienceMuseum/panel/ScienceResearchPanel.h"

namespace game {

void ScienceMuseumPanel::finalize() {
    _tabs = nullptr;
    BasicPanel::finalize();
}

void ScienceMuseumPanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::BLACKFULL);
    if (Game* game = gameOf(getView().getState())) {
        _tabs = engine::make<component::UITabControl>(game->uiServices(), *this);
        _tabs->addTabPanel(ScienceBuildPanel::NAME, getTextWord(BUILD_TAB_TEXT));
        _tabs->addTabPanel(ScienceResearchPanel::NAME, getTextWord(RESEARCH_TAB_TEXT));
        // Selected by name after both tabs are added, so the screen starts on the build tab.
        _tabs->setTabSelectByName(ScienceBuildPanel::NAME);
    }
}

void ScienceMuseumPanel::onClosePanelHandler() {
    dispatchEvent(ScienceMuseumEvent::HIDE_SELF_EVENT);
}

void ScienceMuseumPanel::onUpdateBuildingInfo() {
    GC_PANEL_GUARD();
    auto* buildings = proxy<BuildingProxy>();
    // Without a building proxy the level falls back to 0; an academy at level 5 reads "(Lv.5)".
    const int64_t level = buildings ? buildings->getCurBuildingInfo()["level"].asInt() : 0;
    setTitle(true, TITLE_IMAGE, true, "(Lv." + std::to_string(level) + ")");
}

}  // namespace game
