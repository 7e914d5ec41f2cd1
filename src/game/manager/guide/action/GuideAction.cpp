/*
 * Holds what all guide steps share: a working copy of the record's fields, the link to the running
 * guide, and the way in and out. enter sets the link through onEnter, nextAction hands control
 * back to the guide, and finalize blocks any later advance.
 */
#include "game/manager/guide/action/GuideAction.h"

#include "framework/module/GameInterface.h"
#include "game/manager/Services.h"
#include "game/manager/guide/GuideManager.h"
#include "game/manager/guide/Guide.h"

namespace game {

// Fields are copied, but _data stays a reference, so the record must outlive the step.
GuideAction::GuideAction(const GuideStepData& data, std::string kind)
    : Ref(std::move(kind)),
      info(data.info),
      moduleName(data.moduleName),
      panelName(data.panelName),
      widgetName(data.widgetName),
      nextWidget(data.nextWidget),
      directGetWidget(data.directGetWidget),
      isShowArrow(data.isShowArrow.value_or(false)),
      arrowDir(data.arrowDir),
      openIconName(data.openIconName),
      callbackArg(data.callbackArg),
      isTouchCall(data.isTouchCall.value_or(true)),
      delayTime(data.delayTime),
      delayTimePre(data.delayTimePre.value_or(0)),
      delayNextActionTime(data.delayNextActionTime.value_or(0)),
      delayFlyTime(data.delayFlyTime),
      _data(data) {}

void GuideAction::enter(Guide& guide) {
    onEnter(guide);
    // Runs last, when _guide is set and the guide is shown.
    guide.runAdditions(_data.onEnter);
}

void GuideAction::onEnter(Guide& guide) {
    GuideParams& params = guide.manager().game().services().gameConfig().guideParams;
    // A step without its own delay restores the configured DELAY_TIME, so the previous step's
    // value does not linger.
    params.DELAY_FLY_TIME = delayFlyTime.value_or(params.DELAY_TIME);
    _guide = &guide;
    guide.show();
}

void GuideAction::finalize() { isFinalize = true; }

void GuideAction::nextAction() {
    if (!_guide || isFinalize) return;
    _guide->resetGuideView();
    _guide->nextAction();
}

void GuideAction::sendNotification(const engine::Value& mainEvent, const engine::Value& subEvent,
                                   const engine::Value& data) {
    if (_guide) _guide->sendNotification(mainEvent, subEvent, data);
}

}  // namespace game
