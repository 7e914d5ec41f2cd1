/*
 * Sets up the popup's module: its level and layer in the constructor, its view in initModule.
 * getUnlockView casts the view made there, so it is of use only after initModule.
 */
#include "modules/unlock/UnlockModule.h"

#include "modules/unlock/view/UnlockView.h"

namespace game {

UnlockModule::UnlockModule(const std::string& stateName) : BasicModule(stateName, "UnlockModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_TOP_LAYER);
}

UnlockView* UnlockModule::getUnlockView() const { return static_cast<UnlockView*>(getView()); }

void UnlockModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<UnlockView>(engine::RefPtr<engine::Node>(getRootNode())));
    setLocalZOrder(Z_ORDER);
}

}  // namespace game
