#pragma once
// Character models by numeric id: "model/<id>/skeleton.json" and ".atlas".
// An id reads as a family times 100 plus a variant; a variant above 5 whose
// files are missing borrows the family's variant 5 (one info line when the
// id's data is first loaded), but stays pooled under the id asked for.
#include "component/SpinePool.h"

namespace component {

class SpineModelPool : public SpinePool {
public:
    SpineModelPool(game::TimerManager& timers, const engine::FileUtils& files,
                   const engine::Clock& clock)
        : SpinePool("SpineModelPool", timers, files, clock) {}

    engine::RefPtr<engine::SkeletonAnimation> getSpineModel(int modelType) {
        return getInstance(std::to_string(modelType));
    }
    // The skeleton and atlas files the id plays from.
    std::pair<std::string, std::string> resetModelRes(int modelType) const;

protected:
    std::pair<std::string, std::string> resourcesOf(const std::string& key) override {
        return resetModelRes(std::stoi(key));
    }
};

}  // namespace component
