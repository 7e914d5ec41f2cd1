/*
 * Builds a miniature feature whose traces can be read back as text. BagModule::initModule creates
 * the view with the module's own journal, and the factories the view registers pass that journal
 * on to the panels they make. Lines from different panels therefore stand in one vector in the
 * order they ran. Everything below the module holds the journal by reference, so it must outlive
 * each call that records.
 */
#pragma once
// A small feature built on the bases, the way a screen of the game is: a
// module with one view and three panels (a full-screen main panel with tabs,
// a plain tab page and a dialog), each recording what ran in one journal.
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "framework/module/BasicModule.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/BasicProxy.h"
#include "framework/module/BasicView.h"

namespace frameworktest {

using Journal = std::vector<std::string>;

// The overrides call the base handler before they write, so a journal line also shows that the
// base part has returned. The update override is the exception and only records.
class RecordingPanel : public framework::BasicPanel {
public:
    RecordingPanel(framework::BasicView& view, const std::string& name,
                   const engine::Value& background, Journal& journal)
        : BasicPanel(view, name, background), _journal(journal) {}

    void onShowHandler(const engine::Value& data) override {
        BasicPanel::onShowHandler(data);
        _journal.push_back(getSelfName() + " " + "onShowHandler " + data.asText());
    }
    void onHideHandler() override {
        BasicPanel::onHideHandler();
        _journal.push_back(getSelfName() + " " + "onHideHandler");
    }
    // The close button goes to the feature's own handler, taken at load time.
    void registerEvents() override {
        BasicPanel::registerEvents();
        // The cast gives null when the child is not a Widget, so the listener call can receive
        // null here.
        addTouchEventListener(dynamic_cast<engine::Widget*>(getChildByName("closeBtn")),
                              take<&RecordingPanel::onTouchHandler>());
    }
    void update(int ms) override {
        _journal.push_back(getSelfName() + " " + "update " + std::to_string(ms));
    }

    // Operations of the feature's own: each starts with the guard.
    void onItemUpdate() {
        GC_PANEL_GUARD();
        _journal.push_back(getSelfName() + " " + "onItemUpdate");
    }
    int countItems() {
        // A guard in a non-void operation needs a value to return; -1 can't be confused with the
        // real answer, 3.
        GC_PANEL_GUARD(-1);
        return 3;
    }
    void onUpdateRoleInfoOpenFun() {
        GC_PANEL_GUARD();
        _journal.push_back(getSelfName() + " " + "onUpdateRoleInfoOpenFun");
    }
    void onTouchHandler(const engine::Value& arg) {
        GC_PANEL_GUARD();
        _journal.push_back(getSelfName() + " " + "onTouchHandler " + arg.asText());
    }

private:
    Journal& _journal;
};

// The three concrete panels differ only in the background value given to the base: true here, a
// null Value in BagItemPanel and the number 600 in BagUsePanel.
class BagPanel : public RecordingPanel {
public:
    // registerPanelOf reads this constant, so a panel type registered there needs a NAME and a
    // constructor taking view, name and journal.
    static constexpr const char* NAME = "BagPanel";
    BagPanel(framework::BasicView& view, const std::string& name, Journal& journal)
        : RecordingPanel(view, name, engine::Value(true), journal) {}
};

class BagItemPanel : public RecordingPanel {
public:
    static constexpr const char* NAME = "BagItemPanel";
    BagItemPanel(framework::BasicView& view, const std::string& name, Journal& journal)
        : RecordingPanel(view, name, engine::Value(), journal) {}
};

class BagUsePanel : public RecordingPanel {
public:
    static constexpr const char* NAME = "BagUsePanel";
    BagUsePanel(framework::BasicView& view, const std::string& name, Journal& journal)
        : RecordingPanel(view, name, engine::Value(600), journal) {}
};

class BagView : public framework::BasicView {
public:
    BagView(const engine::RefPtr<engine::Node>& root, Journal& journal)
        : BasicView(root, "BagView"), _journal(journal) {}

protected:
    void registerPanels() override {
        registerPanelOf<BagPanel>();
        registerPanelOf<BagItemPanel>();
        registerPanelOf<BagUsePanel>();
    }

private:
    template <class P>
    void registerPanelOf() {
        // The lambda captures the journal through this local reference instead of capturing the
        // view, so a stored factory refers to the journal itself and stays valid after this
        // function returns.
        Journal& journal = _journal;
        registerPanel(P::NAME, [&journal](framework::BasicView& view, const std::string& name) {
            return engine::RefPtr<framework::BasicPanel>(new P(view, name, journal));
        });
    }
    Journal& _journal;
};

// A proxy that only raises events.
class BagProxy : public framework::BasicProxy {
public:
    // Listeners find the proxy by proxyName, so it has to match the "Item" that BagModule passes
    // to addProxyEventListener.
    BagProxy() : BasicProxy("BagProxy") { proxyName = "Item"; }
};

class BagModule : public framework::BasicModule {
public:
    static constexpr const char* ITEM_EVENT = "proxy_item_update";

    explicit BagModule(const std::string& stateName) : BasicModule(stateName, "BagModule") {}

    void initModule() override {
        BasicModule::initModule();
        // Counts calls instead of setting a flag, so a second initialisation would show as 2.
        ++initCount;
        setView(framework::BasicView::create<BagView>(engine::RefPtr<engine::Node>(getRootNode()),
                                                      journal));
        addEventListener("chat_event", "chat_new", engine::Callback::of<&BagModule::onChat>(this));
        addProxyEventListener("Item", ITEM_EVENT, engine::Callback::of<&BagModule::onItem>(this));
    }
    void finalize() override {
        BasicModule::finalize();
        // The check covers a module finalized before initModule has set a view.
        if (getView()) getView()->finalize();
    }

    void onChat(const engine::Value&) { ++chats; }
    void onItem(const engine::Value&) { ++items; }

    Journal journal;
    int initCount = 0;
    int chats = 0;
    int items = 0;
};

}  // namespace frameworktest
