/*
 * Remembers the last map centre between map screens and sets it back to (-1, -1) in resetAttr.
 */
#include "game/proxy/WorldProxy.h"

namespace game {

WorldProxy::WorldProxy() : BasicProxy("WorldProxy") { proxyName = std::string(NAME); }

void WorldProxy::resetAttr() {
    BasicProxy::resetAttr();
    _lastMoveTileX = -1;
    _lastMoveTileY = -1;
}

void WorldProxy::setLastMoveTile(int64_t x, int64_t y) {
    _lastMoveTileX = x;
    _lastMoveTileY = y;
}

}  // namespace game
