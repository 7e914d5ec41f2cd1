#pragma once
// The shop's main panel: the full-screen frame titled "shop" and the tab bar
// of the four goods tabs (resources, gains, growth, special). It also holds
// the shop's table reading and the item colour rule its rows and the buy
// dialog share.
#include <cstdint>

#include "component/UITabControl.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicPanel.h"

namespace game {

class ShopPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ShopPanel";
    static constexpr const char* TITLE_IMAGE = "shop";
    static constexpr int TAB_TEXTS[] = {1601, 1602, 1603, 1604};

    ShopPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "ShopPanel") {}

    void finalize() override;
    void initPanel() override;
    void onClosePanelHandler() override;

    // Opening without a panel name returns to the resources tab; with one,
    // the view selects that tab.
    void setFirstPanelShow(const engine::Value& data);
    void resetTabSelectByName(const std::string& panelName);
    component::UITabControl* getTabs();

    // The shop records {shopData, itemData, power 401} of one tab type, by `sort`.
    static engine::Value getShopConfigDataByType(framework::BasicPanel& from, int64_t type = 1);
    // 2 green, 3 blue, 4 purple, 5 orange, anything else white.
    static void setLabelColor(engine::Text* label, int64_t color);

private:
    engine::RefPtr<component::UITabControl> _tabs;
};

}  // namespace game
