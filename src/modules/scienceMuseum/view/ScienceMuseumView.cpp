/*
 * Sets up the academy screen and relays building changes to its panels. Opening it brings the
 * title panel and the build tab up to date by hand and then registers one callback with
 * BuildingProxy, through which later changes reach all three panels. Closing it drops the
 * callback. The panel getters cast by name, so they rely on registerPanels having registered those
 * same types.
 */
#include "modules/scienceMuseum/view/ScienceMuseumView.h"

#include "game/proxy/BuildingProxy.h"
#include "modules/scienceMuseum/panel/ScienceBuildPanel.h"
#include "modules/scienceMuseum/panel/ScienceMuseumPanel.h"
#include "modules/scienceMuseum/panel/ScienceResearchPanel.h"

namespace game {

void ScienceMuseumView::registerPanels() {
    registerPanel<ScienceMuseumPanel>();
    registerPanel<ScienceBuildPanel>();
    registerPanel<ScienceResearchPanel>();
}

void ScienceMuseumView::initView() { getScienceMuseumPanel()->show(); }

ScienceMuseumPanel* ScienceMuseumView::getScienceMuseumPanel() {
    return static_cast<ScienceMuseumPanel*>(getPanel(ScienceMuseumPanel::NAME));
}

ScienceBuildPanel* ScienceMuseumView::getScienceBuildPanel() {
    return static_cast<ScienceBuildPanel*>(getPanel(ScienceBuildPanel::NAME));
}

ScienceResearchPanel* ScienceMuseumView::getScienceResearchPanel() {
    return static_cast<ScienceResearchPanel*>(getPanel(ScienceResearchPanel::NAME));
}

void ScienceMuseumView::onShowView(const engine::Value& data, std::optional<bool> isInit,
                                   bool refreshShown) {
    BasicView::onShowView(data, isInit, refreshShown);
    if (auto* buildings = proxy<BuildingProxy>()) {
        // The listener is bound to this view object, so onCloseView has to clear it; otherwise the
        // callback would outlast the showing of the screen.
        buildings->registerCurBuilingInfoChangeEvent(
            engine::Callback::of<&ScienceMuseumView::onUpdateBuildingInfo>(this));
    }
    getScienceMuseumPanel()->onUpdateBuildingInfo();
    getScienceBuildPanel()->onUpdateBuildingInfo();
}

void ScienceMuseumView::onUpdateBuildingInfo() {
    getScienceMuseumPanel()->onUpdateBuildingInfo();
    getScienceBuildPanel()->onUpdateBuildingInfo();
    // The research list is refreshed here but not in onShowView, because that tab rebuilds itself
    // when it is shown.
    getScienceResearchPanel()->onUpdateBuildingInfo(true);
}

void ScienceMuseumView::onCloseView() {
    BasicView::onCloseView();
    getScienceMuseumPanel()->changeTabSelectByName(ScienceBuildPanel::NAME);
    if (auto* buildings = proxy<BuildingProxy>()) buildings->clearEvent();
}

}  // namespace game
