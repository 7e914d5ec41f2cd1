/*
 * Feeds the hero store's data to a hero list widget that is made once and kept until finalize.
 * Shows and hero changes both end in drawList, which makes the list the first time and updates it
 * afterwards.
 */
#include "modules/heroHall/panel/HeroHallTrainPanel.h"

#include "engine/ui/ListView.h"
#include "framework/utils/NodeUtils.h"
#include "game/GameOf.h"
#include "game/proxy/HeroProxy.h"

namespace game {

void HeroHallTrainPanel::finalize() {
    // The list is null if the tab was never drawn.
    if (_heroList) _heroList->destory();
    _heroList = nullptr;
    BasicPanel::finalize();
}

void HeroHallTrainPanel::onShowHandler(const engine::Value& /*data*/) { drawList(); }

void HeroHallTrainPanel::onUpdateView() {
    GC_PANEL_GUARD();
    drawList();
}

void HeroHallTrainPanel::drawList() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* heroes = proxy<HeroProxy>();
    if (!game || !heroes) return;
    // The list works on a clone, which keeps the store's own value apart from whatever the list
    // does with it.
    const engine::Value copy = heroes->getAllHeroData().clone();
    if (_heroList) {
        _heroList->updateView(copy, component::UIHeroPanel::Train);
        return;
    }
    _heroList = engine::make<component::UIHeroPanel>(*this, game->uiServices(), copy, component::UIHeroPanel::Train);
    // Hiding the background and fitting the list between the bars happen once, as later draws
    // reuse the same widget.
    framework::setShown(_heroList->getBgImg(), false);
    framework::NodeUtils::delayAdaptiveListView(_heroList->getListView(),
                                                framework::NodeUtils::Anchor(_heroList->getBottomPanel()),
                                                framework::NodeUtils::Anchor(getTabsPanel()));
}

component::UIHeroPanel* HeroHallTrainPanel::getHeroList() {
    GC_PANEL_GUARD(nullptr);
    return _heroList.get();
}

}  // namespace game
