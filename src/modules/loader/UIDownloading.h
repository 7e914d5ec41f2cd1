#pragma once
// The sub-package check of a game state. It compares the version the version
// file gives for a module's sub-package (under the module's own name, else
// under its group's version key) with the version stored on the device,
// downloads and unpacks the package into the sub-package folder when they
// differ, shows the progress on the state's loading overlay and answers true
// (open the module) or false (a module its group does not list).
//
// All groups share the one folder, so a failed download deletes it, marks
// every group as not current and offers to try again. The package's MD5 from
// its record goes to the downloader; the version handed to it names the
// group as well, because the downloader keeps one record per folder and two
// groups may carry the same version number. A version file without a record
// for the module or its group answers false, as the module manager logs.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/net/PatchDownloader.h"
#include "game/states/SubPackageCheck.h"

namespace game {

class Game;
class GameBaseState;

class UIDownloading : public engine::Ref, public SubPackageCheck {
public:
    static constexpr int ABSENT_VERSION = -100;
    static constexpr int FAILED_VERSION = -1000;
    static constexpr int RETRY_DELAY_MS = 300;

    // `state`: the state whose loading overlay and message box it uses.
    explicit UIDownloading(GameBaseState& state);
    ~UIDownloading() override;

    void checkModule(const std::string& moduleName, const engine::Callback& done, int key) override;
    void finalize() override;

    void onProgress(int percent);
    void onSuccess();
    void onError(engine::PatchDownloader::ErrorCode kind);

private:
    engine::PatchDownloader& getAssetsManager();
    void failed();
    void retry();
    void answer(bool ok);

    GameBaseState* _state;
    Game& _game;
    std::string _pathToSave;
    std::string _packageurl;
    std::string _versionurl;
    engine::Callback _callback;
    int _key = 0;
    std::string _moduleName;
    int64_t _localVerion = ABSENT_VERSION;
    int64_t _serverVersion = 0;
    std::unique_ptr<engine::PatchDownloader> _assetsManager;
};

}  // namespace game
