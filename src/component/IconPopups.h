#pragma once
// The detail popups an icon tap opens that belong to other features: the
// soldier card, the hero card and the two ordnance popups. The features
// implement it and hand it to ComponentUtils::setIconPopups; until one is
// set, such a tap logs one line and opens nothing.
#include <cstdint>

#include "engine/core/Value.h"

namespace framework {
class BasicPanel;
}

namespace component {

class IconPopups {
public:
    virtual ~IconPopups() = default;
    virtual void showSoldierInfo(framework::BasicPanel& panel, int64_t soldierType) = 0;
    virtual void showHeroInfo(framework::BasicPanel& panel, int64_t heroId) = 0;
    // The record's `parts` / `piece` carry the part's state.
    virtual void watchOrdnance(framework::BasicPanel& panel, const engine::Value& record) = 0;
    virtual void watchOrdnancePiece(framework::BasicPanel& panel, const engine::Value& record) = 0;
};

}  // namespace component
