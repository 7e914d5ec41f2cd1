#pragma once
// The points shop's frame: the full-screen page titled "jifenduihuan" with
// the arena points in "topPanel/score" and the tab bar of the three goods
// tabs (battle 1810, resources 1811, growth 1812).
#include "component/UITabControl.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class arenaShopPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "arenaShopPanel";
    static constexpr const char* TITLE_IMAGE = "jifenduihuan";
    static constexpr int FIRST_TAB_TEXT = 1810;

    arenaShopPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "arenaShopPanel") {}

    void finalize() override;
    void initPanel() override;
    void onClosePanelHandler() override;

    // Selects the battle tab.
    void setOpenModule();
    void updateRoleInfo();
    component::UITabControl* getTabs();

private:
    engine::RefPtr<component::UITabControl> _tabs;
};

}  // namespace game
