#pragma once
// The garrison screen: sends a team of the player's troops to stay on a
// tile, normally a fellow legion member's city. Each opening prepares the
// best line-ups and asks the march time to the tile (80012); the reply's tile
// is the garrison's target. The garrison request (80013) succeeds with a
// toast and closes the screen; a refusal leaves it open.
#include "framework/module/BasicModule.h"

namespace game {

class StationView;

class StationModule : public framework::BasicModule {
public:
    static constexpr int MAP_MODULE = 8;
    static constexpr int64_t MARCH_TIME_CMD = 80012;
    static constexpr int64_t STATION_CMD = 80013;
    static constexpr int STATIONED_TEXT = 4023;

    explicit StationModule(const std::string& stateName);

    void initModule() override;
    // {tileX, tileY}.
    void onOpenModule(const engine::Value& data) override;

    void onStationReq(const engine::Value& request);
    void onOpenPartsModule();
    void onOpenEquipModule();
    void onMarchTimeResp(const engine::Value& reply);
    void onStationResp(const engine::Value& reply);

    StationView* getStationView() const;
};

}  // namespace game
