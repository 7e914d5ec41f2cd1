#pragma once
// The equipment recruiting screen. Each open refreshes the draw kinds (the
// first open since the module was made also turns the carousel to a kind
// with a free draw) and the gold; the lottery store's kind changes refresh
// the kinds, a good draw result goes to the view, and the role's changes
// bring the gold, shortened with K, M or G. The look-at-equipment button
// opens the generals screen by its name.
#include "framework/module/BasicModule.h"

namespace game {

class LotteryEquipView;

class LotteryEquipModule : public framework::BasicModule {
public:
    explicit LotteryEquipModule(const std::string& stateName);
    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    LotteryEquipView* getLotteryEquipView() const;

    void onLotteryInfosChange();
    void onBuyLottery(const engine::Value& result);
    void onRoleInfoUpdate();
    void onOpenEquipModule();

private:
    bool _opened = false;
};

}  // namespace game
