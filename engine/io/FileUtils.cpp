#include "engine/io/FileUtils.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

std::string asFolder(std::string folder) {
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

bool present(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

template <class Bytes>
std::optional<Bytes> readWhole(const std::string& path) {
    if (path.empty()) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

std::string defaultWritableFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
        return asFolder(data) + "gameclient/";
    }
    if (const char* home = std::getenv("HOME"); home && *home == '/') {
        return asFolder(home) + ".local/share/gameclient/";
    }
    std::error_code ec;
    return asFolder(fs::temp_directory_path(ec).string()) + "gameclient/";
}

}  // namespace

void FileUtils::addSearchPath(const std::string& folder, bool front) {
    if (folder.empty()) {
        return;
    }
    std::string entry = asFolder(folder);
    std::erase(_searchPaths, entry);
    _searchPaths.insert(front ? _searchPaths.begin() : _searchPaths.end(), std::move(entry));
}

void FileUtils::setSearchPaths(const std::vector<std::string>& folders) {
    _searchPaths.clear();
    for (const std::string& folder : folders) {
        addSearchPath(folder);
    }
}

std::string FileUtils::fullPathForName(const std::string& name) const {
    if (name.empty()) {
        return "";
    }
    if (name.front() == '/') {
        return present(name) ? name : "";
    }
    for (const std::string& folder : _searchPaths) {
        std::string candidate = folder + name;
        if (present(candidate)) {
            return candidate;
        }
    }
    return "";
}

bool FileUtils::exists(const std::string& name) const { return !fullPathForName(name).empty(); }

std::optional<std::string> FileUtils::readText(const std::string& name) const {
    return readWhole<std::string>(fullPathForName(name));
}

std::optional<std::vector<std::uint8_t>> FileUtils::readBytes(const std::string& name) const {
    return readWhole<std::vector<std::uint8_t>>(fullPathForName(name));
}

const std::string& FileUtils::writablePath() const {
    if (_writablePath.empty()) {
        _writablePath = defaultWritableFolder();
        if (!createFolder(_writablePath)) {
            logError("FileUtils: cannot create the writable folder " + _writablePath);
        }
    }
    return _writablePath;
}

void FileUtils::setWritablePath(const std::string& folder) { _writablePath = asFolder(folder); }

bool FileUtils::createFolder(const std::string& path) const {
    std::error_code ec;
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}

bool FileUtils::deleteFolder(const std::string& path) const {
    if (path.empty()) {
        return false;
    }
    std::error_code ec;
    fs::remove_all(path, ec);
    return !fs::exists(fs::symlink_status(path, ec));
}

bool FileUtils::isFolder(const std::string& path) const {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

}  // namespace engine
