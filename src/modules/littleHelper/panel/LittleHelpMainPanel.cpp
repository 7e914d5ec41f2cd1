/*
 * Offers the help categories and opens the topic panel for the one touched. initPanel tags each
 * button with its category number, and the shared touch handler passes that tag to the view, which
 * shows the other panel.
 */
#include "modules/littleHelper/panel/LittleHelpMainPanel.h"

#include <string>

#include "engine/ui/Widget.h"
#include "framework/module/BasicView.h"
#include "modules/littleHelper/view/LittleHelperView.h"

namespace game {

void LittleHelpMainPanel::initPanel() {
    BasicPanel::initPanel();
    for (const char* path : {"mainPanel", "mainPanel/Panel_1", "mainPanel/Image_5"})
        addTouchEventListener(child(path), take<&LittleHelpMainPanel::onCloseTouch>());
    for (int c = 1; c <= CATEGORIES; ++c) {
        engine::Widget* button = child("mainPanel/Panel_1/Button_" + std::to_string(c));
        // A button absent from the layout is skipped; the others keep their numbers.
        if (!button) continue;
        button->setTag(c);
        addTouchEventListener(button, take<&LittleHelpMainPanel::onCategoryTouch>());
    }
}

void LittleHelpMainPanel::onCloseTouch(const engine::Value& /*touch*/) {
    GC_PANEL_GUARD();
    static_cast<LittleHelperView&>(getView()).hideModuleHandler();
}

void LittleHelpMainPanel::onCategoryTouch(const engine::Value& touch) {
    GC_PANEL_GUARD();
    auto* button = dynamic_cast<engine::Widget*>(touch["sender"].asObject());
    if (!button) return;
    // This panel makes way before the topics are shown, so the two do not overlap.
    hide();
    static_cast<LittleHelperView&>(getView()).showChoicePanel(button->getTag());
}

}  // namespace game
