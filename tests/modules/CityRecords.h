#pragma once
// The records the city's tests hand the stores, built one way: buildings
// (BuildingRecord.h), their list and the building store's part of a role
// data, research orders, attribute lists and the actor record of a role
// data.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "BuildingRecord.h"
#include "engine/core/Value.h"

namespace entrytest {

inline engine::Value buildingList(const std::vector<engine::Value>& records) {
    engine::Value list = engine::Value::list();
    for (const engine::Value& record : records) list.push(record);
    return list;
}

// What the building store reads of a role data: the buildings and the paid
// auto-upgrade's state.
inline engine::Value buildingSync(const std::vector<engine::Value>& records, int autoState = 0,
                                  int64_t autoRemain = 0) {
    return engine::Value::map(
        {{"buildingInfos", buildingList(records)},
         {"autoUpgradeInfo",
          engine::Value::map({{"type", autoState}, {"autoRemainTime", autoRemain}})}});
}

inline engine::Value researchOrder(int64_t science, int64_t level, int state, int64_t remain,
                                   int64_t queueNumber) {
    return engine::Value::map({{"typeid", science},
                               {"num", level},
                               {"state", state},
                               {"remainTime", remain},
                               {"order", queueNumber}});
}

// {typeid, value} pairs in id order.
inline engine::Value attributeList(const std::map<int, int64_t>& values) {
    engine::Value list = engine::Value::list();
    for (const auto& [id, value] : values)
        list.push(engine::Value::map({{"typeid", int64_t{id}}, {"value", value}}));
    return list;
}

// The role data's actorInfo of a role named `name`.
inline engine::Value actorRecord(const std::string& name,
                                 const std::map<int, int64_t>& attributes = {}) {
    return engine::Value::map({{"name", name}, {"attrInfos", attributeList(attributes)}});
}

}  // namespace entrytest
