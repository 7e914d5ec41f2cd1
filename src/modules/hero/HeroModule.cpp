/*
 * Builds the heroes view and joins it to the rest of the game: store events and the reconnect
 * signal each become one call on the view, which redraws what is shown. Requests to open another
 * screen go the opposite way, from the panels out as a module notification.
 */
#include "modules/hero/HeroModule.h"

#include "game/events/AppEvent.h"
#include "modules/hero/view/HeroView.h"

namespace game {

using engine::Value;

HeroModule::HeroModule(const std::string& stateName) : BasicModule(stateName, "HeroModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

HeroView* HeroModule::getHeroView() const { return static_cast<HeroView*>(getView()); }

void HeroModule::initModule() {
    BasicModule::initModule();
    // The view is set before the listeners are added, because their handlers call getHeroView()
    // without a test.
    setView(framework::BasicView::create<HeroView>(engine::RefPtr<engine::Node>(getRootNode())));
    addProxyEventListener(
        std::string(GameProxys::Role), std::string(AppEvent::PROXY_UPDATE_ROLE_INFO),
        engine::Callback::bind(
            this, [this] { getHeroView()->onRoleInfoUpdate(); }, "HeroModule role"));
    const std::string store(GameProxys::Hero);
    addProxyEventListener(
        store, std::string(AppEvent::PROXY_HERO_UPDATE_INFO),
        engine::Callback::bind(
            this, [this] { getHeroView()->onHeroUpdate(); }, "HeroModule heroes"));
    addProxyEventListener(
        store, std::string(AppEvent::PROXY_HEROSZ_UPDATE_VIEW),
        engine::Callback::bind(
            this, [this] { getHeroView()->onPutOnOrOff(); }, "HeroModule put on"));
    addProxyEventListener(
        store, std::string(AppEvent::PROXY_HERO_POS_CHANGE),
        engine::Callback::bind(
            this,
            [this](const Value& rs) { getHeroView()->onPosChange(static_cast<int>(rs.asInt())); },
            "HeroModule swap"));
    // A swap whose reply was lost on the way must not keep the arrangement locked.
    addEventListener(std::string(AppEvent::NET_EVENT), std::string(AppEvent::NET_SUCCESS_RECONNECT),
                     engine::Callback::bind(
                         this, [this] { getHeroView()->onReconnect(); }, "HeroModule reconnect"));
}

void HeroModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    getHeroView()->showMainPanel();
}

// A plain module name goes to the base handler. A record is sent on whole as the open event, so
// its extraMsg reaches the opened module along with the name.
void HeroModule::onShowOtherHandler(const Value& data) {
    if (!data.isMap()) return BasicModule::onShowOtherHandler(data);
    sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_OPEN_EVENT),
                     data);
}

}  // namespace game
