#pragma once
// The commander screen: the details, skills and buildings tabs and, over the
// details, the military rank rewards page. The tabs raise PersonInfoEvent's
// requests through the view; only this module turns them into messages of
// module 2 (the rank, the boom refill, the command level, the prestige
// bestowal), of module 12 through SkillProxy and of module 28 through
// BuildingProxy, and routes the replies and the stores' events back to the
// tab that shows them. Every opening asks module 2 for the day's prestige
// state (20010) and lands on the details tab before any tab the opener names.
#include "framework/module/BasicModule.h"

namespace game {

class PersonInfoView;

class PersonInfoModule : public framework::BasicModule {
public:
    static constexpr int ROLE_MODULE = 2;
    static constexpr int BOOM_REFILLED_TEXT = 538;
    static constexpr int PRESTIGE_BOUGHT_TEXT = 561;

    explicit PersonInfoModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    PersonInfoView* getPersonInfoView() const;

    void onItemRewardReq(const engine::Value& record);
    void onItemSkillReq(const engine::Value& record);
    void onBuildUpgradeReq(const engine::Value& record);
    void onBuildBuyVipReq();
    void onBuildingUpdate();
    void onAutoUpgrateUpdate(const engine::Value& n);
    void onEnergyReq();

    void onRankResp(const engine::Value& reply);
    void onBoomResp(const engine::Value& reply);
    void onCommandResp(const engine::Value& reply);
    void onPrestigeResp(const engine::Value& reply);

    void onRoleInfoUpdate();
    void onItemInfoUpdate();
    void onSkillInfoUpdate(const engine::Value& list);
    void onLegionInfoUpdate();
};

}  // namespace game
