#pragma once
// The activity centre: the limited activities now running, each opening the
// screen of its kind over the centre. It owns no data: the activity store
// holds the list, the record opened last and which module was opened for
// which activity. Its store listeners stay while an activity's screen covers
// it, so an activity that ends closes the screen opened for it.
#include "framework/module/BasicModule.h"

namespace game {

class ActivityCenterView;

class ActivityCenterModule : public framework::BasicModule {
public:
    explicit ActivityCenterModule(const std::string& stateName);

    void initModule() override;
    ActivityCenterView* getActivityCenterView() const;

    void onShowOtherHandler(const engine::Value& record) override;

private:
    void onNewActivities();
    void onBattleActivities();
    void onRemovedActivities(const engine::Value& ids);
};

}  // namespace game
