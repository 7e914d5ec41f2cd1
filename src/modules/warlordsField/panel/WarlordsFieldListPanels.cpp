/*
 * Draws the three report tabs from one base that fetches the list by its number, fills the rows
 * and wires the two bottom buttons. The tabs differ by overriding drawReports and onBottomButton,
 * which the base calls on show and on touch. The whole server's tab adds a countdown that works
 * from a stored start time instead of counting ticks, so a stopped timer loses no time.
 */
#include "modules/warlordsField/panel/WarlordsFieldListPanels.h"

#include <cmath>

#include "component/UITip.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "game/GameOf.h"
#include "game/manager/Services.h"
#include "game/manager/TimerManager.h"
#include "game/proxy/BattleActivityProxy.h"
#include "modules/warlordsField/panel/WarlordsFieldPerFightPanel.h"
#include "modules/warlordsField/view/WarlordsFieldView.h"

namespace game {

using engine::Value;

namespace {

// ROUNDS and WAITING are values of the progress record's showState, while WON is a value of a
// report row's type.
constexpr int64_t ROUNDS = 1, WAITING = 2, WON = 3;

// A timer is removed by the same callback and owner it was added with, which is why the tab keeps
// its callback in _tick.
void stopTimer(framework::BasicView& view, const engine::Callback& tick, const engine::Ref* owner) {
    if (Services* services = view.services()) services->timerManager().remove(tick, owner);
}

}  // namespace

// The row component is finalized before its reference is dropped and before the panel's own
// finalize runs.
void WarlordsFieldListPanel::finalize() {
    if (_infos) _infos->finalize();
    _infos = nullptr;
    BasicPanel::finalize();
}

// Without a Game the component stays null; the drawing methods test for that and then draw no
// rows.
void WarlordsFieldListPanel::initPanel() {
    BasicPanel::initPanel();
    if (Game* game = gameOf(getView().getState()))
        _infos = engine::make<component::UIFightInfosPanel>(game->uiServices(), *this, Value::list());
}

void WarlordsFieldListPanel::registerEvents() {
    if (auto* tip = child("PanelDown/tipBtn")) addTouchEventListener(tip, take<&WarlordsFieldListPanel::onTipTouch>());
    if (auto* sign = child("PanelDown/signBtn"))
        addTouchEventListener(sign, take<&WarlordsFieldListPanel::onSignTouch>());
}

// The call is virtual, so showing the whole server's tab also applies its progress, which starts
// the timer again after a hide.
void WarlordsFieldListPanel::onShowHandler(const Value& /*data*/) { drawReports(); }

component::UIFightInfosPanel* WarlordsFieldListPanel::getFightInfos() {
    GC_PANEL_GUARD(nullptr);
    return _infos.get();
}

// The number given by the constructor picks the list: 1 for the whole server's tab, 2 for the
// legion's, 3 for the personal one. Without a store the result is an empty list, so callers can
// loop over it untested.
Value WarlordsFieldListPanel::reports() {
    GC_PANEL_GUARD(Value::list());
    auto* store = proxy<BattleActivityProxy>();
    return store ? store->onGetFightReports(_list) : Value::list();
}

void WarlordsFieldListPanel::drawReports() {
    GC_PANEL_GUARD();
    if (_infos) _infos->updateData(reports());
}

// The touch is bound to this fixed method, which forwards to the virtual one; a tab changes what
// the button does by overriding onBottomButton, with no registration of its own.
void WarlordsFieldListPanel::onSignTouch() {
    GC_PANEL_GUARD();
    onBottomButton();
}

void WarlordsFieldListPanel::onBottomButton() {
    GC_PANEL_GUARD();
    if (auto* store = proxy<BattleActivityProxy>()) store->onTriggerNet330001Req();
}

void WarlordsFieldListPanel::onTipTouch() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    std::vector<std::string> texts;
    // The texts have consecutive numbers, 280152 to 280169 for the 18 lines.
    for (int i = 0; i < TIP_LINES; ++i) texts.push_back(getTextWord(FIRST_TIP_TEXT + i));
    component::UITip::showPlainLines(game->uiServices(), getParent(), texts);
}

// Only the timer stops here; the anchor is kept, so the seconds left are still right when the tab
// is shown again.
void WarlordsFieldAllPanel::onHideHandler() { stopTimer(getView(), _tick, this); }

void WarlordsFieldAllPanel::drawReports() {
    GC_PANEL_GUARD();
    WarlordsFieldListPanel::drawReports();
    applyProgress();
}

// Runs on every draw and on every progress push. Any state other than ROUNDS or WAITING hides both
// labels and goes no further.
void WarlordsFieldAllPanel::applyProgress() {
    GC_PANEL_GUARD();
    auto* store = proxy<BattleActivityProxy>();
    const Value progress = store ? store->onGetCombatProgress() : Value();
    const int64_t state = progress["showState"].asInt();
    engine::Widget* title = child("PanelDown/roundTitle");
    engine::Widget* count = child("PanelDown/roundCount");
    for (engine::Widget* w : {title, count})
        if (w) w->setVisible(state == ROUNDS || state == WAITING);
    if (state == ROUNDS) {
        setText("PanelDown/roundTitle", getTextWord(ROUNDS_TEXT));
        setText("PanelDown/roundCount",
                std::to_string(progress["totalRound"].asInt()) + "/" + std::to_string(progress["allRound"].asInt()));
        return;
    }
    if (state != WAITING) return;
    setText("PanelDown/roundTitle", getTextWord(NEXT_ROUND_TEXT));
    Services* services = getView().services();
    if (!services) return;
    // An anchor already set is kept, so a repeated waiting record does not restart the count: with
    // start 100 and length 30, a push at 110 goes on with 20 seconds left.
    if (!_anchorStart) {
        _anchorStart = std::floor(services->clock().wallSeconds());
        _anchorLength = progress["roundTime"].asReal();
    }
    // Ticks once at once, so the label needn't wait a second for its number. That tick clears the
    // anchor if the time is already up (start 100, length 30, now 140 gives -10), hence the second
    // test before a timer is added.
    onCountdownTick();
    if (_anchorStart) {
        _tick = take<&WarlordsFieldAllPanel::onCountdownTick>();
        services->timerManager().add(TICK_MS, _tick, this);
    }
}

void WarlordsFieldAllPanel::onCountdownTick() {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    if (!services || !_anchorStart) return;
    const double left = *_anchorStart + _anchorLength - std::floor(services->clock().wallSeconds());
    if (left <= 0) {
        stopTimer(getView(), _tick, this);
        // Clearing the anchor lets the next waiting record start a new countdown with its own
        // roundTime.
        _anchorStart.reset();
        return;
    }
    setText("PanelDown/roundCount", std::to_string(static_cast<int64_t>(left)));
}

// Copies the rows other than the winner's into a new list, leaving the list from reports() for
// onBottomButton to pass on whole.
void WarlordsFieldPerPanel::drawReports() {
    GC_PANEL_GUARD();
    Value rows = Value::list();
    for (const Value& row : reports().items())
        if (row["type"].asInt() != WON) rows.push(row);
    if (auto* infos = getFightInfos()) infos->updateData(rows);
}

// Hands over the unfiltered personal list; the pop-up picks the duels out by itself.
void WarlordsFieldPerPanel::onBottomButton() {
    GC_PANEL_GUARD();
    static_cast<WarlordsFieldView&>(getView()).getWarlordsFieldPerFightPanel()->show(reports());
}

}  // namespace game
