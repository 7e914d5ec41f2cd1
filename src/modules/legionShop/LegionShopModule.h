#pragma once
// The legion shop: a member spends the personal legion contribution on the
// fixed goods, unlocked by the legion's level and limited per day, and on
// the treasure goods the server picks. Every open asks for both lists, the
// treasure 200 ms after the fixed goods; the legion store keeps the answers
// and its shop event redraws the tab that is selected. An exchange goes to
// the server, whose answer alone changes the lists and the contribution.
#include <cstdint>

#include "framework/module/BasicModule.h"

namespace game {

class LegionShopView;

class LegionShopModule : public framework::BasicModule {
public:
    static constexpr int64_t TREASURE_DELAY_MS = 200;

    explicit LegionShopModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    LegionShopView* getLegionShopView() const;

private:
    void askTreasureGoods();
    void onShopInfoReq(const engine::Value& request);
    void onUpdateShopInfoResp();
};

}  // namespace game
