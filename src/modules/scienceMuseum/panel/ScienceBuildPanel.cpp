#include "modules/scienceMuseum/panel/ScienceBuildPanel.h"

#include "engine/ui/Widget.h"
#include "framework/module/BasicView.h"

namespace game {

void ScienceBuildPanel::initPanel() {
    BasicPanel::initPanel();
    if (auto* main = dynamic_cast<engine::Widget*>(getChildByName("mainPanel"))) {
        main->setVisible(false);
        main->setTouchEnabled(false);
    }
}

void ScienceBuildPanel::onShowHandler(const engine::Value& /*data*/) { onUpdateBuildingInfo(); }

void ScienceBuildPanel::onUpdateBuildingInfo() {
    GC_PANEL_GUARD();
    if (BasicPanel* frame = getPanel(getView().getMainPanelName()))
        frame->setBgType(ModulePanelBgType::BLACKFULL);
}

}  // namespace game
