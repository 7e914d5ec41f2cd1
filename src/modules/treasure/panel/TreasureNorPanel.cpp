/*
 * Draws the normal hunt's tab from hunt-state records and shifts its single-hunt button when a
 * free hunt is on offer. The layout position saved in initPanel is the fixed point from which
 * later drawings place that button.
 */
#include "modules/treasure/panel/TreasureNorPanel.h"

#include "engine/ui/Button.h"
#include "framework/utils/NodeUtils.h"
#include "game/proxy/LotteryProxy.h"

namespace game {

using engine::Value;

void TreasureNorPanel::initPanel() {
    TreasureHuntPanel::initPanel();
    if (engine::Widget* button = child("downPanel/bgImg/getBtn")) {
        _xPoint = button->getPosition().x;
        _yPoint = button->getPosition().y;
    }
}

void TreasureNorPanel::onLotterRespHandle(const Value& record) {
    GC_PANEL_GUARD();
    showCounts();
    // Stored before the branches below, because the redraw for another kind's record asks the
    // store whether a hunt is free.
    if (auto* lottery = proxy<LotteryProxy>()) lottery->setIsFreeTanbao(huntFreeTimes(record, 1), huntFreeTimes(record, 2));
    // Back to the plain layout first, so a free layout left by an earlier record does not linger.
    framework::setShown(tenButton(), true);
    engine::Button* single = singleButton();
    if (single) single->setPosition({_xPoint, _yPoint});
    const int64_t type = record["type"].asInt();
    if (type == KIND || type == 3) {
        if (huntFreeTimes(record, KIND) <= 0) {
            if (type == 3) setSingleTitle(TEXT_HUNT);
            if (single) single->setProperty("isFree", Value(false));
        } else {
            setSingleTitle(TEXT_FREE);
            if (single) single->setProperty("isFree", Value(true));
            showFreeLayout();
        }
    } else {
        resetItemPictOpenFun();
        onUpdateRoleInfoOpenFun();
    }
    engine::Widget* ten = tenButton();
    // Keeps the free title: showFreeLayout has hidden the ten-fold button by then, so this test
    // fails.
    if (_type == SINGLE && ten && ten->isVisible()) setSingleTitle(TEXT_HUNT);
}

void TreasureNorPanel::onUpdateRoleInfoOpenFun() {
    GC_PANEL_GUARD();
    TreasureHuntPanel::onUpdateRoleInfoOpenFun();
    const auto* lottery = proxy<LotteryProxy>();
    if (lottery && lottery->getIsFree()) showFreeLayout();
}

void TreasureNorPanel::showFreeLayout() {
    GC_PANEL_GUARD();
    framework::setShown(tenButton(), false);
    // Counted from the saved position, so repeated calls do not add up.
    if (engine::Button* single = singleButton()) single->setPosition({_xPoint + TEN_FOLD * getLotteryPrice(), _yPoint});
}

}  // namespace game
