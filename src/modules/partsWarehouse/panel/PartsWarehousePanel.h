#pragma once
// The ordnance warehouse's main panel: the full-screen background titled
// "partsWarehouse" and the tab bar of its three pages (parts, pieces,
// materials). Every show selects the parts tab; its close button closes the
// warehouse.
#include "component/UITabControl.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace game {

class PartsWarehousePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "PartsWarehousePanel";
    static constexpr const char* TITLE_IMAGE = "partsWarehouse";
    static constexpr int PARTS_TAB_TEXT = 8201;
    static constexpr int PIECES_TAB_TEXT = 8202;
    static constexpr int MATERIALS_TAB_TEXT = 8203;

    PartsWarehousePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "PartsWarehousePanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    component::UITabControl* getTabs();

private:
    engine::RefPtr<component::UITabControl> _tabs;
};

}  // namespace game
