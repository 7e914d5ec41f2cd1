/*
 * Sets the module up as a free-level screen on UI_3_LAYER with the LEFT show action. initModule
 * gives it the view built on its root node, which getEquipImgView's unchecked cast relies on.
 */
#include "modules/equipImg/EquipImgModule.h"

#include "modules/equipImg/view/EquipImgView.h"

namespace game {

EquipImgModule::EquipImgModule(const std::string& stateName) : BasicModule(stateName, "EquipImgModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

EquipImgView* EquipImgModule::getEquipImgView() const { return static_cast<EquipImgView*>(getView()); }

void EquipImgModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<EquipImgView>(engine::RefPtr<engine::Node>(getRootNode())));
}

}  // namespace game
