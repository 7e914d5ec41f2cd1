/*
 * Checks whether a jump is allowed, resolves the screen's name through the buildings, and sends
 * the open request as a notification. A refused jump shows a message and sends nothing. Both
 * pointers are borrowed from the state between init and finalize; outside that span a jump does
 * nothing.
 */
#include "game/manager/ModuleJumpManager.h"

#include "engine/core/Value.h"
#include "framework/event/MsgCenter.h"
#include "framework/module/BasicProxy.h"
#include "framework/module/GameStateInterface.h"
#include "game/const/ModuleConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/const/TextWords.h"
#include "game/events/AppEvent.h"
#include "game/manager/access/BuildingAccess.h"
#include "game/manager/access/RoleAccess.h"

namespace game {

void ModuleJumpManager::init(framework::GameStateInterface& state,
                             framework::MsgCenter& msgCenter) {
    _gameState = &state;
    _msgCenter = &msgCenter;
}

void ModuleJumpManager::finalize() {
    _gameState = nullptr;
    _msgCenter = nullptr;
}

// Uses the state without a null check, so callers must have made sure it is bound. An unknown text
// id shows an empty message.
void ModuleJumpManager::showText(int textId) {
    _gameState->showSysMessage(std::string(TextWords::getTextWord(textId).value_or("")),
                               engine::Value(), 0);
}

void ModuleJumpManager::jump(const std::string& moduleName,
                             const std::optional<std::string>& panelName,
                             std::optional<bool> isPerLoad) {
    if (!_gameState || !_msgCenter) return;
    // Tested on the name as passed in, before the buildings resolve it. A missing role proxy is
    // treated like having no legion.
    if (LegionModuleList::contains(moduleName)) {
        auto* role = _gameState->proxy<RoleAccess>();
        if (!role || role->getRoleAttrValue(PlayerPowerDefine::POWER_LegionId) <= 0) {
            showText(915);
            return;
        }
    }

    std::string openName = moduleName;
    if (auto* buildings = _gameState->proxy<BuildingAccess>()) {
        std::optional<BuildingAccess::ModuleTarget> target =
            buildings->getBuildConfigByModuleName(moduleName);
        // No target means the jump is refused, whereas a target without a building goes on and
        // just takes over its module name.
        if (!target) {
            showText(356);
            return;
        }
        if (target->building) {
            // Has to precede the notification, so that the opening screen finds the right building
            // current.
            buildings->setBuildingPos(target->building->buildingType, target->building->index);
        }
        openName = target->moduleName;
    }

    engine::Value extraMsg = engine::Value::map();
    if (panelName) extraMsg.set("panelName", *panelName);
    engine::Value data = engine::Value::map({{"moduleName", openName}, {"extraMsg", extraMsg}});
    // The key is left out when the caller gave no choice, which lets a receiver tell that from an
    // explicit false.
    if (isPerLoad) data.set("isPerLoad", *isPerLoad);
    _msgCenter->sendNotification(AppEvent::MODULE_EVENT, AppEvent::MODULE_OPEN_EVENT, data);

    // For the main scene the panel is also opened directly on the state, after the open request
    // has been sent.
    if (openName == "MainSceneModule" && panelName) {
        _gameState->openModulePanel(openName, *panelName);
    }
}

}  // namespace game
