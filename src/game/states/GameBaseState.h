#pragma once
// The base of the game states and their module manager. While current, a
// state owns one engine scene with its six screen layers, the per-state
// services (countdowns, timers) and every screen module opened in it. It
// creates a module on first use through the setup's module factories, puts
// it on its layer, applies the level rule (opening a module closes the shown
// ones of the same or a higher level, except free- and super-level ones),
// hides the modules under the topmost full-screen one (only in the state
// named "Scene", sparing uiTopLayer and popLayer), gives ui3Layer modules a
// rising drawing order, asks the sub-package check before it opens a module
// of a sub-package (never on the development platform or in a full
// package), preloads the textures of ModuleLoadMap modules before their
// first show and releases them after they stayed hidden longer than their
// time. Screens talk to it only through the module events. A scene (the
// world map, the legion scene) that the client lacks never leaves the scene
// state without a screen: once the request has settled and no full-screen
// module shows, the city is opened again. At its first timed-release tick
// after it replaced the previous state's scene, the textures only that scene
// drew give back their uploads and pixels (they stay cached).
//
// Between exit and the next enter a state holds no scene, modules, timers or
// subscriptions; entering again starts from an empty registry.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "component/UILoading.h"
#include "component/UIMessageBox.h"
#include "component/UISysMessage.h"
#include "engine/core/Callback.h"
#include "engine/core/Value.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/scene/Scene.h"
#include "framework/fms/BaseState.h"
#include "framework/module/BasicModule.h"
#include "framework/module/GameServerInterface.h"
#include "framework/module/GameStateInterface.h"
#include "game/GameLayer.h"
#include "game/states/DebugConsole.h"
#include "game/states/SubPackageCheck.h"

namespace framework {
class MsgCenter;
}

namespace game {

class Game;

class GameBaseState : public framework::BaseState, public framework::GameStateInterface {
public:
    // Delay of the full-screen pass after an animated open, and of hiding a source module.
    static constexpr int SHOW_DELAY_MS = 400;
    static constexpr int HIDE_LOADING_AFTER_PRELOAD_MS = 300;
    static constexpr int LOADING_OPEN_DELAY_MS = 60;
    // The loading overlay stays at least this long.
    static constexpr double LOADING_MIN_SECONDS = 1.2;

    void enter(engine::Ref* owner, const engine::Value& data) override;
    void exit(engine::Ref* owner, const engine::Value& data) override;
    void finalize() override;

    // The module registry.
    void registerModule(const std::string& name, const engine::RefPtr<framework::BasicModule>& module);
    // `extras`: the sub-package key, 0 for the main package.
    void addModuleConfig(const std::string& name, const std::string& url, int extras = 0);
    std::string getModuleConfig(const std::string& name) const;
    int getModuleExtraConfig(const std::string& name) const;
    std::vector<std::string> getShowModuleNameList() const;
    const std::vector<std::string>& getShowModuleStack() const { return _showModuleList; }
    bool isFreeModule(const std::string& name) const { return _showFreeModuleMap.count(name) > 0; }

    // Module events.
    void showModuleCheck(const engine::Value& record);
    void showModuleByLoading(const engine::Value& record);
    void closeModule(const engine::Value& record);
    void finalizeModule(const engine::Value& record);
    void changeState(const engine::Value& record);
    // The full-screen rule; `keepTop` leaves the top full-screen module as it is.
    void resetModuleView(bool keepTop);
    // Timed release of idle modules, once a second.
    virtual void update();

    const std::string& getName() const { return _name; }
    engine::Scene* getGameScene() const { return _gameScene.get(); }
    GameLayer* getGameLayer() const { return _gameLayer.get(); }
    Game* getOwnerGame() const { return _game; }
    bool isExit() const { return _isExit; }

    // framework::GameStateInterface
    void showSysMessage(const std::string& content, const engine::Value& colour, int fontSize) override;
    void showLoading(const std::string& text, const engine::Value& type) override;
    void hideLoading(const engine::Callback& then) override;
    component::UIMessageBox* showMessageBox(const std::string& content, const engine::Callback& ok,
                                            const engine::Callback& cancel, const std::string& okTitle,
                                            const std::string& cancelTitle) override;
    void openModulePanel(const std::string& moduleName, const std::string& panelName) override;
    engine::Node* getLayer(const std::string& layerName) override;
    bool isModuleShow(const std::string& moduleName) const override;
    std::string getCurShowModuleName() const override;
    framework::GameInterface* getGame() override;
    framework::BasicProxy* getProxy(const std::string& key) override;
    framework::BasicModule* getModule(const std::string& moduleName) override;
    void setMask(bool on) override;
    void hideAllLayerExcept(const std::string& keep1, const std::string& keep2) override;
    void resetLayers() override;
    void resetInitState() override;
    void gameLogout() override;
    framework::UiKit& getUiKit() override;
    // Through the Game's guide runner. Role creation's start of the
    // new-player tutorial is the only one that honours the guide's done key;
    // every other starter replays its guide. Without a runner no guide runs
    // and the new-player tutorial ends as skipped the moment it starts.
    bool isGuideRunning() const override;
    void triggerGuide(int guideId, bool force) override;
    framework::GameServerInterface* getGameServer() override { return _gameServer.get(); }
    void setGameServer(const engine::RefPtr<framework::GameServerInterface>& gameServer) override {
        _gameServer = gameServer;
    }

    // State services.
    // The type of the last showLoading; nothing before the first.
    engine::Value getLoadingType() const { return _uiLoading ? _uiLoading->getType() : engine::Value(); }
    component::UILoading* getLoading() const { return _uiLoading.get(); }
    component::UISysMessage* getSysMessage() const { return _uiSysMessage.get(); }
    // The state's sub-package check, made on first need; null when the setup has none.
    SubPackageCheck* getUIDownloading();
    void addEventListener(const engine::Value& group, const engine::Value& event, const engine::Callback& fn);
    void removeEventListener(const engine::Value& group, const engine::Value& event, const engine::Callback& fn);
    void addProxyEventListener(const std::string& proxyName, const std::string& event, const engine::Callback& fn);
    void removeProxyEventListener(const std::string& proxyName, const std::string& event,
                                  const engine::Callback& fn);
    void sendNotification(const engine::Value& group, const engine::Value& event,
                          const engine::Value& data = engine::Value());
    void sendServerMessage(int moduleId, int64_t cmdId, const engine::Value& record);
    void gameEventLog(int64_t eventId);

protected:
    // `name`: "Scene" for the scene state, empty for the others.
    explicit GameBaseState(std::string kind, std::string name = "");
    ~GameBaseState() override;

    virtual void initialize();
    virtual void registerModules() {}
    virtual void addEventHandler();
    virtual void removeHandler();
    // The developer console the D key starts.
    virtual std::unique_ptr<DebugConsole> createDebugConsole() { return std::make_unique<DebugConsole>(); }

    Game* _game = nullptr;
    framework::MsgCenter* _msgCenter = nullptr;

private:
    struct ModuleConfig {
        std::string url;
        int extras = 0;
    };

    void createScene();
    void addDebugConsoleHook();
    void onDebugKey(engine::KeyCode key);
    void afterSubPackageCheck(const engine::Value& record, bool ok);
    void preLoadModule(const engine::Value& record);
    void showModule(const engine::Value& record);
    void keepTheCityFor(const std::string& missingScene);
    void returnToTheCity();
    void afterPreload(const engine::Value& record);
    void hideLoadingAfterPreload();
    void closeModuleSteps(const std::string& name);
    void autoSetZOrder(framework::BasicModule& module);
    void timeFinalizeModule(const std::string& name);
    void screenDropped();
    void unloadDroppedScreen();
    void delayResetModuleView();
    void removeFromStack(const std::string& name);
    void removeFromStackAll(const std::string& name);
    void showSourceModule(framework::BasicModule& closing);
    int64_t nowSeconds() const;

    std::string _name;
    bool _isExit = true;
    engine::RefPtr<engine::Scene> _gameScene;
    // The frame that let go of a whole screen: the previous state's scene,
    // which is freed at its end, or a finalised module. Two frames on nothing
    // of it holds a texture, and the textures only the cache holds give back
    // their uploads.
    std::optional<uint64_t> _screenDroppedAt;
    std::unique_ptr<GameLayer> _gameLayer;
    engine::RefPtr<engine::EventListenerKeyboard> _debugKeyListener;
    std::unique_ptr<DebugConsole> _debugConsole;
    // A local game-server simulation that a test put here; nothing else fills it.
    engine::RefPtr<framework::GameServerInterface> _gameServer;
    std::map<std::string, ModuleConfig> _moduleConfigMap;
    std::map<std::string, engine::RefPtr<framework::BasicModule>> _moduleList;
    std::map<std::string, framework::BasicModule*> _showModuleMap;
    std::vector<std::string> _showModuleList;
    std::map<std::string, int> _showFreeModuleMap;
    int _startLocalZOrder = 0;
    int64_t _loadingTime = 0;
    std::unique_ptr<component::UILoading> _uiLoading;
    engine::RefPtr<component::UISysMessage> _uiSysMessage;
    std::unique_ptr<SubPackageCheck> _uiDownloading;
    // Boxes still open: an open box keeps itself alive, so the state frees them when it ends.
    std::vector<std::shared_ptr<engine::RefLife>> _messageBoxes;
};

}  // namespace game
