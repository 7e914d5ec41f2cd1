#pragma once
// The arena's frame: the full-screen page titled "yanwuchang" with its
// close button and the tab bar of the arena tab (text 1806) and the line-up
// tab (text 1807). The tab lock decides every change: not set yet, any tab;
// open, any tab; closed, no change and toast 19001, so a player without an
// arena team stays on the line-up tab until an arena record arrives.
#include <optional>

#include "component/UITabControl.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class ArenaMainPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ArenaMainPanel";
    static constexpr const char* TITLE_IMAGE = "yanwuchang";
    static constexpr int ARENA_TAB_TEXT = 1806;
    static constexpr int SQURE_TAB_TEXT = 1807;
    static constexpr int LOCKED_TEXT = 19001;

    ArenaMainPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "ArenaMainPanel") {}

    void finalize() override;
    void initPanel() override;
    void onClosePanelHandler() override;

    void setOpenModule(bool open, bool force);
    component::UITabControl* getTabs();

private:
    engine::Value allowTabChange();

    engine::RefPtr<component::UITabControl> _tabs;
    std::optional<bool> _isOpen;
};

}  // namespace game
