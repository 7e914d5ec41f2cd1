/*
 * Builds the frame's tab control and passes shows and store updates on to the selected list panel.
 * The tab control exists only between initPanel and finalize, so the other methods check it before
 * use.
 */
#include "modules/legionShop/panel/LegionShopPanel.h"

#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "modules/legionShop/panel/LegionGoodsPanel.h"
#include "modules/legionShop/panel/LegionTreasurePanel.h"
#include "modules/legionShop/view/LegionShopView.h"

namespace game {

void LegionShopPanel::finalize() {
    // From here getTabs and getSelectedTab give null.
    _tabs = nullptr;
    BasicPanel::finalize();
}

void LegionShopPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    Game* game = gameOf(getView().getState());
    if (!game) return;
    _tabs = engine::make<component::UITabControl>(game->uiServices(), *this);
    // Both tabs are added before one is selected by name.
    _tabs->addTabPanel(LegionGoodsPanel::NAME, getTextWord(GOODS_TAB_TEXT));
    _tabs->addTabPanel(LegionTreasurePanel::NAME, getTextWord(TREASURE_TAB_TEXT));
    _tabs->setTabSelectByName(LegionGoodsPanel::NAME);
}

void LegionShopPanel::onShowHandler(const engine::Value& /*data*/) {
    // initPanel has already selected the goods tab, so the first show has nothing left to do.
    if (_firstShow) {
        _firstShow = false;
        return;
    }
    if (!_tabs) return;
    _tabs->setTabSelectByName(LegionGoodsPanel::NAME);
    // Called directly, so the list scrolls to the top and is redrawn even if the goods tab was
    // already selected.
    if (LegionShopListPanel* goods = getSelectedTab()) goods->onShowHandler(engine::Value());
}

void LegionShopPanel::onClosePanelHandler() {
    static_cast<LegionShopView&>(getView()).hideModuleHandler();
}

void LegionShopPanel::onUpdateShopInfo() {
    GC_PANEL_GUARD();
    if (LegionShopListPanel* tab = getSelectedTab()) tab->onUpdatePanel();
}

LegionShopListPanel* LegionShopPanel::getSelectedTab() {
    GC_PANEL_GUARD(nullptr);
    const auto name = _tabs ? _tabs->getCurPanelName() : std::nullopt;
    // Null also when the named panel is not a list panel.
    return name ? dynamic_cast<LegionShopListPanel*>(getPanel(*name)) : nullptr;
}

component::UITabControl* LegionShopPanel::getTabs() {
    GC_PANEL_GUARD(nullptr);
    return _tabs.get();
}

}  // namespace game
