/*
 * Gives the guide tests one harness that drives a guide from script files and records its effects.
 * A test calls start(), writes steps and a guide, then triggers the guide on guides(). What the
 * guide draws lands in drawn, its network requests in sent and the touches on published widgets in
 * taps, so a test compares plain string lists. The overlay keeps the completion of its latest
 * drawing until tapOverlay() calls it. Time advances only when a test steps it, so frames() must
 * run between a trigger and the drawing it leads to.
 */
#pragma once
// A state with the guide manager and stand-ins for the screens a guide
// drives: the overlay "GuideModule", whose view journals what the steps draw
// and keeps the completion the next tap calls, "WarehouseModule", whose
// panel "WarehousePanel" publishes whatever targets a test gives it (each a
// widget journaling the taps it gets), and "BattleModule" with its
// "BattleResultPanel". Guides and steps are written into a
// scripts folder searched before the shipped resources. Time moves in 10 ms
// frames.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "EntryFixture.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/BasicView.h"
#include "game/manager/guide/Guide.h"
#include "game/manager/guide/GuideManager.h"
#include "game/manager/guide/GuideOverlay.h"
#include "game/manager/LocalDBManager.h"

namespace guidetest {

using engine::Value;

class OverlayView : public framework::BasicView, public game::GuideOverlay {
public:
    OverlayView(const engine::RefPtr<engine::Node>& root, std::vector<std::string>& journal)
        : BasicView(root, "OverlayView"), _journal(journal) {}

    void updateDialogueInfo(const std::string& text, const std::optional<std::string>& iconName,
                            const engine::Callback& completion) override {
        // An entry reads "dialogue Hi", or "dialogue Hi icon boss" when the step names an icon.
        _journal.push_back("dialogue " + text + (iconName ? " icon " + *iconName : ""));
        // Each drawing overwrites the completion before it, so a tap can only finish the step
        // drawn last.
        next = completion;
    }
    void updateAreaClick(engine::Node* target, const engine::Callback& completion, const std::string& tip,
                         bool, const std::optional<double>&) override {
        _journal.push_back("highlight " + (target ? target->getName() : "<none>") + " " + tip);
        next = completion;
    }
    void resetView(bool keepArrow) override { _journal.push_back(keepArrow ? "reset keeping the arrow" : "reset"); }
    void moveAreaClick() override { _journal.push_back("move"); }

    engine::Callback next;

private:
    // Refers to the fixture's list, so entries remain readable after the overlay closes or is
    // created anew.
    std::vector<std::string>& _journal;
};

class OverlayModule : public framework::BasicModule {
public:
    OverlayModule(const std::string& state, std::vector<std::string>& journal)
        : BasicModule(state, "OverlayModule"), _journal(journal) {
        // These three values are the ones GuideModuleTest expects of the real overlay module; keep
        // them equal, or the two kinds of test run under different layering.
        moduleLevel = game::ModuleLevel::FREE_LEVEL;
        uiLayerName = "uiTopLayer";
        isFullScreen = false;
    }
    void initModule() override {
        BasicModule::initModule();
        setView(framework::BasicView::create<OverlayView>(engine::RefPtr<engine::Node>(getRootNode()), _journal));
    }
    // Null while no view is set, or when the view is of another type.
    OverlayView* overlay() const { return dynamic_cast<OverlayView*>(getView()); }

private:
    std::vector<std::string>& _journal;
};

// A view of one plain panel under the name given.
class TargetView : public framework::BasicView {
public:
    TargetView(const engine::RefPtr<engine::Node>& root, std::string panelName)
        : BasicView(root, "TargetView"), _panelName(std::move(panelName)) {}

protected:
    void registerPanels() override {
        // The factory captures nothing, because the view and the panel name arrive as arguments
        // when it is called.
        registerPanel(_panelName, [](framework::BasicView& view, const std::string& name) {
            return engine::make<framework::BasicPanel>(view, name);
        });
    }

private:
    std::string _panelName;
};

class TargetModule : public framework::BasicModule {
public:
    TargetModule(const std::string& state, std::string panelName)
        : BasicModule(state, "TargetModule"), _panelName(std::move(panelName)) {}
    void initModule() override {
        BasicModule::initModule();
        setView(framework::BasicView::create<TargetView>(engine::RefPtr<engine::Node>(getRootNode()), _panelName));
    }

private:
    std::string _panelName;
};

class GuideFixture : public entrytest::EntryFixture {
public:
    static constexpr const char* TARGETS = "WarehouseModule";
    static constexpr const char* TARGET_PANEL = "WarehousePanel";

    GuideFixture() {
        // An ofstream creates no folders, so without these two the script writers below would
        // silently write nothing.
        std::filesystem::create_directories(scripts() + "/guideData/guide");
        std::filesystem::create_directories(scripts() + "/guideData/action");
        // With this folder in front, a Guide104.json written by a test takes the place of the
        // shipped one.
        files.addSearchPath(scripts(), true);
        setup.guides = [](game::Game& g) {
            return std::make_unique<game::GuideManager>(g, g.getMsgCenter(), g.moduleJumpManager());
        };
        // Captures this because the overlay needs drawn. GuideModuleTest replaces this entry with
        // the real module.
        setup.modules["GuideModule"] = [this](const std::string& state) {
            return engine::RefPtr<framework::BasicModule>(engine::make<OverlayModule>(state, drawn));
        };
        for (const auto& [module, panelName] : {std::pair{TARGETS, TARGET_PANEL},
                                                std::pair{"BattleModule", "BattleResultPanel"}}) {
            // The name is captured by value, since the pair it comes from is gone once the
            // constructor returns; the pointer itself leads to a string literal.
            setup.modules[module] = [panelName](const std::string& state) {
                return engine::RefPtr<framework::BasicModule>(engine::make<TargetModule>(state, panelName));
            };
        }
    }

    std::string scripts() const { return (temp.path() / "scripts").string(); }
    // Overwrites a step of the same name. The temporary stream closes at the end of the statement,
    // so the file is complete on return.
    void writeStep(const std::string& name, const std::string& json) {
        std::ofstream(scripts() + "/guideData/action/" + name + ".json") << json;
    }
    // For 104 and {"Hello", "Bye"} the file holds {"id": 104, "steps": ["Hello", "Bye"]}. Names go
    // in unescaped.
    void writeGuide(int id, const std::vector<std::string>& steps) {
        std::string list;
        for (const std::string& s : steps) list += (list.empty() ? "\"" : ", \"") + s + "\"";
        std::ofstream(scripts() + "/guideData/guide/Guide" + std::to_string(id) + ".json")
            << "{\"id\": " << id << ", \"steps\": [" << list << "]}";
    }
    // A dialogue step, and a highlight on a target of the stand-in panel.
    void writeDialogue(const std::string& name, const std::string& text, const std::string& extra = "") {
        // Here extra follows the closing quote of the text, so it must start with a comma, as in
        // `, "delayTime": 2`. The text is not escaped either: a quote or backslash in it has to be
        // valid JSON already.
        writeStep(name, R"({"kind": "DialogueAction", "info": ")" + text + "\"" + extra + "}");
    }
    // The module and panel names are spelled out in the JSON and must stay equal to TARGETS and
    // TARGET_PANEL, where publish() puts its widgets by default.
    void writeClick(const std::string& name, const std::string& widget, const std::string& extra = "") {
        writeStep(name, R"({"kind": "AreaClickAction", "info": "点", "moduleName": "WarehouseModule",
                           "panelName": "WarehousePanel", "widgetName": ")" +
                            widget + "\"" + extra + "}");
    }

    // The state started, with the stand-in screen open and every request and event log recorded.
    void start() {
        enterScreens({});
        ASSERT_TRUE(pumpUntil([this] { return state() != nullptr; }));
        // Listening begins once the state exists, so requests sent while entering it are not in
        // sent.
        game->getMsgCenter().addEventListener(
            std::string(game::AppEvent::NET_EVENT), std::string(game::AppEvent::NET_SEND_DATA),
            engine::Callback::lambda([this](const Value& r) {
                sent.push_back(std::to_string(r["cmdId"].asInt()) +
                               (r["obj"].has("eventId") ? " " + std::to_string(r["obj"]["eventId"].asInt()) : ""));
            }));
        // The module has to be opened first, because panel() returns null while the state does not
        // have it.
        open(TARGETS);
        panel()->show();
    }
    game::GuideManager& guides() { return *dynamic_cast<game::GuideManager*>(game->guides()); }
    framework::BasicPanel* panel(const std::string& module = TARGETS, const std::string& panelName = TARGET_PANEL) {
        framework::BasicModule* found = state()->getModule(module);
        return found ? found->getPanel(panelName) : nullptr;
    }
    // A tappable widget published on a stand-in panel under `name`.
    engine::Widget* publish(const std::string& name, framework::BasicPanel* on = nullptr) {
        if (!on) on = panel();
        auto widget = engine::Widget::create();
        widget->setName(name);
        // A touch is recorded as "okBtn ended", with its value appended as JSON when it carries
        // one.
        widget->setProperty("touchCallback", engine::Callback::lambda([this, name](const Value& touch) {
                                taps.push_back(name + " " + touch["event"].asText() +
                                               (touch.has("value") ? " " + touch["value"].toJson() : ""));
                            }));
        on->addChild(widget);
        on->storeWidget(name, widget.get());
        published.push_back(widget);
        return widget.get();
    }
    // The player's tap on the overlay.
    void tapOverlay() {
        OverlayView* view = overlay();
        ASSERT_NE(view, nullptr);
        // The completion is taken out and cleared before it is called, because the call may draw
        // the next step and store a new one; clearing afterwards would lose that. A second tap
        // with nothing new drawn therefore fails the assertion.
        engine::Callback next = view->next;
        view->next = engine::Callback();
        ASSERT_TRUE(next) << "nothing drawn to tap";
        next();
    }
    OverlayView* overlay() {
        auto* module = dynamic_cast<OverlayModule*>(state()->getModule("GuideModule"));
        return module ? module->overlay() : nullptr;
    }
    void frames(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.29 * 100 is slightly below 29 in a double, and
        // the cast alone would give 28 frames.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) stage.director.stepFrame(0.01);
    }
    std::string snapshot() {
        // A key that is absent and one that holds an empty text both read as "".
        return services->localDB().getValueForKey("guideSnapshot").value_or("");
    }
    // Sent requests as "<command>" or "<command> <event id>".
    std::vector<std::string> sent;
    // Filled by OverlayView in call order, so it stays empty in tests that install the real
    // overlay module.
    std::vector<std::string> drawn;
    std::vector<std::string> taps;
    // Panels hold their published widgets weakly, and one never shown has no layout to hold them.
    std::vector<engine::RefPtr<engine::Widget>> published;
};

}  // namespace guidetest
