#pragma once
// The activity store beside the role and red-dot stores it reads and tells,
// with builders for activity records and helpers that log a role in with
// lists of activities and count what went to the server.
#include <gtest/gtest.h>

#include <algorithm>

#include "CityRecords.h"
#include "PlayerDataFixture.h"
#include "game/proxy/ActivityProxy.h"
#include "game/proxy/RedPointProxy.h"
#include "game/proxy/RoleProxy.h"

namespace modulestest {

inline engine::Value activityRow(int64_t sort, int64_t iscanget, engine::Value extra = engine::Value::map()) {
    engine::Value row = engine::Value::map({{"effectId", 100 + sort}, {"sort", sort}, {"iscanget", iscanget}});
    for (const auto& [key, value] : extra.entries()) row.set(key, value);
    return row;
}

inline engine::Value activityButton(int64_t type) {
    return engine::Value::map({{"type", type}, {"name", "按钮"}});
}

inline engine::Value activity(int64_t id, engine::Value fields = engine::Value::map()) {
    engine::Value record = engine::Value::map(
        {{"activityId", id}, {"uitype", 3}, {"sort", id}, {"name", "活动" + std::to_string(id)},
         {"effectInfos", engine::Value::list()}, {"buttons", engine::Value::list()}});
    for (const auto& [key, value] : fields.entries()) record.set(key, value);
    return record;
}

class ActivityFixture : public PlayerDataFixture {
protected:
    // Logs in with the hall and limited lists; actor holds the opening times
    // and the online seconds; attributes the role's.
    void login(engine::Value hall, engine::Value limited = engine::Value::list(),
               engine::Value actor = engine::Value::map(), const std::map<int, int64_t>& attributes = {},
               engine::Value extra = engine::Value::map()) {
        engine::Value actorInfo = entrytest::actorRecord("赵云", attributes);
        for (const auto& [key, value] : actor.entries()) actorInfo.set(key, value);
        engine::Value data = engine::Value::map(
            {{"actorInfo", actorInfo}, {"activitys", hall}, {"limitActivitys", limited}});
        for (const auto& [key, value] : extra.entries()) data.set(key, value);
        role.initSyncData(data);
        dots.initSyncData(data);
        store.initSyncData(data);
        store.afterInitSyncData();
        game.channel.sent.clear();
        journal.clear();
    }

    // The records of the sent requests of a command.
    std::vector<engine::Value> sentOf(int64_t command) const {
        std::vector<engine::Value> out;
        for (const engine::Value& request : game.channel.sent)
            if (request["cmdId"].asInt() == command) out.push_back(request["obj"]);
        return out;
    }
    std::size_t countOf(int64_t command) const { return sentOf(command).size(); }

    std::vector<int64_t> hallIds() const {
        std::vector<int64_t> ids;
        for (const engine::Value& r : store.getActivityInfo().items()) ids.push_back(r["activityId"].asInt());
        return ids;
    }

    game::RoleProxy& role = add(engine::make<game::RoleProxy>());
    game::RedPointProxy& dots = add(engine::make<game::RedPointProxy>());
    game::ActivityProxy& store = add(engine::make<game::ActivityProxy>());
};

}  // namespace modulestest
