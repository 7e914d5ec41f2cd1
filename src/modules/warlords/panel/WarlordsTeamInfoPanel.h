#pragma once
// The player's signed-up line-up in the legion melee, read only: the troop
// set-up component in its read-only mode, made on the first show, with the
// counsellor of the line-up's post 9, and the summary saved at the sign-up
// (soldiers placed against the most, and the fight value); without a saved
// summary the layout's own texts stay.
#include "component/team/TeamSetUpHost.h"
#include "component/team/UITeamMiPanel.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace game {

class WarlordsTeamInfoPanel : public framework::BasicPanel, public TeamSetUpHost {
public:
    static constexpr const char* NAME = "WarlordsTeamInfoPanel";
    static constexpr const char* TITLE_IMAGE = "teamInfo";

    WarlordsTeamInfoPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "WarlordsTeamInfoPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    UITeamMiPanel* getSetUp();

private:
    engine::RefPtr<UITeamMiPanel> _lineUp;
};

}  // namespace game
