#pragma once
// The result code of a server reply, read the same way by every reader. A
// reply decodes with only the fields it carried, and a server leaves out a
// field at its default value, so a reply without `rs` carries the message
// definition's default, 0: a success. (The result-code text alone tells an
// absent code from 0, ErrorCodeText.)
#include <cstdint>

#include "engine/core/Value.h"

namespace framework {

inline int64_t replyCode(const engine::Value& reply) { return reply["rs"].asInt(0); }

inline bool replySucceeded(const engine::Value& reply) { return replyCode(reply) == 0; }

}  // namespace framework
