/*
 * Borrows the next step's target names, asks for a jump to its module, then waits as an automatic
 * step.
 */
#include "game/manager/guide/action/JumpModuleAction.h"

#include "game/manager/guide/GuideManager.h"
#include "game/manager/ModuleJumpManager.h"
#include "game/manager/guide/Guide.h"

namespace game {

JumpModuleAction::JumpModuleAction(const GuideStepData& data) : AutoClickAction(data, "JumpModuleAction") {
    isTouchCall = false;
}

void JumpModuleAction::onEnter(Guide& guide) {
    if (GuideAction* next = guide.getNextActionData()) {
        // Copied before the base entry, which chooses its poll by whether widgetName is set.
        moduleName = next->moduleName;
        panelName = next->panelName;
        widgetName = next->widgetName;
        if (moduleName) guide.manager().jumps().jump(*moduleName, panelName);
    }
    AutoClickAction::onEnter(guide);
}

}  // namespace game
