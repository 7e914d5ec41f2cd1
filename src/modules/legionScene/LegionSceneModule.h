#pragma once
// The legion's base: a second scrolling scene beside the city, under the
// HUD. Every open asks again for the legion, its members, the buildings'
// levels, the science and hall records, both shops (the treasure 200 ms
// after the rest) and the intelligence, and closes the city and the world
// map. It closes itself, back to the city, once the player's legion
// attribute is gone.
#include <cstdint>

#include "framework/module/BasicModule.h"

namespace game {

class LegionSceneView;

class LegionSceneModule : public framework::BasicModule {
public:
    static constexpr int LEGION_MODULE = 22;
    static constexpr int64_t ADVICE_CMD = 220300;
    static constexpr int64_t TREASURE_DELAY_MS = 200;

    explicit LegionSceneModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    // The record names the module and is passed on unchanged.
    void onShowOtherHandler(const engine::Value& record) override;
    LegionSceneView* getLegionSceneView() const;

private:
    void askTreasureGoods();
    void onRoleInfoUpdate();
    void onBuildingUpdate();
    void onApprovePointUpdate();
};

}  // namespace game
