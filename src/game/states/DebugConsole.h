#pragma once
// The developer console of the development platform, started by releasing D
// in any game state. It is built in: nothing is read from the search path,
// where downloaded files stand first. Its operations act on the state given
// to init.
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Value.h"

namespace framework {
class BasicModule;
class BasicPanel;
class BasicProxy;
}  // namespace framework

namespace game {

class GameBaseState;

class DebugConsole {
public:
    virtual ~DebugConsole() = default;

    // Keeps the state, then starts the console.
    void init(GameBaseState& state);
    // A developer's own start; the console does nothing on its own.
    virtual void startDebug() {}

    framework::BasicProxy* getProxy(const std::string& proxyName);
    framework::BasicModule* getModule(const std::string& moduleName);
    framework::BasicPanel* getModulePanel(const std::string& moduleName, const std::string& panelName);
    void sendNotification(const engine::Value& group, const engine::Value& event,
                          const engine::Value& data = engine::Value());
    void showSysMessage(const std::string& text, const engine::Value& colour = engine::Value(),
                        int fontSize = 0);
    void showMessageBox(const std::string& text, const engine::Callback& ok = {},
                        const engine::Callback& cancel = {}, const std::string& okText = "",
                        const std::string& cancelText = "");
    // Open and close a module with a module-event record.
    void showModule(const engine::Value& data);
    void hideModule(const engine::Value& data);

protected:
    GameBaseState* _state = nullptr;
};

}  // namespace game
