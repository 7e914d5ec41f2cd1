#pragma once
// The city screen: the scrolling city with its buildings, field sites,
// soldiers and ambience. It owns no data: buildings come from the building
// store, soldiers from the soldier store, the role from the role proxy. It
// sits on the free level of the second UI layer, so other screens cover it
// rather than close it, and every showing refreshes the city.
//
// The scene entry (raised by the scene state after login and after every
// re-login) runs the entry zoom, the login sound, the tutorial-reward claim
// when it is still owed, the military-rank notice, and opens the role
// creation instead of the city for a role without a name. isEnterScene is
// false from creation until the first entry has run.
#include "framework/module/BasicModule.h"
#include "game/manager/access/CityAccess.h"

namespace game {

class MainSceneView;

class MainSceneModule : public framework::BasicModule, public CityAccess {
public:
    static constexpr int GIFT_CLAIM_DELAY_MS = 1000;
    static constexpr int END_GUIDE_ID = 104;
    static constexpr int RANK_NOTICE_TEXT = 18108;
    static constexpr const char* LOGIN_SOUND = "yx_login";

    explicit MainSceneModule(const std::string& stateName);

    void initModule() override;

    bool isEnterScene() const override { return _isEnterScene; }
    MainSceneView* getMainSceneView() const;

    void onShowOtherHandler(const engine::Value& record) override;
    void onHideOtherHandler(const engine::Value& record);
    void onMoveSceneHandler(const engine::Value& record);
    void onHideMainBtnHandler(const engine::Value& hide);
    void onEndGuideResp(const engine::Value& reply);
    void onBuildingUpdate(const engine::Value& record);
    void onBuildingLevelUp(const engine::Value& record);
    void onSoldierMofidy();
    void onLegionBuildingUpdate();
    void onEnterScene();
    void onItemUseResp(const engine::Value& reply);
    void onItemBuyResp(const engine::Value& reply);
    void onHelpAskedResp(const engine::Value& reply);

private:
    void sendGiftClaim();
    void showRankNotice(const std::string& roleName);

    bool _isEnterScene = false;
};

}  // namespace game
