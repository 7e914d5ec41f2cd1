#pragma once
// What proxies use of the network channel: it sends (or queues) a request
// record {moduleId, cmdId, obj} and shows the text of a result code. A local
// game-server simulation also shows and hides the loading overlay through it
// and delivers its replies as if the server had sent them.
#include <cstdint>

#include "engine/core/Value.h"

namespace framework {

class NetChannelInterface {
public:
    virtual ~NetChannelInterface() = default;
    virtual void onSend(const engine::Value& request) = 0;
    // Shows the result-code text of `record` ({rc} or {rs}) for the command.
    virtual void errorCodeHandler(int64_t cmdId, const engine::Value& record) = 0;
    virtual void showLoading() = 0;
    virtual void hideLoading() = 0;
    // Publishes the record on the notification centre under (mId, cmdId), then
    // offers it to every proxy, as for a received message.
    virtual void deliver(int mId, int64_t cmdId, const engine::Value& record) = 0;
};

}  // namespace framework
