#pragma once
// The friends window's frame: the full background titled "friend", its
// close button (which closes the window) and the tab strip of the friends,
// the blessings received and the world-map bookmarks, in that order. The blessings tab carries the
// number of blessings waiting, hidden at none. The frame owns the player card
// that every card answer fills while the window is shown.
#include <string>

#include "component/UITabControl.h"
#include "component/UIWatchPlayerInfo.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace game {

class FriendPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "FriendPanel";
    static constexpr const char* TITLE_IMAGE = "friend";
    static constexpr int FIRST_TAB_TEXT = 1101;
    static constexpr int BLESS_TAB = 2;

    FriendPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "FriendPanel") {}

    void finalize() override;
    void initPanel() override;
    void onClosePanelHandler() override;

    void updateBlessBadge();
    void onWatchPlayerInfo(const engine::Value& reply);
    component::UIWatchPlayerInfo* getWatchPlayInfoPanel() {
        GC_PANEL_GUARD(nullptr);
        return _watchPlayInfoPanel.get();
    }
    // Selects the tab of that panel; a panel with no tab changes nothing.
    void selectPanel(const std::string& panelName);
    bool hasSelection() {
        GC_PANEL_GUARD(false);
        return _tabs && _tabs->getCurPanelName().has_value();
    }
    component::UITabControl* getTabs() {
        GC_PANEL_GUARD(nullptr);
        return _tabs.get();
    }

private:
    engine::RefPtr<component::UITabControl> _tabs;
    engine::RefPtr<component::UIWatchPlayerInfo> _watchPlayInfoPanel;
};

}  // namespace game
