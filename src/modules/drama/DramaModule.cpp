#include "modules/drama/DramaModule.h"

#include "game/events/AppEvent.h"
#include "modules/GameOf.h"
#include "modules/drama/event/DramaEvent.h"
#include "modules/drama/view/DramaView.h"

namespace game {

namespace {

std::string text(std::string_view s) { return std::string(s); }

}  // namespace

DramaModule::DramaModule(const std::string& stateName) : BasicModule(stateName, "DramaModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = text(ModuleLayer::UI_POP_LAYER);
}

void DramaModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<DramaView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(DramaEvent::HIDE_SELF_EVENT,
                                engine::Callback::of<&DramaModule::onHideSelfHandler>(this));
    getView()->addEventListener(DramaEvent::SHOW_OTHER_EVENT,
                                engine::Callback::of<&DramaModule::onShowOtherHandler>(this));
    getView()->addEventListener(DramaEvent::FINALIZE_SELF_EVENT,
                                engine::Callback::of<&DramaModule::onFinalizeHandler>(this));
    setLocalZOrder(Z_ORDER);
    if (Game* game = gameOf(getGameState())) game->audioManager().playWorldMusic();
}

void DramaModule::finalize() {
    if (getView()) getView()->finalize();
    BasicModule::finalize();
}

void DramaModule::onHideSelfHandler() {
    sendNotification(text(AppEvent::MODULE_EVENT), text(AppEvent::MODULE_CLOSE_EVENT),
                     engine::Value::map({{"moduleName", name}}));
}

void DramaModule::onShowOtherHandler(const engine::Value& moduleName) {
    sendNotification(text(AppEvent::MODULE_EVENT), text(AppEvent::MODULE_OPEN_EVENT),
                     engine::Value::map({{"moduleName", moduleName}}));
}

void DramaModule::onFinalizeHandler() {
    sendNotification(text(AppEvent::MODULE_EVENT), text(AppEvent::MODULE_OPEN_EVENT),
                     engine::Value::map({{"moduleName", text(ModuleName::CreateRoleModule)}}));
    sendNotification(text(AppEvent::MODULE_EVENT), text(AppEvent::MODULE_FINALIZE_EVENT),
                     engine::Value::map({{"moduleName", name}}));
}

}  // namespace game
