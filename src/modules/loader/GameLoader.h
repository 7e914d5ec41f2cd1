#pragma once
// The hot-update checker of the loader screen. It fetches the version file
// from the package kind's update folder, compares the server's main version
// and newest patch with the client's, downloads and unpacks the right patch
// package into the patch folder, checks the unpacked count file, records the
// new patch number and has the game rebuilt; when nothing is to be done it
// lets the login state follow.
//
// The package's MD5 from its version-file record goes to the downloader, so
// a package that is not the one the server published is refused (the road of
// an unknown error, code 4) and nothing of it is kept. A version reply that is
// not 200, or a version file that does not parse, is asked for again after
// RETRY_DELAY_MS rather than at once, so a failing server is not hammered.
//
// Owned by the loader module; finalize (from the module's) cancels its
// requests and releases the downloader. Its timers belong to the state.
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/net/HttpClient.h"
#include "engine/net/PatchDownloader.h"

namespace game {

class Game;
class LoaderModule;

class GameLoader : public engine::Ref {
public:
    static constexpr int MAX_EXPORT = 5;
    static constexpr int CHECK_MAX_COUNT = 10;
    static constexpr int COUNT_DOWN_MS = 1000;
    static constexpr int RETRY_DELAY_MS = 2000;
    static constexpr int RESTART_DELAY_MS = 2700;
    // Every this many watchdog retries also show the network box.
    static constexpr int BOX_EVERY_RETRIES = 3;

    GameLoader(LoaderModule& module, Game& game);

    // Enters the game on the development platform or without download
    // folders (on the next frame, out of the module's own opening), else
    // startCheckVersion.
    void start();
    void startCheckVersion();
    void getVersion();
    void getServerVersion(bool retry = false);
    void countDown();
    void checkGetServerVersionState();
    void handlerVersionPackage(int64_t serverPatch, int64_t installedPatch);
    void handerDowningPatch(int64_t serverPatch);
    void deletPatchFloder();
    engine::PatchDownloader& getAssetsManager();
    void update();
    void onProgress(int percent);
    void onSuccess();
    void onError(engine::PatchDownloader::ErrorCode kind);
    void updateError(const std::string& text);
    void delayTryUpdateAgain();
    void checkVersionFile();
    void downNewVersion();
    void enterGame(bool reload);
    void finalize();

private:
    void setStateLabel(const std::string& text);
    void onVersionReply(const engine::HttpResponse& response);
    void enterGameNow();
    void retryServerVersion();

    LoaderModule& _module;
    Game& _game;
    std::string _pathToSave;
    std::string _packageurl;
    std::string _versionurl;
    int _maxExport = MAX_EXPORT;
    int64_t _localMainVersion;
    int64_t _localVersion = 0;
    std::string _localVersionKey;
    std::string _serverSrcVersion;
    int64_t _serverMainVersion = 0;
    int64_t _serverVersion = 0;
    std::string _downloadPreName;
    engine::Value _packageInfo;
    bool _isGetServerVersion = false;
    int _checkMaxCount = CHECK_MAX_COUNT;
    int _curCheckCount = 0;
    std::set<engine::HttpRequestId> _versionRequests;
    std::unique_ptr<engine::PatchDownloader> _assetsManager;
};

}  // namespace game
