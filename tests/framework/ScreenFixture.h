#pragma once
// A stage for the module, view and panel bases: a director with a running
// scene holding the state's layers, a services context on the director's
// clock and scheduler, and a small module manager that does what the game
// state does for these bases (layers, the touch mask, the module registry,
// proxies through the game, the UI kit). The UI kit's fakes record what the
// panels ask of them in one journal; panel layouts are plain nodes.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FakeGame.h"
#include "component/ComponentUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/event/MsgCenter.h"
#include "framework/module/BasicModule.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/UiKit.h"
#include "game/manager/Services.h"
#include "support/LogCapture.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"

namespace frameworktest {

// Stands in for a loaded layout: a 600 by 800 root with two bare widgets, closeBtn and listView,
// for a panel to find by name. With layoutReads false there is no root, and getRootNode() gives
// null.
class FakeSkin : public framework::PanelSkin {
public:
    FakeSkin(const std::string& name, engine::Node* parent, bool layoutReads = true)
        : _root(layoutReads ? engine::Node::create() : nullptr) {
        if (!_root) return;
        _root->setName(name);
        _root->setContentSize({600, 800});
        for (const char* child : {"closeBtn", "listView"}) {
            auto node = engine::Widget::create();
            node->setName(child);
            _root->addChild(node);
        }
        // _root keeps its own reference beside the parent's, so the node outlives its removal in
        // finalize().
        if (parent) parent->addChild(_root);
    }
    engine::Node* getRootNode() override { return _root.get(); }
    engine::Node* getChildByName(const std::string& path) override {
        return _root->getChildByName(path);
    }
    void setTouchEnabled(bool on) override { touchEnabled = on; }
    void setEnabled(bool) override {}
    void finalize() override {
        if (_root) _root->removeFromParent();
    }

    bool touchEnabled = true;

private:
    engine::RefPtr<engine::Node> _root;
};

// Writes a recorded call as the kind, a space and the call, for example "UIPanelBg show", which
// keeps the two kinds of background apart in the shared journal. Calls with an empty body leave no
// line, so a test can't assert on them.
class FakeBackground : public framework::PanelBackground {
public:
    // The journal is held by reference: the kit that owns it must outlive the background.
    FakeBackground(std::string kind, std::vector<std::string>& journal)
        : _kind(std::move(kind)), _journal(journal) {}
    void show() override { note("show"); }
    void hide() override { note("hide"); }
    void finalize() override { note("finalize"); }
    void setIsShowName(bool show, const std::string& name, bool, const std::string&) override {
        note(std::string("setIsShowName ") + (show ? "true " : "false") + name);
    }
    void setCloseBtnStatus(bool) override {}
    // There is no button node to touch; for a full-screen background a test invokes
    // FakeUiKit::closeButton instead.
    engine::Node* getCloseBtn() override { return nullptr; }
    engine::Node* topAdaptivePanel() override { return nullptr; }
    double getBgTopY() override { return 886; }
    void setBgType(game::ModulePanelBgType) override {}
    void setBgImg3Full() override {}
    void setBgImg3Tab() override {}
    void stopBgMove() override {}
    void setLocalZOrder(int) override {}
    void setNewbgImg3(engine::Node* w, bool) override { note("setNewbgImg3 " + w->getName()); }
    void adjustBootomBg(engine::Node* w, engine::Node*, bool, bool) override {
        note("adjustBootomBg " + w->getName());
    }
    void setNewbgImg(engine::Node* w, bool noLine) override {
        note("setNewbgImg " + w->getName() + (noLine ? " noLine" : ""));
    }
    void setBgColorOpacity(uint8_t opacity) override {
        note("setBgColorOpacity " + std::to_string(opacity));
    }

private:
    void note(const std::string& what) { _journal.push_back(_kind + " " + what); }
    std::string _kind;
    std::vector<std::string>& _journal;
};

class FakeUiKit : public framework::UiKit {
public:
    std::unique_ptr<framework::PanelSkin> loadSkin(const std::string& panelName,
                                                   engine::Node* parent) override {
        journal.push_back("loadSkin " + panelName);
        // A name in unreadableLayouts gives a skin without a root, not a null skin, so the panel
        // meets the failure at getRootNode(). The set must be filled before the panel loads.
        return std::make_unique<FakeSkin>(panelName, parent, !unreadableLayouts.contains(panelName));
    }
    std::unique_ptr<framework::PanelBackground> createPanelBg(
        engine::Node*, const engine::Callback& onClose) override {
        journal.push_back("createPanelBg");
        closeButton = onClose;
        return std::make_unique<FakeBackground>("UIPanelBg", journal);
    }
    std::unique_ptr<framework::PanelBackground> createSecLvPanelBg(engine::Node*,
                                                                   framework::BasicPanel&,
                                                                   bool tipLook,
                                                                   double height) override {
        // The height is cut to whole units: 420.5 with tipLook gives "createSecLvPanelBg 420 tip".
        journal.push_back("createSecLvPanelBg " + std::to_string(static_cast<int>(height)) +
                          (tipLook ? " tip" : ""));
        return std::make_unique<FakeBackground>("UISecLvPanelBg", journal);
    }
    void addTouchEventListener(engine::Widget* widget, const engine::Callback& callback,
                               const component::TouchOptions&) override {
        journal.push_back("addTouchEventListener " + widget->getName());
        // Keyed by widget name, so wiring a second widget of the same name replaces the first
        // callback. The widget itself gets no listener; a test invokes the stored callback.
        wired[widget->getName()] = callback;
    }
    bool playAction(const std::string& layout, const std::string& action,
                    const engine::Callback&) override {
        journal.push_back("playAction " + layout + " " + action);
        // The action name "missing" plays the part of one the layout lacks: it is journalled like
        // the others but answers false. The callback is not invoked in either case, so nothing
        // that waits for an action's end happens by itself.
        return action != "missing";
    }
    void stopAction(const std::string& layout, const std::string& action) override {
        journal.push_back("stopAction " + layout + " " + action);
    }
    void playTimelineEffect(const std::string& name, engine::Node* parent,
                            const engine::Vec2& position, int z) override {
        journal.push_back("playTimelineEffect " + name + " on " + parent->getName() + " at " +
                          std::to_string(static_cast<int>(position.x)) + "," +
                          std::to_string(static_cast<int>(position.y)) + " z " + std::to_string(z));
    }

    std::vector<std::string> journal;
    engine::Callback closeButton;  // the last full-screen background's close button
    std::map<std::string, engine::Callback> wired;  // by widget name
    std::set<std::string> unreadableLayouts;        // panels whose layout reads as nothing
};

// The tab bar of a main panel, as far as the panel base calls it.
class FakeTabControl : public framework::TabControlInterface {
public:
    // The request is recorded before the lookup, so a refused name shows in calls too. With tabs
    // left empty, every name is refused.
    bool setTabSelectByName(const std::string& panelName) override {
        calls.push_back("setTabSelectByName " + panelName);
        for (const auto& tab : tabs) {
            if (tab == panelName) return true;
        }
        return false;
    }
    engine::Node* getTabsPanel() override { return strip.get(); }
    void resetTabBgSize() override { calls.push_back("resetTabBgSize"); }
    void setDownOffset(double height) override {
        calls.push_back("setDownOffset " + std::to_string(static_cast<int>(height)));
    }

    std::vector<std::string> tabs;
    std::vector<std::string> calls;
    engine::RefPtr<engine::Node> strip = engine::Node::create();
};

// The module manager as far as these bases use it.
class FakeModuleState : public FakeState {
public:
    FakeModuleState() {
        for (const char* name :
             {"uiLayer", "ui2Layer", "ui3Layer", "uiTopLayer", "popLayer", "topLayer"}) {
            auto layer = engine::Node::create();
            layer->setName(name);
            layers[name] = layer;
        }
    }
    // An unknown name gives null. The map keeps ownership, so the pointer is good only while the
    // layer stays in it.
    engine::Node* getLayer(const std::string& name) override {
        auto it = layers.find(name);
        return it == layers.end() ? nullptr : it->second.get();
    }
    framework::BasicModule* getModule(const std::string& name) override {
        auto it = modules.find(name);
        return it == modules.end() ? nullptr : it->second.get();
    }
    void setMask(bool on) override {
        mask = on;
        FakeState::setMask(on);
    }

    std::map<std::string, engine::RefPtr<engine::Node>> layers;
    std::map<std::string, engine::RefPtr<framework::BasicModule>> modules;
    bool mask = false;
};

class ScreenFixture : public ::testing::Test {
protected:
    ScreenFixture() {
        // Set before the services are made, so that their log and database files land in the
        // temporary folder.
        files.setWritablePath(temp.path().string());
        services = std::make_unique<game::Services>(director.getClock(), director.getScheduler(),
                                                    host, files);
        services->timerManager().init();
        fakeGame = std::make_unique<FakeGame>(*services);
        // Two states share this game: the one FakeGame owns and the one the modules are given.
        // Both need the link.
        fakeGame->state.game = fakeGame.get();
        state.game = fakeGame.get();
        state.uiKit = &kit;
        scene = engine::Scene::create();
        for (auto& [name, layer] : state.layers) scene->addChild(layer);
        // The layers are already children of the scene when it starts to run, so what a test adds
        // to them joins a running tree.
        director.runWithScene(scene);
        // Starts last, so lines logged while the stage is built are not in the capture.
        log = std::make_unique<testsupport::LogCapture>();
    }
    ~ScreenFixture() override {
        log.reset();
        // The modules are finalized while the scene, the layers and the timer manager still stand;
        // only then does the map drop its references.
        for (auto& [name, module] : state.modules) module->finalize();
        state.modules.clear();
        director.endScene();
        services->timerManager().finalize();
        // Comes last, so objects let go in the steps above are freed while the services still
        // exist.
        engine::Graveyard::sweep();
    }

    // What the manager does when it creates a module.
    template <class M>
    M& registerModule(const std::string& name) {
        // The map's reference keeps the module alive after this pointer goes, so the returned
        // reference holds until teardown. Register a name once: teardown finalizes only what the
        // map still holds. The centre and the state are set after construction, so M's constructor
        // can't use them.
        engine::RefPtr<M> module(new M(std::string("Scene")));
        module->name = name;
        module->setMsgCenter(&centre);
        module->setGameState(&state);
        state.modules[name] = module;
        return *module;
    }

    // Frames of 1/60 s until `seconds` have passed.
    void step(double seconds) {
        // Rounds to the nearest whole frame: 0.1 s gives 6.5, cut to 6 frames, while 0.005 s gives
        // 0.8 and so no frame at all.
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) director.stepFrame(1.0 / 60);
    }

    // Declared first and so destroyed last: the services are built on this director's clock and
    // scheduler. The host and the files stand before the services for the same reason.
    engine::Director director;
    testsupport::RecordingHost host{engine::Platform::Desktop};
    testsupport::TempFolder temp;
    engine::FileUtils files;
    std::unique_ptr<game::Services> services;
    std::unique_ptr<FakeGame> fakeGame;
    FakeModuleState state;
    FakeUiKit kit;
    framework::MsgCenter centre;
    engine::RefPtr<engine::Scene> scene;
    std::unique_ptr<testsupport::LogCapture> log;
};

}  // namespace frameworktest
