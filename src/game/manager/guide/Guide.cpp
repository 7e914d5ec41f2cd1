/*
 * Plays one tutorial guide as a run of steps, one at a time. onEnter prepares the steps, opens the
 * guide module and schedules the first one; a timer then enters each step after a pause, and
 * nextAction moves on until the last step leads to endAction. The _ended flag closes every path
 * once the guide is over. Progress lives in the local database, as a per-guide key that marks it
 * as begun and a shared snapshot of the step under way. The lookups and notifications in the
 * second half serve to reach modules, panels and widgets, and give null or do nothing when the
 * module is not there.
 */
#include "game/manager/guide/Guide.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "framework/module/BasicModule.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/GameInterface.h"
#include "framework/module/GameStateInterface.h"
#include "game/manager/EffectQueueManager.h"
#include "game/manager/LocalDBManager.h"
#include "game/manager/Services.h"
#include "game/const/ModuleConfig.h"
#include "game/events/AppEvent.h"
#include "game/manager/guide/GuideAdditions.h"
#include "game/manager/guide/GuideManager.h"
#include "game/manager/guide/GuideOverlay.h"
#include "game/manager/guide/GuideStepRegistry.h"
#include "game/manager/guide/action/GuideAction.h"

namespace game {

namespace {
constexpr const char* SNAPSHOT_KEY = "guideSnapshot";

engine::Value moduleEventRecord(const std::string& name, bool perLoad) {
    engine::Value record = engine::Value::map({{"moduleName", name}});
    if (perLoad) record.set("isPerLoad", true);
    return record;
}
}  // namespace

Guide::Guide(GuideManager& manager, framework::GameStateInterface& state, const GuideRecord& record,
             const std::vector<const GuideStepData*>& steps)
    : Ref("Guide"), id(record.id), _manager(manager), _state(state) {
    for (const GuideStepData* step : steps) {
        engine::RefPtr<GuideAction> action = GuideStepRegistry::create(*step);
        // Steps are numbered from 1 in list order, while _current and the timer's index count from
        // 0, so step 3 sits at index 2.
        action->actionStep = static_cast<int>(_actions.size()) + 1;
        _actions.push_back(action);
    }
}

TimerManager& Guide::timers() const { return _manager.game().services().timerManager(); }

std::optional<std::string> Guide::getKeyState() const {
    return _manager.game().services().localDB().getValueForKey(getKey());
}

void Guide::storeSnapshot(const std::string& value) {
    _manager.game().services().localDB().setValueForKey(SNAPSHOT_KEY, engine::Value(value));
}

bool Guide::onEnter(int step, bool force) {
    // Any stored value counts as played, whatever its text. The refusal still goes through
    // endAction, so the manager is told and the snapshot is emptied; false tells the caller that
    // nothing was started.
    if (getKeyState() && !force) {
        endAction();
        return false;
    }
    engine::logError("引导开始缓存本地数据");
    // Written at the start and not at the end: a guide that is skipped, times out or is cut short
    // will not play again unless forced.
    _manager.game().services().localDB().setValueForKey(getKey(), engine::Value("true"));
    // The steps choose what they point at before the first of them runs.
    for (const auto& action : _actions) action->prepare(*this);
    show();
    // One below the step to come, because delayEnterAction raises it just before entering.
    // Starting at step 3 sets 2 here, and _current becomes 2.
    actionStep = step - 1;
    if (step < 1 || static_cast<std::size_t>(step) > _actions.size()) {
        endAction();
        // True although no step runs: the guide was marked as played and shown before the range
        // check ended it.
        return true;
    }
    _current = static_cast<std::size_t>(step) - 1;
    onEnterAction(_current, _current);
    return true;
}

// The pause before a step is the delayTime of the step given: the one before
// it, or its own at the start of the guide.
void Guide::onEnterAction(std::size_t index, std::size_t pauseOf) {
    const std::optional<double> delay = _actions[pauseOf]->delayTime;
    // A missing, zero or negative delay falls back to the default pause.
    const double pause = delay && *delay > 0 ? *delay : DEFAULT_PAUSE_SECONDS;
    // Saved before the pause, so it names the step about to run: guide 12 waiting for its third
    // step stores "12-3".
    storeSnapshot(std::to_string(id) + "-" + std::to_string(actionStep + 1));
    // Seconds become whole milliseconds, rounded to the nearest: 1.5 gives 1500.
    timers().addOnce(static_cast<int64_t>(pause * 1000 + 0.5),
                     engine::Callback::of<&Guide::delayEnterAction>(this), this,
                     {engine::Value(static_cast<int64_t>(index))});
}

// The timer hands its extra values over as a list: the step's index.
void Guide::delayEnterAction(const engine::Value& extra) {
    if (_ended) return;
    ++actionStep;
    char line[96];
    std::snprintf(line, sizeof line, "------进入下一引导回合----id:%d--actionStep:%d", id, actionStep);
    engine::logError(line);
    guideLog(actionStep);
    _actions[static_cast<std::size_t>(extra.at(0).asInt())]->enter(*this);
}

void Guide::nextAction() {
    if (_ended) return;
    // The finished step's delayTime sets the pause, so its index is kept before _current moves on.
    const std::size_t previous = _current;
    if (_current + 1 >= _actions.size()) {
        endAction();
        return;
    }
    ++_current;
    onEnterAction(_current, previous);
}

void Guide::guideLog(int step) {
    char eventId[32];
    // The step is padded to three digits after the id: guide 12, step 3 sends event 12003.
    std::snprintf(eventId, sizeof eventId, "%d%03d", id, step);
    _manager.sendServerMessage(1, 10002, engine::Value::map({{"eventId", std::stoll(eventId)}}));
}

void Guide::endAction() {
    if (_ended) return;
    // Set before the clean-up, so a call back into endAction, nextAction or skipAction from
    // finalize, hide or endGuide returns at once.
    _ended = true;
    // Drops a step still waiting out its pause; callback and owner must match those given to
    // addOnce.
    timers().remove(engine::Callback::of<&Guide::delayEnterAction>(this), this);
    for (const auto& action : _actions) action->finalize();
    hide();
    _manager.endGuide(*this);
    // storeSnapshot still reads _manager after endGuide returns, so the guide must outlive that
    // call.
    storeSnapshot("");
}

void Guide::skipAction() {
    if (_ended) return;
    // Ending comes first, then the view is reset and SKIP_STEP is logged in place of a step
    // number, under the same guide id.
    endAction();
    resetGuideView();
    guideLog(SKIP_STEP);
}

void Guide::timeOut(const std::string& waitedFor) {
    if (_ended) return;
    // Reads the current step, so the guide needs at least one. The remaining steps are dropped,
    // not tried.
    const GuideAction& step = *_actions[_current];
    char line[256];
    std::snprintf(line, sizeof line, "引导等待超时，结束引导----id:%d--actionStep:%d--%s--%s", id,
                  step.actionStep, step.name().c_str(), waitedFor.c_str());
    engine::logError(line);
    endAction();
}

GuideAction* Guide::getNextActionData() const {
    return _current + 1 < _actions.size() ? _actions[_current + 1].get() : nullptr;
}

GuideAction* Guide::actionAt(std::size_t index) const {
    return index < _actions.size() ? _actions[index].get() : nullptr;
}

framework::BasicModule* Guide::getModule(const std::string& moduleName) const {
    return _state.getModule(moduleName);
}

framework::BasicPanel* Guide::getPanel(const std::string& moduleName, const std::string& panelName) const {
    framework::BasicModule* module = getModule(moduleName);
    return module ? module->getPanel(panelName) : nullptr;
}

engine::Node* Guide::getWidget(const std::string& moduleName, const std::string& panelName,
                               const std::string& widgetName, bool direct) const {
    framework::BasicModule* module = getModule(moduleName);
    return module ? module->getWidget(panelName, widgetName, direct) : nullptr;
}

void Guide::resetWidget(const std::string& moduleName, const std::string& panelName,
                        const std::string& widgetName) {
    if (framework::BasicModule* module = getModule(moduleName)) module->resetWidget(panelName, widgetName);
}

void Guide::hidePanel(const std::string& moduleName, const std::string& panelName) {
    if (framework::BasicPanel* panel = getPanel(moduleName, panelName)) panel->hide();
}

void Guide::hideModule(const std::string& moduleName) {
    sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_CLOSE_EVENT),
                     moduleEventRecord(moduleName, false));
}

framework::BasicProxy* Guide::getProxy(const std::string& key) const { return _state.getProxy(key); }

void Guide::sendNotification(const engine::Value& mainEvent, const engine::Value& subEvent,
                             const engine::Value& data) {
    _manager.sendNotification(mainEvent, subEvent, data);
}

// Null while the guide module is not loaded, or when its view is not a GuideOverlay; callers must
// check.
GuideOverlay* Guide::getView() const {
    framework::BasicModule* module = getModule(std::string(ModuleName::GuideModule));
    return module ? dynamic_cast<GuideOverlay*>(module->getView()) : nullptr;
}

void Guide::show() {
    sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_OPEN_EVENT),
                     moduleEventRecord(std::string(ModuleName::GuideModule), true));
}

void Guide::hide() { hideModule(std::string(ModuleName::GuideModule)); }

void Guide::resetGuideView() {
    if (GuideOverlay* view = getView()) view->resetView(false);
}

bool Guide::isEffectQueueComplete() const {
    return _manager.game().effectQueueManager().isComplete();
}

void Guide::runAdditions(const std::vector<GuideAddition>& additions) {
    GuideAdditions::run(additions, *this);
}

}  // namespace game
