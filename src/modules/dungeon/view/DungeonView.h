#pragma once
// The dungeon map screen's view: the map (shown as the view is built), the
// city panel, the box popup and an empty panel that is never shown; it
// hands the module's drawings and replies on to the map.
#include "framework/module/BasicView.h"

namespace game {

class DungeonMapPanel;
class DungeonCityPanel;
class DungeonRewardPanel;

class DungeonView : public framework::BasicView {
public:
    explicit DungeonView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "DungeonView") {}

    DungeonMapPanel* getMapPanel();
    DungeonCityPanel* getCityPanel();
    DungeonRewardPanel* getRewardPanel();

    void setBackground(int64_t number);
    void drawMap(int64_t kind, const engine::Value& record);
    void hideCityPanel();
    void onBoxReward(const engine::Value& boxes);
    void showCount(int64_t count);
    void onBuyTimes(const engine::Value& reply);
    void showKnife();
    void onEnergyUpdate();

protected:
    void registerPanels() override;
    void initView() override;
};

}  // namespace game
