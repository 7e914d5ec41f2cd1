/*
 * Joins the loader's view to the update checker and to progress events raised elsewhere. Calls to
 * setProgress and setProgressHandler both store the percentage in _percent before passing it to
 * the view, so a later setUpdateFileSize shows the size with the newest percentage. In the scene
 * state no checker exists and progress arrives through the events.
 */
#include "modules/loader/LoaderModule.h"

#include "framework/log/Logger.h"
#include "game/GameOf.h"
#include "game/events/AppEvent.h"
#include "modules/loader/GameLoader.h"
#include "modules/loader/event/LoaderEvent.h"
#include "modules/loader/view/LoaderView.h"

namespace game {

LoaderModule::LoaderModule(const std::string& stateName)
    : BasicModule(stateName, "LoaderModule"), _inScene(stateName == "Scene") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(_inScene ? ModuleLayer::UI_POP_LAYER : ModuleLayer::UI_TOP_LAYER);
    isFullScreen = false;
}

void LoaderModule::initModule() {
    BasicModule::initModule();
    const bool updateLoader = !_inScene;
    setView(framework::BasicView::create<LoaderView>(engine::RefPtr<engine::Node>(getRootNode()),
                                                     updateLoader));
    addEventListener(std::string(AppEvent::LOADER_MAIN_EVENT),
                     std::string(AppEvent::LOADER_UPDATE_STATE),
                     engine::Callback::of<&LoaderModule::setStateLabel>(this));
    addEventListener(std::string(AppEvent::LOADER_MAIN_EVENT),
                     std::string(AppEvent::LOADER_UPDATE_PROGRESS),
                     engine::Callback::of<&LoaderModule::setProgressHandler>(this));
    // The scene's loader stops here, so _loader stays null and finalize has to test it.
    if (_inScene) {
        setLocalZOrder(SCENE_Z_ORDER);
        return;
    }
    // Comes last because start may already report back, and the view and listeners must stand by
    // then.
    _loader = engine::make<GameLoader>(*this, *gameOf(getGameState()));
    _loader->start();
}

void LoaderModule::finalize() {
    // The checker cancels its requests before the base class takes the module down, so no late
    // reply reaches a closed module.
    if (_loader) _loader->finalize();
    _loader = nullptr;
    BasicModule::finalize();
}

LoaderView* LoaderModule::getLoaderView() const { return static_cast<LoaderView*>(getView()); }

void LoaderModule::setProgress(double percent) {
    _percent = percent;
    if (LoaderView* view = getLoaderView()) view->setProgress(percent);
}

void LoaderModule::setUpdateFileSize(const engine::Value& bytes) {
    if (LoaderView* view = getLoaderView()) view->setUpdateFileSize(bytes, _percent);
}

void LoaderModule::setStateLabel(const engine::Value& text) {
    // The panel draws no status; the log keeps the road the checker took.
    framework::logger::info("%s", text.asText());
}

void LoaderModule::setProgressHandler(const engine::Value& record) {
    // Missing fields fall back to 0 percent, an animated bar and delay -1, which the panel reads
    // as its default.
    _percent = record["percent"].asReal(0);
    if (LoaderView* view = getLoaderView()) {
        view->setProgress(_percent, record["noAction"].asBool(false), record["delay"].asReal(-1));
    }
}

void LoaderModule::setLocalVersionLabel(const std::string& /*text*/) {}

void LoaderModule::setServerVersionLabel(const std::string& /*text*/) {}

void LoaderModule::enterGame(bool reload) {
    // A reload returns before the notifications: the game is rebuilt whole, so neither the close
    // nor the login change is sent.
    if (reload) {
        if (Game* game = gameOf(getGameState())) game->reLoadGame();
        return;
    }
    sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_CLOSE_EVENT),
                     engine::Value::map({{"moduleName", name}}));
    sendNotification(std::string(AppEvent::STATE_EVENT), std::string(AppEvent::STATE_CHANGE_EVENT),
                     engine::Value::map({{"stateName", "Login"}}));
}

}  // namespace game
