/*
 * Shows the six topics of one category and starts the guide of the one touched. onShowHandler
 * loads the captions and stores the guide ids in _guides; onTopicTouch finds its id there through
 * the tag that initPanel put on the button. Closing goes through the view, which tells the module.
 */
#include "modules/littleHelper/panel/LittleHelpChoicePanel.h"

#include <string>

#include "engine/ui/Button.h"
#include "framework/module/GameStateInterface.h"
#include "framework/module/BasicView.h"
#include "game/manager/Services.h"
#include "game/manager/ConfigDataManager.h"
#include "modules/littleHelper/view/LittleHelperView.h"

namespace game {

void LittleHelpChoicePanel::initPanel() {
    BasicPanel::initPanel();
    for (const char* path : {"mainPanel", "mainPanel/Panel_5"})
        addTouchEventListener(child(path), take<&LittleHelpChoicePanel::onCloseTouch>());
    addTouchEventListener(child("mainPanel/Image_2"), take<&LittleHelpChoicePanel::onHelperTouch>());
    for (int i = 1; i <= TOPICS; ++i) {
        engine::Widget* button = child("mainPanel/Panel_5/Button_" + std::to_string(i));
        if (!button) continue;
        // The tag carries the topic number, 1 to 6, to onTopicTouch, as the buttons share one
        // handler.
        button->setTag(i);
        addTouchEventListener(button, take<&LittleHelpChoicePanel::onTopicTouch>());
    }
}

void LittleHelpChoicePanel::onShowHandler(const engine::Value& data) {
    Services* services = getView().services();
    if (!services) return;
    // Category 1 starts after row 0, category 3 after row 12, so its topics are rows 13 to 18.
    const int64_t first = (data.asInt() - 1) * TOPICS;
    for (int i = 1; i <= TOPICS; ++i) {
        const ConfigRow row = services->configData().getConfigById("HelperConfig", engine::Value(first + i));
        // Guide 0 stands for no row: the caption is emptied and a touch starts no guide.
        _guides[i - 1] = row ? static_cast<int>(row.getInt("guideID")) : 0;
        if (auto* button = child<engine::Button>("mainPanel/Panel_5/Button_" + std::to_string(i)))
            button->setTitleText(row ? row.getText("name") : "");
    }
}

void LittleHelpChoicePanel::onCloseTouch(const engine::Value& /*touch*/) {
    GC_PANEL_GUARD();
    hide();
    static_cast<LittleHelperView&>(getView()).hideModuleHandler();
}

// Goes back to the categories without closing the module.
void LittleHelpChoicePanel::onHelperTouch(const engine::Value& /*touch*/) {
    GC_PANEL_GUARD();
    hide();
    static_cast<LittleHelperView&>(getView()).showMainPanel();
}

void LittleHelpChoicePanel::onTopicTouch(const engine::Value& touch) {
    GC_PANEL_GUARD();
    auto* button = dynamic_cast<engine::Widget*>(touch["sender"].asObject());
    if (!button) return;
    const int topic = button->getTag();
    // Keeps the index into _guides within 0 to 5.
    if (topic < 1 || topic > TOPICS) return;
    const int guide = _guides[topic - 1];
    // The view goes with the module: take what the guide needs first.
    framework::GameStateInterface* state = getView().getState();
    hide();
    static_cast<LittleHelperView&>(getView()).hideModuleHandler();
    // The guide starts last, after the menu was told to close; a topic without a guide just closes
    // it.
    if (state && guide) state->triggerGuide(guide, true);
}

}  // namespace game
