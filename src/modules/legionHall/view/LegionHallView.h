#pragma once
// The legion hall's view: its one panel, whose show handler runs again on
// every show of the module, and the module's accepted replies for it.
#include <optional>

#include "framework/module/BasicView.h"

namespace game {

class LegionHallPanel;

class LegionHallView : public framework::BasicView {
public:
    explicit LegionHallView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "LegionHallView") {}

    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;
    LegionHallPanel* getLegionHallPanel();

    // Both reach the panel only while it is shown.
    void onHallUpgrateResp(const engine::Value& reply);
    void onHallContributeResp(const engine::Value& reply);
    void hideModuleHandler();

protected:
    void registerPanels() override;
    void initView() override;
};

}  // namespace game
