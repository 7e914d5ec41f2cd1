/*
 * Registers the story's single panel and shows it from initView, which needs that registration
 * done first.
 */
#include "modules/drama/view/DramaView.h"

#include "modules/drama/panel/DramaPanel.h"

namespace game {

void DramaView::registerPanels() { registerPanel<DramaPanel>(); }

void DramaView::initView() { getDramaPanel()->show(); }

DramaPanel* DramaView::getDramaPanel() {
    return static_cast<DramaPanel*>(getPanel(DramaPanel::NAME));
}

}  // namespace game
