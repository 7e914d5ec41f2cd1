/*
 * Brings the installed scripts up to the server's patch before the game is entered. start either
 * enters at once or runs the chain: read the local patch number, fetch the server's version,
 * compare, download a patch package, verify it, store the new number, enter with a reload. A
 * repeating timer asks for the version again while no answer has come. A failed download resets
 * the local state and offers a restart of the whole chain from startCheckVersion.
 */
#include "modules/loader/GameLoader.h"

#include "framework/log/Logger.h"
#include "game/Game.h"
#include "game/const/ScriptVersion.h"
#include "modules/loader/LoaderModule.h"

namespace game {

namespace {

// The main version is part of the name, so patches for one main version are not mixed with those
// of another.
std::string patchFolderName() { return "tmpdir" + std::to_string(SCRIPT_VERSION); }

}  // namespace

GameLoader::GameLoader(LoaderModule& module, Game& game)
    : Ref("GameLoader"), _module(module), _game(game), _localMainVersion(SCRIPT_VERSION) {}

void GameLoader::start() {
    // A development platform, or a host that cannot create a download folder, skips updating
    // altogether.
    engine::Host& host = _game.services().host();
    if (host.isDevelopmentPlatform() ||
        !host.hasFunction(engine::HostFunction::CreateDownloadDir)) {
        _game.services().timerManager().addOnce(
            0, engine::Callback::of<&GameLoader::enterGameNow>(this), this);
        return;
    }
    startCheckVersion();
}

void GameLoader::enterGameNow() { enterGame(false); }

void GameLoader::setStateLabel(const std::string& text) {
    _module.setStateLabel(engine::Value(text));
}

// Also the entry point of a retry after a failed update, so the flag and the counter are reset
// here and the folder, deleted by then, is created anew.
void GameLoader::startCheckVersion() {
    _pathToSave = _game.services().host().createDownloadDir(patchFolderName());
    _game.services().appFileUtils().addDownloadSearchPath(_pathToSave);
    const GameConfig& config = _game.services().gameConfig();
    _packageurl = config.cdn_host + "package.zip";
    _versionurl = config.version_url;
    _maxExport = MAX_EXPORT;
    _isGetServerVersion = false;
    _checkMaxCount = CHECK_MAX_COUNT;
    _curCheckCount = 0;
    setStateLabel("开始下载更新");
    getVersion();
    _game.services().timerManager().add(COUNT_DOWN_MS,
                                        engine::Callback::of<&GameLoader::countDown>(this), this);
}

void GameLoader::getVersion() {
    setStateLabel("获取本地版本");
    GameConfig& config = _game.services().gameConfig();
    engine::KeyValueStore& store = _game.services().store();
    // The patch number is stored by channel and main version, so a new main version does not take
    // over the old one's number.
    _localVersionKey = "localVersion" + std::to_string(config.platformChanleId) +
                       std::to_string(_localMainVersion);
    _localVersion = store.getInteger(_localVersionKey, 0);
    // 0 means nothing is stored yet: the patch the package was shipped with is taken and stored.
    if (_localVersion == 0) {
        _localVersion = config.localVersion;
        store.setInteger(_localVersionKey, config.localVersion);
    }
    config.clientVersion = std::to_string(_localMainVersion) + "." + std::to_string(_localVersion);
    getServerVersion();
}

void GameLoader::retryServerVersion() { getServerVersion(true); }

void GameLoader::getServerVersion(bool retry) {
    // Once a version has been accepted, a late retry asks nothing.
    if (_isGetServerVersion) return;
    if (!retry) setStateLabel("获取服务器版本");
    engine::HttpRequest request;
    request.url = _versionurl;
    request.totalTimeout = 0;  // the watchdog decides when to ask again
    // The id is known only when get returns, but the reply handler needs it to take itself off the
    // list, so both share it through a pointer.
    auto id = std::make_shared<engine::HttpRequestId>(0);
    *id = _game.httpClient().get(std::move(request),
                                 [this, id](const engine::HttpResponse& response) {
                                     _versionRequests.erase(*id);
                                     onVersionReply(response);
                                 });
    _versionRequests.insert(*id);
}

void GameLoader::onVersionReply(const engine::HttpResponse& response) {
    // Retries can leave several requests open; the first good reply counts and later ones are
    // ignored.
    if (_isGetServerVersion) return;
    VersionManager& versions = _game.versionManager();
    const bool ok = response.outcome == engine::HttpOutcome::Success && response.status == 200;
    // The body is loaded only after a successful reply with status 200; one that cannot be loaded
    // counts as a failure too.
    if (!ok || versions.loadServerVersion(response.body).isNull()) {
        _module.showSysMessage("获取版本信息异常，重新获取版本" + std::to_string(response.status));
        setStateLabel("网络异常，尝试重连");
        _game.services().timerManager().addOnce(
            RETRY_DELAY_MS, engine::Callback::of<&GameLoader::retryServerVersion>(this), this);
        return;
    }
    setStateLabel("成功获取服务器版本");
    // Set before the versions are compared, so whichever way that goes the watchdog stops at its
    // next tick.
    _isGetServerVersion = true;
    GameConfig& config = _game.services().gameConfig();
    _serverSrcVersion = versions.getServerSrcVersion();
    config.version = _serverSrcVersion;
    _serverMainVersion = versions.getMainVersion();
    _serverVersion = versions.getSubVersion();
    // A newer main version cannot be patched in: the store is opened and the game is not entered.
    if (_serverMainVersion > _localMainVersion) {
        setStateLabel("安装包 " + std::to_string(_localMainVersion) + "版本不匹配，请安装最新版本");
        _game.services().appUtils().openAppStore(engine::Value(config.myAppId));
        return;
    }
    // A package ahead of the server has no patch to fetch. Past this point both main versions are
    // equal.
    if (_serverMainVersion < _localMainVersion) {
        enterGame(false);
        return;
    }
    handlerVersionPackage(_serverVersion, _localVersion);
}

void GameLoader::countDown() { checkGetServerVersionState(); }

void GameLoader::checkGetServerVersionState() {
    TimerManager& timers = _game.services().timerManager();
    if (_isGetServerVersion) {
        timers.remove(engine::Callback::of<&GameLoader::countDown>(this), this);
        return;
    }
    // With a limit of 10, nine ticks pass quietly and the tenth asks again and restarts the count.
    if (++_curCheckCount < _checkMaxCount) return;
    // A reference to the count kept by the game, so the increment below is written there and is
    // not reset by startCheckVersion.
    int& retryNumber = _game.versionRetryNumber();
    setStateLabel("网络异常，尝试重连" + std::to_string(retryNumber));
    _curCheckCount = 0;
    ++retryNumber;
    if (retryNumber % BOX_EVERY_RETRIES == 0) {
        // Both buttons do nothing; the retries go on whatever the player presses.
        _module.showMessageBox("当前网络异常，请检查网络， 尝试重新进入游戏！",
                               engine::Callback::lambda([] {}), engine::Callback::lambda([] {}));
    }
    getServerVersion(true);
}

void GameLoader::handlerVersionPackage(int64_t serverPatch, int64_t installedPatch) {
    setStateLabel("处理版本信息");
    _module.setLocalVersionLabel(std::to_string(_localMainVersion) + "." +
                                 std::to_string(installedPatch));
    _module.setServerVersionLabel(std::to_string(_serverMainVersion) + "." +
                                  std::to_string(serverPatch));
    // A server patch of 0 means there is none. With 7 installed, a server at 5 or 7 enters
    // directly and 8 goes on to the download.
    if (serverPatch <= installedPatch || serverPatch == 0) {
        // If the package was shipped with patch 4, a server at 4 or below makes the downloaded
        // files unneeded and they are deleted; at 5 they stay.
        if (serverPatch <= _game.services().gameConfig().localVersion) deletPatchFloder();
        enterGame(false);
        return;
    }
    handerDowningPatch(serverPatch);
}

void GameLoader::handerDowningPatch(int64_t serverPatch) {
    // A patch can start from the installed number only within the export limit. With a limit of 10
    // and server patch 12, patch 7 fetches package-7-12, while patch 1 is 11 behind and fetches
    // package-0-12.
    const int64_t base = serverPatch - _localVersion <= _maxExport ? _localVersion : 0;
    _serverVersion = serverPatch;
    _downloadPreName = "package-" + std::to_string(base) + "-" + std::to_string(serverPatch);
    _packageInfo = _game.versionManager().getPackageInfo(_downloadPreName);
    if (!_packageInfo.isMap()) {
        // Nothing to fetch: as a failed download, so the player can try again.
        const std::string text = "未知错误：" + _downloadPreName;
        setStateLabel(text);
        framework::logger::error("%s", text);
        updateError(text);
        return;
    }
    _packageurl = _packageInfo["url"].asText();
    _module.setUpdateFileSize(_packageInfo["filesize"]);
    getAssetsManager().setPackageUrl(_packageurl);
    update();
}

// Made on first use and kept until finalize. The package address given here is only a start value;
// handerDowningPatch sets the real one before the download.
engine::PatchDownloader& GameLoader::getAssetsManager() {
    if (!_assetsManager) {
        _assetsManager = std::make_unique<engine::PatchDownloader>(
            _game.httpClient(), _game.director().getMainQueue(),
            _game.services().gameConfig().cdn_host + "package.zip", _versionurl, _pathToSave);
        _assetsManager->setHandlers({[this](int percent) { onProgress(percent); },
                                     [this] { onSuccess(); },
                                     [this](engine::PatchDownloader::ErrorCode code,
                                            const std::string&) { onError(code); }});
    }
    return *_assetsManager;
}

void GameLoader::update() {
    setStateLabel("开始更新");
    downNewVersion();
}

void GameLoader::downNewVersion() {
    getAssetsManager().start(_serverSrcVersion, _packageInfo["md5"].asText());
}

void GameLoader::onProgress(int percent) {
    setStateLabel("下载资源中:" + std::to_string(percent) + "%");
    _module.setProgress(percent);
}

void GameLoader::onSuccess() { checkVersionFile(); }

void GameLoader::checkVersionFile() {
    setStateLabel("检测版本数据");
    // The downloaded files are checked under the package name before anything is recorded; a
    // mismatch is treated like a failed download.
    if (!_game.versionManager().checkDownloadFile(_downloadPreName)) {
        setStateLabel("校验失败，重新更新");
        updateError("校验失败，重新更新");
        return;
    }
    setStateLabel("更新完毕，准备进入游戏");
    engine::KeyValueStore& store = _game.services().store();
    // The new number is stored only after the check, and flushed before the reload, so the next
    // start compares against the patch just installed.
    store.setInteger(_localVersionKey, _serverVersion);
    store.flush();
    enterGame(true);
}

void GameLoader::onError(engine::PatchDownloader::ErrorCode kind) {
    using Code = engine::PatchDownloader::ErrorCode;
    // Not a failure: there is nothing to install, so the game is entered without a reload.
    if (kind == Code::NoNewVersion) {
        enterGame(false);
        return;
    }
    const std::string text = kind == Code::Uncompress ? "解压失败"
                             : kind == Code::Network
                                 ? "网络异常"
                                 : "未知错误：" + std::to_string(static_cast<int>(kind));
    setStateLabel(text);
    framework::logger::error("%s", text);
    updateError(text);
}

// Puts things back to the shipped package: the downloader forgets its version, the stored number
// returns to the package's own and the folder is deleted. Number and files have to go back
// together, or the next try would build on patches that are gone.
void GameLoader::updateError(const std::string& text) {
    getAssetsManager().forgetVersion();
    _game.services().store().setInteger(_localVersionKey,
                                        _game.services().gameConfig().localVersion);
    deletPatchFloder();
    // Either button of the box starts another try.
    const engine::Callback again = engine::Callback::of<&GameLoader::delayTryUpdateAgain>(this);
    _module.showMessageBox("更新异常，请检测网络", again, again);
    setStateLabel(text + "，请重新尝试下载更新包");
}

void GameLoader::delayTryUpdateAgain() {
    _game.services().timerManager().addOnce(
        RESTART_DELAY_MS, engine::Callback::of<&GameLoader::startCheckVersion>(this), this);
}

void GameLoader::deletPatchFloder() {
    engine::Host& host = _game.services().host();
    if (host.hasFunction(engine::HostFunction::DeleteDownloadDir))
        host.deleteDownloadDir(patchFolderName());
}

void GameLoader::enterGame(bool reload) { _module.enterGame(reload); }

void GameLoader::finalize() {
    // The reply handlers hold a plain pointer to this loader, so open requests are cancelled and
    // the downloader, whose handlers do the same, is dropped before the loader goes.
    for (engine::HttpRequestId id : _versionRequests) _game.httpClient().cancel(id);
    _versionRequests.clear();
    _assetsManager.reset();
    TimerManager& timers = _game.services().timerManager();
    timers.remove(engine::Callback::of<&GameLoader::countDown>(this), this);
}

}  // namespace game
