#pragma once
// The legion melee's sign-up panel, in place of the state view: the
// player's sign-up status, the legion's signed-up members against its
// member count (capacity, highest first), and sign-up (the line-up set-up),
// look (the signed-up line-up), cancel (at once), the legions taking part
// and the tips. While the sign-up is open a player not signed up sees the
// cool-down left on the sign-up button, which stays disabled until it ends;
// in any other phase the button shows greyed. Closing restores the state view.
#include "engine/core/Callback.h"
#include "framework/module/BasicPanel.h"

namespace game {

class WarlordsSignPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "WarlordsSignPanel";
    static constexpr const char* TITLE_IMAGE = "sign";
    static constexpr const char* SIGNED = "已报名";
    static constexpr const char* NOT_SIGNED = "未报名";
    static constexpr int FIRST_TIP_TEXT = 280141, TIP_LINES = 11;
    static constexpr int TICK_MS = 1000;

    WarlordsSignPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "WarlordsSignPanel") {}

    void initPanel() override;
    void registerEvents() override;
    void onShowHandler(const engine::Value& data) override;
    void onHideHandler() override;
    void onClosePanelHandler() override;

    void refresh();
    void stopCoolDown();
    void onCoolDownTick();
    void renderRow(const engine::Value& args);

private:
    void onSignTouch();
    void onLookTouch();
    void onCancelTouch();
    void onJoinLegionTouch();
    void onInfoTouch();

    engine::Callback _tick;
};

}  // namespace game
