#pragma once
// A stage for the entry screens: the shell's stage with the game's own
// module registry, a phone host (Android unless a test picks another) with
// download folders in the temporary folder, and one loopback server that is
// both the update folder of package kind 1 and the admin centre. Frames are
// 1/60 s and wait on the server's sockets while something is awaited.
#include <filesystem>
#include <string>

#include "engine/anim/SkeletonCache.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/const/ModuleConfig.h"
#include "game/events/AppEvent.h"
#include "game/states/GameBaseState.h"
#include "modules/GameModuleRegistry.h"
#include "shell/ShellFixture.h"
#include "support/FramePump.h"
#include "support/LoopbackHttpServer.h"
#include "support/UpdateFolderServer.h"

namespace entrytest {

// A state that knows the scene's screen modules and records the guides it
// is asked to start (and apart, those started without force), for the
// screens the scene state opens.
class ScreenState : public game::GameBaseState {
public:
    explicit ScreenState(std::vector<int>& guides)
        : GameBaseState("ScreenState", "Test"), _guides(guides) {}
    void triggerGuide(int guideId, bool force) override {
        _guides.push_back(guideId);
        if (!force) unforcedGuides.push_back(guideId);
    }
    std::vector<int> unforcedGuides;

protected:
    void registerModules() override {
        GameBaseState::registerModules();
        for (const auto& entry : game::SceneModuleMap::entries) {
            addModuleConfig(std::string(entry.moduleName), std::string(entry.url), entry.isExtras);
        }
    }

private:
    std::vector<int>& _guides;
};

// The screens' state that also keeps every toast it shows.
class ToastState : public ScreenState {
public:
    ToastState(std::vector<int>& guides, std::vector<std::string>& toasts)
        : ScreenState(guides), _toasts(toasts) {}
    void showSysMessage(const std::string& content, const engine::Value& colour,
                        int fontSize) override {
        _toasts.push_back(content);
        ScreenState::showSysMessage(content, colour, fontSize);
    }

private:
    std::vector<std::string>& _toasts;
};

class EntryFixture : public shelltest::ShellFixture {
public:
    static constexpr const char* UPDATE_FOLDER = "/qmar/version/platform/testModule/";

    EntryFixture() {
        game::registerGameModules(setup);
        host.setPlatform(engine::Platform::Android);
        host.setFunction(engine::HostFunction::CreateDownloadDir, true);
        host.setFunction(engine::HostFunction::DeleteDownloadDir, true);
        host.setDownloadRoot((temp.path() / "download").string());
        build.admincenter_api_url = server.url("/qmar/");
        build.myAppId = "https://store.example/app";
        build.randomSeed = 7;
        pump.addWaitSet([this](std::vector<pollfd>& fds) { server.appendWaitSet(fds); });
    }

    // The device record: package kind 1 and the given package patch number.
    void setDevice(int localVersion, const std::string& extra = "") {
        const std::string json =
            "{\"packageInfo\": 1, \"localVersion\": " + std::to_string(localVersion) + extra + "}";
        host.setDeviceInfo(json);
        host.answer("getPhoneInfo", engine::BridgeResult::success(engine::Value(json)));
    }
    std::string patchFolder() const { return (temp.path() / "download" / "tmpdir4").string(); }

    // Ends the game and its services, so a test can make another.
    void endGame() {
        game->finalize();
        game = nullptr;
        engine::Graveyard::sweep();
        services.reset();
    }
    game::GameBaseState* state() const {
        return dynamic_cast<game::GameBaseState*>(game->getCurBaseState());
    }
    bool inState(const std::string& kind) const { return state() && state()->liveKind() == kind; }
    // The guides the screens' state was asked to start without force.
    std::vector<int> unforcedGuides() const {
        auto* screens = dynamic_cast<ScreenState*>(state());
        return screens ? screens->unforcedGuides : std::vector<int>{};
    }
    bool pumpUntil(const std::function<bool()>& done, int frames = 600) {
        return pump.pumpUntil(done, frames);
    }
    int versionRequests() const {
        int n = 0;
        for (const auto& r : server.requests())
            n += r.path == std::string(UPDATE_FOLDER) + "version.json";
        return n;
    }
    int hostCalls(const std::string& kind) const {
        return static_cast<int>(host.callsOf(kind).size());
    }

    // The first node under `root` named `name`, depth first.
    static engine::Node* find(engine::Node* root, const std::string& name) {
        if (!root) return nullptr;
        if (root->getName() == name) return root;
        for (const auto& child : root->getChildren()) {
            if (engine::Node* found = find(child.get(), name)) return found;
        }
        return nullptr;
    }
    // Whether a visible label under `root` shows `text` (line breaks ignored).
    static bool showsText(engine::Node* root, const std::string& text) {
        if (!root || !root->isVisible()) return false;
        if (auto* label = dynamic_cast<engine::Text*>(root)) {
            std::string shown = label->getString();
            std::erase(shown, '\n');
            if (shown == text) return true;
        }
        for (const auto& child : root->getChildren()) {
            if (showsText(child.get(), text)) return true;
        }
        return false;
    }
    bool onLayer(const std::string& layer, const std::string& text) const {
        return state() && showsText(state()->getLayer(layer), text);
    }
    // A phone without download folders, whose SDK is ready: the loader lets
    // the login state follow at once. The admin centre answers `servers`.
    void enterLogin(const std::string& servers, const std::string& device = "") {
        host.setFunction(engine::HostFunction::CreateDownloadDir, false);
        host.answer("isInitSDKFinish", engine::BridgeResult::success(engine::Value(true)));
        if (!device.empty() || host.platform() != engine::Platform::Desktop) setDevice(0, device);
        update.setServerList(servers);
        makeGame().startGame();
        ASSERT_TRUE(pumpUntil([this] { return inState("LoginState"); }));
    }
    // The scene's screens in a state of their own, with stand-ins for the
    // modules this client does not have yet.
    void enterScreens(const std::vector<std::string>& standIns = {"MapModule"}) {
        for (const std::string& name : standIns) addModule(name);
        setup.extraStates["Test"] = [this] {
            return engine::RefPtr<framework::BaseState>(engine::make<ScreenState>(guides));
        };
        setup.isOpenTestState = true;
        makeGame().startGame();
    }
    void open(const std::string& moduleName) {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT,
             engine::Value::map({{"moduleName", moduleName}}));
    }
    // Taps a wired widget as a finger would.
    static void tap(engine::Node* node) {
        auto* widget = dynamic_cast<engine::Widget*>(node);
        ASSERT_NE(widget, nullptr);
        component::ComponentUtils::touch(widget, engine::TouchEventType::Ended);
    }
    // Taps the named button of the newest message box.
    // The text of the message box on top, or "" when none shows.
    std::string boxText() {
        engine::Node* layer = state()->getLayer("uiTopLayer");
        if (layer->getChildren().empty()) return "";
        auto* label =
            dynamic_cast<engine::Text*>(find(layer->getChildren().back().get(), "contentTxt"));
        if (!label || !layer->getChildren().back()->isVisible()) return "";
        std::string text = label->getString();
        std::erase(text, '\n');  // the box wraps its lines
        return text;
    }
    void tapBox(const std::string& button) {
        engine::Node* layer = state()->getLayer("uiTopLayer");
        ASSERT_FALSE(layer->getChildren().empty()) << "no box";
        auto* widget =
            dynamic_cast<engine::Widget*>(find(layer->getChildren().back().get(), button));
        ASSERT_NE(widget, nullptr);
        component::ComponentUtils::touch(widget, engine::TouchEventType::Ended);
    }

    std::vector<int> guides;
    engine::SkeletonCache skeletons{files};
    testsupport::LoopbackHttpServer server{stage.director};
    testsupport::UpdateFolderServer update{server, UPDATE_FOLDER};
    testsupport::FramePump pump{[this](double dt) { stage.director.stepFrame(dt); }};
};

}  // namespace entrytest
