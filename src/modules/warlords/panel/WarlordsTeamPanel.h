#pragma once
// The legion melee's line-up set-up: the troop set-up component in sign-up
// mode, made on the first show from an empty line-up and emptied on later
// ones. Its sign-up button refuses during the sign-up cool-down and on an
// empty line-up by itself; a line-up it passes is confirmed, sent with the
// melee's activity, its summary kept for the signed-up line-up's view, and
// the set-up hides.
#include "component/team/TeamSetUpHost.h"
#include "component/team/UITeamMiPanel.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace game {

class WarlordsTeamPanel : public framework::BasicPanel, public TeamSetUpHost {
public:
    static constexpr const char* NAME = "WarlordsTeamPanel";
    static constexpr const char* TITLE_IMAGE = "sign";
    static constexpr const char* CONFIRM_TEXT = "你确定要报名吗？";

    WarlordsTeamPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "WarlordsTeamPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onSignHandle(const engine::Value& members, const engine::Value& summary) override;

    UITeamMiPanel* getSetUp();
    engine::Value onIsInColdTime();

private:
    void onSignConfirmed();

    engine::RefPtr<UITeamMiPanel> _setUp;
    engine::Value _pendingMembers;
    engine::Value _pendingSummary;
};

}  // namespace game
