/*
 * Passes the module's calls on to the map panel and finds panels by their NAME. showMap has to
 * come before a redraw or box update, since one that finds the map hidden is dropped here and not
 * kept for later.
 */
#include "modules/dungeonX/view/DungeonXView.h"

#include "modules/dungeonX/panel/DungeonXCityPanel.h"
#include "modules/dungeonX/panel/DungeonXMapPanel.h"
#include "modules/dungeonX/panel/DungeonXPanel.h"

namespace game {

void DungeonXView::registerPanels() {
    registerPanel<DungeonXPanel>();
    registerPanel<DungeonXMapPanel>();
    registerPanel<DungeonXCityPanel>();
}

void DungeonXView::initView() { getPanel(DungeonXPanel::NAME)->show(); }

// The cast is unchecked: it holds only while registerPanels registers this very type under this
// NAME.
DungeonXMapPanel* DungeonXView::getMapPanel() {
    return static_cast<DungeonXMapPanel*>(getPanel(DungeonXMapPanel::NAME));
}

DungeonXCityPanel* DungeonXView::getCityPanel() {
    return static_cast<DungeonXCityPanel*>(getPanel(DungeonXCityPanel::NAME));
}

void DungeonXView::showMap() { getMapPanel()->show(); }

void DungeonXView::drawChapter(const engine::Value& events, int64_t chapterId, const engine::Value& summary) {
    DungeonXMapPanel* map = getMapPanel();
    if (map->isVisible()) map->drawChapter(events, chapterId, summary);
}

void DungeonXView::updateBox(const engine::Value& event) {
    DungeonXMapPanel* map = getMapPanel();
    if (map->isVisible()) map->updateBox(event);
}

}  // namespace game
