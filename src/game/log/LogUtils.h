#pragma once
// The sender of the publisher's statistics records, switched off: nothing
// leaves the client and no reply is ever handled. A working sender would make
// one GET to `url` with the query "ct=" ct, "&ac=" ac and "&" name "=" value
// for every field of the record.
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Value.h"

namespace game {

class LogUtils {
public:
    static void send(const std::string& ct, const std::string& ac, const engine::Value& record,
                     const std::string& url, const engine::Callback& onReply);
};

}  // namespace game
