/*
 * Drives a series of fights as a chain of timed steps: send() posts the formation, updateData()
 * draws the answer as a list entry, a countdown runs, and countdownEnd() sends the next fight or
 * stops. _stopNow is the state the button acts on, and _nextSend carries a stop reason from an
 * answer to the end of its countdown. _awaiting allows one open request at a time, and _run makes
 * the timed steps of an earlier run lapse. Widgets, texts, requests and purchases go through the
 * form. A run begins with startSend(), which prepares the request that send() completes.
 */
#include "component/team/SweepRun.h"

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/StringUtils.h"
#include "game/manager/TimerManager.h"
#include "game/manager/access/SoldierAccess.h"

namespace game {

namespace {

using engine::Value;
using engine::Widget;
using framework::BasicPanel;
using framework::setShown;

constexpr const char* LIST = "bgPanel/ListView_11";
constexpr const char* COUNT_LABEL = "bgPanel/count";

// The entry template for the number of soldier types lost, and its rows.
std::pair<const char*, int> templateFor(std::size_t lostTypes) {
    // The tests go from high to low, so the first match is the smallest template that fits: 1 or 2
    // lost types get 2 rows, 3 or 4 get 4, and 5 or more get 6. A seventh type would have no row.
    if (lostTypes >= 5) return {"bgPanel/ItemPanel6", 6};
    if (lostTypes >= 3) return {"bgPanel/ItemPanel4", 4};
    if (lostTypes >= 1) return {"bgPanel/ItemPanel2", 2};
    return {"bgPanel/ItemPanel0", 0};
}

std::string numbered(const char* name, int n) { return name + std::to_string(n); }

}  // namespace

SweepRun::SweepRun(Form& form, component::UiServices& services, std::string button)
    : Ref("SweepRun"), _form(form), _services(services), _button(std::move(button)) {}

// Raising the run number is enough to stop the chain: steps already scheduled carry the old number
// and do nothing when they fire.
void SweepRun::finalize() { ++_run; }

void SweepRun::later(int delayMs, std::function<void()> step) {
    // The form is tested here and again when the timer fires, since it may be hidden during the
    // delay. A step dropped for that reason is not made up for later.
    if (!_form.isRunShown()) return;
    const int run = _run;
    _services.timers.addOnce(delayMs,
                             engine::Callback::bind(
                                 this,
                                 [this, run, step = std::move(step)] {
                                     if (run == _run && _form.isRunShown()) step();
                                 },
                                 "sweep step"),
                             this);
}

void SweepRun::setButtonText(int text) {
    // The text id is kept even if the button is missing, because scrollWhileRunning() uses it as a
    // state.
    _buttonText = text;
    if (auto* button = dynamic_cast<engine::Button*>(_form.runWidget(_button)))
        button->setTitleText(_form.runWord(text));
}

void SweepRun::scrollToBottom() {
    if (auto* list = dynamic_cast<engine::ListView*>(_form.runWidget(LIST))) list->jumpToBottom();
}

void SweepRun::scrollWhileRunning() {
    if (_sendIndex <= MAX_FIGHTS && _buttonText == RUNNING_TEXT) scrollToBottom();
}

void SweepRun::startSend(int64_t dungeonType, int64_t eventId, const Value& members) {
    // Steps left from an earlier run must lapse before the state is reset, or an old countdown
    // would send into the new run.
    ++_run;
    if (auto* list = dynamic_cast<engine::ListView*>(_form.runWidget(LIST))) list->removeAllItems();
    _form.onEntriesCleared();
    _sendIndex = 0;
    _nextSend.reset();
    _retry = false;
    _awaiting = false;
    _closed = false;
    _formation = members.clone();
    _request = Value::map({{"type", dungeonType}, {"id", eventId}, {"infos", Value::list()}});
    _stopNow = RUNNING;
    setButtonText(RUNNING_TEXT);
    // Ending a countdown that never ran sends the first fight. It relies on the resets above: a
    // leftover _closed would swallow the call, and a leftover _nextSend would stop the run with a
    // box.
    countdownEnd(nullptr);
}

void SweepRun::close() {
    // The flag is used up by the next countdownEnd(), which then returns without sending. The zero
    // index also makes startCountdown() skip the counting.
    _closed = true;
    _stopNow = PAUSED;
    _sendIndex = 0;
}

void SweepRun::send() {
    if (!_form.isRunShown()) {
        _form.onHiddenSend();
        return;
    }
    SoldierAccess* soldiers = _form.runSoldiers();
    if (!soldiers || _awaiting) return;
    // The check gets a clone, so _formation keeps the numbers chosen at the start and each fight
    // is clipped from those, not from the previous fight's result.
    const Value clipped = soldiers->setCheckExample(_formation.clone());
    Value infos = Value::list();
    for (const Value& member : clipped.items())
        if (member["num"].asInt() > 0) infos.push(member);
    if (infos.size() == 0) {
        _form.runToast(_form.runWord(NONE_LEFT_TEXT));
        return;
    }
    _request.set("infos", infos);
    // Set before the request leaves: if the answer came back inside sendSweep(), setting the flag
    // afterwards would leave it on and block further sends.
    _awaiting = true;
    _form.sendSweep(_request);
}

void SweepRun::unlockSend() {
    // Treats a request still open as failed: the null reply clears _awaiting and sets _retry, so
    // the next press of the button can send again.
    if (_awaiting) updateData(Value());
}

void SweepRun::updateData(const Value& reply) {
    _awaiting = false;
    // Assumes failure until the reply proves to have content. A null reply leaves _sendIndex
    // alone, so a failed request does not count as a fight.
    _retry = true;
    if (reply.isNull()) {
        setButtonText(STOPPED_TEXT);
        return;
    }
    const int64_t next = reply["continue"].asInt();
    _retry = false;
    ++_sendIndex;
    // Stored before the entry is drawn, as countdownEnd() reads it later. A continue of 2 becomes
    // state 3, which then selects the text RUNNING_TEXT + 3.
    if (next >= 1 && next <= 3) _nextSend = static_cast<int>(next) + 1;
    if (next == 4) _nextSend = NO_TIMES;
    drawEntry(reply);
    _form.onAnswerDrawn();
    if (next == 0 && reply["costInfos"].size() > 0) _form.runToast(_form.runWord(LOST_TEXT));
    // Asks for the price ahead of time; onBuyTimesResp() stores it for the question that
    // onButton() shows.
    if (next == 4) _form.buyTimes(1);
}

void SweepRun::drawEntry(const Value& reply) {
    auto* list = dynamic_cast<engine::ListView*>(_form.runWidget(LIST));
    const Value lost = reply["costInfos"];
    const auto [name, rows] = templateFor(lost.size());
    Widget* model = _form.runWidget(name);
    if (!list || !model) return;
    engine::RefPtr<Widget> entry = model->clone();
    entry->setVisible(true);
    BasicPanel::setText(entry.get(), "title/index",
            _form.runWord(CAPTION_TEXT) + std::to_string(_sendIndex) +
                _form.runWord(CAPTION_TAIL_TEXT));
    // The entry starts with its contents filled but hidden behind the loading part; countdownEnd()
    // swaps the two.
    setShown(engine::findWidgetByPath(entry.get(), "loading"), true);
    setShown(engine::findWidgetByPath(entry.get(), "Item"), false);

    const Value rewards = reply["rewards"];
    for (int i = 1; i <= REWARD_CELLS; ++i) {
        Widget* cell = engine::findWidgetByPath(entry.get(), numbered("Item/item", i));
        const Value reward = rewards.at(static_cast<std::size_t>(i - 1));
        setShown(cell, !reward.isNull());
        if (!cell || reward.isNull()) continue;
        BasicPanel::setText(cell, "count", "");
        _form.drawReward(cell, reward);
    }
    BasicPanel::setText(entry.get(), "Item/repaire",
            framework::StringUtils::formatNumberByK(reply["costTael"]));
    for (int i = 1; i <= rows; ++i) {
        Widget* row = engine::findWidgetByPath(entry.get(), numbered("Item/repaire", i));
        const Value soldier = lost.at(static_cast<std::size_t>(i - 1));
        setShown(row, !soldier.isNull());
        if (row && !soldier.isNull()) _form.drawLost(row, soldier);
    }
    list->pushBackCustomItem(entry);
    list->jumpToBottom();
    // A weak reference, because clearing the list can destroy the entry before the delay is over;
    // the step then does nothing.
    engine::WeakRef<Widget> held(entry.get());
    later(SHOW_DELAY_MS, [this, held] {
        if (Widget* e = held.get()) startCountdown(e);
    });
}

void SweepRun::startCountdown(Widget* entry) {
    if (_sendIndex < 1 || _sendIndex > MAX_FIGHTS) {
        countdownEnd(entry);
        return;
    }
    countdownStep(entry, COUNT_FROM);
}

// Shows one number and schedules the next, so the count advances by timer and not by a loop.
// Called with 3 it shows 3, 2 and 1, and ends one step after the 1.
void SweepRun::countdownStep(Widget* entry, int shown) {
    setShown(_form.runWidget(COUNT_LABEL), true);
    if (auto* count = dynamic_cast<engine::Text*>(_form.runWidget(COUNT_LABEL)))
        count->setString(std::to_string(shown));
    engine::WeakRef<Widget> held(entry);
    later(COUNT_STEP_MS, [this, held, shown] {
        Widget* e = held.get();
        if (!e) return;
        if (shown > 1) {
            countdownStep(e, shown - 1);
        } else {
            countdownEnd(e);
        }
    });
}

void SweepRun::countdownEnd(Widget* entry) {
    // Tested before anything else so that a closed run neither opens a box nor sends.
    if (_closed) {
        _closed = false;
        return;
    }
    setShown(_form.runWidget(COUNT_LABEL), false);
    if (entry) {
        setShown(engine::findWidgetByPath(entry, "loading"), false);
        setShown(engine::findWidgetByPath(entry, "Item"), true);
        setShown(engine::findWidgetByPath(entry, "Item/Label_16"), true);
    }
    // A stop reason takes effect here and not when the answer arrives, so the player sees the
    // fight's result before the box.
    if (_nextSend) {
        _stopNow = *_nextSend;
        setButtonText(STOPPED_TEXT);
        _form.runBox(_form.runWord(RUNNING_TEXT + _stopNow));
        return;
    }
    // A pause pressed during the countdown is noticed here: the entry is still revealed, but no
    // further fight is sent.
    if (finalCheck()) send();
}

bool SweepRun::finalCheck() {
    if (_sendIndex == MAX_FIGHTS) {
        _form.runBox(_form.runWord(TEN_DONE_TEXT));
        scrollToBottom();
        setButtonText(STOPPED_TEXT);
        return false;
    }
    return _stopNow != PAUSED;
}

void SweepRun::onButton() {
    // After a failed request the button means "try again" and does not toggle the pause. _retry
    // stays set until an answer with content arrives.
    if (_retry) {
        if (finalCheck()) send();
        return;
    }
    if (_sendIndex == MAX_FIGHTS) {
        _stopNow = RUNNING;
        _form.runToast(_form.runWord(TEN_DONE_TEXT));
        setButtonText(STOPPED_TEXT);
        return;
    }
    if (_stopNow == 3 || _stopNow == 4) {
        _form.runToast(_form.runWord(RUNNING_TEXT + _stopNow));
        return;
    }
    if (_stopNow == NO_ENERGY) {
        _form.buyEnergy();
        return;
    }
    if (_stopNow == NO_TIMES) {
        // Without a price yet, the press does nothing. With one, confirming the box leads through
        // buyTimesSure() to a reply of type 2, which resumes the run.
        if (_price)
            _form.runBox(_form.runWord(BUY_TEXT) + std::to_string(*_price) +
                             _form.runWord(BUY_TAIL_TEXT),
                         engine::Callback::bind(this, [this] { buyTimesSure(); }, "sweep buy times"));
        return;
    }
    _stopNow = _stopNow == RUNNING ? PAUSED : RUNNING;
    setButtonText(_stopNow == RUNNING ? RESUMED_TEXT : PAUSED_TEXT);
    // A countdown in progress sends when it ends; an awaited answer is not asked twice.
    if (_stopNow == RUNNING && finalCheck()) send();
}

void SweepRun::buyTimesSure() { _form.buyTimes(2); }

void SweepRun::onBuyTimesResp(const Value& reply) {
    if (reply["type"].asInt() == 1) {
        _price = reply["money"].asInt();
    } else if (reply["type"].asInt() == 2) {
        resume();
    }
}

void SweepRun::resume() {
    _stopNow = RUNNING;
    // The old stop reason must be cleared, or the next countdownEnd() would stop the run again
    // even after a good answer.
    _nextSend.reset();
    setButtonText(RUNNING_TEXT);
    send();
}

}  // namespace game
