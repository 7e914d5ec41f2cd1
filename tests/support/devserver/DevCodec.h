#pragma once
// The development server's S2C encoding: a record as the message of its
// command, by the build's descriptor files. A command without a definition
// has no message; a record that does not encode is logged as an error and
// has none either.
#include <cstdint>
#include <optional>

#include "engine/core/Value.h"
#include "engine/proto/ProtoRegistry.h"
#include "support/TestGameServer.h"

namespace testsupport {

std::optional<TestGameServer::Message> encodeS2C(const engine::ProtoRegistry& registry,
                                                 uint32_t moduleId, uint32_t cmdId,
                                                 const engine::Value& record);

}  // namespace testsupport
