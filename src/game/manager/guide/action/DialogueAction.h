#pragma once
// A dialogue step, and the base of the steps that wait for a target. On
// entry it polls every 30 ms: for its `widgetName` on the named panel (passed
// over as soon as `nextWidget` is there), or, without one, only for an idle
// effect queue; it then draws after `delayTimePre`. A poll that finds nothing
// within waitLimitMs() ends the guide (Guide::timeOut). The player's tap on
// the overlay completes the step, which is left after `delayNextActionTime`.
#include <cstdint>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "game/manager/guide/action/GuideAction.h"

namespace game {

class GuideOverlay;

class DialogueAction : public GuideAction {
public:
    static constexpr int64_t POLL_MS = 30;
    // How long a step waits for its target (a reply, a screen, a published
    // widget) before the guide gives up: the overlay takes every touch, so a
    // target that never comes would lock the player in.
    static constexpr int64_t WAIT_LIMIT_MS = 60000;
    static constexpr double DEFAULT_DELAY_PRE = 0.05;
    static constexpr int64_t DEFAULT_DELAY_FLY_MS = 100;

    explicit DialogueAction(const GuideStepData& data, std::string kind = "DialogueAction");

    void finalize() override;
    // Completes the step; later calls do nothing.
    virtual void callback(const engine::Value& arg);
    bool isCompleted() const { return _iscallback; }
    engine::Node* target() const { return _widget.get(); }

protected:
    void onEnter(Guide& guide) override;
    void checkWidget(Guide& guide);
    virtual int64_t waitLimitMs() const { return WAIT_LIMIT_MS; }
    void renderActionView();
    void beforeRender();
    virtual void renderView(GuideOverlay& view);
    virtual void afterRender() {}
    // What the overlay calls on the tap: callback with callbackArg.
    engine::Callback completion();
    // Marks the step completed and schedules its leaving; false when it already was.
    bool complete();
    void stopWaiting();

    engine::WeakRef<engine::Node> _widget;
    bool _iscallback = false;

private:
    void onCheckWidgetTick();
    void onNoWidgetTick();
    void onWaitTimeOut();
    void onOverlayTap();
    void delayNextAction();
};

}  // namespace game
