#pragma once
// The arena's line-up tab: the troop set-up component in arena mode, made
// on the first showing (its restore button becomes the history button that
// opens the reports) and reloaded from the saved arena team on every later
// one, with the arena's win count in its bottom bar. Its save goes to the
// module as KEEP_TEAM_REQ; saving alone does not open the arena tab.
#include "component/team/TeamSetUpHost.h"
#include "component/team/UITeamMiPanel.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace game {

class ArenaSqurePanel : public framework::BasicPanel, public TeamSetUpHost {
public:
    static constexpr const char* NAME = "ArenaSqurePanel";

    ArenaSqurePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "ArenaSqurePanel") {}

    void finalize() override;
    void onShowHandler(const engine::Value& data) override;
    void onTouchProtectBtnHandle(const engine::Value& record) override;

    UITeamMiPanel* getSetUp();

private:
    engine::RefPtr<UITeamMiPanel> _setUp;
};

}  // namespace game
