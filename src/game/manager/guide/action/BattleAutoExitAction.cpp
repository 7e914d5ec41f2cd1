/*
 * Sets up an automatic step that waits for the exit button of the battle result panel and
 * lengthens the fly delay for itself and its successor.
 */
#include "game/manager/guide/action/BattleAutoExitAction.h"

#include "game/const/ModuleConfig.h"
#include "game/manager/guide/Guide.h"

namespace game {

BattleAutoExitAction::BattleAutoExitAction(const GuideStepData& data)
    : AutoClickAction(data, "BattleAutoExitAction") {
    moduleName = std::string(ModuleName::BattleModule);
    panelName = "BattleResultPanel";
    widgetName = "exitBtn";
    directGetWidget = true;
    isTouchCall = false;
    callbackArg = true;
    isShowArrow = false;
    delayFlyTime = FLY_DELAY_MS;
}

void BattleAutoExitAction::onEnter(Guide& guide) {
    AutoClickAction::onEnter(guide);
    // Must happen before the next step is entered, because its own onEnter copies delayFlyTime
    // into the shared guide parameters.
    if (GuideAction* next = guide.getNextActionData()) next->delayFlyTime = FLY_DELAY_MS;
}

}  // namespace game
