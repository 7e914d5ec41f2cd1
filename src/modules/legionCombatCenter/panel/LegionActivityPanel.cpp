/*
 * Shows whether the melee is running and sends the request to join it. The state is read afresh
 * from the battle activity proxy in updateData, which also runs on each show, and nothing is
 * cached in between.
 */
#include "modules/legionCombatCenter/panel/LegionActivityPanel.h"

#include "engine/ui/Text.h"
#include "framework/utils/ColorUtils.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/access/BattleActivityAccess.h"
#include "game/manager/access/RoleAccess.h"

namespace game {

namespace {

// The melee's world states 1 (under way), 2 and 3 (about to start, ending) count as running.
bool meleeRunning(const BattleActivityAccess* battle) {
    // A missing proxy counts as state 0, so it reads as closed, just as 4 would.
    const int64_t state = battle ? battle->getWarlordsWorldState() : 0;
    return state >= 1 && state <= 3;
}

}  // namespace

void LegionActivityPanel::initPanel() {
    BasicPanel::initPanel();
    addTouchEventListener(child("meleePanel/joinBtn"), take<&LegionActivityPanel::onMeleeTouch>());
}

void LegionActivityPanel::onShowHandler(const engine::Value& /*data*/) { updateData(); }

void LegionActivityPanel::updateData() {
    GC_PANEL_GUARD();
    // One flag picks both the wording and the colour, so the two can't disagree.
    const bool running = meleeRunning(proxy<BattleActivityAccess>());
    setText("meleePanel/stateTxt", getTextWord(running ? RUNNING_TEXT : CLOSED_TEXT));
    if (auto* state = child<engine::Text>("meleePanel/stateTxt"))
        state->setTextColor(engine::Color4B(
            running ? framework::ColorUtils::wordGreenColor : framework::ColorUtils::wordRedColor, 255));
}

void LegionActivityPanel::onMeleeTouch() {
    GC_PANEL_GUARD();
    auto* role = proxy<RoleAccess>();
    // An id of 0 or less means no legion, and a missing role proxy gets the same toast.
    if (!role || role->getRoleAttrValue(PlayerPowerDefine::POWER_LegionId) <= 0) {
        showSysMessage(getTextWord(NO_LEGION_TEXT));
        return;
    }
    if (auto* battle = proxy<BattleActivityAccess>()) battle->onTriggerNet330000Req(MELEE_ACTIVITY);
}

}  // namespace game
