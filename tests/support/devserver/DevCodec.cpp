/*
 * Names a command's server message from its two ids and encodes the record as that message, so
 * callers get ready bytes or nothing.
 */
#include "support/devserver/DevCodec.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace testsupport {

std::optional<TestGameServer::Message> encodeS2C(const engine::ProtoRegistry& registry,
                                                 uint32_t moduleId, uint32_t cmdId,
                                                 const engine::Value& record) {
    // Module 2 with command 20007 gives M2.M20007.S2C, the name the registry must know before it
    // is asked to encode.
    const std::string name = "M" + std::to_string(moduleId) + ".M" + std::to_string(cmdId) + ".S2C";
    if (!registry.hasMessage(name)) return std::nullopt;
    engine::ProtoEncoded encoded = registry.encode(name, record);
    if (!encoded.ok) {
        engine::logError("devserver: " + name + ": " + encoded.error);
        return std::nullopt;
    }
    return TestGameServer::Message{moduleId, cmdId, std::move(encoded.bytes)};
}

}  // namespace testsupport
