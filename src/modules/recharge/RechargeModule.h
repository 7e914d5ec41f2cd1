#pragma once
// The recharge screen: the player's VIP standing and the offers that buy
// gold through the platform's payment. The module listens to no store: gold
// and VIP experience arrive by the server's pushes once a payment is
// credited, and the header shows them the next time the screen opens. It
// stands on the top UI layer, above the screen that sent the player here.
#include "framework/module/BasicModule.h"

namespace game {

class RechargeView;

class RechargeModule : public framework::BasicModule {
public:
    explicit RechargeModule(const std::string& stateName);
    void initModule() override;
    RechargeView* getRechargeView() const;
};

}  // namespace game
