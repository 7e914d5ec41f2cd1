/*
 * Sets up the help menu as a free-level, non-fullscreen module on the top UI layer, and gives it
 * its view once the base class has initialised.
 */
#include "modules/littleHelper/LittleHelperModule.h"

#include "modules/littleHelper/view/LittleHelperView.h"

namespace game {

LittleHelperModule::LittleHelperModule(const std::string& stateName)
    : BasicModule(stateName, "LittleHelperModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_TOP_LAYER);
    isFullScreen = false;
}

void LittleHelperModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<LittleHelperView>(engine::RefPtr<engine::Node>(getRootNode())));
}

}  // namespace game
