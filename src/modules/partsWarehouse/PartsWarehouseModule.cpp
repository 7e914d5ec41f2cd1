/*
 * Builds the warehouse's view and ties three of the parts store's events to it. The view is set
 * before the listeners are added, since each event handler goes straight to it, with no null
 * check, to redraw one list. Requests to open another screen pass through onShowOtherHandler and
 * leave as an application notification.
 */
#include "modules/partsWarehouse/PartsWarehouseModule.h"

#include "game/events/AppEvent.h"
#include "modules/partsWarehouse/event/PartsWarehouseEvent.h"
#include "modules/partsWarehouse/view/PartsWarehouseView.h"

namespace game {

using engine::Value;

PartsWarehouseModule::PartsWarehouseModule(const std::string& stateName)
    : BasicModule(stateName, "PartsWarehouseModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
}

// The cast is unchecked; it holds because initModule is the one place here that sets the view, and
// it sets a PartsWarehouseView.
PartsWarehouseView* PartsWarehouseModule::getPartsWarehouseView() const {
    return static_cast<PartsWarehouseView*>(getView());
}

void PartsWarehouseModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<PartsWarehouseView>(engine::RefPtr<engine::Node>(getRootNode())));
    const std::string store(GameProxys::Parts);
    addProxyEventListener(store, PartsWarehouseEvent::PARTS_EVENT_UPDATE_WHPARTS,
                          engine::Callback::of<&PartsWarehouseModule::onUpdateParts>(this));
    addProxyEventListener(store, PartsWarehouseEvent::PARTS_EVENT_UPDATE_WHPIECE,
                          engine::Callback::of<&PartsWarehouseModule::onUpdatePieces>(this));
    addProxyEventListener(store, PartsWarehouseEvent::PARTS_EVENT_UPDATE_WHMATERIAL,
                          engine::Callback::of<&PartsWarehouseModule::onUpdateMaterials>(this));
}

// A record that is not a map takes the base class's route. A map is sent on whole, so moduleName
// and extraMsg travel together.
void PartsWarehouseModule::onShowOtherHandler(const Value& record) {
    if (!record.isMap()) return BasicModule::onShowOtherHandler(record);
    sendNotification(AppEvent::MODULE_EVENT, AppEvent::MODULE_OPEN_EVENT, record);
}

void PartsWarehouseModule::onUpdateParts() { getPartsWarehouseView()->updatePartsListView(); }

void PartsWarehouseModule::onUpdatePieces() { getPartsWarehouseView()->updatePieceListView(); }

void PartsWarehouseModule::onUpdateMaterials() { getPartsWarehouseView()->updateMaterialListView(); }

}  // namespace game
