#pragma once
// The instance screen's window: the full-screen background titled
// "guanka" with its close button, and the tab bar of the campaign tab and
// the adventures tab, whose badge counts the adventures' attempts left.
#include "component/UITabControl.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace game {

class InstancePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "InstancePanel";
    static constexpr const char* TITLE_IMAGE = "guanka";
    static constexpr int CAMPAIGN_TAB_TEXT = 600, ADVENTURE_TAB_TEXT = 601;
    static constexpr int ADVENTURE_TAB = 2;
    // The third adventure counts one attempt from this level on, whatever its count.
    static constexpr int64_t THIRD_ADVENTURE_LEVEL = 35;

    InstancePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "InstancePanel") {}

    void finalize() override;
    void initPanel() override;
    void onClosePanelHandler() override;

    void selectTab(int index);
    void updateBadge();
    component::UITabControl* getTabs();

private:
    engine::RefPtr<component::UITabControl> _tabs;
};

}  // namespace game
