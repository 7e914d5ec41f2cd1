#pragma once
// The base of every panel: one page, tab page or dialog of a module. Its view
// creates it on the first request; it loads its layout "ui/<NAME>.ExportJson"
// the first time it is shown, with a full-screen background or a dialog frame
// when it has one, shows and hides itself with bookkeeping on its view,
// animates dialogs in and out and forwards services to its view and module.
//
// The guard: every operation a concrete panel adds starts with
// GC_PANEL_GUARD() (GC_PANEL_GUARD(value) where it returns one). While the
// panel is not visible such an operation logs
// "=======<NAME>没展示，<operation>方法我不执行==============" at INFO and
// returns, unless its name contains "OpenFun". The operations of this base
// and their overrides have no guard and always run.
//
// Operations kept as callbacks (button handlers, timers) are taken with
// take<&XPanel::op>(), which decides at that moment: taken while the panel is
// visible, the callback runs whenever it is called later; taken while it is
// not, it stays the do-nothing operation (its guard logs at each call).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "component/ComponentUtils.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/scene/Node.h"
#include "engine/ui/WidgetPath.h"
#include "framework/module/BasicProxy.h"
#include "framework/module/UiKit.h"
#include "game/const/ModuleConfig.h"

#define GC_PANEL_GUARD(...) \
    if (!this->passGuard(__func__)) return __VA_ARGS__

namespace component {
class UIMessageBox;
}

namespace engine {
class ListView;
}

namespace framework {

class BasicView;

class BasicPanel : public engine::Ref {
public:
    // background: absent or false for a plain panel, true for a full-screen
    // page, a number h for a dialog of content height h (tip look as given).
    BasicPanel(BasicView& view, std::string panelName,
               const engine::Value& background = engine::Value(), engine::Node* parent = nullptr,
               bool tipLook = false, std::string kind = "BasicPanel");

    void initUI();
    void startInitPanel();
    virtual void finalize();
    // Run once after the layout is loaded: subclasses find their widgets here.
    virtual void initPanel();
    // Run once after initPanel: subclasses wire their buttons here.
    virtual void registerEvents() {}
    // The tab control calls it on the tab page it has just shown.
    virtual void onTabChangeEvent(TabControlInterface& tabControl, engine::Node* widget);

    BasicPanel* getPanel(const std::string& panelName) const;
    engine::Node* getParent() const { return _parent.get(); }
    void setTouchEnabled(bool on);
    void setEnabled(bool on);
    void addChild(const engine::RefPtr<engine::Node>& node);
    void removeChild(engine::Node* node);
    void addChildToView(const engine::RefPtr<engine::Node>& node);
    bool isInitUI() const { return _isInitUI; }
    engine::Node* getChildByName(const std::string& path) const;
    // The widget at a path of names separated by "/" (engine/ui/WidgetPath.h)
    // below this panel's layout root, or below `from` (a list row, a copied
    // item), as a W; null when the path leads nowhere or the widget is of
    // another kind.
    template <class W = engine::Widget>
    W* child(std::string_view path) const {
        return dynamic_cast<W*>(getChildByName(std::string(path)));
    }
    template <class W = engine::Widget>
    static W* child(engine::Node* from, std::string_view path) {
        return dynamic_cast<W*>(
            engine::findWidgetByPath(dynamic_cast<engine::Widget*>(from), path));
    }
    // Sets the string of the label at that path; nothing when there is none.
    void setText(std::string_view path, const std::string& text) const;
    static void setText(engine::Node* from, std::string_view path, const std::string& text);

    virtual void show(const engine::Value& data = engine::Value(),
                      const std::string& prePanelName = "");
    virtual void showAction(const engine::Callback& then = engine::Callback());
    void hideAction(const engine::Callback& then = engine::Callback());
    void delayShowPanel(const engine::Value& data, const std::string& prePanelName);
    // The tab control calls these on the page it is leaving.
    virtual void hideCallBack() {}
    virtual void hideVisibleCallBack() {}
    void hide();

    void setBgImg3Full();
    void setBgImg3Tab();
    void setBgType(game::ModulePanelBgType type);
    virtual void onShowHandler(const engine::Value& /*data*/) {}
    virtual void onHideHandler() {}
    void bgShow();
    void stopBgMove();
    // Wires a widget through the UI kit; the callback is normally an
    // operation of this panel taken with take<&XPanel::op>().
    void addTouchEventListener(engine::Widget* widget, const engine::Callback& callback,
                               const component::TouchOptions& options = {});
    BasicProxy* getProxy(const std::string& key) const;
    // A store by its class; see BasicProxy::proxy.
    template <class Store>
    Store* proxy() const {
        return dynamic_cast<Store*>(getProxy(std::string(Store::NAME)));
    }
    // The full-screen background's close button calls it: shows the panel
    // this one hid when it was shown over it.
    virtual void onClosePanelHandler();
    void dispatchEvent(const std::string& eventName, const engine::Value& data = engine::Value());
    std::string getTextWord(int id) const;
    void showSysMessage(const std::string& text, const engine::Value& colour = engine::Value(),
                        int fontSize = 0);
    component::UIMessageBox* showMessageBox(const std::string& content,
                                            const engine::Callback& ok = {},
                                            const engine::Callback& cancel = {},
                                            const std::string& okText = "",
                                            const std::string& cancelText = "");
    engine::Node* getLayer(const std::string& layerName) const;
    void setTitle(bool show, const std::string& name = "", bool isImage = false,
                  const std::string& extra = "");
    void setLocalData(const std::string& key, const engine::Value& value, bool global = false);
    std::optional<std::string> getLocalData(const std::string& key, bool global = false) const;
    engine::Node* getPanelRoot() const;
    // The view calls it with 1000 about once a second while the panel is visible.
    virtual void update(int /*ms*/) {}
    // False before the layout is loaded; else the root's own flag. It decides the guard.
    bool isVisible() const;
    bool isModuleVisible() const;
    BasicPanel* getModulePanel(const std::string& moduleName, const std::string& panelName) const;
    // The list's first item becomes its item template and is hidden.
    virtual void initListView(engine::ListView* listView);
    void setParentZOrder(int z);
    void setLocalZOrder(int z);
    void setCloseBtnStatus(bool shown);
    engine::Node* getCloseBtn() const;
    engine::Node* topAdaptivePanel() const;
    double getBgTopY() const;
    void setTabControl(TabControlInterface* tabControl) { _tabControl = tabControl; }
    // Any value marks the panel whose ordnance and hero icons open their own popups.
    engine::Value enableTouch;
    TabControlInterface* getTabControl() const { return _tabControl; }
    // The main panel's tab strip, for a panel that is not the main panel.
    engine::Node* getTabsPanel() const;
    // False without a tab control; else whether the tab was found and selected.
    virtual bool changeTabSelectByName(const std::string& panelName);
    void setBgPanelZorder(int z);
    // The background operations of the same names, each run once 30 ms later
    // (a timer owned by the panel); skipped when the widget is gone by then.
    void setNewbgImg3(engine::Node* widget, bool line = false);
    void adjustBootomBg(engine::Node* widget, engine::Node* reference, bool hide = false,
                        bool line = false);
    void setNewbgImg(engine::Node* widget, bool noLine = false);
    const std::string& getSelfName() const { return _panelName; }
    // A named animation of this panel's own layout file; false when it has none.
    bool playAction(const std::string& actionName, const engine::Callback& onEnd = {});
    void stopAction(const std::string& actionName);
    void setMask(bool on);
    void setModuleVisible(const std::string& moduleName, bool visible);

    // Widgets the panel publishes by name, for the tutorial (weakly held).
    void storeWidget(const std::string& name, engine::Node* widget);
    engine::Node* getStoredWidget(const std::string& name) const;
    void resetStoredWidget(const std::string& name) { _storedWidgets.erase(name); }

    bool isDialog() const { return _bgContentHeight > 0; }
    BasicView& getView() const { return _view; }

    // The guard of an operation named `operation`; see the top of this file.
    bool passGuard(std::string_view operation);

    template <auto Method>
    engine::Callback take() {
        if (isVisible()) return engine::Callback::of<&BasicPanel::runTaken<Method, true>>(this);
        return engine::Callback::of<&BasicPanel::runTaken<Method, false>>(this);
    }

protected:
    ~BasicPanel() override;

private:
    enum class Verdict { None, Allow, Deny };

    template <class M>
    struct MemberOf;
    template <class C, class R, class... A>
    struct MemberOf<R (C::*)(A...)> {
        using type = C;
    };
    template <class C, class R, class... A>
    struct MemberOf<R (C::*)(A...) const> {
        using type = C;
    };

    // The call of a taken operation: its guard sees the verdict of take time.
    template <auto Method, bool Approved>
    engine::Value runTaken(const engine::Value& arg) {
        using Class = typename MemberOf<decltype(Method)>::type;
        static_assert(std::is_base_of_v<BasicPanel, Class>, "take an operation of a panel");
        Class* self = static_cast<Class*>(this);
        _verdict = Approved ? Verdict::Allow : Verdict::Deny;
        struct Clear {
            Verdict& v;
            ~Clear() { v = Verdict::None; }
        } clear{_verdict};
        if constexpr (std::is_invocable_v<decltype(Method), Class*, const engine::Value&>) {
            using R = std::invoke_result_t<decltype(Method), Class*, const engine::Value&>;
            if constexpr (std::is_void_v<R>) {
                (self->*Method)(arg);
                return engine::Value();
            } else {
                return engine::Value((self->*Method)(arg));
            }
        } else {
            using R = std::invoke_result_t<decltype(Method), Class*>;
            if constexpr (std::is_void_v<R>) {
                (self->*Method)();
                return engine::Value();
            } else {
                return engine::Value((self->*Method)());
            }
        }
    }

    void hideSteps();
    void finishShowAction(const engine::Value& then);
    // Runs `op` on the background 30 ms later while the widgets live.
    template <class Op>
    void delayBackgroundCall(engine::Node* widget, engine::Node* reference, Op op);

    BasicView& _view;
    engine::RefPtr<engine::Node> _parent;
    std::string _panelName;
    bool _isShowPanelBg = false;
    double _bgContentHeight = 0;
    bool _isTipBg = false;
    bool _isInitUI = false;
    TabControlInterface* _tabControl = nullptr;
    engine::WeakRef<BasicPanel> _prePanel;
    std::unique_ptr<PanelSkin> _skin;
    std::unique_ptr<PanelBackground> _uiPanelBg;
    std::map<std::string, engine::WeakRef<engine::Node>> _storedWidgets;
    Verdict _verdict = Verdict::None;
};

}  // namespace framework
