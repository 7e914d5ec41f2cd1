#pragma once
// The active buffs screen: one list of the standing buffs, the special buffs
// while they run and the ruined state, with their countdowns. It slides in
// from the left over the city; every opening matches the buffs again, and a
// buff change matches them while the list is shown. The module sends the
// resource item list's choices and answers their successful replies with
// the toasts 1011 and 1012.
#include "framework/module/BasicModule.h"

namespace game {

class GainView;

class GainModule : public framework::BasicModule {
public:
    explicit GainModule(const std::string& stateName);

    void initModule() override;

    void onSendBuyReq(const engine::Value& request);
    void onItemBuffUpdate();

    GainView* getGainView() const;
};

}  // namespace game
