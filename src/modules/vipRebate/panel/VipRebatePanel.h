#pragma once
// The recharge rebate panel, in two tabs. The daily tab lists the activity
// record's daily tiers (VipGoConfig rows by their ID) with the first reward,
// the gold to recharge today and a claim button, enabled while the tier is
// unclaimed and today's amount reaches its charge. The cumulative tab shows
// the table's last cumulative tier with its two rewards against the
// activity's amount. A claim goes out as 230021 {id, activtyid}; the store's
// update after the reply shows the tier claimed. The recharge button jumps to
// the recharge screen.
#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "component/UIIcon.h"
#include "component/UIMovieClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

class VipRebatePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "VipRebatePanel";
    static constexpr const char* TITLE_IMAGE = "vipRebate";
    static constexpr int CLAIM_TEXT = 1111;
    static constexpr int CLAIMED_TEXT = 1112;
    static constexpr int TIP_FIRST_TEXT = 230121;
    static constexpr int TIP_LINES = 6;
    static constexpr int64_t DAILY_TAB = 1;
    static constexpr int64_t TOTAL_TAB = 2;
    static constexpr int64_t CUMULATIVE_TYPE = 102;

    VipRebatePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "VipRebatePanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    // With no tab the shown one stays (the daily tab before any).
    void updateThisPanel(const engine::Value& tab = engine::Value());
    void renderDailyRow(const engine::Value& args);
    void onClaimTouch(const engine::Value& touch);
    void onDarlyTouch();
    void onTotalTouch();
    void onTipsTouch();
    void onRechargeTouch();

    int64_t getTab();
    int64_t getTotalId();
    engine::ListView* getDailyList();

private:
    void showTotalTier();
    void fillDailyList();
    void setTotalButton();
    void setClaimButton(engine::Widget* button, int64_t id, bool claimed, bool reached);
    void makeEffects();
    component::UIIcon* iconIn(engine::Widget* holder, const engine::Value& reward);

    int64_t _tab = 0;
    int64_t _totalId = 0;
    engine::Value _curActivityData;
    bool _effectsMade = false;
    std::unique_ptr<component::UIMovieClip> _ribbon;
    std::array<std::unique_ptr<component::UIMovieClip>, 2> _lamps;
    std::map<const engine::Widget*, engine::RefPtr<component::UIIcon>> _icons;
};

}  // namespace game
