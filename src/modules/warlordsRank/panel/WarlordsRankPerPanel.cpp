/*
 * Fills in the base tab's request step by sending 330007 through the battle activity store.
 */
#include "modules/warlordsRank/panel/WarlordsRankPerPanel.h"

#include "game/proxy/BattleActivityProxy.h"

namespace game {

void WarlordsRankPerPanel::askRanking() {
    GC_PANEL_GUARD();
    if (auto* store = proxy<BattleActivityProxy>()) store->onTriggerNet330007Req();
}

}  // namespace game
