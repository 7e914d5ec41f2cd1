#pragma once
// The game switches: one row per setting of type 1 of SettingProxy, showing
// on or off with the button that turns it the other way. A tap stores the
// new state for the device and applies it at once.
#include "framework/module/BasicPanel.h"

namespace engine {
class Widget;
}

namespace game {

class GameSettingPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "GameSettingPanel";
    static constexpr const char* TITLE_IMAGE = "setting";
    static constexpr int TITLE_TEXT = 1408;
    static constexpr int ON_TEXT = 1406;
    static constexpr int OFF_TEXT = 1407;
    static constexpr int TURN_ON_TEXT = 1410;
    static constexpr int TURN_OFF_TEXT = 1411;

    GameSettingPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "GameSettingPanel") {}

    void initPanel() override;
    void onSwitchTouch(const engine::Value& touch);
    engine::Widget* getRow(int id);

private:
    void renderRow(engine::Widget* row, const engine::Value& setting);
};

}  // namespace game
