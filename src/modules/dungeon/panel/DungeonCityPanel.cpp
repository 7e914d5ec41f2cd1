/*
 * Hands an allowed fight to the map panel, which runs the start callback itself, or runs it
 * directly when no map panel is found; for the tutorial, the soldiers' line-up is chosen before
 * the set-up's button handler runs.
 */
#include "modules/dungeon/panel/DungeonCityPanel.h"

#include "component/team/UITeamDetailPanel.h"
#include "game/manager/access/SoldierAccess.h"
#include "modules/dungeon/panel/DungeonMapPanel.h"

namespace game {

using engine::Value;

void DungeonCityPanel::onFightCallback(const engine::Callback& start) {
    GC_PANEL_GUARD();
    if (auto* map = dynamic_cast<DungeonMapPanel*>(getPanel(DungeonMapPanel::NAME))) {
        map->playFightAnimation(start);
    } else {
        start();
    }
}

void DungeonCityPanel::setMaxFightTeam() {
    GC_PANEL_GUARD();
    if (auto* soldiers = proxy<SoldierAccess>()) soldiers->setMaxFighAndWeight();
    if (UITeamDetailPanel* setUp = getSetUp()) setUp->onTouchFigAndWeiBtnHandle();
}

}  // namespace game
