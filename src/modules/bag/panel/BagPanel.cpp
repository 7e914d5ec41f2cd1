/*
 * Holds the bag's tab bar and passes outside news to the selected tab. Item updates and appearance
 * replies both go through getSelectedTab, so the other tabs are left alone and read their items
 * when they are next shown. Without a Game there is no tab bar, and those calls do nothing.
 */
#include "modules/bag/panel/BagPanel.h"

#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "modules/bag/panel/BagAllItemPanel.h"
#include "modules/bag/panel/BagGItemPanel.h"
#include "modules/bag/panel/BagOItemPanel.h"
#include "modules/bag/panel/BagResourcePanel.h"
#include "modules/bag/view/BagView.h"

namespace game {

void BagPanel::finalize() {
    _tabs = nullptr;
    BasicPanel::finalize();
}

void BagPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    if (Game* game = gameOf(getView().getState())) {
        _tabs = engine::make<component::UITabControl>(game->uiServices(), *this);
        _tabs->addTabPanel(BagAllItemPanel::NAME, getTextWord(ALL_TAB_TEXT));
        _tabs->addTabPanel(BagResourcePanel::NAME, getTextWord(RESOURCE_TAB_TEXT));
        _tabs->addTabPanel(BagGItemPanel::NAME, getTextWord(GAIN_TAB_TEXT));
        _tabs->addTabPanel(BagOItemPanel::NAME, getTextWord(OTHER_TAB_TEXT));
        _tabs->setTabSelectByName(BagAllItemPanel::NAME);
    }
}

void BagPanel::onShowHandler(const engine::Value& /*data*/) {
    // initPanel has already selected the first tab, so the first show only clears the flag. Later
    // shows return to the all-items tab and reload it.
    if (_firstShow) {
        _firstShow = false;
        return;
    }
    if (!_tabs) return;
    _tabs->setTabSelectByName(BagAllItemPanel::NAME);
    if (BagItemListPanel* all = getSelectedTab()) all->onShowHandler(engine::Value());
}

void BagPanel::onClosePanelHandler() { static_cast<BagView&>(getView()).hideModuleHandler(); }

BagItemListPanel* BagPanel::getSelectedTab() {
    GC_PANEL_GUARD(nullptr);
    const auto name = _tabs ? _tabs->getCurPanelName() : std::nullopt;
    // Null when there is no tab bar, no selected name, or the panel is not an item list; callers
    // test for it.
    return name ? dynamic_cast<BagItemListPanel*>(getPanel(*name)) : nullptr;
}

component::UITabControl* BagPanel::getTabs() {
    GC_PANEL_GUARD(nullptr);
    return _tabs.get();
}

void BagPanel::onItemUpdate() {
    GC_PANEL_GUARD();
    // Reuses the show handler as a reload, which also schedules the jump to the remembered row.
    if (BagItemListPanel* tab = getSelectedTab()) tab->onShowHandler(engine::Value());
}

void BagPanel::useSurfaceGoods(const engine::Value& reply) {
    GC_PANEL_GUARD();
    // The tab selected when the reply arrives gets it, and that tab's own last tap decides which
    // item is used.
    if (BagItemListPanel* tab = getSelectedTab()) tab->useSurFaceGoods(reply["typeId"].asInt());
}

}  // namespace game
