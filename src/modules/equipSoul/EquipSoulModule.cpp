/*
 * Ties the soul panel to the equipment store. initModule creates the view and then subscribes to
 * two store events: one carries a number and runs the level-up on the panel, the other just has
 * the panel draw itself again. Opening the module shows the panel, whose show handler draws it.
 */
#include "modules/equipSoul/EquipSoulModule.h"

#include "game/events/AppEvent.h"
#include "modules/equipSoul/panel/EquipSoulPanel.h"
#include "modules/equipSoul/view/EquipSoulView.h"

namespace game {

EquipSoulModule::EquipSoulModule(const std::string& stateName)
    : BasicModule(stateName, "EquipSoulModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

EquipSoulView* EquipSoulModule::getEquipSoulView() const {
    return static_cast<EquipSoulView*>(getView());
}

void EquipSoulModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<EquipSoulView>(engine::RefPtr<engine::Node>(getRootNode())));
    const std::string store(GameProxys::Equip);
    // What counts is how the event is used here: its number goes to onSoulLevelUp, which plays the
    // segment before it changes the store's record.
    addProxyEventListener(store, std::string(AppEvent::PROXY_UPDATE_IMG_VIEW),
                          engine::Callback::bind(
                              this,
                              [this](const engine::Value& num) {
                                  getEquipSoulView()->getEquipSoulPanel()->onSoulLevelUp(num);
                              },
                              "EquipSoulModule level-up"));
    addProxyEventListener(store, std::string(AppEvent::PROXY_UPDATE_EQUIP_VIEW),
                          engine::Callback::bind(
                              this, [this] { getEquipSoulView()->getEquipSoulPanel()->draw(); },
                              "EquipSoulModule reset"));
}

void EquipSoulModule::onOpenModule(const engine::Value& data) {
    // The base class opens the module before the panel is shown in it.
    BasicModule::onOpenModule(data);
    getEquipSoulView()->getEquipSoulPanel()->show();
}

}  // namespace game
