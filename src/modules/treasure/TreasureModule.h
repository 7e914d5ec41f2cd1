#pragma once
// The treasure screen: the normal, the special and the hero card hunt as the
// three tabs of one frame. The module sends the normal and special hunts'
// purchases (150003) and hunts (150002) as the panels ask and routes the good
// replies by their kind: a token purchase is counted in the item store and
// drawn, or, when it was the first step of a ten-fold hunt, makes that kind's
// panel hunt ten times at once; a hunt's finds go to the single or the
// ten-fold reward of its kind. Every open lands on the normal tab and draws
// the held normal tokens and the free hunts the lottery store holds, without
// a request of its own.
#include <cstdint>

#include "framework/module/BasicModule.h"

namespace game {

class TreasureView;

class TreasureModule : public framework::BasicModule {
public:
    static constexpr int MODULE = 15;
    static constexpr int64_t HUNT = 150002;
    static constexpr int64_t BUY_TOKENS = 150003;
    // The kind of the record an open draws from the stores.
    static constexpr int64_t OPEN_RECORD_TYPE = 3;
    static constexpr int64_t AUTO_TEN_BUY = 10;
    static constexpr int64_t TEN_FOLD = 10;

    explicit TreasureModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    TreasureView* getTreasureView() const;

    void onLotterRespHandle(const engine::Value& reply);
    void onRewardRespHandle(const engine::Value& reply);
    // The token count of a hunt kind into the item store; another kind stores nothing.
    void setTanbaoNum(const engine::Value& reply);

private:
    void onTreaBuyReqHandler(const engine::Value& request);
    void onTreaExpReqHandler(const engine::Value& request);
    void onGetRoleInfo();
    void onHeroLotteryUpdate(const engine::Value& data);
};

}  // namespace game
