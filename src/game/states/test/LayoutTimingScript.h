#pragma once
// The layout-load timing run (gameclient --layout-timing): without a Game, it
// puts a new scene up (replacing a running one), sets the fixed-width policy,
// loads the guide frame list, times building the services context with its
// tables and then loading the layout "ui/help_1" onto the scene, and prints
// the two times in seconds on the host's console.
#include <memory>
#include <string>

#include "engine/host/Host.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutReader.h"
#include "game/manager/Services.h"

namespace game {

class LayoutTimingScript {
public:
    // `devFolder`: the developer assets, searched after everything else.
    LayoutTimingScript(engine::Director& director, engine::Host& host, engine::FileUtils& files,
                       std::string devFolder);

    void run();
    // The layout-load timing alone, as a developer may call it again.
    void Test();
    engine::Scene* getScene() const { return _scene.get(); }

private:
    engine::Director& _director;
    engine::Host& _host;
    engine::FileUtils& _files;
    std::string _devFolder;
    engine::RefPtr<engine::Scene> _scene;
    std::unique_ptr<Services> _services;
    std::unique_ptr<engine::LayoutReader> _reader;
};

}  // namespace game
