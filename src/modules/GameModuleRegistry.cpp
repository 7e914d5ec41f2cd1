#include "modules/GameModuleRegistry.h"

#include "modules/loader/LoaderModule.h"

namespace game {

namespace {

template <class M>
GameSetup::ModuleFactory factoryOf() {
    return [](const std::string& state) { return engine::RefPtr<framework::BasicModule>(engine::make<M>(state)); };
}

}  // namespace

void registerGameModules(GameSetup& setup) {
    setup.modules["LoaderModule"] = factoryOf<LoaderModule>();
}

}  // namespace game
