/*
 * Runs HTTP GET requests side by side on one curl multi handle, without threads of its own. get()
 * files a Transfer in the map and hands its easy handle to curl; the work happens in poll(). There
 * curl moves the data through the write callback, three passes turn the state of the transfers
 * into a list of events, and deliver() runs the handlers from that list at the end. A request that
 * cannot start leaves a note in its Transfer and is reported the same way, so no handler runs
 * inside get().
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <cmath>
#include <cstdio>
#include <mutex>

#include "engine/core/Clock.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace engine {

// The state of one request from get() until its outcome is delivered or it is cancelled. curl
// holds this object's address for its callbacks and the error buffer, so it must not move while a
// handle exists; the map therefore stores it through a unique_ptr.
struct HttpClient::Transfer {
    HttpRequestId id = 0;
    HttpRequest request;
    DoneHandler onDone;
    ProgressHandler onProgress;
    CURL* easy = nullptr;
    // True from a successful add to the multi handle until detach(). The progress and time-out
    // passes skip transfers without it.
    bool attached = false;
    FILE* file = nullptr;
    std::string body;
    double started = 0;
    bool connected = false;
    bool tooLarge = false;
    bool writeFailed = false;
    std::int64_t received = 0;
    // Starts at -1 so that the first poll reports progress even when 0 bytes have come.
    std::int64_t reported = -1;
    std::int64_t seen = 0;   // bytes (head and body) at the last check
    double lastByte = 0;     // when `seen` last grew
    double windowStart = 0;  // of the low-speed check
    std::int64_t windowSeen = 0;
    std::string earlyFailure;  // set when the request could not even start
    char errorText[CURL_ERROR_SIZE] = {};
};

// Names its request by id, not by pointer, since a handler run earlier in the same delivery may
// have destroyed the Transfer.
struct HttpClient::Event {
    HttpRequestId id;
    bool done;
    HttpResponse response;
    std::int64_t received = 0;
    std::int64_t total = -1;
};

namespace {

// The header keeps the handle as void*, which spares its users the curl include.
CURLM* multiOf(void* multi) { return static_cast<CURLM*>(multi); }

bool isHttpAddress(const std::string& url) {
    auto startsWith = [&](std::string_view scheme) {
        if (url.size() < scheme.size()) {
            return false;
        }
        for (std::size_t i = 0; i < scheme.size(); ++i) {
            char c = url[i];
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
            if (c != scheme[i]) {
                return false;
            }
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

long milliseconds(double seconds) { return static_cast<long>(seconds * 1000.0); }

}  // namespace

HttpClient::HttpClient(const Clock& clock) : _clock(clock) {
    static std::once_flag once;
    // curl's global set-up is for the whole process, so it runs once however many clients are
    // made.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    _multi = curl_multi_init();
}

HttpClient::HttpClient(Director& director) : HttpClient(director.getClock()) {
    _director = &director;
    // The poller captures `this`, so the destructor has to remove it before anything else goes.
    _pollerId = director.addPoller("http", [this] { poll(); });
}

// Open requests end without an outcome. Each easy handle leaves the multi handle before that is
// cleaned up, the order curl asks for.
HttpClient::~HttpClient() {
    if (_director) {
        _director->removePoller(_pollerId);
    }
    for (auto& [id, transfer] : _transfers) {
        detach(*transfer);
    }
    curl_multi_cleanup(multiOf(_multi));
}

std::string HttpClient::percentEncode(std::string_view text) {
    if (text.empty()) {
        return "";  // a length of 0 would make curl measure the text itself
    }
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    // Copied before curl's own buffer is freed; when curl cannot allocate one, the result is
    // empty.
    std::string result = escaped ? escaped : "";
    curl_free(escaped);
    return result;
}

std::string HttpClient::withQuery(const std::string& url,
                                  const std::vector<std::pair<std::string, std::string>>& params) {
    std::string full = url;
    // The first separator depends on the address, the later ones are "&": "/a" with q = "a b" and
    // n = "1" gives "/a?q=a%20b&n=1", while "/a?x=1" would go on with "&q=a%20b&n=1".
    char separator = url.find('?') == std::string::npos ? '?' : '&';
    for (const auto& [name, value] : params) {
        full += separator;
        full += percentEncode(name);
        full += '=';
        full += percentEncode(value);
        separator = '&';
    }
    return full;
}

// Gives back an id in every case. When the start fails, the Transfer stays in the map with
// earlyFailure set, and the next poll reports it.
HttpRequestId HttpClient::get(HttpRequest request, DoneHandler onDone, ProgressHandler onProgress) {
    auto transfer = std::make_unique<Transfer>();
    Transfer& t = *transfer;
    t.id = _nextId++;
    t.request = std::move(request);
    t.onDone = std::move(onDone);
    t.onProgress = std::move(onProgress);
    t.started = _clock.monotonic();
    t.lastByte = t.started;
    t.windowStart = t.started;
    _transfers.emplace(t.id, std::move(transfer));

    const std::string url = withQuery(t.request.url, t.request.params);
    if (!isHttpAddress(url)) {
        t.earlyFailure = "not an http or https address: " + t.request.url;
        return t.id;
    }
    if (!t.request.bodyFile.empty()) {
        // Opening truncates the file at once, so its old content is lost even if the request fails
        // later. A refused address returns before this point and leaves the file alone.
        t.file = std::fopen(t.request.bodyFile.c_str(), "wb");
        if (!t.file) {
            t.earlyFailure = "cannot write " + t.request.bodyFile;
            t.writeFailed = true;
            return t.id;
        }
    }
    t.easy = curl_easy_init();
    if (!t.easy) {
        t.earlyFailure = "cannot create a transfer";
        return t.id;
    }
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    // Lets finishDone() find the Transfer again from the easy handle that curl reports.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    if (t.request.followRedirects) {
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    }
    if (t.request.connectTimeout > 0) {
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(2 * t.request.connectTimeout));
    }
    if (t.request.totalTimeout > 0) {
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, milliseconds(2 * t.request.totalTimeout));
    }
    if (t.request.stallTimeout > 0) {
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // curl takes whole seconds here. Rounding up keeps a short time-out from becoming 0, which
        // would switch the check off: 0.3 doubles to 0.6 and gives 1, 2.5 gives 5.
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME,
                         static_cast<long>(std::ceil(2 * t.request.stallTimeout)));
    }
    // Ends a transfer early when the reply declares too large a body; the write callback counts
    // what really arrives, for replies that declare no length.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.request.maxBodyBytes));
    // Called once the connection stands, before the request goes out: from then
    // on only the total time-out applies.
    curl_easy_setopt(e, CURLOPT_PREREQDATA, &t);
    // The plus sign turns the lambda into a plain function pointer. curl_easy_setopt is variadic
    // and would not convert it by itself.
    curl_easy_setopt(
        e, CURLOPT_PREREQFUNCTION, +[](void* data, char*, char*, int, int) -> int {
            static_cast<Transfer*>(data)->connected = true;
            return CURL_PREREQFUNC_OK;
        });
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(
        e, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* user) -> size_t {
            auto* tr = static_cast<Transfer*>(user);
            std::size_t n = size * count;
            // Checked before storing, so neither the body nor the file grows past the cap; exactly
            // maxBodyBytes still passes. Returning 0 for a piece that holds data makes curl end
            // the transfer with a write error, and the flags tell finishDone() which cause it was.
            if (tr->received + static_cast<std::int64_t>(n) > tr->request.maxBodyBytes) {
                tr->tooLarge = true;
                return 0;
            }
            if (tr->file) {
                if (std::fwrite(data, 1, n, tr->file) != n) {
                    tr->writeFailed = true;
                    return 0;
                }
            } else {
                tr->body.append(data, n);
            }
            tr->received += static_cast<std::int64_t>(n);
            return n;
        });
    if (curl_multi_add_handle(multiOf(_multi), e) != CURLM_OK) {
        t.earlyFailure = "cannot start the transfer";
        return t.id;
    }
    t.attached = true;
    return t.id;
}

// Events already gathered for this id are dropped by deliver(), so a handler may cancel another
// request in the middle of a delivery. A body file is closed but stays on the disk with what it
// has so far.
bool HttpClient::cancel(HttpRequestId id) {
    auto it = _transfers.find(id);
    if (it == _transfers.end()) {
        return false;
    }
    detach(*it->second);
    _transfers.erase(it);
    return true;
}

// Lets go of the curl handle and the file but leaves the Transfer in the map. Both are cleared
// after release, so a second call does nothing.
void HttpClient::detach(Transfer& t) {
    if (t.easy) {
        if (t.attached) {
            curl_multi_remove_handle(multiOf(_multi), t.easy);
        }
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }
    t.attached = false;
    if (t.file) {
        // Closing flushes what is still buffered, so a full disk may first show here.
        if (std::fclose(t.file) != 0) {
            t.writeFailed = true;
        }
        t.file = nullptr;
    }
}

void HttpClient::poll() {
    // A handler that calls poll() returns at once, since curl and the event list are in use by the
    // outer call.
    if (_polling) {
        return;
    }
    _polling = true;
    int running = 0;
    curl_multi_perform(multiOf(_multi), &running);
    std::vector<Event> events;
    // Progress comes first because it needs the handles that the next two passes release, and so
    // the last bytes are reported before the outcome. Finished transfers come before time-outs: a
    // reply completed in this poll counts even if its time has run out, as finishDone() detaches
    // it and finishTimedOut() then skips it.
    collectProgress(events);
    finishDone(events);
    finishTimedOut(events);
    deliver(events);
    _polling = false;
}

void HttpClient::collectProgress(std::vector<Event>& events) {
    for (auto& [id, transfer] : _transfers) {
        Transfer& t = *transfer;
        if (!t.onProgress || !t.attached || t.received == t.reported) {
            continue;
        }
        // However many pieces came since the last poll, they make one event with the latest count.
        t.reported = t.received;
        curl_off_t total = -1;
        curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        events.push_back({id, false, {}, t.received, static_cast<std::int64_t>(total)});
    }
}

void HttpClient::finishDone(std::vector<Event>& events) {
    for (auto& [id, transfer] : _transfers) {
        if (!transfer->earlyFailure.empty() && !transfer->attached) {
            HttpResponse response;
            response.error = transfer->earlyFailure;
            response.writeFailed = transfer->writeFailed;
            // The note is cleared once it has become an event; the Transfer itself stays until
            // deliver() erases it.
            transfer->earlyFailure.clear();
            detach(*transfer);
            events.push_back({id, true, std::move(response)});
        }
    }
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multiOf(_multi), &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        Transfer* t = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
        // The result and the status are taken before detach(), because the message and the easy
        // handle are no longer valid after it.
        CURLcode code = message->data.result;
        HttpResponse response;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &response.status);
        detach(*t);  // closes the body file, so a failed close counts below
        if (code == CURLE_OK && t->writeFailed) {
            code = CURLE_WRITE_ERROR;
        }
        if (code == CURLE_OK) {
            // A redirect that is not followed lands here as well: 302 is a failure with the error
            // "status 302", and its body is still handed over.
            bool success = response.status >= 200 && response.status < 300;
            response.outcome = success ? HttpOutcome::Success : HttpOutcome::Failure;
            if (!success) {
                response.error = "status " + std::to_string(response.status);
            }
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            response.outcome = HttpOutcome::TimedOut;
            response.error = "timed out";
        } else {
            response.outcome = HttpOutcome::Failure;
            // The size is looked at first, since a body stopped by the write callback also arrives
            // as a write error.
            response.tooLarge = t->tooLarge || code == CURLE_FILESIZE_EXCEEDED;
            if (response.tooLarge) {
                response.error = "body over " + std::to_string(t->request.maxBodyBytes) + " bytes";
            } else if (t->writeFailed) {
                response.writeFailed = true;
                response.error = "cannot write " + t->request.bodyFile;
            } else {
                response.error = t->errorText[0] ? t->errorText : curl_easy_strerror(code);
            }
        }
        response.body = std::move(t->body);
        events.push_back({t->id, true, std::move(response)});
    }
}

void HttpClient::finishTimedOut(std::vector<Event>& events) {
    const double now = _clock.monotonic();
    for (auto& [id, transfer] : _transfers) {
        Transfer& t = *transfer;
        if (!t.attached) {
            continue;
        }
        const double elapsed = now - t.started;
        const HttpRequest& r = t.request;
        long headBytes = 0;
        // Head bytes count as a sign of life too, so a reply that is still sending its headers is
        // not taken for stalled.
        curl_easy_getinfo(t.easy, CURLINFO_HEADER_SIZE, &headBytes);
        if (std::int64_t seen = t.received + headBytes; seen != t.seen) {
            t.seen = seen;
            t.lastByte = now;
        }
        const char* why = nullptr;
        if (!t.connected && r.connectTimeout > 0 && elapsed >= r.connectTimeout) {
            why = "connect timed out";
        } else if (r.totalTimeout > 0 && elapsed >= r.totalTimeout) {
            why = "timed out";
        } else if (r.stallTimeout > 0 && now - t.lastByte >= r.stallTimeout) {
            why = "stalled";
        } else if (r.stallTimeout > 0 && now - t.windowStart >= r.stallTimeout) {
            // With a stall time-out of 10 and a low speed of 100, a window of 10 seconds needs
            // 1000 bytes: 900 is a stall, 1000 opens the next window. At the default speed of 0
            // the comparison is never true.
            if (static_cast<double>(t.seen - t.windowSeen) <
                r.lowSpeedBytesPerSecond * (now - t.windowStart)) {
                why = "stalled";
            }
            t.windowStart = now;
            t.windowSeen = t.seen;
        }
        if (why) {
            // Detaching closes the connection, so a reply that comes later is never read.
            detach(t);
            HttpResponse response;
            response.outcome = HttpOutcome::TimedOut;
            response.error = why;
            events.push_back({id, true, std::move(response)});
        }
    }
}

void HttpClient::deliver(std::vector<Event>& events) {
    for (Event& event : events) {
        auto it = _transfers.find(event.id);
        if (it == _transfers.end()) {
            continue;  // cancelled by an earlier handler of this poll
        }
        if (!event.done) {
            // A copy, because the handler may cancel its own request and so destroy the stored one
            // while it runs.
            ProgressHandler progress = it->second->onProgress;
            guarded("http progress", [&] { progress(event.received, event.total); });
            continue;
        }
        // The request leaves the map before its handler runs: openCount() no longer includes it,
        // cancel() on its id returns false, and a new get() from the handler waits for the next
        // poll.
        DoneHandler done = std::move(it->second->onDone);
        _transfers.erase(it);
        if (done) {
            guarded("http response", [&] { done(event.response); });
        }
    }
}

}  // namespace engine
