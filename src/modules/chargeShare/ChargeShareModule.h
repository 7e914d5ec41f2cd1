#pragma once
// The recharge share of a share activity, opened by the activity centre: a
// description tab with the package tiers and a tab of the open packages the
// legion's recharges gave, each claimable until its time runs out. While
// shown the module hands the activity store's package list and claim
// replies to the view.
#include "engine/core/Value.h"
#include "framework/module/BasicModule.h"

namespace game {

class ChargeShareView;

class ChargeShareModule : public framework::BasicModule {
public:
    explicit ChargeShareModule(const std::string& stateName);
    void initModule() override;
    ChargeShareView* getChargeShareView() const;

    void onPackages(const engine::Value& packages);
    void onClaimed(const engine::Value& reply);
};

}  // namespace game
