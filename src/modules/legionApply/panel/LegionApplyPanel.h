#pragma once
// The join-or-create window's frame: the full-screen background titled
// "legionHall", its close button and the two tabs, the legion list and the
// creation. Every show selects the list tab again and resets it.
#include "component/UITabControl.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace game {

class LegionApplyPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LegionApplyPanel";
    static constexpr const char* TITLE_IMAGE = "legionHall";
    static constexpr int LIST_TAB_TEXT = 3000;
    static constexpr int CREATE_TAB_TEXT = 3001;

    LegionApplyPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "LegionApplyPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;
    component::UITabControl* getTabs();

private:
    engine::RefPtr<component::UITabControl> _tabs;
};

}  // namespace game
