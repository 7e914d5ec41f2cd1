#pragma once
// The campaign regions screen, the player's way into the campaign: the
// chapter map (CenterRegionPanel, shown when the view is built) and the
// outer-region map (RegionPanel, the adventures and the limited
// expedition). It keeps no data: it draws the campaign store's list, the
// expedition's stage and the player's attributes, and its open requests
// make the store's choice before the dungeon map opens on it. Which map was
// shown survives closing and reopening.
#include "framework/module/BasicModule.h"

namespace game {

class RegionView;

class RegionModule : public framework::BasicModule {
public:
    explicit RegionModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    void onShowOtherHandler(const engine::Value& request) override;

    RegionView* getRegionView() const;

private:
    void onDungeonListUpdate();
    void onLimitInfoUpdate();
    void onRoleInfoUpdate();
};

}  // namespace game
