/*
 * Connects the ordnance view with its store and with the rest of the application. Store events are
 * handed straight to the view, which does the drawing; events from the view go the other way and
 * leave as application notifications.
 */
#include "modules/parts/PartsModule.h"

#include "game/events/AppEvent.h"
#include "modules/parts/event/PartsEvent.h"
#include "modules/parts/view/PartsView.h"

namespace game {

using engine::Value;

PartsModule::PartsModule(const std::string& stateName) : BasicModule(stateName, "PartsModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

PartsView* PartsModule::getPartsView() const { return static_cast<PartsView*>(getView()); }

void PartsModule::initModule() {
    BasicModule::initModule();
    // The view must exist before listeners are added to it, and the store handlers below call it
    // without a check.
    setView(framework::BasicView::create<PartsView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(PartsEvent::PARTS_EVENT_UPDATE_RAD,
                                engine::Callback::of<&PartsModule::onUpdateRad>(this));
    const std::string store(GameProxys::Parts);
    addProxyEventListener(store, PartsEvent::PARTS_EVENT_EQUIP_PARTS,
                          engine::Callback::of<&PartsModule::onEquipParts>(this));
    // Shares its handler with the equip event, so both redraw the worn parts in the same way.
    addProxyEventListener(store, PartsEvent::PARTS_EVENT_UPDATE_PAGEVIEW,
                          engine::Callback::of<&PartsModule::onEquipParts>(this));
    addProxyEventListener(store, PartsEvent::PARTS_EVENT_UPDATE_WHNUM,
                          engine::Callback::of<&PartsModule::onWarehouseNum>(this));
    addProxyEventListener(store, PartsEvent::PARTS_EVENT_UPDATE_PARTSENABLE,
                          engine::Callback::of<&PartsModule::onPartsEnable>(this));
}

// The swipe listener is taken off before the base class hides the screen, so a hidden page no
// longer follows the finger.
void PartsModule::onHideSelfHandler() {
    getPartsView()->detachSwipe();
    BasicModule::onHideSelfHandler();
}

void PartsModule::onShowOtherHandler(const Value& record) {
    // A map is a complete open request and is sent on whole; any other value is left to the base
    // class.
    if (!record.isMap()) return BasicModule::onShowOtherHandler(record);
    sendNotification(AppEvent::MODULE_EVENT, AppEvent::MODULE_OPEN_EVENT, record);
}

void PartsModule::onEquipParts() { getPartsView()->onEquipParts(); }

void PartsModule::onWarehouseNum() { getPartsView()->onWarehouseNum(); }

void PartsModule::onPartsEnable() { getPartsView()->onPartsEnable(); }

// Turns the panel's own event into a notification to the application, with UP_RAD_COUNT as its
// second name.
void PartsModule::onUpdateRad() {
    sendNotification(std::string(AppEvent::UPDATE_RAD), std::string(AppEvent::UP_RAD_COUNT));
}

}  // namespace game
