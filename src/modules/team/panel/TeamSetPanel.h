#pragma once
// The troop screen's set-up tab: one set-up component, made by the first
// opening that loads the set-up and reloaded (data {city: target}, mode) by
// each later one; tapping the tab shows it as it was. Its fight goes to the
// module as GOFIGHT_REQ; its save goes as KEEP_TEAM_REQ and closes the
// screen. A challenge-time price reply is offered here in a confirm box
// when the sweep panel is not showing, and a purchase sets the times left.
// As the current tab it shortens the tab strip's background by its bottom bar.
#include "component/team/TeamSetUpHost.h"
#include "component/team/UITeamMiPanel.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace game {

class TeamSetPanel : public framework::BasicPanel, public TeamSetUpHost {
public:
    static constexpr const char* NAME = "TeamSetPanel";
    static constexpr int PRICE_TEXT = 200105;
    static constexpr int PRICE_END_TEXT = 200106;

    TeamSetPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "TeamSetPanel") {}

    void finalize() override;
    void onTabChangeEvent(framework::TabControlInterface& tabControl, engine::Node* widget) override;

    void updateTeamSet(int mode, const std::string& target);
    void setSolidertime(const engine::Value& seconds);
    void onBuyTimesResp(const engine::Value& reply);
    void onTouchFightBtnHandle(const engine::Value& record) override;
    void onTouchProtectBtnHandle(const engine::Value& record) override;

    // The set-up component, while the tab shows.
    UITeamMiPanel* getSetUp();

private:
    engine::RefPtr<UITeamMiPanel> _setUp;
    engine::Value _data;
};

}  // namespace game
