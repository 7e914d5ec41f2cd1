#pragma once
// What the map panel hands on to the map's information bar (MapInfoPanel):
// the arrow towards the player's city, the position bubble's label the map
// layer fills, and the recharge prompt of the crusade-energy purchase.
#include "engine/core/Geometry.h"
#include "engine/ui/Text.h"
#include "game/manager/RechargeAsker.h"

namespace game {

class MapInfoBar : public RechargeAsker {
public:
    // The map point under the screen centre.
    virtual void setWayDir(const engine::Vec2& centre) = 0;
    // Null while the bar has no position label.
    virtual engine::Text* getPosTxt() = 0;
};

}  // namespace game
