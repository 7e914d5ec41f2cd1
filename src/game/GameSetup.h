#pragma once
// What the shell is given to build a game with, so that it includes only the
// framework yet creates proxies, modules and extra states: factories by
// name, filled by the executable from one registry file per kind (tests
// fill it with their own).
//
// - proxies: by GameProxys key; the Game creates one of each at construction.
// - modules: by class name, the last part of a module's code path.
// - extraStates: by state name ("Test", the developer test state).
// - transports: by name; `transport` names the one the network channel
//   uses (the executable registers only "websocket"; without the named one
//   nothing connects).
// - downloader: the sub-package check a state makes on first need; without
//   one every package counts as shipped and every module opens.
// - cityDialogs: the openers of the city's dialogs, which the Game copies.
// - guides: makes the Game's tutorial runner; without one no guide runs.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "framework/fms/BaseState.h"
#include "framework/module/BasicModule.h"
#include "framework/module/BasicProxy.h"
#include "game/const/GlobalConfig.h"
#include "game/manager/CityDialogs.h"
#include "game/net/NetTransport.h"
#include "game/manager/GuideRunner.h"
#include "game/states/SubPackageCheck.h"

namespace game {

class Game;
class GameBaseState;

struct GameSetup {
    using ProxyFactory = framework::ProxyFactories::mapped_type;
    // Gets the name of the state that creates the module.
    using ModuleFactory = std::function<engine::RefPtr<framework::BasicModule>(const std::string&)>;
    using StateFactory = std::function<engine::RefPtr<framework::BaseState>()>;
    // Gets the state whose overlays the check uses.
    using DownloaderFactory = std::function<std::unique_ptr<SubPackageCheck>(GameBaseState&)>;
    using GuideFactory = std::function<std::unique_ptr<GuideRunner>(Game&)>;

    framework::ProxyFactories proxies;
    std::map<std::string, ModuleFactory> modules;
    std::map<std::string, StateFactory> extraStates;
    NetTransportFactories transports;
    std::string transport = "websocket";
    DownloaderFactory downloader;
    CityDialogs cityDialogs;
    GuideFactory guides;
    // Start in the "Test" state (when one is registered) instead of the update state.
    bool isOpenTestState = GlobalConfig::isOpenTestState;
};

}  // namespace game
