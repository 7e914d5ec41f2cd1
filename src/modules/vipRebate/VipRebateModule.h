#pragma once
// The recharge rebate screen of a rebate activity, opened by the activity
// centre. It follows the rebate store: every PROXY_UPDATE_VIPREBATEVIEW (a
// push of the amounts, a claim's reply, the daily reset) refreshes the panel
// while it is shown, keeping its tab.
#include "framework/module/BasicModule.h"

namespace game {

class VipRebateView;

class VipRebateModule : public framework::BasicModule {
public:
    explicit VipRebateModule(const std::string& stateName);
    void initModule() override;
    VipRebateView* getVipRebateView() const;

    void onVipRebateUpdate();
};

}  // namespace game
