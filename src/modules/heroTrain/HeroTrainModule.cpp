/*
 * Builds the training view on the module's root node and relays to it what the hero store and the
 * network report. Store events arrive there as a picked feed, a hero update or a strategics
 * refresh, while the reply to command 300001 is passed on as it came. Opening the module hands the
 * given hero record to the view, which keeps it for the tabs, so no hero state is held here.
 */
#include "modules/heroTrain/HeroTrainModule.h"

#include "game/events/AppEvent.h"
#include "modules/heroTrain/view/HeroTrainView.h"

namespace game {

using engine::Value;

HeroTrainModule::HeroTrainModule(const std::string& stateName)
    : BasicModule(stateName, "HeroTrainModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::Animation;
}

HeroTrainView* HeroTrainModule::getHeroTrainView() const {
    return static_cast<HeroTrainView*>(getView());
}

void HeroTrainModule::initModule() {
    BasicModule::initModule();
    // The view is set before the listeners are added, since each handler reaches it through
    // getHeroTrainView.
    setView(framework::BasicView::create<HeroTrainView>(engine::RefPtr<engine::Node>(getRootNode())));
    const std::string store(GameProxys::Hero);
    addProxyEventListener(store, std::string(AppEvent::PROXY_HEROLVUP_UPDATE_VIEW),
                          engine::Callback::bind(
                              this,
                              [this](const Value& chosen) {
                                  getHeroTrainView()->updateLvUpView(chosen);
                              },
                              "HeroTrainModule feed"));
    addProxyEventListener(store, std::string(AppEvent::PROXY_HERO_UPDATE_INFO),
                          engine::Callback::bind(
                              this, [this] { getHeroTrainView()->lvUpSuccess(); },
                              "HeroTrainModule heroes"));
    addProxyEventListener(store, std::string(AppEvent::PROXY_HEROBF_UPDATE_VIEW),
                          engine::Callback::bind(
                              this, [this] { getHeroTrainView()->updateBfView(); },
                              "HeroTrainModule strategics"));
    // This one listens on the module and command numbers, not on a store event, so the handler
    // gets the reply itself.
    addEventListener(Value(HERO_MODULE), Value(UP_HERO_CMD),
                     engine::Callback::bind(
                         this, [this](const Value& reply) { getHeroTrainView()->onUpHeroResp(reply); },
                         "HeroTrainModule level-up reply"));
}

void HeroTrainModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    getHeroTrainView()->saveCurData(data);
}

}  // namespace game
