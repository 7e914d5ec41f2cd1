#pragma once
// The troop screen's tab shell: the full-screen frame with the title image
// "budui", whose close button closes the screen through the view, and the
// tab strip above the tabs: 1 set-up (text 700), 2 marches (701, badge: own
// task teams), 3 repair (702, badge: wounded soldier types), 4 defence team
// (703). A badge hides at 0. The strip remembers its tab between openings.
#include "component/UITabControl.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace game {

class TeamPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "TeamPanel";
    static constexpr const char* TITLE = "budui";
    static constexpr int FIRST_TAB_TEXT = 700;
    static constexpr int MARCHES_TAB = 2;
    static constexpr int REPAIR_TAB = 3;

    TeamPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "TeamPanel") {}

    void finalize() override;
    void initPanel() override;
    void onClosePanelHandler() override;

    void setFirstPanelShow(bool toMarches);
    void onJumpToWorkPanel();
    void updateItemCount();
    void onUpdateWorkCount(const engine::Value& ownTaskTeams);

private:
    engine::RefPtr<component::UITabControl> _tabs;
};

}  // namespace game
