#pragma once
// The emperor award of an award activity, opened by the activity centre:
// five tiers of today's recharge, each claimed once a day, the upper ones
// with a picked reward. The module sends the claim (230023) and, while the
// screen is shown, records an accepted claim and shows the panel again.
#include "engine/core/Value.h"
#include "framework/module/BasicModule.h"

namespace game {

class EmperorAwardView;

class EmperorAwardModule : public framework::BasicModule {
public:
    static constexpr int ACTIVITY_MODULE = 23;

    explicit EmperorAwardModule(const std::string& stateName);
    void initModule() override;
    EmperorAwardView* getEmperorAwardView() const;

    void onClaimReq(const engine::Value& record);
    void onClaimResp(const engine::Value& reply);
};

}  // namespace game
