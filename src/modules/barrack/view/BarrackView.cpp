/*
 * Registers the barracks screen's five panels and passes changes of the viewed building on to
 * them. onShowView subscribes to BuildingProxy and onCloseView clears the subscription; in
 * between, each reported change runs onUpdateBuildingInfo. The panel getters look up by name, so
 * registerPanels has to run before any of them.
 */
#include "modules/barrack/view/BarrackView.h"

#include "component/ComponentUtils.h"
#include "component/IconPopups.h"
#include "framework/log/Logger.h"
#include "game/GameOf.h"
#include "game/proxy/BuildingProxy.h"
#include "modules/barrack/panel/BarrackBuildPanel.h"
#include "modules/barrack/panel/BarrackPanel.h"
#include "modules/barrack/panel/BarrackProductPanel.h"
#include "modules/barrack/panel/BarrackRecruitPanel.h"
#include "modules/barrack/panel/RecruitingPanel.h"

namespace game {

void BarrackView::registerPanels() {
    registerPanel<BarrackPanel>();
    registerPanel<RecruitingPanel>();
    registerPanel<BarrackBuildPanel>();
    registerPanel<BarrackRecruitPanel>();
    registerPanel<BarrackProductPanel>();
}

void BarrackView::initView() { getBarrackPanel()->show(); }

// The static_cast here and in the getters below relies on each NAME being registered with its own
// class in registerPanels.
BarrackPanel* BarrackView::getBarrackPanel() {
    return static_cast<BarrackPanel*>(getPanel(BarrackPanel::NAME));
}

BarrackBuildPanel* BarrackView::getBarrackBuildPanel() {
    return static_cast<BarrackBuildPanel*>(getPanel(BarrackBuildPanel::NAME));
}

BarrackRecruitPanel* BarrackView::getBarrackRecruitPanel() {
    return static_cast<BarrackRecruitPanel*>(getPanel(BarrackRecruitPanel::NAME));
}

BarrackProductPanel* BarrackView::getBarrackProductPanel() {
    return static_cast<BarrackProductPanel*>(getPanel(BarrackProductPanel::NAME));
}

RecruitingPanel* BarrackView::getRecruitingPanel() {
    return static_cast<RecruitingPanel*>(getPanel(RecruitingPanel::NAME));
}

void BarrackView::onShowView(const engine::Value& data, std::optional<bool> isInit,
                             bool refreshShown) {
    BasicView::onShowView(data, isInit, refreshShown);
    if (auto* buildings = proxy<BuildingProxy>()) {
        buildings->registerCurBuilingInfoChangeEvent(
            engine::Callback::of<&BarrackView::onUpdateBuildingInfo>(this));
    }
    // The subscription reports only later changes, so the title and the build panel are brought up
    // to date by hand.
    getBarrackPanel()->onSetTitle();
    getBarrackBuildPanel()->onUpdateBuildingInfo();
}

void BarrackView::onUpdateBuildingInfo() {
    // The product dialog is left out, as it works its figures out when it opens.
    getRecruitingPanel()->onUpdateBuildingInfo();
    getBarrackPanel()->onSetTitle();
    getBarrackRecruitPanel()->onUpdateBuildingInfo();
    getBarrackBuildPanel()->onUpdateBuildingInfo();
}

void BarrackView::onCloseView() {
    BasicView::onCloseView();
    // Leaves the build tab selected, whichever tab the player closed the screen on.
    getBarrackPanel()->changeTabSelectByName(BarrackBuildPanel::NAME);
    if (auto* buildings = proxy<BuildingProxy>()) buildings->clearEvent();
}

void BarrackView::showSoldierInfo(framework::BasicPanel& host, int64_t soldierType) {
    Game* game = gameOf(getState());
    component::IconPopups* popups = game ? game->uiServices().utils.getIconPopups() : nullptr;
    // Without a game or a popup service the request is only logged.
    if (!popups) {
        framework::logger::info("BarrackView: no soldier popup to open for %lld",
                                static_cast<long long>(soldierType));
        return;
    }
    popups->showSoldierInfo(host, soldierType);
}

}  // namespace game
