#pragma once
// Turns a jump to another screen (a module name, optionally with a building
// suffix, and a panel) into a module-open request of the current state, once
// the player may go there: legion screens need a legion, and a screen that a
// city building serves opens for that building, which becomes current first.
//
// Per state: the state binds itself and its notification centre at init. The
// role ("Role") and the buildings ("Building") are the state's proxies; with
// no building proxy no building serves any module.
#include <optional>
#include <string>

namespace framework {
class GameStateInterface;
class MsgCenter;
}  // namespace framework

namespace game {

class ModuleJumpManager {
public:
    void init(framework::GameStateInterface& state, framework::MsgCenter& msgCenter);
    void finalize();

    void jump(const std::string& moduleName, const std::optional<std::string>& panelName = {},
              std::optional<bool> isPerLoad = {});

private:
    void showText(int textId);

    framework::GameStateInterface* _gameState = nullptr;
    framework::MsgCenter* _msgCenter = nullptr;
};

}  // namespace game
