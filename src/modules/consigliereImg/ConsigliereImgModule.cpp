/*
 * Sets up the gallery module: the constructor fixes its level, layer and left-hand show action,
 * and initModule builds its view on the module's root node.
 */
#include "modules/consigliereImg/ConsigliereImgModule.h"

#include "modules/consigliereImg/view/ConsigliereImgView.h"

namespace game {

ConsigliereImgModule::ConsigliereImgModule(const std::string& stateName)
    : BasicModule(stateName, "ConsigliereImgModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

// The cast holds because initModule installs this view type and no other.
ConsigliereImgView* ConsigliereImgModule::getConsigliereImgView() const {
    return static_cast<ConsigliereImgView*>(getView());
}

void ConsigliereImgModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<ConsigliereImgView>(engine::RefPtr<engine::Node>(getRootNode())));
}

}  // namespace game
