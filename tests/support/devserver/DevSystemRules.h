#pragma once
// The development server's answers to the system's requests (module 3):
// the client cache and the scene report (30105: the server keeps no trace of
// it that a client could see). A role's cache keeps, per entry type, the last entry
// {msgType, msg} it uploaded (30101), its bytes opaque, and every role data
// hands the entries back in type order; an upload without a type is taken
// and kept nowhere.
#include <cstdint>
#include <map>

#include "support/devserver/DevModuleRules.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

struct DevClientCache : DevState {
    std::map<int64_t, engine::Value> entries;

    engine::Value cacheInfos() const {
        engine::Value list = engine::Value::list();
        for (const auto& [type, entry] : entries) list.push(entry);
        return list;
    }
};

class DevSystemRules : public DevModuleRules {
public:
    std::vector<uint32_t> commands() const override { return {30101, 30105}; }
    std::optional<engine::Value> answer(const DevCall& call) override {
        if (call.cmdId == 30105) return engine::Value::map({{"rs", 0}});
        const engine::Value& entry = call.fields["cacheInfo"];
        if (call.role && entry.has("msgType")) {
            call.role->state<DevClientCache>().entries[entry["msgType"].asInt()] =
                engine::Value::map({{"msgType", entry["msgType"]}, {"msg", entry["msg"].asText()}});
        }
        return engine::Value::map({{"rs", 0}});
    }
    void newRole(DevRole& role, double /*now*/) override { role.states().add<DevClientCache>(); }
};

}  // namespace testsupport
