/*
 * The set insertion itself decides whether to log: a kind already present returns before any of
 * the warning text is built.
 */
#include "component/WorldTileFaults.h"

#include "engine/core/Log.h"

namespace component {

void WorldTileFaults::note(std::string_view kind, const engine::Value& record) {
    if (!_kinds.emplace(kind).second) return;
    engine::logWarn("world tile " + std::to_string(record["x"].asInt()) + "_" +
                    std::to_string(record["y"].asInt()) + ": " + std::string(kind));
}

}  // namespace component
