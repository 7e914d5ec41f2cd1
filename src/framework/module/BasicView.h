#pragma once
// The base of every module's view: the registry of the module's panel classes
// by panel name, the panels created on first request, the marks of which
// panels are shown, a once-a-second update of the visible panels while the
// module is shown, and the event channel from the panels to their module.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/scene/Node.h"
#include "framework/event/EventDispatcher.h"
#include "framework/module/BasicProxy.h"

namespace component {
class UIMessageBox;
}

namespace game {
class Services;
}

namespace framework {

class BasicModule;
class BasicPanel;
class GameStateInterface;

class BasicView : public EventDispatcher {
public:
    using PanelFactory =
        std::function<engine::RefPtr<BasicPanel>(BasicView& view, const std::string& panelName)>;

    // Builds a view and runs its registerPanels, then its initView. The module
    // makes its view this way in initModule, with its root node.
    template <class View, class... A>
    static engine::RefPtr<View> create(A&&... args) {
        engine::RefPtr<View> view(new View(std::forward<A>(args)...));
        static_cast<BasicView&>(*view).construct();
        return view;
    }

    // Stops the update timer and finalises every created panel.
    void finalize() override;

    // The module calls it on every hide.
    virtual void onCloseView();
    // Run by the module on every show with the show data only. A record with a
    // `panelName` selects that tab of the main panel, or else shows that panel;
    // with refreshShown (and isInit not false) every panel marked shown gets
    // onShowHandler once.
    virtual void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                            bool refreshShown = false);

    void showPanel(const std::string& panelName) { _showPanelMap.insert(panelName); }
    void hidePanel(const std::string& panelName) { _showPanelMap.erase(panelName); }
    void clearShowPanel() { _showPanelMap.clear(); }
    bool isPanelShown(const std::string& panelName) const {
        return _showPanelMap.count(panelName) > 0;
    }

    void startTimer();
    void stopTimer();

    void addChild(const engine::RefPtr<engine::Node>& node);
    engine::Node* getParent() const { return _parent.get(); }
    void setVisible(bool visible);
    bool isVisible() const;
    bool isModuleVisible() const;

    void registerPanel(const std::string& panelName, PanelFactory factory);
    // Registers XPanel under its NAME, created as XPanel(view, name).
    template <class Panel>
    void registerPanel() {
        registerPanel(Panel::NAME, [](BasicView& view, const std::string& panelName) {
            return engine::RefPtr<BasicPanel>(new Panel(view, panelName));
        });
    }
    bool isPanelRegister(const std::string& panelName) const;
    // Created on the first request when a class is registered under the name;
    // null (and nothing created) otherwise. Creating loads no layout.
    BasicPanel* getPanel(const std::string& panelName);

    void setLocalData(const std::string& key, const engine::Value& value, bool global = false);
    std::optional<std::string> getLocalData(const std::string& key, bool global = false) const;
    BasicProxy* getProxy(const std::string& key) const;
    // A store by its class; see BasicProxy::proxy.
    template <class Store>
    Store* proxy() const {
        return dynamic_cast<Store*>(getProxy(std::string(Store::NAME)));
    }
    BasicPanel* getModulePanel(const std::string& moduleName, const std::string& panelName) const;
    // Shows or hides the root node of another module of the state.
    void setModuleVisible(const std::string& moduleName, bool visible);

    // The timer's call: every created visible panel gets update(1000) once a
    // real second has built up.
    void update();

    std::string getTextWord(int id) const;
    void showSysMessage(const std::string& text, const engine::Value& colour = engine::Value(),
                        int fontSize = 0);
    component::UIMessageBox* showMessageBox(const std::string& content,
                                            const engine::Callback& ok = {},
                                            const engine::Callback& cancel = {},
                                            const std::string& okText = "",
                                            const std::string& cancelText = "");
    engine::Node* getLayer(const std::string& layerName) const;
    std::string getMainPanelName() const;
    GameStateInterface* getState() const;
    void setMask(bool on);

    BasicModule* getModule() const;
    game::Services* services() const;

protected:
    // `kind` names the class for the live count.
    explicit BasicView(const engine::RefPtr<engine::Node>& rootNode,
                       std::string kind = "BasicView");
    ~BasicView() override;

    virtual void initView() {}
    // Subclasses register each of their panel classes here.
    virtual void registerPanels() {}

private:
    void construct();

    engine::RefPtr<engine::Node> _parent;
    std::map<std::string, PanelFactory> _panelClassMap;
    std::map<std::string, engine::RefPtr<BasicPanel>> _panelMap;  // key order: updates repeat
    std::set<std::string> _showPanelMap;
    int _updateDt = 1000;
    double _curCountTime = 0;
};

}  // namespace framework
