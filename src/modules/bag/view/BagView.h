#pragma once
// The bag's view: the frame panel with its tab strip, the four list tabs and
// the quantity dialog. Every show of the module shows the frame again, which
// always comes back on the all-items tab; an open request's panelName is not
// used. The module's refreshes go to the frame, which hands them to the tab
// that is selected.
#include "framework/module/BasicView.h"

namespace game {

class BagPanel;
class BagSelectGoods;

class BagView : public framework::BasicView {
public:
    explicit BagView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "BagView") {}

    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;

    BagPanel* getBagPanel();
    BagSelectGoods* getBagSelectGoods();

    void onItemUpdate();
    void useSurfaceGoods(const engine::Value& reply);
    void hideModuleHandler();

protected:
    void registerPanels() override;
};

}  // namespace game
