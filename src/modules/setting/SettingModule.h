#pragma once
// The settings screen: a menu of the game switches (music and sound effects,
// kept on the device for every account), the head portrait (sent as 20012 of
// module 2) and the change of account. The head changes only when the reply
// comes back with rs 0.
#include "framework/module/BasicModule.h"

namespace game {

class SettingView;

class SettingModule : public framework::BasicModule {
public:
    static constexpr int ROLE_MODULE = 2;
    static constexpr int HEAD_SET_TEXT = 1428;

    explicit SettingModule(const std::string& stateName);

    void initModule() override;
    SettingView* getSettingView() const;

    void onHeadSetReq(const engine::Value& record);
    void onRoleHeadUpdate(const engine::Value& reply);
};

}  // namespace game
