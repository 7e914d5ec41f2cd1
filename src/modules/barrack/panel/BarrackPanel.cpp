/*
 * Builds the tab strip and keeps title and labels matched to the building being viewed.
 * initPanel() adds the tabs with general labels, selects the build tab and then calls
 * onSetTitle(), which replaces those labels with the building's own. onSetTitle() reads the proxy
 * afresh on each call, so it can be called again after the level or the viewed building changes.
 */
#include "modules/barrack/panel/BarrackPanel.h"

#include <string>

#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/const/BuildingTypeConfig.h"
#include "game/proxy/BuildingProxy.h"
#include "modules/barrack/event/BarrackEvent.h"
#include "modules/barrack/panel/BarrackBuildPanel.h"
#include "modules/barrack/panel/BarrackRecruitPanel.h"
#include "modules/barrack/panel/RecruitingPanel.h"

namespace game {

namespace {

// The order matters: position i also picks the starting label and the text number ending in i + 1.
constexpr const char* TABS[] = {BarrackBuildPanel::NAME, BarrackRecruitPanel::NAME,
                                RecruitingPanel::NAME};

// The title picture of a building kind, by its level row's `type`.
const char* titleImage(int64_t buildingKind) {
    switch (buildingKind) {
        case BuildingTypeConfig::MAKE: return "gongjiangfang";
        case BuildingTypeConfig::REFORM: return "jiaochang";
        default: return "bingying";
    }
}

}  // namespace

void BarrackPanel::finalize() {
    _tabs = nullptr;
    BasicPanel::finalize();
}

void BarrackPanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::BLACKFULL);
    storeWidget("closeBtn", getCloseBtn());
    if (Game* game = gameOf(getView().getState())) {
        _tabs = engine::make<component::UITabControl>(game->uiServices(), *this);
        const int labels[] = {BUILD_TAB_TEXT, PRODUCE_TAB_TEXT, QUEUE_TAB_TEXT};
        for (int i = 0; i < 3; ++i) _tabs->addTabPanel(TABS[i], getTextWord(labels[i]));
        // Selection comes after the loop, when the tab it names has been added.
        _tabs->setTabSelectByName(BarrackBuildPanel::NAME);
    }
    onSetTitle();
}

void BarrackPanel::onClosePanelHandler() { dispatchEvent(BarrackEvent::HIDE_SELF_EVENT); }

void BarrackPanel::onSetTitle() {
    GC_PANEL_GUARD();
    auto* buildings = proxy<BuildingProxy>();
    if (!buildings) return;
    const engine::Value record = buildings->getCurBuildingInfo();
    const int64_t kind = buildings->getCurBuildingConfigInfo().getInt("type");
    setTitle(true, titleImage(kind), true, "(Lv." + std::to_string(record["level"].asInt()) + ")");
    if (!_tabs) return;
    // The number is joined as text, not added: a buildingType of 9 gives the prefix "89" and the
    // texts 891, 892 and 893.
    const std::string prefix = "8" + std::to_string(record["buildingType"].asInt());
    for (int i = 0; i < 3; ++i) {
        const int text = std::stoi(prefix + std::to_string(i + 1));
        _tabs->updateTabName(TABS[i], getTextWord(text));
    }
}

}  // namespace game
