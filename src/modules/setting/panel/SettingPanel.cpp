/*
 * Runs the settings menu, whose three buttons lead to the switches, the head choice and the change
 * of account. The first two ask the view to show another panel by name, while the last sends an
 * application-wide notification through the module. The casts to SettingView hold because that
 * view is the one that registers this panel.
 */
#include "modules/setting/panel/SettingPanel.h"

#include "framework/module/BasicModule.h"
#include "framework/module/BasicView.h"
#include "framework/utils/NodeUtils.h"
#include "game/const/GlobalConfig.h"
#include "game/events/AppEvent.h"
#include "game/manager/Services.h"
#include "modules/setting/panel/GameSettingPanel.h"
#include "modules/setting/panel/HeadSettingPanel.h"
#include "modules/setting/view/SettingView.h"

namespace game {

void SettingPanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::BLACKFULL);
    setTitle(true, TITLE_IMAGE, true);
    if (Services* services = getView().services()) {
        // The main panel is fitted between the bottom bar's height and the top given by
        // getBgTopY(), and this is skipped when the view has no services.
        framework::NodeUtils::adaptiveListView(services->timerManager(), getChildByName("mainPanel"),
                                               framework::NodeUtils::Anchor(GlobalConfig::downHeight),
                                               getBgTopY());
    }
}

void SettingPanel::onShowHandler(const engine::Value& /*data*/) {
    // Each button is looked up on show and left alone when the layout lacks it.
    if (auto* game = child("mainPanel/gameBtn")) addTouchEventListener(game, take<&SettingPanel::onGameTouch>());
    if (auto* head = child("mainPanel/headBtn")) {
        addTouchEventListener(head, take<&SettingPanel::onHeadTouch>());
        storeWidget("headBtn", head);
    }
    if (auto* change = child("mainPanel/changeBtn"))
        addTouchEventListener(change, take<&SettingPanel::onChangeTouch>());
}

// Closing the menu is passed on as a request to hide the whole module, not just this panel.
void SettingPanel::onClosePanelHandler() { static_cast<SettingView&>(getView()).hideModuleHandler(); }

void SettingPanel::onGameTouch() {
    GC_PANEL_GUARD();
    static_cast<SettingView&>(getView()).onShowOtherPanel(GameSettingPanel::NAME);
}

void SettingPanel::onHeadTouch() {
    GC_PANEL_GUARD();
    static_cast<SettingView&>(getView()).onShowOtherPanel(HeadSettingPanel::NAME);
}

// The scene state's logout hook logs out a moment later and opens the login screen.
void SettingPanel::onChangeTouch() {
    GC_PANEL_GUARD();
    // No data goes with the event; its name alone asks for the logout.
    getView().getModule()->sendNotification(std::string(AppEvent::GAME_EVENT),
                                            std::string(AppEvent::GAME_LOGOUT_EVENT), engine::Value());
}

}  // namespace game
