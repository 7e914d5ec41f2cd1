/*
 * Runs the two tabs by hiding one sibling panel before showing the other, and remembers the
 * selection in _tab as 1 or 2. A show refreshes the package count through updateRad and then goes
 * to the description tab. The packages page calls getColor here while it draws its rows, so the
 * quality colours live in one place.
 */
#include "modules/chargeShare/panel/ChargeSharePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "game/const/ModuleConfig.h"
#include "game/proxy/ActivityProxy.h"
#include "modules/chargeShare/panel/ActDescPanel.h"
#include "modules/chargeShare/panel/GetRewardPanel.h"
#include "modules/chargeShare/view/ChargeShareView.h"

namespace game {

using engine::Value;
using framework::ColorUtils;

void ChargeSharePanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::NONE);
    setTitle(true, TITLE_IMAGE, true);
    if (auto* tab = child<engine::Button>("tabPanel/tabBtn1")) {
        tab->setTitleText(getTextWord(DESC_TAB_TEXT));
        addTouchEventListener(tab, take<&ChargeSharePanel::onDescTab>());
    }
    if (auto* tab = child<engine::Button>("tabPanel/tabBtn2")) {
        tab->setTitleText(getTextWord(PKG_TAB_TEXT));
        addTouchEventListener(tab, take<&ChargeSharePanel::onPkgTab>());
    }
}

// Closing goes to the view, so the whole module is hidden and not just this panel; the cast relies
// on ChargeShareView being the view that registered it.
void ChargeSharePanel::onClosePanelHandler() { static_cast<ChargeShareView&>(getView()).hideModuleHandler(); }

void ChargeSharePanel::onShowHandler(const Value& /*data*/) {
    updateRad();
    onDescTab();
}

int64_t ChargeSharePanel::getTab() {
    GC_PANEL_GUARD(0);
    return _tab;
}

engine::Color3B ChargeSharePanel::getColor(int64_t quality) {
    GC_PANEL_GUARD(ColorUtils::wordWhiteColor);
    // Quality 3 gives blue, while 1 or 6 falls through to white.
    switch (quality) {
        case 2: return ColorUtils::wordGreenColor;
        case 3: return ColorUtils::wordBlueColor;
        case 4: return ColorUtils::wordPurpleColor;
        case 5: return ColorUtils::wordOrangeColor;
        default: return ColorUtils::wordWhiteColor;
    }
}

void ChargeSharePanel::updateRad() {
    GC_PANEL_GUARD();
    auto* activities = proxy<ActivityProxy>();
    // A missing store counts as 0 packages, which hides the dot.
    const std::size_t open = activities ? activities->returnInfo().size() : 0;
    framework::setShown(child("tabPanel/tabBtn2/dot"), open > 0);
    setText("tabPanel/tabBtn2/dot/numLab", std::to_string(open));
}

void ChargeSharePanel::onDescTab() {
    GC_PANEL_GUARD();
    _tab = 1;
    if (BasicPanel* page = getPanel(GetRewardPanel::NAME)) page->hide();
    if (BasicPanel* page = getPanel(ActDescPanel::NAME)) page->show();
}

void ChargeSharePanel::onPkgTab() {
    GC_PANEL_GUARD();
    // Set before the pages change, so code that runs during hide or show already reads the new
    // tab.
    _tab = 2;
    if (BasicPanel* page = getPanel(ActDescPanel::NAME)) page->hide();
    if (BasicPanel* page = getPanel(GetRewardPanel::NAME)) page->show();
}

}  // namespace game
