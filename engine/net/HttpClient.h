#pragma once
// HTTP GET for the client, polled from the frame loop on the main thread.
//
// Every request ends in exactly one outcome (success, failure or time-out)
// unless it is cancelled first, in which case it ends in none. Outcomes and
// progress are delivered from poll(), after the transfer library has returned,
// so a handler may start or cancel requests. Time-outs run on the engine
// clock: a test steps the clock instead of waiting; the library's own
// time-outs, at twice the values, only back them up.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Clock;
class Director;

enum class HttpOutcome { Success, Failure, TimedOut };

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::Failure;
    long status = 0;        // the reply's status; 0 when none came
    std::string body;       // empty when the body went to a file
    std::string error;      // why it failed or timed out
    bool tooLarge = false;  // the body passed the request's cap
    // The body file could not be written (a full disk).
    bool writeFailed = false;
};

struct HttpRequest {
    std::string url;
    // Appended as a query string, names and values percent-encoded, in this order.
    std::vector<std::pair<std::string, std::string>> params;
    double connectTimeout = 10;  // seconds until the connection stands
    double totalTimeout = 10;    // seconds for the whole request; 0 for none
    // Seconds without a byte received (since the start or the last byte) that
    // end the request as timed out, "stalled"; 0 for none. The library's
    // low-speed limit, over twice as long, backs it up.
    double stallTimeout = 0;
    // With a stall time-out: fewer bytes than this a second, over a whole
    // stall time-out, is a stall too, so a trickle cannot hold a request open.
    double lowSpeedBytesPerSecond = 0;
    bool followRedirects = false;  // to http and https addresses only, at most 5
    std::int64_t maxBodyBytes = 16 << 20;
    // When set, the body is written to this file (created or truncated) instead.
    std::string bodyFile;
};

using HttpRequestId = std::uint64_t;

class HttpClient {
public:
    using DoneHandler = std::function<void(const HttpResponse&)>;
    // Bytes received so far and the expected total (-1 while unknown).
    using ProgressHandler = std::function<void(std::int64_t received, std::int64_t total)>;

    // Polled once a frame in the director's network phase; the director
    // must outlive the client.
    explicit HttpClient(Director& director);
    // Polled by hand only, on this clock.
    explicit HttpClient(const Clock& clock);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Only http and https addresses are fetched; any other ends in a failure.
    HttpRequestId get(HttpRequest request, DoneHandler onDone, ProgressHandler onProgress = {});
    // True when the request was still open; it then gets no outcome.
    bool cancel(HttpRequestId id);
    // Moves every transfer on, checks the time-outs, then delivers what happened.
    void poll();
    std::size_t openCount() const { return _transfers.size(); }

    static std::string percentEncode(std::string_view text);
    // url, then "?" (or "&" when it has a query already) and the encoded parameters.
    static std::string withQuery(const std::string& url,
                                 const std::vector<std::pair<std::string, std::string>>& params);

private:
    struct Transfer;
    struct Event;

    void finishDone(std::vector<Event>& events);
    void finishTimedOut(std::vector<Event>& events);
    void collectProgress(std::vector<Event>& events);
    void deliver(std::vector<Event>& events);
    void detach(Transfer& transfer);

    const Clock& _clock;
    Director* _director = nullptr;
    int _pollerId = 0;
    void* _multi = nullptr;
    HttpRequestId _nextId = 1;
    bool _polling = false;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> _transfers;
};

}  // namespace engine
