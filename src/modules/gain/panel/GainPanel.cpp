/*
 * Passes the frame's close on to the view that owns it.
 */
#include "modules/gain/panel/GainPanel.h"

#include "modules/gain/view/GainView.h"

namespace game {

void GainPanel::onClosePanelHandler() { static_cast<GainView&>(getView()).hideModuleHandler(); }

}  // namespace game
