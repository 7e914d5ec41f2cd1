#pragma once
// The red packets of a red-packet activity, opened by the activity centre:
// gold buys a red packet the server shares out in chat, the balance paying
// part of the price. After an accepted payment the activity store's
// PROXY_UPDATE_ACTVIEW fills the panel again with the lowered balance.
#include "engine/core/Value.h"
#include "framework/module/BasicModule.h"

namespace game {

class RedPacketView;

class RedPacketModule : public framework::BasicModule {
public:
    explicit RedPacketModule(const std::string& stateName);
    void initModule() override;
    RedPacketView* getRedPacketView() const;

    void onActivityUpdate(const engine::Value& activity);
};

}  // namespace game
