#pragma once
// The game protocol's descriptor files in a message registry: "proto/Common.pb"
// and one file per module, "proto/M<id>.pb", read through the file utilities.
// The start set goes in at once, in its fixed order; every other module's
// file on its first use, when a message of it is sent or arrives. A module
// is registered at most once.
//
// Module ids run from 1 to MAX_MODULE_ID; an id outside that range names no
// file and is refused without a read, so outside input cannot make the
// client look for files by numbers of its choosing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/proto/ProtoRegistry.h"

namespace game {

class ProtoFiles {
public:
    static constexpr int64_t MAX_MODULE_ID = 34;
    // The modules registered at start, after the common file, in this order.
    static constexpr std::array<int64_t, 24> START_MODULES = {
        1, 10, 28, 3, 4, 5, 6, 7, 16, 8, 26, 12, 23, 9, 20, 14, 21, 17, 31, 32, 33, 22, 34, 2};
    // A descriptor file larger than this is refused unread.
    static constexpr std::size_t MAX_FILE_BYTES = 4u << 20;

    ProtoFiles(const engine::FileUtils& files, engine::ProtoRegistry& registry);

    // Registers the common file, then the start set; a file that fails is
    // logged and skipped (its module is tried again on first use).
    void initProtobuf();
    // True when the module's file is registered (now or before); otherwise
    // false with the reason in `why`.
    bool registerProto(int64_t moduleId, std::string* why = nullptr);
    bool isRegistered(int64_t moduleId) const;
    // The modules registered so far, in the order they were.
    const std::vector<int64_t>& registeredModules() const { return _order; }

    engine::ProtoRegistry& registry() { return _registry; }

    static std::string fileName(int64_t moduleId);

private:
    bool registerFile(const std::string& name, std::string* why);

    const engine::FileUtils& _files;
    engine::ProtoRegistry& _registry;
    std::array<bool, MAX_MODULE_ID + 1> _protoData{};
    std::vector<int64_t> _order;
};

}  // namespace game
