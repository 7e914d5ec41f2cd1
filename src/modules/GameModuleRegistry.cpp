#include "modules/GameModuleRegistry.h"

namespace game {

void registerGameModules(GameSetup& /*setup*/) {
    // Each module class adds one line here:
    //   setup.modules["LoaderModule"] = [](const std::string& state) { return engine::make<LoaderModule>(state); };
}

}  // namespace game
