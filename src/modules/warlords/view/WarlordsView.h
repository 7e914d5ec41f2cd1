#pragma once
// The legion melee lobby's view: the state view first, the sign-up panel in
// its place, and over the sign-up panel the line-up set-up, the signed-up
// line-up and the legions taking part. Each store event goes to the panel it
// concerns as the lobby's rules say; a hidden state view redraws on its next
// show.
#include "framework/module/BasicView.h"

namespace game {

class WarlordsLegionJoinPanel;
class WarlordsPanel;
class WarlordsSignPanel;
class WarlordsTeamInfoPanel;
class WarlordsTeamPanel;

class WarlordsView : public framework::BasicView {
public:
    explicit WarlordsView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "WarlordsView") {}

    WarlordsPanel* getWarlordsPanel();
    WarlordsSignPanel* getWarlordsSignPanel();
    WarlordsTeamPanel* getWarlordsTeamPanel();
    WarlordsTeamInfoPanel* getWarlordsTeamInfoPanel();
    WarlordsLegionJoinPanel* getWarlordsLegionJoinPanel();

    void showLobby();
    void stopCountdowns();
    void onStatus();
    void showSignPanel();
    void onLegionLists();
    void showTeamInfo();
    void onSignSucceed();
    // The sign-up panel closed: the state view again.
    void backToLobby();
    void hideModuleHandler();
    void showOther(const std::string& moduleName);

protected:
    void registerPanels() override;
};

}  // namespace game
