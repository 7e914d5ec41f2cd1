/*
 * Sets the frame's background and title after the base has initialised, and passes its close to
 * the view.
 */
#include "modules/parts/panel/PartsPanel.h"

#include "modules/parts/view/PartsView.h"

namespace game {

void PartsPanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::WHITE);
    setTitle(true, TITLE_IMAGE, true);
}

void PartsPanel::onClosePanelHandler() { static_cast<PartsView&>(getView()).hideModuleHandler(); }

}  // namespace game
