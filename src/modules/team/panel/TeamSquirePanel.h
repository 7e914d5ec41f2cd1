#pragma once
// The troop screen's defence tab: its own set-up component, always on the
// defence team, made on the first showing and reloaded from the saved team
// on every later one, so unsaved changes are gone once the player leaves
// the tab. Its save goes to the module as KEEP_TEAM_REQ; the screen stays.
#include "component/team/TeamSetUpHost.h"
#include "component/team/UITeamMiPanel.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace game {

class TeamSquirePanel : public framework::BasicPanel, public TeamSetUpHost {
public:
    static constexpr const char* NAME = "TeamSquirePanel";

    TeamSquirePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "TeamSquirePanel") {}

    void finalize() override;
    void onShowHandler(const engine::Value& data) override;
    void onTouchProtectBtnHandle(const engine::Value& record) override;

    // The set-up component, while the tab shows.
    UITeamMiPanel* getSetUp();

private:
    engine::RefPtr<UITeamMiPanel> _setUp;
};

}  // namespace game
