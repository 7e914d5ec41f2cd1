#pragma once
// The counsellor screen: the counsellors held by quality, and a counsellor's
// card. Opened from a team's set-up ({UITeamMiPanel} or {UITeamDetailPanel}
// as extraMsg) it is in status mode, where the card posts the counsellor to
// the team instead of offering its management. The screen keeps nothing of
// its own: it redraws on the store's PROXY_GET_CONINFO while shown, and a
// resolve's or an upgrade's good reply closes their pop-ups.
#include "framework/module/BasicModule.h"

namespace game {

class ConsigliereView;

class ConsigliereModule : public framework::BasicModule {
public:
    explicit ConsigliereModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;

    ConsigliereView* getConsigliereView() const;

    void onGetInfo(const engine::Value& counsellors);
    void onShowOtherView(const engine::Value& data);
    void onResolveReq(const engine::Value& reply);
    void onUpgradeReq(const engine::Value& reply);
    void onAdvanceReq(const engine::Value& reply);
    void onOneKeyReq(const engine::Value& reply);
    void chooseCall(const engine::Value& chosen);
};

}  // namespace game
