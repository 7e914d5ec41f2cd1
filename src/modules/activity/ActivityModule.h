#pragma once
// The activity hall: the normal activities the server runs for the player,
// each drawn in the layout of its kind, with their claims, buys, go buttons
// and the gift-code entry. It owns no data: the activity store holds the
// list and sends every request. Each open selects the legion-gift activity
// when the toolbar's legion-gift button asked for it, else none, and asks
// for the rank refresh every five minutes while the hall is open.
#include "framework/module/BasicModule.h"

namespace game {

class ActivityView;

class ActivityModule : public framework::BasicModule {
public:
    static constexpr int64_t RANK_REFRESH_MS = 300000;

    explicit ActivityModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    void onHideModule() override;
    // The open record goes on whole: a building goal carries its building.
    void onShowOtherHandler(const engine::Value& record) override;
    ActivityView* getActivityView() const;

    void onGetRewardReq(const engine::Value& record);
    void onCdkRewardReq(const engine::Value& record);
    void onActivityInfo(const engine::Value& list);
    void onUpdateOne(const engine::Value& record);
    void askRankRefresh();
};

}  // namespace game
