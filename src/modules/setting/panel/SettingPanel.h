#pragma once
// The settings menu: the game switches, the head portrait (its button kept
// as `headBtn` for the tutorial) and the change of account. Closing it
// closes the screen.
#include "framework/module/BasicPanel.h"

namespace game {

class SettingPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "SettingPanel";
    static constexpr const char* TITLE_IMAGE = "setting";

    SettingPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "SettingPanel") {}

    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    void onGameTouch();
    void onHeadTouch();
    void onChangeTouch();
};

}  // namespace game
