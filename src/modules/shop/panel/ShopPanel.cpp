/*
 * Builds the tab bar over the four goods panels and decides which tab an opening starts on.
 * Selection goes through _tabs, which exists from initPanel until finalize; the methods that use
 * it outside that span do nothing or return null.
 */
#include "modules/shop/panel/ShopPanel.h"

#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "modules/shop/panel/ShopGainPanel.h"
#include "modules/shop/panel/ShopGrowUpPanel.h"
#include "modules/shop/panel/ShopResourcePanel.h"
#include "modules/shop/panel/ShopSpecialPanel.h"
#include "modules/shop/view/ShopView.h"

namespace game {

using engine::Value;

void ShopPanel::finalize() {
    _tabs = nullptr;
    BasicPanel::finalize();
}

void ShopPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    Game* game = gameOf(getView().getState());
    if (!game) return;
    _tabs = engine::make<component::UITabControl>(game->uiServices(), *this);
    const char* tabs[] = {ShopResourcePanel::NAME, ShopGainPanel::NAME, ShopGrowUpPanel::NAME,
                          ShopSpecialPanel::NAME};
    // Names and captions are paired by index, for example i = 2 joins ShopGrowUpPanel to text
    // 1603. A further tab needs an entry in both arrays and a higher bound.
    for (std::size_t i = 0; i < 4; ++i) _tabs->addTabPanel(tabs[i], getTextWord(TAB_TEXTS[i]));
    _tabs->setTabSelectByName(ShopResourcePanel::NAME);
}

// Closing this panel closes the whole shop, so the request goes to the view instead of hiding the
// panel alone.
void ShopPanel::onClosePanelHandler() { static_cast<ShopView&>(getView()).hideModuleHandler(); }

void ShopPanel::setFirstPanelShow(const Value& data) {
    GC_PANEL_GUARD();
    // Just the presence of the key is tested; its value is not used here.
    if (data.has("panelName")) return;
    resetTabSelectByName(ShopResourcePanel::NAME);
}

void ShopPanel::resetTabSelectByName(const std::string& panelName) {
    GC_PANEL_GUARD();
    if (_tabs) _tabs->setTabSelectByName(panelName);
}

component::UITabControl* ShopPanel::getTabs() {
    GC_PANEL_GUARD(nullptr);
    return _tabs.get();
}

}  // namespace game
