#pragma once
// The general's soul screen: a general's potential points spent on its six
// souls, and the souls reset for gold, for the general standing on the
// position the generals main panel remembered in the store. The requests
// and their replies go through the store; the module hands the store's
// answers to the panel.
#include "framework/module/BasicModule.h"

namespace game {

class EquipSoulView;

class EquipSoulModule : public framework::BasicModule {
public:
    explicit EquipSoulModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;

    EquipSoulView* getEquipSoulView() const;
};

}  // namespace game
