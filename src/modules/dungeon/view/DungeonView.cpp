/*
 * Registers the dungeon screen's panels, shows the map first and passes the module's calls on to
 * the panel concerned. Most calls go straight to the map; the purchase reply and the hiding of the
 * city panel first check what is visible.
 */
#include "modules/dungeon/view/DungeonView.h"

#include "modules/dungeon/panel/DungeonCityPanel.h"
#include "modules/dungeon/panel/DungeonMapPanel.h"
#include "modules/dungeon/panel/DungeonPanel.h"
#include "modules/dungeon/panel/DungeonRewardPanel.h"

namespace game {

void DungeonView::registerPanels() {
    registerPanel<DungeonMapPanel>();
    registerPanel<DungeonCityPanel>();
    registerPanel<DungeonRewardPanel>();
    registerPanel<DungeonPanel>();
}

void DungeonView::initView() { getMapPanel()->show(); }

// The cast relies on registerPanels having registered this very class under the same NAME; the two
// getters below rest on the same pairing.
DungeonMapPanel* DungeonView::getMapPanel() {
    return static_cast<DungeonMapPanel*>(getPanel(DungeonMapPanel::NAME));
}

DungeonCityPanel* DungeonView::getCityPanel() {
    return static_cast<DungeonCityPanel*>(getPanel(DungeonCityPanel::NAME));
}

DungeonRewardPanel* DungeonView::getRewardPanel() {
    return static_cast<DungeonRewardPanel*>(getPanel(DungeonRewardPanel::NAME));
}

void DungeonView::setBackground(int64_t number) { getMapPanel()->setBackground(number); }

void DungeonView::drawMap(int64_t kind, const engine::Value& record) {
    getMapPanel()->drawMap(kind, record);
}

void DungeonView::hideCityPanel() {
    DungeonCityPanel* city = getCityPanel();
    if (city->isVisible()) city->hide();
}

void DungeonView::onBoxReward(const engine::Value& boxes) { getMapPanel()->updateBoxes(boxes); }

void DungeonView::showCount(int64_t count) { getMapPanel()->showCount(count); }

void DungeonView::onBuyTimes(const engine::Value& reply) {
    // The reply reaches the map only while the map is showing and the city panel is not open over
    // it.
    DungeonMapPanel* map = getMapPanel();
    if (map->isVisible() && !getCityPanel()->isVisible()) map->onBuyTimes(reply);
}

void DungeonView::showKnife() { getMapPanel()->showKnife(); }

void DungeonView::onEnergyUpdate() { getMapPanel()->onEnergyUpdate(); }

}  // namespace game
