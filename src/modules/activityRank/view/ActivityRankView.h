#pragma once
// The activity ranking's view: its one panel, shown on every show of the
// module; each ranking reply refills it while it is shown.
#include <optional>

#include "framework/module/BasicView.h"

namespace game {

class ActivityRankPanel;

class ActivityRankView : public framework::BasicView {
public:
    explicit ActivityRankView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "ActivityRankView") {}

    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;
    ActivityRankPanel* getActivityRankPanel();
    void updateView(const engine::Value& record);
    void hideModuleHandler();

protected:
    void registerPanels() override;
};

}  // namespace game
