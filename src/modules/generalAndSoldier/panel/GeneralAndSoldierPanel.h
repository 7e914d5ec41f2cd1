#pragma once
// The limited recruit's page: the activity's time, the two soldier kinds
// with the fragments held against those needed, a bar and a train button
// that works only with enough fragments, and the recruit button for one
// draw (free while the day's free draw is left) or ten. A paid draw asks
// first and checks the gold; the free one goes at once and is taken before
// the answer, given back if the server refuses. Accepted replies update the
// counts: a recruit's 1.5 s later, a training's at once; its animations
// are GeneralAndSoldierEffects'. A tap on a unit's picture opens the
// soldier popup of its type.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "modules/generalAndSoldier/panel/GeneralAndSoldierEffects.h"

namespace game {

class GeneralAndSoldierPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "GeneralAndSoldierPanel";
    static constexpr const char* TITLE_IMAGE = "tjqb";
    static constexpr const char* FREE_TITLE = "免费征";
    static constexpr const char* PAID_TITLE = "征招";
    static constexpr const char* TOO_FEW = "碎片数量不足！";
    static constexpr int PAY_TEXT = 230115, HELP_TEXT = 230301, HELP_LINES = 4;
    static constexpr double REFRESH_DELAY = 1.5;

    GeneralAndSoldierPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "GeneralAndSoldierPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    // Steps 2 to 4 of a show: the time, both sides and the recruit button.
    void refresh();
    void onTenTouch();
    void onRecruitTouch();
    void onRecruitConfirmed();
    void sendRecruit();
    void onTrainTouch(const engine::Value& touch);
    // The soldier popup of the side's unit, with the player's own record.
    void onUnitTouch(const engine::Value& touch);
    void onHelpTouch();
    void onRecruitResp(const engine::Value& reply);
    void onTrainResp(const engine::Value& reply);

    int64_t getTimes();
    int64_t getCost();
    GeneralAndSoldierEffects* getEffects();

private:
    void setRecruitTitle();

    int64_t _times = 1;
    int64_t _cost = 0;
    engine::RefPtr<GeneralAndSoldierEffects> _effects;
};

}  // namespace game
