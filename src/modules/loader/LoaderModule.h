#pragma once
// The loader screen. In the update state it carries the hot-update checker
// (GameLoader) and its panel shows the download's size line; in the scene
// state it is the loading screen with its progress bar on the pop layer at
// z order 2001. A free-level module, never full-screen.
//
// enterGame ends the loader's work: with reload the boot rebuilds the game
// (the patch is in), otherwise the loader closes and the login state follows.
#include <memory>

#include "framework/module/BasicModule.h"

namespace game {

class GameLoader;
class LoaderView;

class LoaderModule : public framework::BasicModule {
public:
    static constexpr int SCENE_Z_ORDER = 2001;

    explicit LoaderModule(const std::string& stateName);

    void initModule() override;
    void finalize() override;

    void setProgress(double percent);
    void setUpdateFileSize(const engine::Value& bytes);
    // Also the handler of (LOADER_MAIN_EVENT, LOADER_UPDATE_STATE).
    void setStateLabel(const engine::Value& text);
    // (LOADER_MAIN_EVENT, LOADER_UPDATE_PROGRESS): {percent, noAction, delay}.
    void setProgressHandler(const engine::Value& record);
    void setLocalVersionLabel(const std::string& text);
    void setServerVersionLabel(const std::string& text);
    void enterGame(bool reload);

    // Null outside the update state.
    GameLoader* getLoader() const { return _loader.get(); }
    LoaderView* getLoaderView() const;

private:
    bool _inScene;
    double _percent = 0;
    engine::RefPtr<GameLoader> _loader;
};

}  // namespace game
