#pragma once
// The base of every screen feature. A module owns one root node on one of the
// state's layers, one view (which owns the panels) and its subscriptions to
// the notification centre and to proxy events. The current game state is the
// module manager: it creates a module on first use, shows it, hides it when it
// is closed and finalises it.
//
// Subscriptions made through addEventListener and addProxyEventListener are
// remembered. While hideRemoveEvent is true, a hide drops every remembered
// subscription and each later show adds them all back before onOpenModule,
// so a hidden module hears neither notifications nor proxy events; this is
// decided here and nowhere else. Listeners a module adds on its own view stay.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/scene/Node.h"
#include "framework/module/BasicProxy.h"
#include "framework/module/BasicView.h"
#include "game/const/ModuleConfig.h"

namespace component {
class UIMessageBox;
}

namespace game {
class Services;
}

namespace framework {

class BasicPanel;
class GameStateInterface;
class MsgCenter;

class BasicModule : public engine::Ref {
public:
    // The state name is what the manager passes at creation; the base ignores it.
    explicit BasicModule(const std::string& stateName, std::string kind = "BasicModule");

    // Finalises the view; overrides release their own parts, then call the base.
    virtual void finalize();

    void setMsgCenter(MsgCenter* centre) { _msgCenter = centre; }
    void setGameState(GameStateInterface* state) { _gameState = state; }
    GameStateInterface* getGameState() const { return _gameState; }
    BasicProxy* getProxy(const std::string& key) const;
    // A store by its class; see BasicProxy::proxy.
    template <class Store>
    Store* proxy() const {
        return dynamic_cast<Store*>(getProxy(std::string(Store::NAME)));
    }

    void hideModuleRemoveEvent();
    void showModuleResetEvent();
    void addEventListener(const engine::Value& mainEvent, const engine::Value& subEvent,
                          const engine::Callback& fun, bool remember = true);
    // The remembered record stays: the next show after a hide adds it back.
    void removeEventListener(const engine::Value& mainEvent, const engine::Value& subEvent,
                             const engine::Callback& fun);
    void addProxyEventListener(const std::string& proxyName, const std::string& subEvent,
                               const engine::Callback& fun, bool remember = true);
    void removeProxyEventListener(const std::string& proxyName, const std::string& subEvent,
                                  const engine::Callback& fun);
    void sendNotification(const engine::Value& mainEvent, const engine::Value& subEvent,
                          const engine::Value& data = engine::Value());
    void sendServerMessage(int moduleId, int64_t cmdId, const engine::Value& record);
    void delaySendServerMessage(const engine::Value& request);

    // The manager calls it as (extraMsg, nothing, isPerLoad).
    virtual void showModule(const engine::Value& data = engine::Value(),
                            const engine::Callback& then = engine::Callback(),
                            bool noAnimation = false);
    void delayShowModule(const engine::Value& data);
    void hideModule();
    void resetInitState();
    void setVisible(bool visible);
    void setLocalZOrder(int z);

    // The view's requests that every screen answers: "hide_self_event" closes
    // this module, "show_other_event" opens the module its data names (a name
    // or a record with one). setView wires both; override to do more.
    virtual void onHideSelfHandler();
    virtual void onShowOtherHandler(const engine::Value& moduleName);

    // Run on every show: starts the slide for LEFT and RIGHT.
    virtual void onOpenModule(const engine::Value& data);
    void onModuleLoadComplete();
    virtual void onHideModule() {}
    bool isVisible() const;
    bool isModuleVisible() const { return logicVisible; }
    // Run once, at the first show, once the root is on its layer. Subclasses
    // call the base, create their view with the root node and subscribe.
    virtual void initModule();
    void addToLayer();
    engine::Node* getLayer(const std::string& layerName) const;
    void hideAllLayerExcept(const std::string& keep1, const std::string& keep2);
    void resetLayers();
    void gameLogout();
    bool isModuleShow(const std::string& moduleName) const;

    BasicPanel* getPanel(const std::string& panelName);
    BasicView* getView() const { return _view.get(); }
    // For the tutorial: the member widget of a panel; null without a view,
    // while the slide runs, for an unknown panel, or for a panel that is not
    // visible unless forced.
    engine::Node* getWidget(const std::string& panelName, const std::string& widgetName,
                            bool force = false);
    void resetWidget(const std::string& panelName, const std::string& widgetName);
    BasicModule* getModule(const std::string& moduleName) const;
    BasicPanel* getModulePanel(const std::string& moduleName, const std::string& panelName) const;

    void setLocalData(const std::string& key, const engine::Value& value, bool global = false);
    std::optional<std::string> getLocalData(const std::string& key, bool global = false) const;

    // Runs fn after that many seconds as a delayed action on the root node.
    void delayCallback(double seconds, const engine::Callback& fn);
    void showAction();
    void showModuleAnimation(const engine::Callback& then);
    void update();

    std::string getTextWord(int id) const;
    void showSysMessage(const std::string& text, const engine::Value& colour = engine::Value(),
                        int fontSize = 0);
    component::UIMessageBox* showMessageBox(const std::string& content,
                                            const engine::Callback& ok = {},
                                            const engine::Callback& cancel = {},
                                            const std::string& okText = "",
                                            const std::string& cancelText = "");
    engine::Node* getCurLayer() const;
    // The module name with every "Module" replaced by "Panel".
    std::string getMainPanelName() const;
    bool isShowModuleAnimation() const { return showActionType == game::ModuleShowType::Animation; }
    void setMask(bool on);

    engine::Node* getRootNode() const { return parent.get(); }
    game::Services* services() const;

    // Read and set by the manager.
    std::string name;
    bool isInit = false;
    bool logicVisible = false;
    bool isHideModule = false;
    int64_t lastCloseTime = 0;
    bool isTimeFinalize = false;
    bool isFullScreen = true;
    int moduleLevel = game::ModuleLevel::NORMAL_LEVEL;
    std::string uiLayerName = "uiLayer";
    game::ModuleShowType showActionType = game::ModuleShowType::NONE;
    bool hideRemoveEvent = true;
    std::string srcModule;
    engine::Value srcExtraMsg;

protected:
    ~BasicModule() override;

    // Created in initModule by the subclass, with the root node; finalize()
    // finalises it.
    void setView(const engine::RefPtr<BasicView>& view);

    MsgCenter* _msgCenter = nullptr;
    GameStateInterface* _gameState = nullptr;

private:
    struct ModuleEventRecord {
        engine::Value mainevent;
        engine::Value subevent;
        engine::Callback fun;
    };
    struct ProxyEventRecord {
        std::string proxyName;
        std::string subevent;
        engine::Callback fun;
    };

    void finishShowAction();
    void endModuleAnimation(const engine::Value& then);

    engine::RefPtr<engine::Node> parent;
    bool _onLayer = false;
    engine::RefPtr<BasicView> _view;
    std::vector<ModuleEventRecord> _moduleEventList;
    std::vector<ProxyEventRecord> _proxyEventList;
    bool _runShowModuleAction = false;
    std::optional<engine::Vec2> _homePosition;
};

}  // namespace framework
