/*
 * Sets the reveal's level and top UI layer when constructed, then creates its view on the root
 * node in initModule.
 */
#include "modules/heroGet/HeroGetModule.h"

#include "modules/heroGet/view/HeroGetView.h"

namespace game {

HeroGetModule::HeroGetModule(const std::string& stateName) : BasicModule(stateName, "HeroGetModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_TOP_LAYER);
}

// The cast relies on initModule setting a HeroGetView and nothing else.
HeroGetView* HeroGetModule::getHeroGetView() const { return static_cast<HeroGetView*>(getView()); }

void HeroGetModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<HeroGetView>(engine::RefPtr<engine::Node>(getRootNode())));
    setLocalZOrder(Z_ORDER);
}

}  // namespace game
