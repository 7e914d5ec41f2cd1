/*
 * Wires the barracks screen together: it creates the view, listens for the production request the
 * view raises and hands that record to the Building proxy. Opening the screen also plays its
 * sound.
 */
#include "modules/barrack/BarrackModule.h"

#include "game/GameOf.h"
#include "game/proxy/BuildingProxy.h"
#include "modules/ItemReplyToasts.h"
#include "modules/barrack/event/BarrackEvent.h"
#include "modules/barrack/view/BarrackView.h"

namespace game {

BarrackModule::BarrackModule(const std::string& stateName)
    : BasicModule(stateName, "BarrackModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

BarrackView* BarrackModule::getBarrackView() const { return static_cast<BarrackView*>(getView()); }

void BarrackModule::initModule() {
    BasicModule::initModule();
    // The view must be set before the listener below is added, because getView() is what the
    // listener is attached to.
    setView(
        framework::BasicView::create<BarrackView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(BarrackEvent::PRODUCTION_REQ,
                                engine::Callback::of<&BarrackModule::onProductionReq>(this));
    ItemReplyToasts::listen(*this);
}

void BarrackModule::onOpenModule(const engine::Value& data) {
    BasicModule::onOpenModule(data);
    if (Game* game = gameOf(getGameState())) game->audioManager().playEffect(OPEN_SOUND);
}

void BarrackModule::onProductionReq(const engine::Value& record) {
    // The record goes on unchanged, so its keys must be those the product dialog puts in:
    // buildingType, index, typeid and num.
    if (auto* buildings = proxy<BuildingProxy>()) buildings->onTriggerNet280006Req(record);
}

}  // namespace game
