#pragma once
// One sweep run, shared by the troop screen's sweep panel and the event
// set-up's sweep popup: it sends the same formation against an event
// already won, one fight at a time, shows each answer as an entry of the
// dialog's list (rewards, silver spent, soldiers lost), counts down three
// seconds and sends the next, up to ten fights. The one button pauses and
// resumes it; the server stops it with a reason (energy, two others,
// challenge times), announced with the last fight it allows and applied
// when that entry's countdown ends; energy and challenge times can be
// bought, after which it resumes. A failed request leaves the button
// offering a retry of the same request.
//
// One request is out at a time: while its answer is awaited the button
// only pauses or resumes the run, and an answer that never comes turns
// into a failed one through unlockSend, so the run is never locked for
// good. The entries drawn stay when the run stops half-way; only a new
// start empties the list.
//
// The form around the run (SweepRun::Form) sends the requests, draws the
// parts of an entry in which the two forms differ, and says whether it
// shows: while it is hidden, countdowns and sends do nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "component/UiServices.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/Widget.h"

namespace engine {
class ListView;
}

namespace game {

class SoldierAccess;

class SweepRun : public engine::Ref {
public:
    static constexpr int MAX_FIGHTS = 10;
    static constexpr int RUNNING = -1;
    static constexpr int PAUSED = 1;
    static constexpr int NO_ENERGY = 2;
    static constexpr int NO_TIMES = 5;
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

    class Form {
    public:
        virtual ~Form() = default;
        virtual bool isRunShown() const = 0;
        virtual engine::Widget* runWidget(const std::string& path) const = 0;
        virtual std::string runWord(int id) const = 0;
        virtual void runToast(const std::string& text) = 0;
        virtual void runBox(const std::string& text, const engine::Callback& onOk = {}) = 0;
        virtual SoldierAccess* runSoldiers() const = 0;
        // A send refused while the form is hidden.
        virtual void onHiddenSend() {}
        virtual void sendSweep(const engine::Value& request) = 0;
        virtual void buyTimes(int type) = 0;
        virtual void buyEnergy() = 0;
        // Reward cell i of an entry, soldier row i of an entry.
        virtual void drawReward(engine::Widget* cell, const engine::Value& reward) = 0;
        virtual void drawLost(engine::Widget* row, const engine::Value& soldier) = 0;
        // After an answer that carried a reply was drawn.
        virtual void onAnswerDrawn() {}
        // A new run emptied the list: what the form drew in its entries goes.
        virtual void onEntriesCleared() {}
    };

    // `button` is the path of the dialog's one button.
    SweepRun(Form& form, component::UiServices& services, std::string button);

    void startSend(int64_t dungeonType, int64_t eventId, const engine::Value& members);
    // One answer: the sweep reply with rs 0, or null for a failed request.
    void updateData(const engine::Value& reply);
    // An M6 C60004 reply with rs 0: type 1 the price, type 2 bought.
    void onBuyTimesResp(const engine::Value& reply);
    // Energy or challenge times were bought: the run goes on.
    void resume();
    // An answer still awaited will not come.
    void unlockSend();
    void onButton();
    // The form closed: a countdown in progress ends without a request.
    void close();
    // Keeps the list at its newest entry while the run goes on.
    void scrollWhileRunning();
    void finalize();

    int getSendIndex() const { return _sendIndex; }
    int getStopNow() const { return _stopNow; }

private:
    void send();
    void drawEntry(const engine::Value& reply);
    void startCountdown(engine::Widget* entry);
    void countdownStep(engine::Widget* entry, int shown);
    void countdownEnd(engine::Widget* entry);
    bool finalCheck();
    void setButtonText(int text);
    void buyTimesSure();
    void scrollToBottom();
    // Runs `step` after the delay unless a new run has started meanwhile
    // or the form is hidden by then.
    void later(int delayMs, std::function<void()> step);

    Form& _form;
    component::UiServices& _services;
    std::string _button;
    int _sendIndex = 0;
    int _stopNow = RUNNING;
    std::optional<int> _nextSend;
    bool _retry = false;
    bool _awaiting = false;
    bool _closed = false;
    engine::Value _formation;
    engine::Value _request;
    std::optional<int64_t> _price;
    int _buttonText = RUNNING_TEXT;
    int _run = 0;  // counts the starts: a step of an earlier run is dropped
};

}  // namespace game
