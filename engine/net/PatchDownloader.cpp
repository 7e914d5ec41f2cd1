#include "engine/net/PatchDownloader.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "engine/codec/Md5.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

std::string lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A copy of the folder whose files are hard links to the originals (a real
// copy where linking fails). The unpacker replaces a file by unlinking it
// first, so the originals stay as they are until the swap.
bool linkCopy(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_directories(to, ec);
    if (ec) {
        return false;
    }
    if (!fs::is_directory(from, ec)) {
        return true;
    }
    for (auto it = fs::recursive_directory_iterator(from, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        const fs::path target = to / it->path().lexically_relative(from);
        fs::file_status status = it->symlink_status(ec);
        if (fs::is_symlink(status)) {
            fs::copy_symlink(it->path(), target, ec);
        } else if (fs::is_directory(status)) {
            fs::create_directory(target, ec);
        } else if (fs::is_regular_file(status)) {
            fs::create_hard_link(it->path(), target, ec);
            if (ec) {
                fs::copy_file(it->path(), target, ec);
            }
        }
        if (ec) {
            return false;
        }
    }
    return !ec;
}

bool writeFile(const fs::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    out.close();
    return !out.fail();
}

// Puts `staging` where `folder` is, in one step where the file system can
// exchange two names; the old folder ends up at `staging`.
bool swapIntoPlace(const std::string& staging, const std::string& folder) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(folder, ec))) {
        return ::rename(staging.c_str(), folder.c_str()) == 0;
    }
    if (::renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    const std::string old = staging + ".old";
    if (::rename(folder.c_str(), old.c_str()) != 0) {
        return false;
    }
    if (::rename(staging.c_str(), folder.c_str()) != 0) {
        ::rename(old.c_str(), folder.c_str());
        return false;
    }
    return ::rename(old.c_str(), staging.c_str()) == 0;
}

}  // namespace

PatchDownloader::PatchDownloader(HttpClient& http, MainQueue& queue, std::string packageUrl,
                                 std::string versionFileUrl, std::string folder)
    : _http(http),
      _queue(queue),
      _packageUrl(std::move(packageUrl)),
      _versionFileUrl(std::move(versionFileUrl)),
      _folder(withoutTrailingSlash(std::move(folder))) {}

PatchDownloader::~PatchDownloader() { cancel(); }

std::string PatchDownloader::installedVersion() const {
    std::ifstream in(fs::path(_folder) / VERSION_RECORD, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void PatchDownloader::forgetVersion() {
    std::error_code ec;
    fs::remove(fs::path(_folder) / VERSION_RECORD, ec);
}

template <class F>
bool PatchDownloader::stillRunningAfter(F&& call) {
    std::weak_ptr<std::uint64_t> token = _startToken;
    const std::uint64_t start = *_startToken;
    call();
    std::shared_ptr<std::uint64_t> alive = token.lock();
    return alive && *alive == start;
}

bool PatchDownloader::start(const std::string& version, const std::string& md5) {
    if (_busy) {
        return false;
    }
    _busy = true;
    const std::uint64_t start = ++*_startToken;
    _version = version;
    _md5 = lowercase(md5);
    _percent = -1;
    if (!version.empty() && version == installedVersion()) {
        std::weak_ptr<std::uint64_t> token = _startToken;
        _queue.post(
            [this, token, start] {
                std::shared_ptr<std::uint64_t> alive = token.lock();
                if (alive && *alive == start) {
                    fail(ErrorCode::NoNewVersion, "version " + _version + " is installed");
                }
            },
            "patch downloader");
        return true;
    }
    removeLeftovers();
    std::error_code ec;
    fs::create_directories(fs::path(_folder).parent_path(), ec);

    HttpRequest request;
    request.url = _packageUrl;
    request.connectTimeout = CONNECT_TIMEOUT_SECONDS;
    request.totalTimeout = 0;
    request.followRedirects = true;
    request.maxBodyBytes = _limits.maxDownloadBytes;
    request.bodyFile = downloadPath();
    _request = _http.get(
        std::move(request), [this](const HttpResponse& response) { onDownloaded(response); },
        [this](std::int64_t received, std::int64_t total) { onProgress(received, total); });
    return true;
}

void PatchDownloader::cancel() {
    if (!_busy) {
        return;
    }
    ++*_startToken;
    if (_request) {
        _http.cancel(_request);
        _request = 0;
    }
    removeLeftovers();
    _busy = false;
}

void PatchDownloader::onProgress(std::int64_t received, std::int64_t total) {
    if (total <= 0) {
        return;
    }
    int percent = static_cast<int>(std::min<std::int64_t>(100, received * 100 / total));
    if (percent != _percent && _handlers.onProgress) {
        _percent = percent;
        _handlers.onProgress(percent);
    }
}

void PatchDownloader::onDownloaded(const HttpResponse& response) {
    _request = 0;
    if (response.outcome != HttpOutcome::Success) {
        fail(response.tooLarge ? ErrorCode::TooLarge : ErrorCode::Network,
             "cannot fetch " + _packageUrl + ": " + response.error);
        return;
    }
    if (_percent != 100 && _handlers.onProgress) {
        _percent = 100;
        if (!stillRunningAfter([&] { _handlers.onProgress(100); })) {
            return;
        }
    }
    ErrorCode code = ErrorCode::CreateFile;
    if (std::string why = install(code); !why.empty()) {
        fail(code, why);
        return;
    }
    removeLeftovers();
    _busy = false;
    logInfo("PatchDownloader: installed version " + _version + " into " + _folder);
    if (_handlers.onSuccess) {
        _handlers.onSuccess();
    }
}

std::string PatchDownloader::install(ErrorCode& code) {
    if (!_md5.empty()) {
        std::optional<std::string> actual = codec::md5HexOfFile(downloadPath());
        if (!actual) {
            code = ErrorCode::CreateFile;
            return "cannot read the downloaded package";
        }
        if (*actual != _md5) {
            code = ErrorCode::Digest;
            return "package digest " + *actual + " differs from " + _md5;
        }
    }
    code = ErrorCode::CreateFile;
    if (!linkCopy(_folder, stagingPath())) {
        return "cannot prepare " + stagingPath();
    }
    UnpackResult unpacked = unpackZip(downloadPath(), stagingPath(), _limits.unpack);
    if (!unpacked.ok) {
        code = ErrorCode::Uncompress;
        return "package refused: " + unpacked.error;
    }
    if (!writeFile(fs::path(stagingPath()) / VERSION_RECORD, _version)) {
        return "cannot record the version";
    }
    if (!swapIntoPlace(stagingPath(), _folder)) {
        return "cannot move the package into " + _folder;
    }
    return "";
}

void PatchDownloader::fail(ErrorCode code, const std::string& why) {
    removeLeftovers();
    _busy = false;
    logWarn("PatchDownloader: " + why);
    if (_handlers.onError) {
        _handlers.onError(code, why);
    }
}

void PatchDownloader::removeLeftovers() const {
    std::error_code ec;
    fs::remove(downloadPath(), ec);
    fs::remove_all(stagingPath(), ec);
}

}  // namespace engine
