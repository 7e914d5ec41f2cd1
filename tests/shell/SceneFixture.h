#pragma once
// A game for the scene state: the real system proxy, a stand-in role that
// takes the role data as the role proxy does, stand-ins for the loading's
// screens, and a scene state whose tutorial flag the test sets and which
// notes every model and effect it hands to the skeleton pools. Time moves in
// frames of 10 ms, and the fixture notes, with the milliseconds since the
// state was entered, what the state asked for: requests, loader progress,
// screens opened and closed, city entries and connection closes.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "component/ComponentUtils.h"
#include "engine/ui/Text.h"
#include "framework/FakeRole.h"
#include "game/events/AppEvent.h"
#include "game/proxy/SystemProxy.h"
#include "game/states/SceneState.h"

namespace shelltest {

// Takes the role data as the role proxy does: the actor record and its
// attributes, then PROXY_GET_ROLE_INFO once every proxy has filled itself.
class StandInRoleProxy : public framework::BasicProxy, public testsupport::FakeRole {
public:
    StandInRoleProxy() : BasicProxy("StandInRoleProxy") { proxyName = "Role"; }
    void initSyncData(const engine::Value& roleData) override {
        BasicProxy::initSyncData(roleData);
        actorInfo = roleData["actorInfo"];
        for (const engine::Value& attr : actorInfo["attrInfos"].items()) {
            attributes[static_cast<int>(attr["typeid"].asInt())] = attr["value"].asInt();
        }
        initInfo = true;
    }
    void afterInitSyncData() override {
        sendNotification(std::string(game::AppEvent::PROXY_GET_ROLE_INFO));
    }
    void resetAttr() override {
        BasicProxy::resetAttr();
        initInfo = false;
        ++resets;
    }
    void showSysMessage(std::string_view text) override { FakeRole::showSysMessage(text); }
    int resets = 0;
};

class TestSceneState : public game::SceneState {
public:
    bool isGuideRunning() const override { return guide; }
    bool guide = false;
    std::vector<std::pair<int64_t, std::string>>
        preloaded;  // (ms since entry, "model 102" / "effect bu01_hit")
    double enteredAt = 0;

protected:
    void preLoadEntry(const PreloadEntry& entry) override {
        const int64_t at =
            std::lround((getOwnerGame()->services().clock().monotonic() - enteredAt) * 1000);
        preloaded.emplace_back(
            at, entry.isEffect ? "effect " + entry.name : "model " + std::to_string(entry.modelId));
        SceneState::preLoadEntry(entry);
    }
};

inline engine::Node* findByName(engine::Node* node, const std::string& name) {
    if (node->getName() == name) return node;
    for (const auto& child : node->getChildren()) {
        if (engine::Node* found = findByName(child.get(), name)) return found;
    }
    return nullptr;
}

struct Noted {
    int64_t at;  // ms since the state was entered
    std::string what;
};

class SceneFixture : public ShellFixture {
public:
    static constexpr double FRAME = 0.01;

    SceneFixture() {
        for (const char* name :
             {"LoaderModule", "RoleInfoModule", "ToolbarModule", "MainSceneModule", "MailModule"}) {
            addModule(name);
        }
        setup.proxies["System"] = [] {
            return engine::RefPtr<framework::BasicProxy>(engine::make<game::SystemProxy>());
        };
        setup.proxies["Role"] = [this] {
            auto proxy = engine::make<StandInRoleProxy>();
            rolePtr = proxy.get();
            return engine::RefPtr<framework::BasicProxy>(proxy);
        };
        setup.extraStates["Scene"] = [this] {
            auto state = engine::make<TestSceneState>();
            scenePtr = state.get();
            return engine::RefPtr<framework::BaseState>(state);
        };
    }

    // The game, in its first state; from here on what it sends and shows is noted.
    void start() {
        if (game) return;
        makeGame().startGame();
        listenAll();
    }
    TestSceneState& enterScene() {
        start();
        enteredAt = stage.director.getClock().monotonic();
        send(game::AppEvent::STATE_EVENT, game::AppEvent::STATE_CHANGE_EVENT,
             engine::Value::map({{"stateName", "Scene"}}));
        scenePtr->enteredAt = enteredAt;
        return *scenePtr;
    }

    // A message from the server as the channel delivers it.
    void deliver(int moduleId, int64_t cmdId, const engine::Value& record) {
        game->getMsgCenter().sendNotification(engine::Value(moduleId), engine::Value(cmdId),
                                              record);
        game->recvNet(cmdId, record);
    }
    // The role data of a player of the level, with a legion or not.
    engine::Value roleData(int64_t level, int64_t legionId = 0) const {
        auto attr = [](int id, int64_t value) {
            return engine::Value::map({{"typeid", id}, {"value", value}});
        };
        return engine::Value::map(
            {{"rs", 0},
             {"actorInfo",
              engine::Value::map(
                  {{"name", "赵云"},
                   {"playerId", std::string("\x01\0\0\0\0\0\0\0", 8)},
                   {"attrInfos", engine::Value::list({attr(110, level), attr(216, legionId),
                                                      attr(109, 7), attr(206, 500)})}})}});
    }

    int64_t nowMs() {
        return std::lround((stage.director.getClock().monotonic() - enteredAt) * 1000);
    }
    void stepMs(int64_t ms) {
        for (int64_t i = 0; i < ms / 10; ++i) stage.director.stepFrame(FRAME);
    }
    void stepTo(int64_t ms) { stepMs(ms - nowMs()); }
    void note(const std::string& what) { noted.push_back({nowMs(), what}); }
    // The noted entries that begin with `prefix`, each as "<ms> <what>".
    std::vector<std::string> notedWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const Noted& n : noted) {
            if (n.what.rfind(prefix, 0) == 0) out.push_back(std::to_string(n.at) + " " + n.what);
        }
        return out;
    }
    game::GameConfig& config() { return services->gameConfig(); }
    // The text of the topmost box of the current state, and the box itself.
    std::string boxText(engine::Node** box = nullptr) {
        step(0.125);
        auto* state = dynamic_cast<game::GameBaseState*>(game->getCurBaseState());
        engine::Node* top = nullptr;
        for (const char* name : {"topLayer", "uiTopLayer"}) {
            engine::Node* layer = state ? state->getLayer(name) : nullptr;
            if (layer && !layer->getChildren().empty()) {
                top = layer->getChildren().back().get();
                break;
            }
        }
        if (!top) return "";
        if (box) *box = top;
        auto* content = dynamic_cast<engine::Text*>(findByName(top, "contentTxt"));
        std::string shown = content ? content->getString() : "";
        std::erase(shown, '\n');
        return shown;
    }
    void tap(engine::Node* box, const char* button) {
        auto* widget = dynamic_cast<engine::Widget*>(findByName(box, button));
        ASSERT_NE(widget, nullptr) << button;
        ASSERT_TRUE(widget->isVisible()) << button;
        component::ComponentUtils::touch(widget, engine::TouchEventType::Ended);
    }

    std::vector<Noted> noted;
    TestSceneState* scenePtr = nullptr;
    StandInRoleProxy* rolePtr = nullptr;
    double enteredAt = 0;

private:
    void listenAll() {
        listen(game::AppEvent::NET_EVENT, game::AppEvent::NET_SEND_DATA,
               [this](const engine::Value& r) {
                   note("send " + std::to_string(r["cmdId"].asInt()) + " " + r["obj"].toJson());
               });
        listen(game::AppEvent::NET_EVENT, game::AppEvent::NET_AUTO_CLOSE_CONNECT,
               [this](const engine::Value&) { note("auto close"); });
        listen(game::AppEvent::NET_EVENT, game::AppEvent::NET_HAND_CLOSE_CONNECT,
               [this](const engine::Value&) { note("hand close"); });
        listen(game::AppEvent::LOADER_MAIN_EVENT, game::AppEvent::LOADER_UPDATE_PROGRESS,
               [this](const engine::Value& r) {
                   char percent[32];
                   std::snprintf(percent, sizeof percent, "%.2f", r["percent"].asReal());
                   note(std::string("progress ") + percent +
                        (r["noAction"].asBool() ? " at once" : "") +
                        (r["delay"].isNull() ? "" : " over " + r["delay"].toJson()));
               });
        listen(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT,
               [this](const engine::Value& r) {
                   note("open " + r["moduleName"].asText() +
                        (r["isPerLoad"].asBool() ? " preload" : ""));
               });
        listen(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
               [this](const engine::Value& r) { note("close " + r["moduleName"].asText()); });
        listen(game::AppEvent::SCENE_EVENT, game::AppEvent::SCENE_ENTER_EVENT,
               [this](const engine::Value&) { note("scene enter"); });
    }

    template <class F>
    void listen(std::string_view group, std::string_view event, F fn) {
        listeners.push_back(engine::Callback::lambda(fn));
        game->getMsgCenter().addEventListener(std::string(group), std::string(event),
                                              listeners.back());
    }
    std::vector<engine::Callback> listeners;
};

}  // namespace shelltest
