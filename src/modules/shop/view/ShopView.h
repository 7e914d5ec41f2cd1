#pragma once
// The shop's view: the main panel with the tab bar, the four goods tabs and
// the buy dialog, the main panel shown as the view is built.
#include "framework/module/BasicView.h"

namespace game {

class ShopPanel;
class ShopBuyPanel;

class ShopView : public framework::BasicView {
public:
    explicit ShopView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "ShopView") {}
    ShopPanel* getShopPanel();
    ShopBuyPanel* getShopBuyPanel();
    void hideModuleHandler();

protected:
    void registerPanels() override;
    void initView() override;
};

}  // namespace game
