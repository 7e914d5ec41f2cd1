#pragma once
// The buffs screen's full-screen frame; its close closes the screen.
#include "framework/module/BasicPanel.h"

namespace game {

class GainPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "GainPanel";

    GainPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "GainPanel") {}

    void onClosePanelHandler() override;
};

}  // namespace game
