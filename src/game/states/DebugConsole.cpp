/*
 * Gives a developer console short calls into the running game state: lookups, messages, and
 * opening or closing modules. Each call is passed on to the state kept by init, without a check
 * that there is one, so init must come first.
 */
#include "game/states/DebugConsole.h"

#include "framework/log/Logger.h"
#include "framework/module/BasicModule.h"
#include "game/events/AppEvent.h"
#include "game/states/GameBaseState.h"

namespace game {

void DebugConsole::init(GameBaseState& state) {
    // Set before startDebug, whose override may already use the operations below.
    _state = &state;
    startDebug();
}

framework::BasicProxy* DebugConsole::getProxy(const std::string& proxyName) {
    return _state->getProxy(proxyName);
}

framework::BasicModule* DebugConsole::getModule(const std::string& moduleName) {
    return _state->getModule(moduleName);
}

framework::BasicPanel* DebugConsole::getModulePanel(const std::string& moduleName,
                                                    const std::string& panelName) {
    framework::BasicModule* module = getModule(moduleName);
    // A module that has not been registered with the state gives null instead of a panel.
    return module ? module->getPanel(panelName) : nullptr;
}

void DebugConsole::sendNotification(const engine::Value& group, const engine::Value& event,
                                    const engine::Value& data) {
    _state->sendNotification(group, event, data);
}

void DebugConsole::showSysMessage(const std::string& text, const engine::Value& colour, int fontSize) {
    _state->showSysMessage(text, colour, fontSize);
}

void DebugConsole::showMessageBox(const std::string& text, const engine::Callback& ok,
                                  const engine::Callback& cancel, const std::string& okText,
                                  const std::string& cancelText) {
    _state->showMessageBox(text, ok, cancel, okText, cancelText);
}

void DebugConsole::showModule(const engine::Value& data) {
    framework::logger::info("~~~~~~~~~~~~~~~~~debug:showModule(data)~~~~~~~~~~~~~~~~~~~~~~");
    // Raised as an event rather than called directly, so the opening passes the state's usual
    // sub-package, preload and open-function checks.
    sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_OPEN_EVENT), data);
}

void DebugConsole::hideModule(const engine::Value& data) {
    framework::logger::info("~~~~~~~~~~~~~~~~~debug:hideModule(data)~~~~~~~~~~~~~~~~~~~~~~");
    // The state's close handler takes it from here; the module stays registered and can be shown
    // again.
    sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_CLOSE_EVENT), data);
}

}  // namespace game
