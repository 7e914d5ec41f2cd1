/*
 * Passes each show of the module on to the single registered panel, and turns a request to hide
 * into a HIDE_SELF_EVENT that carries an empty map.
 */
#include "modules/heroGet/view/HeroGetView.h"

#include "modules/heroGet/event/HeroGetEvent.h"
#include "modules/heroGet/panel/HeroGetPanel.h"

namespace game {

void HeroGetView::registerPanels() { registerPanel<HeroGetPanel>(); }

HeroGetPanel* HeroGetView::getHeroGetPanel() { return static_cast<HeroGetPanel*>(getPanel(HeroGetPanel::NAME)); }

void HeroGetView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool refreshShown) {
    // The base handles the show first; the panel then gets the same data.
    BasicView::onShowView(data, isInit, refreshShown);
    getHeroGetPanel()->show(data);
}

void HeroGetView::hideModuleHandler() { dispatchEvent(HeroGetEvent::HIDE_SELF_EVENT, engine::Value::map()); }

}  // namespace game
