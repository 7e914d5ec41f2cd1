#pragma once
// The open-server gift: the gift days of the open-server period with their
// state, claimed through the role store (20015). While the screen is shown
// every update of the role store's record redraws the list.
#include "engine/core/Value.h"
#include "framework/module/BasicModule.h"

namespace game {

class OpenServerGiftView;

class OpenServerGiftModule : public framework::BasicModule {
public:
    explicit OpenServerGiftModule(const std::string& stateName);
    void initModule() override;
    OpenServerGiftView* getOpenServerGiftView() const;

    void updaOpenServerGiftViewReq(const engine::Value& data);
    void updaOpenServerGiftViewResp();
};

}  // namespace game
