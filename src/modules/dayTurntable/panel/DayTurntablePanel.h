#pragma once
// The daily turntable: a wheel of twelve rewards of the activity's
// CoronaConfig row, the day's spending and the draws it earns, and a start
// button for one draw or ten. The wheel turns slowly while idle; a press
// with enough draws asks the server and turns it fast until the answer, then
// spins it three or four more turns to rest with the slot of the last reward
// drawn under the pointer, whatever angle the turning had reached, and lists
// the rewards. Closing and the ranking are refused while a draw is asked; the
// ranking popup stops the wheel, and closing it sets the wheel turning anew.
#include <cstdint>
#include <map>
#include <memory>

#include "component/RowIcons.h"
#include "component/UIGetProp.h"
#include "component/UIMovieClip.h"
#include "component/UIRankPanel.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class Node;
}

namespace game {

class DayTurntablePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "DayTurntablePanel";
    static constexpr const char* TITLE_IMAGE = "dayturntable";
    static constexpr const char* BUSY = "正在抽奖中，请稍后！";
    static constexpr const char* TOO_FEW = "抽奖次数不够！";
    static constexpr const char* POINTS_LINE = "抽中可获得积分：";
    static constexpr int SLOTS = 12;
    static constexpr double SLOT_DEGREES = 30;
    static constexpr double IDLE_STEP = 0.1;
    static constexpr double IDLE_SPEED = 5;    // degrees a second while idle
    static constexpr double SPIN_SPEED = 400;  // degrees a second while asking and spinning
    static constexpr int64_t DEFAULT_LIMIT = 199;
    static constexpr int TEN_TEXT = 280000, LOTTERY_TEXT = 280001, ALL_TEXT = 280002, RANK_TIP_TEXT = 280003,
                         TIP_TEXT = 280004;

    DayTurntablePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "DayTurntablePanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    // Counts the draws for the current activity record.
    void count();
    void onDrawResult(const engine::Value& rewards);
    void onStartPress();
    void onStartTouch();
    // A touch the engine took away puts the pointer's own picture back.
    void onStartCancel();
    void onTenTouch();
    void onRankTouch();
    // A ranking reply: refreshes the ranking popup while it is on screen.
    void onRankData();
    void onRankClosed();
    void onTipTouch();
    void idleStep();
    void finalSpin();
    void onSpinEnded();
    void onRewardsConfirmed();

    int64_t getAvailable();
    engine::Value getRequest();
    bool isRequesting();
    // The slot (1 to 12) a CurrentRewardConfig row sits in; 1 for a row not on the wheel.
    int slotOf(int64_t rowId);
    component::UIGetProp* getRewardPopup();
    component::UIRankPanel* getRankPopup();

private:
    void fillWheel(int64_t group);
    void showPointer(const char* image);
    void startIdle();
    void wobble(double step);
    void stopAll();
    void resetWheel();
    engine::Value rankRecord();
    engine::Value rewardsOf(const engine::Value& ids);

    int64_t _available = 0;
    bool _counted = false;
    bool _spinning = false;
    bool _requesting = false;
    bool _resultWaiting = false;
    double _restAngle = 0;
    double _idleAngle = 0;
    double _speed = IDLE_SPEED;
    double _targetOffset = 0;
    engine::Value _lastRewards = engine::Value::list();
    engine::Value _request;
    int64_t _limit = DEFAULT_LIMIT;
    int64_t _rankingID = 0;
    std::map<int64_t, int> _slots;
    component::RowIcons _icons;
    engine::RefPtr<component::UIGetProp> _rewardPopup;
    engine::RefPtr<component::UIRankPanel> _rankPopup;
    std::unique_ptr<component::UIMovieClip> _listof;
    std::unique_ptr<component::UIMovieClip> _mars;
};

}  // namespace game
