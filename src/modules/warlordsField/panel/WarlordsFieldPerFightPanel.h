#pragma once
// The player's own duels of the legion melee, a pop-up over the battlefield:
// the duels of the personal list with their count, one row each with its
// time, both legions and players with their shares left, and a button that
// asks the server for that duel's replay. It is drawn once per opening.
#include "framework/module/BasicPanel.h"

namespace game {

class WarlordsFieldPerFightPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "WarlordsFieldPerFightPanel";
    static constexpr int CONTENT_HEIGHT = 768;
    static constexpr const char* TITLE = "个人战况";
    static constexpr int Z_ORDER = 1000;

    WarlordsFieldPerFightPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "WarlordsFieldPerFightPanel") {}

    void initPanel() override;
    void onShowHandler(const engine::Value& rows) override;

    void renderRow(const engine::Value& args);
    void onGoTouch(const engine::Value& touch);
};

}  // namespace game
