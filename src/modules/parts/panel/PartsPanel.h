#pragma once
// The ordnance screen's frame: its title image on the white background; its
// close button closes the screen.
#include "framework/module/BasicPanel.h"

namespace game {

class PartsPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "PartsPanel";
    static constexpr const char* TITLE_IMAGE = "parts";

    PartsPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "PartsPanel") {}

    void initPanel() override;
    void onClosePanelHandler() override;
};

}  // namespace game
