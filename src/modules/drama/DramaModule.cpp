/*
 * Builds the story's view, puts it above the pop layer's usual order and starts the world music.
 * When the view reports the end of the story, the module sends two notifications: one opens role
 * creation, the other finalizes this module.
 */
#include "modules/drama/DramaModule.h"

#include "game/GameOf.h"
#include "game/events/AppEvent.h"
#include "modules/drama/event/DramaEvent.h"
#include "modules/drama/view/DramaView.h"

namespace game {

DramaModule::DramaModule(const std::string& stateName) : BasicModule(stateName, "DramaModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_POP_LAYER);
}

void DramaModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<DramaView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(DramaEvent::FINALIZE_SELF_EVENT,
                                engine::Callback::of<&DramaModule::onFinalizeHandler>(this));
    setLocalZOrder(Z_ORDER);
    // Without a game object the story still opens, just without music.
    if (Game* game = gameOf(getGameState())) game->audioManager().playWorldMusic();
}

void DramaModule::onFinalizeHandler() {
    // The open request goes out before this module asks for its own release.
    sendNotification(
        std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_OPEN_EVENT),
        engine::Value::map({{"moduleName", std::string(ModuleName::CreateRoleModule)}}));
    sendNotification(std::string(AppEvent::MODULE_EVENT),
                     std::string(AppEvent::MODULE_FINALIZE_EVENT),
                     engine::Value::map({{"moduleName", name}}));
}

}  // namespace game
