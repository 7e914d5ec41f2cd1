#pragma once
// The garrison screen's panel: the troop set-up component in its garrison
// mode, the march time to the target and the garrison button's checks. The
// target is the tile of the last march-time reply, so a garrison goes where
// the server said the march leads, and nothing is sent before that reply:
// every opening forgets the previous opening's target. Every show and every
// march-time reply empties the line-up.
#include <string>

#include "component/team/TeamSetUpHost.h"
#include "component/team/UITeamMiPanel.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class StationPanel : public framework::BasicPanel, public TeamSetUpHost {
public:
    static constexpr const char* NAME = "StationPanel";
    static constexpr const char* TITLE_IMAGE = "zhujun";
    static constexpr int NO_ENERGY_TEXT = 4022;
    static constexpr int CONFIRM_TEXT = 4021;

    StationPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "StationPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    void setSolidertime(const engine::Value& reply);
    // {info: {members}} from the set-up component's garrison button.
    void onTouchProtectBtnHandle(const engine::Value& data) override;
    void onStationReq();


private:
    engine::RefPtr<UITeamMiPanel> _uITeamMiPanel;
    engine::Value _sendData;
    engine::Value _members;
};

}  // namespace game
