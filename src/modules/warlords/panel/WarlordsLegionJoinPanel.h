#pragma once
// The legions taking part in the legion melee, a dialog over the sign-up
// panel: asked of the server on every show and drawn when the answer comes,
// one row a legion (capacity, highest first) with its level, name, signed-up
// members and capacity.
#include "framework/module/BasicPanel.h"

namespace game {

class WarlordsLegionJoinPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "WarlordsLegionJoinPanel";
    static constexpr int CONTENT_HEIGHT = 768;
    static constexpr const char* TITLE = "参与军团";
    static constexpr int Z_ORDER = 1000;

    WarlordsLegionJoinPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "WarlordsLegionJoinPanel") {}

    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    void fillList();
    void renderRow(const engine::Value& args);
};

}  // namespace game
