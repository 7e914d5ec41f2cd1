/*
 * Registers the hall's panels by type, finds them again by name and carries the module's calls to
 * them. Hero changes go through the tab frame to the shown tab, while formation levels go straight
 * to the formations tab. Either change is dropped when its target panel is hidden, because the
 * tabs read the store again when shown.
 */
#include "modules/heroHall/view/HeroHallView.h"

#include "modules/heroHall/event/HeroHallEvent.h"
#include "modules/heroHall/panel/HeroFormationCheckPanel.h"
#include "modules/heroHall/panel/HeroFormationLvUpPanel.h"
#include "modules/heroHall/panel/HeroHallFormationPanel.h"
#include "modules/heroHall/panel/HeroHallPanel.h"
#include "modules/heroHall/panel/HeroHallTrainPanel.h"

namespace game {

void HeroHallView::registerPanels() {
    registerPanel<HeroHallPanel>();
    registerPanel<HeroHallTrainPanel>();
    registerPanel<HeroHallFormationPanel>();
    registerPanel<HeroFormationLvUpPanel>();
    registerPanel<HeroFormationCheckPanel>();
}

// The casts in these getters are unchecked and rest on each NAME belonging to the class registered
// above.
HeroHallPanel* HeroHallView::getHeroHallPanel() { return static_cast<HeroHallPanel*>(getPanel(HeroHallPanel::NAME)); }

HeroHallFormationPanel* HeroHallView::getHeroHallFormationPanel() {
    return static_cast<HeroHallFormationPanel*>(getPanel(HeroHallFormationPanel::NAME));
}

HeroFormationLvUpPanel* HeroHallView::getHeroFormationLvUpPanel() {
    return static_cast<HeroFormationLvUpPanel*>(getPanel(HeroFormationLvUpPanel::NAME));
}

HeroFormationCheckPanel* HeroHallView::getHeroFormationCheckPanel() {
    return static_cast<HeroFormationCheckPanel*>(getPanel(HeroFormationCheckPanel::NAME));
}

void HeroHallView::onShowView(const engine::Value& data, std::optional<bool> /*isInit*/, bool /*refreshShown*/) {
    // The base is given false whatever the caller passed, and the data stops here: the frame is
    // shown without it.
    BasicView::onShowView(data, false);
    getHeroHallPanel()->show();
}

void HeroHallView::hideModuleHandler() { dispatchEvent(HeroHallEvent::HIDE_SELF_EVENT, engine::Value::map()); }

void HeroHallView::onUpdateView() {
    HeroHallPanel* panel = getHeroHallPanel();
    if (panel->isVisible()) panel->onUpdateView();
}

// The level-up dialog is told through this panel, so it hears of a change only while the
// formations tab is visible.
void HeroHallView::onZfLvUpdateSuccess() {
    HeroHallFormationPanel* panel = getHeroHallFormationPanel();
    if (panel->isVisible()) panel->onZfLvUpdateSuccess();
}

}  // namespace game
