/*
 * Builds the generals hall's view and routes two events of the hero store to it: a change of the
 * heroes goes to the tab frame, a change of formation levels to the formations tab. Both handlers
 * reach the view through getView(), so it is set before the listeners are added.
 */
#include "modules/heroHall/HeroHallModule.h"

#include "game/events/AppEvent.h"
#include "modules/heroHall/view/HeroHallView.h"

namespace game {

HeroHallModule::HeroHallModule(const std::string& stateName) : BasicModule(stateName, "HeroHallModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

// The cast is unchecked; it holds because initModule sets a HeroHallView and nothing else.
HeroHallView* HeroHallModule::getHeroHallView() const { return static_cast<HeroHallView*>(getView()); }

void HeroHallModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<HeroHallView>(engine::RefPtr<engine::Node>(getRootNode())));
    const std::string store(GameProxys::Hero);
    addProxyEventListener(store, std::string(AppEvent::PROXY_HERO_UPDATE_INFO),
                          engine::Callback::of<&HeroHallModule::onHeroUpdate>(this));
    addProxyEventListener(store, std::string(AppEvent::PROXY_HEROZF_UPDATE_VIEW),
                          engine::Callback::of<&HeroHallModule::onFormationUpdate>(this));
}

void HeroHallModule::onHeroUpdate() { getHeroHallView()->onUpdateView(); }

void HeroHallModule::onFormationUpdate() { getHeroHallView()->onZfLvUpdateSuccess(); }

}  // namespace game
