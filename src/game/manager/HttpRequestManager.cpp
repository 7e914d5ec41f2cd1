/*
 * Sends GET requests and keeps their callbacks in a map under the client's request id until the
 * outcome arrives. An entry is taken out before its callback is called, and ending the service
 * empties the map, so a request settles at most once. The destructor cancels what is open too,
 * which matters because the client's handlers hold a raw pointer to this object.
 */
#include "game/manager/HttpRequestManager.h"

#include <memory>
#include <utility>

#include "framework/utils/PlainText.h"

namespace game {

void HttpRequestManager::init() { finalize(); }

void HttpRequestManager::finalize() {
    std::map<engine::HttpRequestId, Pending> open;
    // Emptying the member first means an outcome delivered during a cancel would find no entry and
    // call nothing, and the loop does not depend on a map that could change under it.
    open.swap(_pending);
    for (const auto& [id, pending] : open) _client.cancel(id);
}

// Encoding keeps a separator inside a value from splitting it: {a: 1, b: "x&y"} becomes
// "?a=1&b=x%26y".
std::string HttpRequestManager::packUrlByParams(const std::string& url,
                                                const engine::Value& params) {
    std::string query;
    for (const auto& [name, value] : params.entries()) {
        if (!query.empty()) query += '&';
        query += engine::HttpClient::percentEncode(name);
        query += '=';
        query += engine::HttpClient::percentEncode(framework::plainText(value));
    }
    return query.empty() ? url : url + "?" + query;
}

void HttpRequestManager::send(const std::string& url, const engine::Value& params,
                              const engine::Callback& ok, const engine::Callback& fail,
                              double timeoutSeconds) {
    engine::HttpRequest request;
    request.url = packUrlByParams(url, params);
    request.connectTimeout = timeoutSeconds;
    request.totalTimeout = timeoutSeconds;
    // The id is known only once get() returns; the client delivers outcomes
    // from a later poll, so the handler always finds it set.
    auto id = std::make_shared<engine::HttpRequestId>(0);
    *id = _client.get(std::move(request), [this, id](const engine::HttpResponse& response) {
        onDone(*id, response);
    });
    _pending[*id] = Pending{ok, fail};
}

void HttpRequestManager::onDone(engine::HttpRequestId id, const engine::HttpResponse& response) {
    auto it = _pending.find(id);
    if (it == _pending.end()) return;
    // Moved out and erased before the call, since the callback may send another request or
    // finalize the service.
    Pending pending = std::move(it->second);
    _pending.erase(it);
    // Status 200 alone counts as success; a 204, for instance, goes to `fail`.
    if (response.outcome == engine::HttpOutcome::Success && response.status == 200) {
        pending.ok(engine::Value(response.body));
    } else if (pending.fail) {
        pending.fail();
    }
}

}  // namespace game
