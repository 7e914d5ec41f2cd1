#pragma once
// What the framework's base classes use of the current game state (the
// module manager): messages, the loading overlay, layers, the touch mask,
// the modules it holds, and the UI kit that panels build their layouts with.
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"

namespace engine {
class Node;
}

namespace component {
class UIMessageBox;
}

namespace framework {

class BasicModule;
class GameInterface;
class GameServerInterface;
class UiKit;

class GameStateInterface {
public:
    virtual ~GameStateInterface() = default;
    virtual void showSysMessage(const std::string& content, const engine::Value& colour,
                                int fontSize) = 0;
    virtual void showLoading(const std::string& text, const engine::Value& type) = 0;
    virtual void hideLoading(const engine::Callback& then) = 0;
    // A new box on each call, which callers may raise or attach to a panel.
    virtual component::UIMessageBox* showMessageBox(const std::string& content,
                                                    const engine::Callback& ok,
                                                    const engine::Callback& cancel,
                                                    const std::string& okTitle,
                                                    const std::string& cancelTitle) = 0;
    virtual engine::Node* getLayer(const std::string& layerName) = 0;
    virtual bool isModuleShow(const std::string& moduleName) const = 0;
    virtual std::string getCurShowModuleName() const = 0;
    // Shows that panel of the module when the module is on screen; otherwise nothing.
    virtual void openModulePanel(const std::string& moduleName, const std::string& panelName) = 0;

    virtual GameInterface* getGame() = 0;
    virtual BasicProxy* getProxy(const std::string& key) = 0;
    // A store by its class; see BasicProxy::proxy.
    template <class Store>
    Store* proxy() {
        return dynamic_cast<Store*>(getProxy(std::string(Store::NAME)));
    }
    // A module the state has created, or null.
    virtual BasicModule* getModule(const std::string& moduleName) = 0;
    // The full-screen touch mask above every layer.
    virtual void setMask(bool on) = 0;
    virtual void hideAllLayerExcept(const std::string& keep1, const std::string& keep2) = 0;
    virtual void resetLayers() = 0;
    // Closes the free-level modules but the role bar and the toolbar and hides
    // the city's building panels.
    virtual void resetInitState() = 0;
    virtual void gameLogout() = 0;
    virtual UiKit& getUiKit() = 0;
    // Whether a tutorial step is running, and starting the tutorial of an id;
    // force starts it even when its done key says it ran on this device.
    virtual bool isGuideRunning() const = 0;
    virtual void triggerGuide(int guideId, bool force) = 0;
    // The local game-server simulation the state holds, or null (as it starts).
    virtual GameServerInterface* getGameServer() = 0;
    virtual void setGameServer(const engine::RefPtr<GameServerInterface>& gameServer) = 0;
};

}  // namespace framework
