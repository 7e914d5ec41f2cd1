/*
 * Registers the frame and the goods tabs, shows the frame first and passes points changes on to
 * them. A tab that is built but hidden only gets its name noted in _deferredRoleInfo, which
 * takeDeferredRoleInfo later clears.
 */
#include "modules/arenaShop/view/ArenaShopView.h"

#include "modules/arenaShop/event/ArenaShopEvent.h"
#include "modules/arenaShop/panel/arenaShopFightPanel.h"
#include "modules/arenaShop/panel/arenaShopGrowPanel.h"
#include "modules/arenaShop/panel/arenaShopPanel.h"
#include "modules/arenaShop/panel/arenaShopResPanel.h"

namespace game {

namespace {

constexpr const char* GOODS_TABS[] = {arenaShopFightPanel::NAME, arenaShopResPanel::NAME,
                                      arenaShopGrowPanel::NAME};

}  // namespace

void ArenaShopView::registerPanels() {
    registerPanel<arenaShopPanel>();
    registerPanel<arenaShopFightPanel>();
    registerPanel<arenaShopResPanel>();
    registerPanel<arenaShopGrowPanel>();
}

void ArenaShopView::initView() { getArenaShopPanel()->show(); }

arenaShopPanel* ArenaShopView::getArenaShopPanel() {
    return static_cast<arenaShopPanel*>(getPanel(arenaShopPanel::NAME));
}

// The cast is unchecked, so the name must be one of GOODS_TABS; the frame's own name would give a
// pointer of the wrong type.
ArenaShopGoodsPanel* ArenaShopView::getGoodsPanel(const std::string& name) {
    return static_cast<ArenaShopGoodsPanel*>(getPanel(name));
}

void ArenaShopView::setOpenModule() {
    arenaShopPanel* frame = getArenaShopPanel();
    if (!frame->isVisible()) frame->show();
    frame->setOpenModule();
}

void ArenaShopView::onGetRoleInfo() {
    for (const char* name : GOODS_TABS) {
        ArenaShopGoodsPanel* tab = getGoodsPanel(name);
        // A tab whose UI is not built yet has no widgets to refresh and is not noted either.
        if (!tab->isInitUI()) continue;
        if (tab->isVisible()) {
            tab->updateRoleInfo();
        } else {
            // The set keeps one entry per tab, so several changes while hidden cost one refresh.
            _deferredRoleInfo.insert(name);
        }
    }
    getArenaShopPanel()->updateRoleInfo();
}

void ArenaShopView::hideModuleHandler() {
    dispatchEvent(ArenaShopEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
