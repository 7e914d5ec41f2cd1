#include "framework/platform/AppFileUtils.h"

#include <algorithm>

namespace framework {

namespace {

std::string withSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

const std::string& AppFileUtils::getWritablePath() {
    if (!_writablePath) {
        std::optional<std::string> external;
        if (_host.platform() == engine::Platform::Android) external = _android.getSDPath();
        _writablePath = withSeparator(external ? *external : _files.writablePath());
    }
    return *_writablePath;
}

bool AppFileUtils::isFolderExists(const std::string& path) {
    return _host.platform() == engine::Platform::Android && _android.isFolderExists(path);
}

bool AppFileUtils::deleteFolder(const std::string& path) {
    return _host.platform() == engine::Platform::Android && _android.deleteFolder(path);
}

void AppFileUtils::addTempSearchPath() {
    const std::string name = "tmpdir" + std::to_string(_scriptVersion);
    std::string folder = getWritablePath() + name;
    if (!isFolderExists(folder)) {
        if (!_host.hasFunction(engine::HostFunction::CreateDownloadDir)) return;
        folder = _host.createDownloadDir(name);
    }
    _files.addSearchPath(folder + "/src", true);
    _files.addSearchPath(folder + "/res", true);
    _files.addSearchPath(folder, true);
}

void AppFileUtils::addDownloadSearchPath(const std::string& folder) {
    for (const std::string& path : {folder + "/res", folder + "/src", folder}) {
        const std::vector<std::string>& paths = _files.searchPaths();
        if (std::find(paths.begin(), paths.end(), withSeparator(path)) == paths.end()) {
            _files.addSearchPath(path, true);
        }
    }
}

}  // namespace framework
