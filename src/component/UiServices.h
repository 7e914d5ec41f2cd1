#pragma once
// What the UI kit's components draw on: the layout reader, the texture and
// timer services, the effect files and the shared touch operations, the
// sounds, the word filter, the design tables and the services context's one
// random generator (seeded, so tests repeat), and the two skeleton pools.
#include <random>

#include "component/ComponentUtils.h"
#include "component/SpineEffectPool.h"
#include "component/SpineModelPool.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/LayoutReader.h"
#include "game/manager/AudioManager.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/FilterWordManager.h"
#include "game/manager/TextureManager.h"
#include "game/manager/TimerManager.h"

namespace component {

struct UiServices {
    engine::LayoutReader& layouts;
    game::TextureManager& textures;
    game::TimerManager& timers;
    ComponentUtils& utils;
    const engine::FileUtils& files;
    game::AudioManager& audio;
    game::FilterWordManager& filterWords;
    game::ConfigDataManager& configData;
    std::mt19937& random;
    SpineModelPool& spineModels;
    SpineEffectPool& spineEffects;
};

}  // namespace component
