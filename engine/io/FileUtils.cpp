#include "engine/io/FileUtils.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/SafePath.h"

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

std::string FileUtils::fullPathForOutsideName(const std::string& name) const {
    std::optional<std::string> plain = normalizeRelativePath(name);
    return plain ? fullPathForName(*plain) : "";
}

bool FileUtils::exists(const std::string& name) const { return !fullPathForName(name).empty(); }

std::optional<std::string> FileUtils::readPath(const std::string& path, std::size_t maxBytes,
                                               std::string* why) {
    auto fail = [why](std::string reason) -> std::optional<std::string> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec)) return fail("file not found");
    std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return fail("cannot be read");
    std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
    if (size > maxBytes) return fail(tooLarge);
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot be read");
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(size));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return fail("cannot be read");
    // Grown since its size was taken: read on, up to one byte past the cap.
    char chunk[4096];
    while (in && bytes.size() <= maxBytes) {
        // One byte past the cap is enough to tell; without a cap (the largest
        // size) that byte would wrap the room to 0 and never reach the end.
        std::size_t left = maxBytes - bytes.size();
        std::size_t room = left < sizeof chunk ? left + 1 : sizeof chunk;
        in.read(chunk, static_cast<std::streamsize>(room));
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) return fail("cannot be read");
    if (bytes.size() > maxBytes) return fail(tooLarge);
    if (why) why->clear();
    return bytes;
}

std::optional<std::string> FileUtils::readText(const std::string& name, std::size_t maxBytes,
                                               std::string* why) const {
    return readPath(fullPathForName(name), maxBytes, why);
}

std::optional<std::string> FileUtils::readText(const std::string& name) const {
    return readPath(fullPathForName(name), std::numeric_limits<std::size_t>::max());
}

std::optional<std::vector<std::uint8_t>> FileUtils::readBytes(const std::string& name) const {
    std::optional<std::string> text = readText(name);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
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
