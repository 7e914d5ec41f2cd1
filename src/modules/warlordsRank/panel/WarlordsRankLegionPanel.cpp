/*
 * Asks the battle activity store for the legions' ranking, or does nothing without a store.
 */
#include "modules/warlordsRank/panel/WarlordsRankLegionPanel.h"

#include "game/proxy/BattleActivityProxy.h"

namespace game {

void WarlordsRankLegionPanel::askRanking() {
    GC_PANEL_GUARD();
    if (auto* store = proxy<BattleActivityProxy>()) store->onTriggerNet330008Req();
}

}  // namespace game
