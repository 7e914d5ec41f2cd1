#pragma once
// The troop screen's sweep runner: it sends the same formation against an
// event already won, one fight at a time, shows each answer as an entry of
// its list (rewards, silver spent, soldiers lost), counts down three
// seconds and sends the next, up to ten fights. The player pauses and
// resumes it with its one button; the server stops it with a reason
// (energy, two others, challenge times), announced with the last fight it
// allows and applied when that entry's countdown ends; energy and challenge
// times can be bought, after which it resumes. A failed request leaves the
// button offering a retry of the same request.
//
// One request is out at a time: while its answer is awaited the button
// only pauses or resumes the run, and an answer that never comes (lost, or
// the connection dropped) turns into a failed one at the next show or on
// reconnection (unlockSend), so the runner is never locked for good. The
// entries drawn stay when the run stops half-way; only a new start empties
// the list. While the panel is hidden its countdowns and answers do nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "component/RowIcons.h"
#include "component/team/TeamSetUpHost.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicPanel.h"
#include "game/manager/RechargeAsker.h"

namespace engine {
class ListView;
}

namespace game {

class TeamSleepPanel : public framework::BasicPanel, public SweepStarter, public RechargeAsker {
public:
    static constexpr const char* NAME = "TeamSleepPanel";
    static constexpr double FRAME_HEIGHT = 759;
    static constexpr int Z_ORDER = 200;
    static constexpr int MAX_FIGHTS = 10;
    static constexpr int RUNNING = -1;
    static constexpr int PAUSED = 1;
    static constexpr int NO_ENERGY = 2;
    static constexpr int NO_TIMES = 5;
    static constexpr int TITLE_TEXT = 7058;
    static constexpr int RUNNING_TEXT = 7059;  // also the base of the stop reasons' texts
    static constexpr int STOPPED_TEXT = 7060;
    static constexpr int RESUMED_TEXT = 752;
    static constexpr int PAUSED_TEXT = 751;
    static constexpr int TEN_DONE_TEXT = 750;
    static constexpr int NONE_LEFT_TEXT = 753;
    static constexpr int LOST_TEXT = 755;
    static constexpr int CAPTION_TEXT = 7065;
    static constexpr int CAPTION_TAIL_TEXT = 7066;
    static constexpr int BUY_TEXT = 200105;
    static constexpr int BUY_TAIL_TEXT = 200106;
    static constexpr int REWARD_CELLS = 4;
    static constexpr int SHOW_DELAY_MS = 800;
    static constexpr int COUNT_STEP_MS = 700;
    static constexpr int COUNT_FROM = 3;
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
    void onBuySure();

private:
    void send();
    void drawEntry(const engine::Value& reply);
    void startCountdown(engine::Widget* entry);
    void countdownStep(engine::Widget* entry, int shown);
    void countdownEnd(engine::Widget* entry);
    bool finalCheck();
    void resume();
    void setButtonText(int text);
    // Runs `step` after the delay unless a new run has started meanwhile.
    void later(int delayMs, std::function<void()> step);

    engine::ListView* _listView = nullptr;
    component::RowIcons _icons;
    int _sendIndex = 0;
    int _stopNow = RUNNING;
    std::optional<int> _nextSend;
    bool _retry = false;
    bool _awaiting = false;
    engine::Value _formation;
    engine::Value _request;
    std::optional<int64_t> _price;
    int _buttonText = RUNNING_TEXT;
    int _run = 0;  // counts the starts: a step of an earlier run is dropped
};

}  // namespace game
