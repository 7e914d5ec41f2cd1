/*
 * Starts the loader through a module-open notification, not a direct call: registerModules()
 * supplies its config, and initialize() sends the event only after the base state's own setup has
 * run.
 */
#include "game/states/UpdateState.h"

#include "game/Game.h"
#include "game/const/ModuleConfig.h"
#include "game/events/AppEvent.h"

namespace game {

void UpdateState::registerModules() {
    addModuleConfig(std::string(ModuleName::LoaderModule), "modules.loader.LoaderModule");
}

void UpdateState::initialize() {
    GameBaseState::initialize();
    sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_OPEN_EVENT),
                     engine::Value::map({{"moduleName", std::string(ModuleName::LoaderModule)}, {"isPerLoad", true}}));
    _game->services().appUtils().loadGameComplete();
}

}  // namespace game
