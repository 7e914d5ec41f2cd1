#include "support/devserver/DevCampaign.h"

#include <string>

#include "engine/io/FileUtils.h"
#include "support/TestPaths.h"

namespace testsupport {

std::map<int64_t, DevEvent> loadDevEvents() {
    const engine::Value data = engine::parseJson(
        engine::FileUtils::readPath(
            testsupport::sourceDir() + "/tests/support/devserver/DevEvents.json", 1u << 20)
            .value_or(""));
    std::map<int64_t, DevEvent> events;
    for (const auto& [id, row] : data["events"].entries()) {
        DevEvent event;
        event.type = row["type"].asInt32();
        event.dungeon = row["dungeon"].asInt();
        for (const engine::Value& member : row["group"].items())
            event.group.push_back({member[0].asInt32(), member[1].asInt32(), member[2].asInt()});
        event.rewards = row["rewards"];
        events[std::stoll(id)] = event;
    }
    return events;
}

}  // namespace testsupport
