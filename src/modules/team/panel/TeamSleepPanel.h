#pragma once
// The troop screen's sweep runner: the dialog around a SweepRun, started by
// the set-up tab's component in sweep mode. Its requests go out as the
// troop screen's events (SLEEP_REQ, BUYTIMES_REQ) and the module routes the
// answers back; an energy purchase resumes the run. A reward shows its name
// in its quality's colour beside its icon, a lost soldier type its count
// with a minus sign. While the panel is hidden its countdowns and answers
// do nothing, and an answer still awaited when the panel shows again or
// the connection comes back is given up (unlockSend), so the runner is
// never locked for good.
#include <cstdint>
#include <memory>
#include <string>

#include "component/RowIcons.h"
#include "component/team/SweepRun.h"
#include "component/team/TeamSetUpHost.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "game/manager/RechargeAsker.h"

namespace game {

class TeamSleepPanel : public framework::BasicPanel, public SweepStarter, public RechargeAsker {
public:
    static constexpr const char* NAME = "TeamSleepPanel";
    static constexpr double FRAME_HEIGHT = 759;
    static constexpr int Z_ORDER = 200;
    static constexpr int TITLE_TEXT = 7058;
    static constexpr double SOLDIER_SCALE = 0.35;  // a lost soldier type's picture in its row

    TeamSleepPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(FRAME_HEIGHT), nullptr, false, "TeamSleepPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void update(int ms) override;

    void startSend(int64_t dungeonType, int64_t eventId, const engine::Value& members) override;
    // One answer: the sweep reply with rs 0, or null for a failed request.
    void updateData(const engine::Value& reply);
    // An M6 C60004 reply with rs 0: type 1 the price, type 2 bought.
    void onBuyTimesResp(const engine::Value& reply);
    // Energy was bought: the run goes on.
    void updaeEnergyNeedMoney();
    void updateCurrJewel();
    // The connection came back: an answer still awaited will not come.
    void unlockSend();
    void isShowRechargeUI(const engine::Value& record) override;
    void onStopTouch();

    // An entry's parts as this form draws them.
    void drawReward(engine::Widget* cell, const engine::Value& reward);
    void drawLost(engine::Widget* row, const engine::Value& soldier);
    void dropRewardIcons();

private:
    std::unique_ptr<SweepRun::Form> _form;
    engine::RefPtr<SweepRun> _run;
    component::RowIcons _icons;
};

}  // namespace game
