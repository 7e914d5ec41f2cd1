#pragma once
// The controller of the main HUD over the city, the world map and the legion
// scene. It is the one road by which the HUD opens other screens: every open
// record its view raises passes the function-open check here, and the map and
// the legion scene get a beforeCall that moves the toolbar's scene only when
// the module manager really opens them. It follows every MODULE_OPEN_EVENT,
// whoever sent it, so the toolbar's scene stays in step with the screens; the
// city's return closes the other scenes. It sends the HUD's few requests and
// relays the proxies' changes to its view; it keeps no game data of its own.
// A free-level module on the second UI layer, open for the whole scene state.
#include <optional>

#include "framework/module/BasicModule.h"

namespace game {

class ToolbarView;

class ToolbarModule : public framework::BasicModule {
public:
    explicit ToolbarModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;

    // The city's touch: true fades the HUD's groups out, false brings them back.
    void hideMainBtn(bool hide);
    void onHideMainBtn(const engine::Value& hide);

    void onShowOtherHandler(const engine::Value& record) override;
    void onShowAllModule(const engine::Value& record);
    void showMapModule();
    void showLegionSceneModule();
    void onLegionExit();

    void buyVipBuildingReq();
    void buyVipBuildingSure();
    void onBuildingUpdate();
    void onBuySuccess(const engine::Value& flag);
    void onCanBuyVipBuilding(const engine::Value& price);
    void onRoleInfoUpdateResp(const engine::Value& changedIds);

    void setDefendTeam(const engine::Value& team);
    void setGoHomeTeam(const engine::Value& team);
    void beAttactedReq(const engine::Value& record);
    void teamInfoReq();
    void onupdateTeamInfoResp();
    void onupdateBeAttacked();
    void onGetGuideRewardResp(const engine::Value& reply);
    void onOpenwarlords();
    void onGetChatInfoResp(const engine::Value& push);
    void onGetPrivateChatInfoResp(const engine::Value& message);
    void updateNoSeeChatNum(const engine::Value& count);
    void updateTaskInfo();
    void onUpdateLimitBtn();
    void onUpdateWarlordsStats();
    void onUpdateLegionGift(const engine::Value& activity);
    void onUpdatePkgNum(const engine::Value& count);
    void onRedPointUpdate();
    void onOpenServerGiftUpdate(const engine::Value& data);

    ToolbarView* getToolbarView() const;

private:
    std::optional<bool> _firstOpen;
};

}  // namespace game
