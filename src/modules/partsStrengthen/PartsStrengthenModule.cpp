/*
 * Creates the improvement screen's view and passes store and role events on to it. A changed part
 * arrives with its value, a failed strengthening as a null value, and both go through the view's
 * updateData; role changes have a handler of their own.
 */
#include "modules/partsStrengthen/PartsStrengthenModule.h"

#include "game/events/AppEvent.h"
#include "modules/partsStrengthen/event/PartsStrengthenEvent.h"
#include "modules/partsStrengthen/view/PartsStrengthenView.h"

namespace game {

PartsStrengthenModule::PartsStrengthenModule(const std::string& stateName)
    : BasicModule(stateName, "PartsStrengthenModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
}

PartsStrengthenView* PartsStrengthenModule::getPartsStrengthenView() const {
    return static_cast<PartsStrengthenView*>(getView());
}

void PartsStrengthenModule::initModule() {
    BasicModule::initModule();
    // The view is set before the listeners are added, because the handlers use it without a null
    // check.
    setView(framework::BasicView::create<PartsStrengthenView>(engine::RefPtr<engine::Node>(getRootNode())));
    const std::string store(GameProxys::Parts);
    addProxyEventListener(store, PartsStrengthenEvent::PARTS_EVENT_EQUIP_PARTS,
                          engine::Callback::of<&PartsStrengthenModule::onEquipParts>(this));
    addProxyEventListener(store, PartsStrengthenEvent::PARTS_EVENT_STREN_FAILED,
                          engine::Callback::of<&PartsStrengthenModule::onStrengthenFailed>(this));
    // Role changes come from another store than the two part events, so this listener is
    // registered under the Role name.
    addProxyEventListener(std::string(GameProxys::Role), std::string(AppEvent::PROXY_UPDATE_ROLE_INFO),
                          engine::Callback::of<&PartsStrengthenModule::onRoleInfo>(this));
}

// The event's value is handed on unchanged, so updateData has to cope with a null part as well as
// a real one.
void PartsStrengthenModule::onEquipParts(const engine::Value& part) { getPartsStrengthenView()->updateData(part); }

void PartsStrengthenModule::onStrengthenFailed() { getPartsStrengthenView()->updateData(engine::Value()); }

void PartsStrengthenModule::onRoleInfo() { getPartsStrengthenView()->updateRoleInfoHandler(); }

}  // namespace game
