#pragma once
// The generals screen's nominal main panel: the name the module's name
// gives, with the full-screen background. The screen never shows it (the
// positions panel comes first); were it shown, its close would close the
// screen as the positions panel's does.
#include "framework/module/BasicPanel.h"

namespace game {

class EquipPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "EquipPanel";

    EquipPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "EquipPanel") {}

    void onClosePanelHandler() override;
};

}  // namespace game
