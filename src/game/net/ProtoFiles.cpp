/*
 * Feeds descriptor files to the message registry and remembers which modules are in. The start-up
 * pass and a module's first use both go through registerProto, which records a module only once
 * its file was read and accepted, so a failed one can be tried again.
 */
#include "game/net/ProtoFiles.h"

#include "framework/log/Logger.h"

namespace game {

ProtoFiles::ProtoFiles(const engine::FileUtils& files, engine::ProtoRegistry& registry)
    : _files(files), _registry(registry) {}

std::string ProtoFiles::fileName(int64_t moduleId) {
    return "proto/M" + std::to_string(moduleId) + ".pb";
}

void ProtoFiles::initProtobuf() {
    std::string why;
    if (!registerFile("proto/Common.pb", &why)) framework::logger::error("%s", why);
    for (int64_t id : START_MODULES) {
        if (!registerProto(id, &why)) framework::logger::error("%s", why);
    }
}

// The range test comes first because it guards the array index; an id such as 0 or 35 gives false
// without touching `_protoData`.
bool ProtoFiles::isRegistered(int64_t moduleId) const {
    return moduleId >= 1 && moduleId <= MAX_MODULE_ID &&
           _protoData[static_cast<std::size_t>(moduleId)];
}

bool ProtoFiles::registerProto(int64_t moduleId, std::string* why) {
    if (isRegistered(moduleId)) return true;
    if (moduleId < 1 || moduleId > MAX_MODULE_ID) {
        if (why) *why = "no descriptor for module " + std::to_string(moduleId);
        return false;
    }
    // On failure `why` is already filled by registerFile, and neither the flag nor the order list
    // has changed.
    if (!registerFile(fileName(moduleId), why)) return false;
    _protoData[static_cast<std::size_t>(moduleId)] = true;
    _order.push_back(moduleId);
    return true;
}

bool ProtoFiles::registerFile(const std::string& name, std::string* why) {
    std::string reason;
    std::optional<std::string> data = _files.readText(name, MAX_FILE_BYTES, &reason);
    if (!data) {
        if (why) *why = "descriptor " + name + " unread: " + reason;
        return false;
    }
    if (!_registry.registerDescriptorSet(*data, &reason)) {
        if (why) *why = "descriptor " + name + " refused: " + reason;
        return false;
    }
    return true;
}

}  // namespace game
