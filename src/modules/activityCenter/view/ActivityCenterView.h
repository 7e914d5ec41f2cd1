#pragma once
// The activity centre's view: the frame with its two tabs, shown on every
// show of the module on the limited activities; the stores' changes redraw
// the tab they concern while it is the one on screen.
#include <optional>

#include "framework/module/BasicView.h"

namespace game {

class ActivityCenterPanel;
class ActivityFirstPanel;
class ActivitySecondPanel;

class ActivityCenterView : public framework::BasicView {
public:
    explicit ActivityCenterView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "ActivityCenterView") {}

    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;
    ActivityCenterPanel* getActivityCenterPanel();
    ActivityFirstPanel* getActivityFirstPanel();
    ActivitySecondPanel* getActivitySecondPanel();

    void updateActCount();
    void newBattleActivity();
    void hideModuleHandler();

protected:
    void registerPanels() override;
};

}  // namespace game
