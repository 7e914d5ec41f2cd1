#include "engine/net/PatchDownloader.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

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
bool linkCopy(const fs::path& from, const fs::path& to, InstallCancel& cancel) {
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
        if (cancel.isCancelled()) {
            return false;
        }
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

// The staging copy links the live record: writing through that link would
// change the live folder's record before the swap. A new file renamed over
// the name replaces the link and leaves the live file alone.
bool writeRecord(const fs::path& path, const std::string& content) {
    const fs::path temp = path.string() + ".new";
    std::error_code ec;
    fs::remove(temp, ec);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    bool written =
        ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size()) &&
        ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    return written && ::rename(temp.c_str(), path.c_str()) == 0;
}

// The names in the staging copy reach the disk before the swap, so a crash
// after it never finds the new folder short of entries. The unpacker and the
// record sync their own data; the linked files are the live folder's own.
bool syncFolders(const fs::path& root) {
    auto sync = [](const fs::path& folder) {
        int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            return false;
        }
        bool synced = ::fsync(fd) == 0;
        return ::close(fd) == 0 && synced;
    };
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        if (it->is_directory(ec) && !it->is_symlink(ec) && !sync(it->path())) {
            return false;
        }
    }
    return !ec && sync(root);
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

namespace {

struct Outcome {
    PatchDownloader::ErrorCode code;
    std::string why;  // empty when installed
};

struct InstallJob {
    std::string download;
    std::string staging;
    std::string folder;
    std::string version;
    std::string md5;
    UnpackLimits unpack;
};

// Runs on the worker: touches nothing but the files named in the job. A
// cancelled install ends at the next step or entry with any outcome: nobody
// reads it.
Outcome install(const InstallJob& job, InstallCancel& cancel) {
    using Code = PatchDownloader::ErrorCode;
    std::optional<std::string> actual = codec::md5HexOfFile(job.download);
    if (!actual) {
        return {Code::CreateFile, "cannot read the downloaded package"};
    }
    if (*actual != job.md5) {
        return {Code::Digest, "package digest " + *actual + " differs from " + job.md5};
    }
    if (!linkCopy(job.folder, job.staging, cancel)) {
        return {Code::CreateFile, "cannot prepare " + job.staging};
    }
    UnpackResult unpacked = unpackZip(job.download, job.staging, job.unpack,
                                      [&cancel] { return cancel.isCancelled(); });
    if (!unpacked.ok) {
        return {unpacked.writeFailed ? Code::CreateFile : Code::Uncompress,
                "package refused: " + unpacked.error};
    }
    if (!writeRecord(fs::path(job.staging) / PatchDownloader::VERSION_RECORD, job.version)) {
        return {Code::CreateFile, "cannot record the version"};
    }
    if (!syncFolders(job.staging)) {
        return {Code::CreateFile, "cannot sync " + job.staging};
    }
    std::lock_guard guard(cancel.lock);
    if (cancel.cancelled) {
        return {Code::CreateFile, "cancelled"};
    }
    if (!swapIntoPlace(job.staging, job.folder)) {
        return {Code::CreateFile, "cannot move the package into " + job.folder};
    }
    return {Code::CreateFile, ""};
}

// The worker's whole run: the staging copy, whatever an earlier run left
// there and the replaced copy the swap leaves in its place, goes with it.
Outcome installAndClean(const InstallJob& job, InstallCancel& cancel) {
    std::error_code ec;
    fs::remove_all(job.staging, ec);
    Outcome outcome = install(job, cancel);
    fs::remove_all(job.staging, ec);
    return outcome;
}

}  // namespace

PatchDownloader::~PatchDownloader() {
    cancel();
    joinWorker();  // a cancelled worker ends at its next entry
}

void PatchDownloader::joinWorker() {
    if (_worker.joinable()) {
        _worker.join();
    }
}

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
    ++*_startToken;
    _version = version;
    _md5 = lowercase(md5);
    _percent = -1;
    _cancel = std::make_shared<InstallCancel>();
    if (!version.empty() && version == installedVersion()) {
        failLater(ErrorCode::NoNewVersion, "version " + _version + " is installed");
        return true;
    }
    if (_md5.empty()) {
        failLater(ErrorCode::Digest, "no digest given for version " + _version);
        return true;
    }
    removeDownload();
    std::error_code ec;
    fs::create_directories(fs::path(_folder).parent_path(), ec);

    HttpRequest request;
    request.url = _packageUrl;
    request.connectTimeout = CONNECT_TIMEOUT_SECONDS;
    request.totalTimeout = 0;
    request.stallTimeout = STALL_TIMEOUT_SECONDS;
    request.lowSpeedBytesPerSecond = LOW_SPEED_BYTES_PER_SECOND;
    request.followRedirects = true;
    request.maxBodyBytes = _limits.maxDownloadBytes;
    request.bodyFile = downloadPath();
    _request = _http.get(
        std::move(request), [this](const HttpResponse& response) { onDownloaded(response); },
        [this](std::int64_t received, std::int64_t total) { onProgress(received, total); });
    return true;
}

void PatchDownloader::failLater(ErrorCode code, const std::string& why) {
    std::weak_ptr<std::uint64_t> token = _startToken;
    const std::uint64_t start = *_startToken;
    _queue.post(
        [this, token, start, code, why] {
            std::shared_ptr<std::uint64_t> alive = token.lock();
            if (alive && *alive == start) {
                fail(code, why);
            }
        },
        "patch downloader");
}

void PatchDownloader::cancel() {
    if (!_busy) {
        return;
    }
    ++*_startToken;
    {
        std::lock_guard guard(_cancel->lock);  // held by a worker only for its swap
        _cancel->cancelled = true;
    }
    if (_request) {
        _http.cancel(_request);
        _request = 0;
    }
    removeDownload();  // a worker reading it keeps its own handle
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
        ErrorCode code = response.tooLarge      ? ErrorCode::TooLarge
                         : response.writeFailed ? ErrorCode::CreateFile
                                                : ErrorCode::Network;
        fail(code, "cannot fetch " + _packageUrl + ": " + response.error);
        return;
    }
    if (_percent != 100 && _handlers.onProgress) {
        _percent = 100;
        if (!stillRunningAfter([&] { _handlers.onProgress(100); })) {
            return;
        }
    }
    InstallJob job{downloadPath(), stagingPath(), _folder, _version, _md5, _limits.unpack};
    job.unpack.maxInflatedBytes = std::min(
        {job.unpack.maxInflatedBytes, MAX_INFLATED_BYTES,
         INFLATED_PER_DOWNLOADED_BYTE * std::max<std::int64_t>(_limits.maxDownloadBytes, 0)});
    std::weak_ptr<std::uint64_t> token = _startToken;
    const std::uint64_t start = *_startToken;
    // The downloader waits for its worker before it goes; the token tells the
    // posted report whether this start still stands. A cancelled worker may
    // still be ending: the new one waits for it before it touches the staging
    // copy, off the main thread.
    _worker = std::thread([this, &queue = _queue, job = std::move(job), token, start,
                           cancel = _cancel, previous = std::move(_worker)]() mutable {
        if (previous.joinable()) {
            previous.join();
        }
        Outcome outcome = installAndClean(job, *cancel);
        queue.post(
            [this, token, start, outcome = std::move(outcome)] {
                std::shared_ptr<std::uint64_t> alive = token.lock();
                if (alive && *alive == start) {
                    onInstalled(outcome.code, outcome.why);
                }
            },
            "patch downloader");
    });
}

void PatchDownloader::onInstalled(ErrorCode code, const std::string& why) {
    joinWorker();
    if (!why.empty()) {
        fail(code, why);
        return;
    }
    removeDownload();
    _busy = false;
    logInfo("PatchDownloader: installed version " + _version + " into " + _folder);
    if (_handlers.onSuccess) {
        _handlers.onSuccess();
    }
}

void PatchDownloader::fail(ErrorCode code, const std::string& why) {
    removeDownload();
    _busy = false;
    logWarn("PatchDownloader: " + why);
    if (_handlers.onError) {
        _handlers.onError(code, why);
    }
}

void PatchDownloader::removeDownload() const {
    std::error_code ec;
    fs::remove(downloadPath(), ec);
}

}  // namespace engine
