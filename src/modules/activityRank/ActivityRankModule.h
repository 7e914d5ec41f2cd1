#pragma once
// The ranking of one activity, the one the activity hall's go button named
// (the activity store's curActivityId): the player's own place and value
// and the ranked rows. It asks for the ranking when its panel shows and
// again every five minutes while it is open; every ranking reply refills it.
#include "framework/module/BasicModule.h"

namespace game {

class ActivityRankView;

class ActivityRankModule : public framework::BasicModule {
public:
    static constexpr int64_t REFRESH_MS = 300000;

    explicit ActivityRankModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    void onHideModule() override;
    ActivityRankView* getActivityRankView() const;

    void onRankUpdate(const engine::Value& record);
    void askRanking();
};

}  // namespace game
