/*
 * Registers the encyclopedia's one panel, shows it after the base class has handled a view show,
 * and turns a request to hide into HIDE_SELF_EVENT with an empty map, leaving the closing itself
 * to that event's listener.
 */
#include "modules/heroPokedex/view/HeroPokedexView.h"

#include "modules/heroPokedex/event/HeroPokedexEvent.h"
#include "modules/heroPokedex/panel/HeroPokedexPanel.h"

namespace game {

void HeroPokedexView::registerPanels() { registerPanel<HeroPokedexPanel>(); }

HeroPokedexPanel* HeroPokedexView::getHeroPokedexPanel() {
    return static_cast<HeroPokedexPanel*>(getPanel(HeroPokedexPanel::NAME));
}

void HeroPokedexView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool refreshShown) {
    BasicView::onShowView(data, isInit, refreshShown);
    getHeroPokedexPanel()->show();
}

void HeroPokedexView::hideModuleHandler() { dispatchEvent(HeroPokedexEvent::HIDE_SELF_EVENT, engine::Value::map()); }

}  // namespace game
