#pragma once
// The instance screen, the list-form road into the campaign that the daily
// quests open: a window with the campaign tab (WorkPanel) and the adventures
// tab (ExplorePanel). Every opening hands the view a copy of the campaign
// store's list; a plain opening lands on the campaign tab, one naming a
// panel on that tab. Its rows open the dungeon map, or the limited
// expedition for adventure 4, with this screen as the source, so closing
// the opened screen lands on the tab the player came from.
#include "framework/module/BasicModule.h"

namespace game {

class InstanceView;

class InstanceModule : public framework::BasicModule {
public:
    explicit InstanceModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    void onShowOtherHandler(const engine::Value& request) override;

    InstanceView* getInstanceView() const;

private:
    void onDungeonListUpdate();
    void onGotoPersonModule(const engine::Value& record);
};

}  // namespace game
