#pragma once
// What proxies use of the network channel: it sends (or queues) a request
// record {moduleId, cmdId, obj} and shows the text of a result code.
#include <cstdint>

#include "engine/core/Value.h"

namespace framework {

class NetChannelInterface {
public:
    virtual ~NetChannelInterface() = default;
    virtual void onSend(const engine::Value& request) = 0;
    // Shows the result-code text of `record` ({rc} or {rs}) for the command.
    virtual void errorCodeHandler(int64_t cmdId, const engine::Value& record) = 0;
};

}  // namespace framework
