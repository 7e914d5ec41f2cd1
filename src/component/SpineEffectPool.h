/*
 * Gives the general skeleton pool its effect file layout: the key is the effect's name, and the
 * base class asks resourcesOf for the two paths when it loads that key's data.
 */
#pragma once
// Skeleton effects by name: "effect/spine/<name>/skeleton.json" and ".atlas".
#include "component/SpinePool.h"

namespace component {

class SpineEffectPool : public SpinePool {
public:
    SpineEffectPool(game::TimerManager& timers, const engine::FileUtils& files,
                    const engine::Clock& clock)
        : SpinePool("SpineEffectPool", timers, files, clock) {}

    engine::RefPtr<engine::SkeletonAnimation> getSpineEffect(const std::string& name);

protected:
    // The key "fire" gives "effect/spine/fire/skeleton.json" and the atlas beside it.
    std::pair<std::string, std::string> resourcesOf(const std::string& key) override {
        const std::string folder = "effect/spine/" + key + "/";
        return {folder + "skeleton.json", folder + "skeleton.atlas"};
    }
};

}  // namespace component
