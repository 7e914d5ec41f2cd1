#pragma once
// The legion shop's view: the frame with its two tabs, shown again on every
// show of the module, and the store's shop event handed to the frame.
#include <optional>

#include "framework/module/BasicView.h"

namespace game {

class LegionShopPanel;

class LegionShopView : public framework::BasicView {
public:
    explicit LegionShopView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "LegionShopView") {}

    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;
    LegionShopPanel* getLegionShopPanel();

    void onUpdateShopInfoResp();
    void hideModuleHandler();

protected:
    void registerPanels() override;
};

}  // namespace game
