#pragma once
// The emperor award's page: the activity's time, today's recharge against a
// bar of five steps, and the five tiers of the activity's effect group, each
// with its amount, its fixed rewards and, on a choice tier, the slot of its
// pick (the placeholder, or the one candidate picked). A tier reached today
// shows its claim button until claimed; a choice tier is claimed only with
// its picks stored, which the pick popup makes.
#include <cstdint>
#include <map>
#include <vector>

#include "component/UIIcon.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "game/manager/ConfigTable.h"
#include "modules/emperorAward/panel/EmperorAwardPopPanel.h"

namespace game {

class EmperorAwardPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "EmperorAwardPanel";
    static constexpr const char* TITLE_IMAGE = "EmperorEnfeoffs";
    static constexpr const char* CLAIM_TITLE = "可领取";
    static constexpr const char* CLAIMED_TITLE = "已领取";
    static constexpr const char* PICK_FIRST = "请选择奖励！";
    static constexpr int TIERS = 5, SLOTS = 3, TIP_TEXT = 230201, TIP_LINES = 3;

    EmperorAwardPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "EmperorAwardPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    void showTiers();
    void onClaimTouch(const engine::Value& touch);
    void onChoiceTouch(const engine::Value& touch);
    void onTipTouch();
    void onRechargeTouch();
    // The bar's percent for today's recharge: 20 for each tier reached.
    int64_t getPercent();
    EmperorAwardPopPanel* getPopup();

private:
    std::vector<ConfigRow> tiers();
    void showTier(engine::Widget* row, const ConfigRow& tier, bool reached, bool claimed);
    void showChoice(engine::Widget* slot, const ConfigRow& tier);

    int64_t _percent = 0;
    std::map<const engine::Widget*, engine::RefPtr<component::UIIcon>> _icons;
    engine::RefPtr<EmperorAwardPopPanel> _popup;
};

}  // namespace game
