#pragma once
// Fetches a patch package (a zip) and unpacks it into the patch folder.
//
// The caller says which version the package brings and, when it knows one,
// the package's MD5 digest; the downloader knows nothing of where those come
// from. It keeps its own record of the version it installed last (a file in
// the folder, so deleting the folder forgets it too) and answers "no new
// version" when asked to install that version again.
//
// A start fetches over http or https only (redirects too) into a file beside
// the folder, checks the digest, unpacks into a staging copy of the folder,
// writes the new record into that copy as a file of its own, syncs the copy
// to the disk and then swaps it into place in one step, so no one ever sees
// the record without the files, even after a crash. Any error leaves the
// folder and the record as they were and keeps nothing of the package. The
// digest, the copy, the unpacking and the removal of the replaced copy run
// on a worker thread; a full disk is CreateFile, whether met downloading or
// unpacking. A package without a digest is refused as a wrong one is
// (Digest): its file count alone proves nothing.
//
// A cancel returns at once: the worker stops at its next entry, never swaps
// a cancelled install into place, and removes its staging copy itself.
// Every report (progress, success, error) comes from the frame loop (the HTTP
// poll or the main-thread queue), never from inside start().
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/io/ZipUnpacker.h"
#include "engine/net/HttpClient.h"

namespace engine {

class MainQueue;

// A start's cancel as its worker sees it; the swap happens under the lock,
// so a cancel that has returned is never followed by a swap.
struct InstallCancel {
    std::mutex lock;
    bool cancelled = false;

    bool isCancelled() {
        std::lock_guard guard(lock);
        return cancelled;
    }
};

class PatchDownloader {
public:
    // Numbers are part of the interface: the game shows them for unknown kinds.
    enum class ErrorCode {
        NoNewVersion = 0,  // the record says this version is installed
        Network = 1,       // not fetched: refused address, no connection, a status other than 2xx
        Uncompress = 2,    // the package is no zip, or unpacking it was refused
        CreateFile = 3,    // the staging files or the swap into place failed
        Digest = 4,        // the package's MD5 differs from the one given
        TooLarge = 5,      // the download passed its cap
    };

    struct Limits {
        std::int64_t maxDownloadBytes = std::int64_t(256) << 20;
        // The inflated cap in force is the least of unpack.maxInflatedBytes,
        // INFLATED_PER_DOWNLOADED_BYTE times the download cap and
        // MAX_INFLATED_BYTES.
        UnpackLimits unpack;
    };

    struct Handlers {
        std::function<void(int percent)> onProgress;
        std::function<void()> onSuccess;
        std::function<void(ErrorCode code, const std::string& why)> onError;
    };

    static constexpr double CONNECT_TIMEOUT_SECONDS = 10;
    // A server that stops sending for this long fails the download (Network, "stalled").
    static constexpr double STALL_TIMEOUT_SECONDS = 30;
    // ... and so does one bringing less than this a second over that time.
    static constexpr double LOW_SPEED_BYTES_PER_SECOND = 1024;
    static constexpr std::int64_t INFLATED_PER_DOWNLOADED_BYTE = 4;
    static constexpr std::int64_t MAX_INFLATED_BYTES = std::int64_t(512) << 20;
    static constexpr const char* VERSION_RECORD = ".patch-version";

    PatchDownloader(HttpClient& http, MainQueue& queue, std::string packageUrl,
                    std::string versionFileUrl, std::string folder);
    ~PatchDownloader();  // cancels a running start; waits for a worker's current entry
    PatchDownloader(const PatchDownloader&) = delete;
    PatchDownloader& operator=(const PatchDownloader&) = delete;

    void setHandlers(Handlers handlers) { _handlers = std::move(handlers); }
    void setLimits(const Limits& limits) { _limits = limits; }
    void setPackageUrl(std::string url) { _packageUrl = std::move(url); }
    const std::string& packageUrl() const { return _packageUrl; }
    const std::string& versionFileUrl() const { return _versionFileUrl; }
    const std::string& folder() const { return _folder; }

    // Starts installing `version`, whose package has the MD5 digest `md5`
    // (hexadecimal). False, with no report, while a start is still running.
    bool start(const std::string& version, const std::string& md5);
    // Stops a running start at once; it then reports nothing.
    void cancel();
    bool busy() const { return _busy; }

    // The version recorded by the last successful install; "" when none.
    std::string installedVersion() const;
    // Forgets the record, so the next start installs again.
    void forgetVersion();

private:
    void onDownloaded(const HttpResponse& response);
    void onProgress(std::int64_t received, std::int64_t total);
    // Back from the worker: `why` is empty when installed.
    void onInstalled(ErrorCode code, const std::string& why);
    void fail(ErrorCode code, const std::string& why);
    // Runs a handler; false when it cancelled this start or destroyed the downloader.
    template <class F>
    bool stillRunningAfter(F&& call);
    void removeDownload() const;
    // Reports the failure from the frame loop, unless this start is over by then.
    void failLater(ErrorCode code, const std::string& why);
    std::string downloadPath() const { return _folder + ".download"; }
    std::string stagingPath() const { return _folder + ".staging"; }
    void joinWorker();

    HttpClient& _http;
    MainQueue& _queue;
    std::string _packageUrl;
    std::string _versionFileUrl;
    std::string _folder;
    Limits _limits;
    Handlers _handlers;
    bool _busy = false;
    HttpRequestId _request = 0;
    std::string _version;
    std::string _md5;
    int _percent = -1;
    std::thread _worker;
    // The running start's cancel, shared with its worker.
    std::shared_ptr<InstallCancel> _cancel;
    // Tells a queued report whether this downloader and its start still stand.
    std::shared_ptr<std::uint64_t> _startToken = std::make_shared<std::uint64_t>(0);
};

}  // namespace engine
