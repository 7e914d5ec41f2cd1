/*
 * Brings a module's sub-package up to date before the module opens. checkModule queues or runs a
 * check; runCheck answers at once through finish when the versions agree, else starts the
 * downloader, whose handlers lead to onSuccess or onError. A failure goes through failed and retry
 * back into runCheck with the same callback, and _checking stays set all the while. The members
 * _moduleName, _key, _callback and _serverVersion describe the one running check, so a second must
 * not start before finish.
 */
#include "modules/loader/UIDownloading.h"

#include "framework/log/Logger.h"
#include "game/Game.h"
#include "game/const/GlobalConfig.h"
#include "game/const/ScriptVersion.h"
#include "game/states/GameBaseState.h"

namespace game {

namespace {

std::string subPackageFolderName() { return "tmpres" + std::to_string(SCRIPT_VERSION); }

}  // namespace

UIDownloading::UIDownloading(GameBaseState& state)
    : Ref("UIDownloading"), _state(&state), _game(*dynamic_cast<Game*>(state.getGame())) {
    // The folder name carries SCRIPT_VERSION, so a client with another script version uses a
    // folder of its own.
    _pathToSave = _game.services().host().createDownloadDir(subPackageFolderName());
    _game.services().appFileUtils().addDownloadSearchPath(_pathToSave);
    const GameConfig& config = _game.services().gameConfig();
    _packageurl = config.cdn_host + "package.zip";
    _versionurl = config.admincenter_api_url + "version/version.php";
}

UIDownloading::~UIDownloading() { finalize(); }

void UIDownloading::checkModule(const std::string& moduleName, const engine::Callback& done,
                                int key) {
    framework::logger::error("$$$$$$$$$$$      分包传进来的模块名:   %s", moduleName);
    if (_checking) {
        _waiting.push_back({moduleName, done, key});
        return;
    }
    runCheck(moduleName, done, key);
}

void UIDownloading::runCheck(const std::string& moduleName, const engine::Callback& done,
                             int key) {
    _callback = done;
    _key = key;
    VersionManager& versions = _game.versionManager();
    engine::Value record = versions.getModuleVersionInfo(moduleName);
    std::string nameInUse = moduleName;
    // No record under the module's own name: the group found by key must list the module, and the
    // group's record is used instead. A group already marked finished is answered true without
    // comparing versions.
    if (record.isNull()) {
        const GlobalConfig::SubcontractGroup* group = GlobalConfig::findSubcontract(key);
        if (!group || !group->lists(moduleName)) {
            finish(false);
            return;
        }
        if (_game.subcontractFinish()[key]) {
            finish(true);
            return;
        }
        nameInUse = std::string(group->moduleName);
        record = versions.getModuleVersionInfo(nameInUse);
        if (record.isNull()) {
            finish(false);
            return;
        }
    }
    record.set("moduleName", nameInUse);
    // Keeps the name the record was found under, not the one asked for: the stored version, the
    // download name and a retry all go by it.
    _moduleName = nameInUse;
    _localVerion = _game.services().store().getInteger(_moduleName, ABSENT_VERSION);
    const int64_t version = record["version"].asInt(0);
    // Any difference counts, a lower server number too. With 3 stored and 5 on the server the
    // package is fetched as "<name>-5"; with nothing stored, ABSENT_VERSION (-100) takes the place
    // of the 3.
    if (version == _localVerion) {
        finish(true);
        return;
    }
    _serverVersion = version;
    framework::logger::error(
        "++++版本不一致，下载资源serverVersion:%d   localVerion:%d+++++++++++++++++++",
        _serverVersion, _localVerion);
    // The downloader is made once and reused, so the address has to be set anew for each package.
    getAssetsManager().setPackageUrl(record["url"].asText());
    // Set before start, so that a check asked for from here on is queued.
    _checking = true;
    if (!getAssetsManager().start(_moduleName + "-" + std::to_string(version),
                                  record["md5"].asText())) {
        framework::logger::error("=== UIDownloading: the download of %s did not start ===",
                                 _moduleName);
        finish(false);
    }
}

// Created on first need, so a state whose packages are all current never builds one. The handlers
// capture this, and finalize drops the downloader before the object goes.
engine::PatchDownloader& UIDownloading::getAssetsManager() {
    if (!_assetsManager) {
        _assetsManager = std::make_unique<engine::PatchDownloader>(
            _game.httpClient(), _game.director().getMainQueue(), _packageurl, _versionurl,
            _pathToSave);
        _assetsManager->setHandlers({[this](int percent) { onProgress(percent); },
                                     [this] { onSuccess(); },
                                     [this](engine::PatchDownloader::ErrorCode code,
                                            const std::string&) { onError(code); }});
    }
    return *_assetsManager;
}

void UIDownloading::onProgress(int percent) {
    if (_state) _state->showLoading("加载中 (" + std::to_string(percent) + "%)", engine::Value());
}

void UIDownloading::onSuccess() {
    // Only now is the version stored; an interrupted download leaves the old number and is fetched
    // again at the next check.
    _game.services().store().setInteger(_moduleName, _serverVersion);
    framework::logger::error("=== UIDownloading:onSuccess===   %s   %d", _moduleName,
                             _serverVersion);
    _game.subcontractFinish()[_key] = true;
    if (_state) _state->hideLoading(engine::Callback());
    finish(true);
}

void UIDownloading::onError(engine::PatchDownloader::ErrorCode kind) {
    using Code = engine::PatchDownloader::ErrorCode;
    // Nothing newer to fetch means the package is already there, so the module may open. The other
    // codes go to failed, which leaves the check unanswered.
    if (kind == Code::NoNewVersion) {
        finish(true);
        return;
    }
    const std::string text = kind == Code::Uncompress ? "解压失败"
                             : kind == Code::Network
                                 ? "网络异常"
                                 : "未知错误：" + std::to_string(static_cast<int>(kind));
    framework::logger::error("%s", text);
    failed();
}

// The check stays open: the box's retry downloads again, and the checks
// waiting meanwhile go on waiting for that answer.
void UIDownloading::failed() {
    getAssetsManager().forgetVersion();
    engine::KeyValueStore& store = _game.services().store();
    // A group without a moduleName keeps its version under its first module's name. FAILED_VERSION
    // (-1000) replaces the stored number, so the next comparison differs and the package is
    // downloaded again.
    for (const auto& group : GlobalConfig::Subcontract) {
        const std::string_view key = group.moduleName.empty() ? group.modules[0] : group.moduleName;
        store.setInteger(std::string(key), FAILED_VERSION);
        _game.subcontractFinish()[group.key] = false;
    }
    engine::Host& host = _game.services().host();
    if (host.hasFunction(engine::HostFunction::DeleteDownloadDir))
        host.deleteDownloadDir(subPackageFolderName());
    framework::logger::error("&&&&&&&&&&& 分包失败了===========  模块:%s", _moduleName);
    // After finalize there is no state left to show the box on.
    if (!_state) return;
    _state->hideLoading(engine::Callback());
    const engine::Callback again = engine::Callback::bind(
        this,
        [this] {
            _game.services().timerManager().addOnce(
                RETRY_DELAY_MS, engine::Callback::of<&UIDownloading::retry>(this), this);
        },
        "UIDownloading:again");
    // The same callback is passed twice, so either answer leads to retry after 300 ms.
    _state->showMessageBox("更新异常，请检测网络", again, again, "", "");
}

void UIDownloading::retry() {
    // The failure may have deleted the folder, so it is created and registered again before the
    // download writes to it.
    _pathToSave = _game.services().host().createDownloadDir(subPackageFolderName());
    _game.services().appFileUtils().addDownloadSearchPath(_pathToSave);
    runCheck(_moduleName, _callback, _key);
}

// The callback is copied first, because it may ask for another check or finalize this object, and
// both overwrite _callback. If it started a download, _checking is true again and the queue waits
// for that one; otherwise the oldest waiting check runs, and its own finish takes the next.
void UIDownloading::finish(bool ok) {
    _checking = false;
    const engine::Callback done = _callback;
    if (done) done(engine::Value(ok));
    if (_checking || _waiting.empty()) return;
    WaitingCheck next = std::move(_waiting.front());
    _waiting.pop_front();
    checkModule(next.moduleName, next.done, next.key);
}

// Drops the running check and the waiting ones without answering them. The destructor calls it
// too, so it must bear being called twice.
void UIDownloading::finalize() {
    _assetsManager.reset();
    _waiting.clear();
    _checking = false;
    _callback = engine::Callback();
    _state = nullptr;
}

}  // namespace game
