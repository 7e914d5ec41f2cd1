#pragma once
// The one service through which screens send plain HTTP GET requests to the
// admin centre: it builds the query from a record of parameters, sends it on
// the engine's HTTP client and calls exactly one of two callbacks, ok with
// the reply text for status 200, or fail (when given) for any other status, a
// failed connection or no reply within the request's own time-out, which runs
// on the engine clock. Each request is settled on its own, so two requests to
// the same address each hear back.
//
// Per state: init and finalize forget every open request, and finalize
// cancels them, so no callback reaches a state that has ended. A callback
// carries its own object; the caller's object being gone makes it a no-op.
#include <map>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Value.h"
#include "engine/net/HttpClient.h"

namespace game {

class HttpRequestManager {
public:
    static constexpr double DEFAULT_TIMEOUT_SECONDS = 10;

    // The client must outlive the service.
    explicit HttpRequestManager(engine::HttpClient& client) : _client(client) {}
    ~HttpRequestManager() { finalize(); }
    HttpRequestManager(const HttpRequestManager&) = delete;
    HttpRequestManager& operator=(const HttpRequestManager&) = delete;

    void init();
    void finalize();

    // url, then "?" and name=value pairs joined by "&" in the record's order,
    // names and values percent-encoded; the url alone when there are none.
    static std::string packUrlByParams(const std::string& url, const engine::Value& params);

    // `ok` gets the reply text; `fail` gets nothing and may be empty.
    void send(const std::string& url, const engine::Value& params, const engine::Callback& ok,
              const engine::Callback& fail = {}, double timeoutSeconds = DEFAULT_TIMEOUT_SECONDS);

    // Requests sent and not yet settled.
    std::size_t pendingCount() const { return _pending.size(); }

private:
    struct Pending {
        engine::Callback ok;
        engine::Callback fail;
    };

    void onDone(engine::HttpRequestId id, const engine::HttpResponse& response);

    engine::HttpClient& _client;
    std::map<engine::HttpRequestId, Pending> _pending;
};

}  // namespace game
