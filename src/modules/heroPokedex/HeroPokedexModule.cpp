/*
 * Creates the encyclopedia's view on the module's root node after the base module is set up, and
 * adds no store listeners.
 */
#include "modules/heroPokedex/HeroPokedexModule.h"

#include "modules/heroPokedex/view/HeroPokedexView.h"

namespace game {

HeroPokedexModule::HeroPokedexModule(const std::string& stateName) : BasicModule(stateName, "HeroPokedexModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

HeroPokedexView* HeroPokedexModule::getHeroPokedexView() const {
    // The unchecked cast relies on initModule setting this type of view.
    return static_cast<HeroPokedexView*>(getView());
}

void HeroPokedexModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<HeroPokedexView>(engine::RefPtr<engine::Node>(getRootNode())));
}

}  // namespace game
