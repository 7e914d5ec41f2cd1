#pragma once
// The shop's main panel: the full-screen frame titled "shop" and the tab bar
// of the four goods tabs (resources, gains, growth, special).
#include "component/UITabControl.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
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

private:
    engine::RefPtr<component::UITabControl> _tabs;
};

}  // namespace game
