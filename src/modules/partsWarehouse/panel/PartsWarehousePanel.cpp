/*
 * Frames the warehouse with its title and three tabs, and passes closing on to the view. The tab
 * control is built once in initPanel and registers the pages by panel name, in the order parts,
 * pieces, materials.
 */
#include "modules/partsWarehouse/panel/PartsWarehousePanel.h"

#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "modules/partsWarehouse/panel/PWMaterialPanel.h"
#include "modules/partsWarehouse/panel/PWPartsPanel.h"
#include "modules/partsWarehouse/panel/PWPiecePanel.h"
#include "modules/partsWarehouse/view/PartsWarehouseView.h"

namespace game {

void PartsWarehousePanel::finalize() {
    // The tab control was built on this panel, so it is let go before the base class finalizes.
    _tabs = nullptr;
    BasicPanel::finalize();
}

void PartsWarehousePanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    // Without a game no tabs are built, so _tabs stays null and later uses must allow for that.
    if (Game* game = gameOf(getView().getState())) {
        _tabs = engine::make<component::UITabControl>(game->uiServices(), *this);
        _tabs->addTabPanel(PWPartsPanel::NAME, getTextWord(PARTS_TAB_TEXT));
        _tabs->addTabPanel(PWPiecePanel::NAME, getTextWord(PIECES_TAB_TEXT));
        _tabs->addTabPanel(PWMaterialPanel::NAME, getTextWord(MATERIALS_TAB_TEXT));
    }
}

// Each showing returns to the parts tab, whichever tab was open before.
void PartsWarehousePanel::onShowHandler(const engine::Value& /*data*/) {
    if (_tabs) _tabs->setTabSelectByName(PWPartsPanel::NAME);
}

void PartsWarehousePanel::onClosePanelHandler() {
    static_cast<PartsWarehouseView&>(getView()).hideModuleHandler();
}

component::UITabControl* PartsWarehousePanel::getTabs() {
    GC_PANEL_GUARD(nullptr);
    return _tabs.get();
}

}  // namespace game
