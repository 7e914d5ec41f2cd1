#pragma once
// A full-screen troop set-up panel of one set-up type, without a background
// of its own and titled by the "budui" image. The set-up is made on the
// first show, given the new entry on later ones and released with the
// panel; its fight button is kept as "fightBtn" for the tutorial.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class UITeamDetailPanel;

class TeamSetUpPanel : public framework::BasicPanel {
public:
    static constexpr const char* TITLE_IMAGE = "budui";

    TeamSetUpPanel(framework::BasicView& view, const std::string& name, std::string kind, int setUpType);
    ~TeamSetUpPanel() override;

    void initPanel() override;
    void finalize() override;
    void onClosePanelHandler() override;
    // While the panel shows.
    UITeamDetailPanel* getSetUp();

protected:
    void showSetUp(const engine::Value& entry);

private:
    const int _setUpType;
    engine::RefPtr<UITeamDetailPanel> _setUp;
};

}  // namespace game
