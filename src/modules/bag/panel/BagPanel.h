#pragma once
// The bag's frame: the full-screen background titled "beibao", its close
// button and the tab strip of the four lists (all items, resources, gains,
// others). Its first show builds the strip and selects the all-items tab;
// every later show selects that tab again (leaving the tab shown before,
// which scrolls it to its top) and re-reads it, so the list is always fresh.
// Item changes re-render the selected tab; an appearance reply goes to the
// selected tab when it is one that has the appearance check.
#include "component/UITabControl.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace game {

class BagItemListPanel;

class BagPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "BagPanel";
    static constexpr const char* TITLE_IMAGE = "beibao";
    static constexpr int ALL_TAB_TEXT = 499;
    static constexpr int RESOURCE_TAB_TEXT = 500;
    static constexpr int GAIN_TAB_TEXT = 501;
    static constexpr int OTHER_TAB_TEXT = 502;

    BagPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "BagPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    void onItemUpdate();
    void useSurfaceGoods(const engine::Value& reply);
    // The tab shown now, or null.
    BagItemListPanel* getSelectedTab();
    component::UITabControl* getTabs();

private:
    engine::RefPtr<component::UITabControl> _tabs;
    bool _firstShow = true;
};

}  // namespace game
