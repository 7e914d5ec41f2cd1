#pragma once
// The pop-up of the players who applied to join: one row each in the order
// the server sent them, with accept and refuse, and refuse-all. It asks for
// the list on every showing and keeps the last list it received; a row stays
// until the list comes again.
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class LegionApprovePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LegionApprovePanel";
    static constexpr int CONTENT_HEIGHT = 760;
    static constexpr int TITLE_TEXT = 3023;
    static constexpr int LEVEL_TEXT = 3200;
    static constexpr int NO_APPLICANT_TEXT = 3011;
    static constexpr int MAX_APPLICANTS = 20;
    static constexpr int ACCEPT = 1;
    static constexpr int REFUSE = 2;

    LegionApprovePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "LegionApprovePanel") {}

    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    // The applicants of a 220202 answer, whatever its result.
    void onUpdateApplyInfos(const engine::Value& list);

private:
    void renderRow(const engine::Value& args);
    void onPassTap(const engine::Value& touch);
    void onRefuseTap(const engine::Value& touch);
    void decide(const engine::Value& touch, int type);
    void onClearTap();

    engine::Value _applyInfos;
};

}  // namespace game
