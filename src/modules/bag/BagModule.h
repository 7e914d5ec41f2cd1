#pragma once
// The bag: the player's items in four tabs, with the use of an item and the
// answers that follow it. The panels decide what a tap means and raise the
// bag's events; the module turns them into requests through ItemProxy and
// hands the proxy's events back to the tab that is shown. Items that need a
// typed input go to the special-item screen, relocation items end on the
// world map: the map opens at the new tile only when the server moved the
// city (rs 0); a refused move keeps the bag, and its result's text is the
// one the network layer shows for every refused request.
#include "framework/module/BasicModule.h"

namespace game {

class BagView;

class BagModule : public framework::BasicModule {
public:
    static constexpr int CONTRIBUTED_TEXT = 4026;

    explicit BagModule(const std::string& stateName);

    void initModule() override;
    // For the world map, first watches the tile the record's extraMsg names.
    void onShowOtherHandler(const engine::Value& record) override;

    void onItemUseReq(const engine::Value& record);
    void onSurfaceGoodsUseReq(const engine::Value& record);
    void onChangePointGoodsUseReq(const engine::Value& record);
    void onLegionContributeGoodsUseReq(const engine::Value& record);

    void onItemInfoUpdate();
    void onSurfaceGoodsUse(const engine::Value& reply);
    void onChangePoint(const engine::Value& reply);
    void onLegionContribute(const engine::Value& reply);

    BagView* getBagView() const;
};

}  // namespace game
