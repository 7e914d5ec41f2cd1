#pragma once
// The ordnance forging event, the screen of the limited activity of kind 105,
// opened with {activityId}. While it is shown it asks the activity store for
// the event's ranking at once and every 300 s, passes the panel's forge
// requests to the store and hands the store's forge replies and free-forge
// resets to its view; a hide stops the ranking requests.
#include "framework/module/BasicModule.h"

namespace game {

class PartsGodView;

class PartsGodModule : public framework::BasicModule {
public:
    static constexpr int64_t RANK_INTERVAL_MS = 300000;

    explicit PartsGodModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    void onHideModule() override;

    PartsGodView* getPartsGodView() const;

private:
    void onPartsCreateReq(const engine::Value& record);
    void onGetReward(const engine::Value& reply);
    void onSetFree();
    void sendRankReq();

    engine::Value _activityId;
};

}  // namespace game
