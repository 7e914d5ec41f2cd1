#pragma once
// The activity centre's frame: the full-screen background titled "limit",
// its close button and the two tabs, the limited activities and the battle
// activities. Every show selects the limited tab, so the centre always opens
// on it.
#include "component/UITabControl.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace game {

class ActivityCenterPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ActivityCenterPanel";
    static constexpr const char* TITLE_IMAGE = "limit";
    static constexpr int LIMITED_TAB_TEXT = 1816;
    static constexpr int BATTLE_TAB_TEXT = 1834;

    ActivityCenterPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "ActivityCenterPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    component::UITabControl* getTabs();

private:
    engine::RefPtr<component::UITabControl> _tabs;
    bool _firstShow = true;
};

}  // namespace game
