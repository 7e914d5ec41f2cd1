#pragma once
// The daily login gift after the open-server days: one free draw a day on
// three reels, over the screens under it. Its requests (20016) go through
// the role store; every reply the store hears reaches the panel while the
// screen is shown.
#include "engine/core/Value.h"
#include "framework/module/BasicModule.h"

namespace game {

class TigerMachineView;

class TigerMachineModule : public framework::BasicModule {
public:
    explicit TigerMachineModule(const std::string& stateName);
    void initModule() override;
    TigerMachineView* getTigerMachineView() const;

    void updatePanelReq(const engine::Value& data);
    void updatePanelResp(const engine::Value& reply);
};

}  // namespace game
