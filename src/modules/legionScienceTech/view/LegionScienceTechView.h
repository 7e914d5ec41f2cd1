#pragma once
// The legion science's view: the window and the contribution dialog; the
// window's show handler runs again on every show of the module.
#include <optional>

#include "framework/module/BasicView.h"

namespace game {

class LegionScienceTechPanel;
class ScienceTechUpgratePanel;

class LegionScienceTechView : public framework::BasicView {
public:
    explicit LegionScienceTechView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "LegionScienceTechView") {}

    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;
    LegionScienceTechPanel* getSciencePanel();
    ScienceTechUpgratePanel* getUpgratePanel();

    // Both reach the window only while it is shown.
    void onSciUpgrateResp(const engine::Value& reply);
    void onSciContributeResp(const engine::Value& reply);
    void hideModuleHandler();

protected:
    void registerPanels() override;
    void initView() override;
};

}  // namespace game
