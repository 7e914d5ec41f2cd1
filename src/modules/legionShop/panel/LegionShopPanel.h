#pragma once
// The legion shop's frame: the full-screen background titled "legionShop",
// its close button and the two tabs, the fixed goods and the treasure goods.
// Its first show builds the tabs on the goods tab; every later show selects
// the goods tab again and re-reads it, so each opening lands on the goods
// with the list the store holds. The store's shop event redraws only the
// selected tab; the other re-reads the store when it is next shown.
#include "component/UITabControl.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace game {

class LegionShopListPanel;

class LegionShopPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LegionShopPanel";
    static constexpr const char* TITLE_IMAGE = "legionShop";
    static constexpr int GOODS_TAB_TEXT = 3301;
    static constexpr int TREASURE_TAB_TEXT = 3302;

    LegionShopPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "LegionShopPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    void onUpdateShopInfo();
    // The tab shown now, or null.
    LegionShopListPanel* getSelectedTab();
    component::UITabControl* getTabs();

private:
    engine::RefPtr<component::UITabControl> _tabs;
    bool _firstShow = true;
};

}  // namespace game
