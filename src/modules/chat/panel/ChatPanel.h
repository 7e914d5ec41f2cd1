#pragma once
// The chat window's frame: the full-screen background titled "shijie" whose
// close button closes the window, and the tabs world, legion and private,
// each with its unread badge. The first show selects the world tab.
#include <string>

#include "component/UITabControl.h"
#include "component/UIWatchPlayerInfo.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace game {

class ChatPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ChatPanel";
    static constexpr const char* TITLE_IMAGE = "shijie";
    static constexpr int WORLD_TEXT = 302;
    static constexpr int LEGION_TEXT = 3021;
    static constexpr int PRIVATE_TEXT = 250029;

    ChatPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "ChatPanel") {}

    static constexpr const char* TABS[] = {"WorldChatPanel", "LegionChatPanel", "ChatPrivatePanel"};

    // The panel of a tab (1 world, 2 legion, 3 private).
    static const char* tabPanel(int tab) { return tab >= 1 && tab <= 3 ? TABS[tab - 1] : TABS[0]; }

    void finalize() override;
    void initPanel() override;
    void onClosePanelHandler() override;

    // Selects the panel's tab (nothing when it is selected) and shows the
    // panel with the data when there is any.
    void showPanel(const std::string& panelName, const engine::Value& data);
    void updateRedCount(int tab, int64_t count);
    void hideRedPoint(int tab);
    // The block-list button.
    void onShieldTouch();
    // A player card answer, on the window's card: blocking from it blocks
    // chat lines and writing opens the mail window.
    void onShowInfo(const engine::Value& reply);
    component::UITabControl* getTabs();

private:
    engine::RefPtr<component::UITabControl> _tabs;
    engine::RefPtr<component::UIWatchPlayerInfo> _watchPlayInfoPanel;
};

}  // namespace game
