#include "framework/platform/AppFileUtils.h"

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

}  // namespace framework
