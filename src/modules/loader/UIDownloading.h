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
//
// One download at a time: a check asked while one downloads waits for its
// answer and then runs, each answered through its own callback. A start the
// downloader refuses answers false.
#include <cstdint>
#include <deque>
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
    // Checks without waiting for another (the first check, and a retry).
    void runCheck(const std::string& moduleName, const engine::Callback& done, int key);
    // Answers the check, then runs the next waiting one.
    void finish(bool ok);

    struct WaitingCheck {
        std::string moduleName;
        engine::Callback done;
        int key;
    };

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
    // From a download's start to its answer, a failure and its retries included.
    bool _checking = false;
    std::deque<WaitingCheck> _waiting;
};

}  // namespace game
