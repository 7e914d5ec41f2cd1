#pragma once
// One run of a guide: the steps its record names, one object per listing,
// entered one after the other with the pauses the steps ask for. It writes
// the done key "guide<id>" when it starts and the snapshot "<id>-<step>" when
// a step is about to be entered (cleared to "" at the end), reports every
// step it enters (module 1, 10002: id × 1000 + step; 999 for a skip), and is
// the steps' one door to the screens, the stores and the overlay.
//
// Once ended (its last step done, skipped, timed out or replaced by another
// guide) it does nothing more: its steps are finalised, so none of their
// waits fires, and a late tap or pause reaches nothing.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "game/manager/guide/GuideStepData.h"

namespace engine {
class Node;
}

namespace framework {
class GameStateInterface;
class BasicModule;
class BasicPanel;
class BasicProxy;
}  // namespace framework

namespace game {

class GuideAction;
class GuideManager;
class GuideOverlay;
class TimerManager;

class Guide : public engine::Ref {
public:
    // The pause before a step that asks for none.
    static constexpr double DEFAULT_PAUSE_SECONDS = 0.03;
    static constexpr int SKIP_STEP = 999;

    // `steps`: the record's steps, read and checked by the manager, in order.
    Guide(GuideManager& manager, framework::GameStateInterface& state, const GuideRecord& record,
          const std::vector<const GuideStepData*>& steps);

    const int id;
    bool isTrigger = true;
    // The number (from 1) of the step last entered.
    int actionStep = 0;

    // False when it ended at once: the done key exists and `force` is not set.
    bool onEnter(int step = 1, bool force = false);
    bool enterActionByStep(int step) { return onEnter(step, true); }
    // The running step has completed: the next one, or the end.
    void nextAction();
    void skipAction();
    void endAction();
    // A wait of the running step outlasted its limit: ends the guide with one logged line.
    void timeOut(const std::string& waitedFor);
    bool isEnded() const { return _ended; }

    std::string getKey() const { return "guide" + std::to_string(id); }
    std::optional<std::string> getKeyState() const;
    // The step after the current one; null for the last.
    GuideAction* getNextActionData() const;
    std::size_t stepCount() const { return _actions.size(); }
    GuideAction* actionAt(std::size_t index) const;

    // Services for the steps.
    framework::BasicModule* getModule(const std::string& moduleName) const;
    framework::BasicPanel* getPanel(const std::string& moduleName, const std::string& panelName) const;
    // Null while the module is missing, has no view or slides in, and while
    // the panel is unknown or (unless `direct`) not shown.
    engine::Node* getWidget(const std::string& moduleName, const std::string& panelName,
                            const std::string& widgetName, bool direct) const;
    void resetWidget(const std::string& moduleName, const std::string& panelName,
                     const std::string& widgetName);
    void hidePanel(const std::string& moduleName, const std::string& panelName);
    void hideModule(const std::string& moduleName);
    framework::BasicProxy* getProxy(const std::string& key) const;
    void sendNotification(const engine::Value& mainEvent, const engine::Value& subEvent,
                          const engine::Value& data = engine::Value());
    // The overlay's view, or null while the overlay module has none.
    GuideOverlay* getView() const;
    void show();
    void hide();
    void resetGuideView();
    bool isEffectQueueComplete() const;
    void runAdditions(const std::vector<GuideAddition>& additions);
    framework::GameStateInterface& gameState() const { return _state; }
    GuideManager& manager() const { return _manager; }
    TimerManager& timers() const;

private:
    void onEnterAction(std::size_t index, std::size_t pauseOf);
    void delayEnterAction(const engine::Value& extra);
    void guideLog(int step);
    void storeSnapshot(const std::string& value);

    GuideManager& _manager;
    framework::GameStateInterface& _state;
    std::vector<engine::RefPtr<GuideAction>> _actions;
    std::size_t _current = 0;
    bool _ended = false;
};

}  // namespace game
