/*
 * Registers the two region maps and passes data updates on to whichever of them is visible.
 */
#include "modules/region/view/RegionView.h"

#include "modules/region/panel/CenterRegionPanel.h"
#include "modules/region/panel/RegionPanel.h"

namespace game {

void RegionView::registerPanels() {
    registerPanel<RegionPanel>();
    registerPanel<CenterRegionPanel>();
}

void RegionView::initView() { getCenterPanel()->show(); }

CenterRegionPanel* RegionView::getCenterPanel() {
    // The cast relies on registerPanels having registered this very class under its NAME.
    return static_cast<CenterRegionPanel*>(getPanel(CenterRegionPanel::NAME));
}

RegionPanel* RegionView::getRegionPanel() {
    return static_cast<RegionPanel*>(getPanel(RegionPanel::NAME));
}

void RegionView::onDungeonListUpdate() {
    CenterRegionPanel* chapters = getCenterPanel();
    if (!chapters->isVisible()) return;
    // False because the map is already on screen and this is not a new showing.
    chapters->refresh(false);
    chapters->refreshSupportDot();
}

void RegionView::onLimitInfoUpdate() {
    RegionPanel* outer = getRegionPanel();
    // A hidden outer map can be skipped, because its onShowHandler refreshes it when it is next
    // shown.
    if (outer->isVisible()) outer->refresh();
}

void RegionView::onRoleInfoUpdate() {
    CenterRegionPanel* chapters = getCenterPanel();
    if (chapters->isVisible()) chapters->refreshSupportDot();
}

}  // namespace game
