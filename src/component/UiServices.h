#pragma once
// What the UI kit's components draw on: the layout reader, the texture and
// timer services, the effect files and the shared touch operations.
#include "component/ComponentUtils.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/LayoutReader.h"
#include "game/manager/TextureManager.h"
#include "game/manager/TimerManager.h"

namespace component {

struct UiServices {
    engine::LayoutReader& layouts;
    game::TextureManager& textures;
    game::TimerManager& timers;
    ComponentUtils& utils;
    const engine::FileUtils& files;
};

}  // namespace component
