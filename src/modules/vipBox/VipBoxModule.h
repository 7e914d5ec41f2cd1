#pragma once
// The VIP chest screen of a chest activity, opened by the activity centre.
// It follows the chest store: every PROXY_UPDATE_VIPBOXVIEW (a purchase
// reply, the daily reset) refreshes the panel while it is shown, keeping the
// selected chest.
#include "framework/module/BasicModule.h"

namespace game {

class VipBoxView;

class VipBoxModule : public framework::BasicModule {
public:
    explicit VipBoxModule(const std::string& stateName);
    void initModule() override;
    VipBoxView* getVipBoxView() const;

    void onVipBoxUpdate();
};

}  // namespace game
