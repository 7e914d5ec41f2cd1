/*
 * Builds the tab strip and passes tab selection, badge counts and player card answers on to the
 * components that show them. showPanel addresses a tab by its panel name, the badge calls by its
 * number. The strip exists only from initPanel to finalize, which is why its users test it first.
 */
#include "modules/chat/panel/ChatPanel.h"

#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "modules/chat/view/ChatView.h"

namespace game {

void ChatPanel::finalize() {
    // The card is given the view's parent rather than this panel, so it is finalized here
    // explicitly.
    if (_watchPlayInfoPanel) _watchPlayInfoPanel->finalize();
    _watchPlayInfoPanel = nullptr;
    _tabs = nullptr;
    BasicPanel::finalize();
}

void ChatPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    Game* game = gameOf(getView().getState());
    if (!game) return;
    _tabs = engine::make<component::UITabControl>(game->uiServices(), *this);
    const int titles[] = {WORLD_TEXT, LEGION_TEXT, PRIVATE_TEXT};
    // Titles and TABS run in parallel, so their orders must change together; tabPanel also maps
    // tabs 1 to 3 onto this order.
    for (int i = 0; i < 3; ++i) _tabs->addTabPanel(TABS[i], getTextWord(titles[i]));
    _tabs->setTabSelectByName(TABS[0]);
    if (auto* blocks = child("stopBg/stopBtn")) addTouchEventListener(blocks, take<&ChatPanel::onShieldTouch>());
}

void ChatPanel::onShieldTouch() {
    GC_PANEL_GUARD();
    if (BasicPanel* blocks = getPanel("ShieldChatPanel")) blocks->show();
}

void ChatPanel::onClosePanelHandler() { static_cast<ChatView&>(getView()).hideModuleHandler(); }

void ChatPanel::showPanel(const std::string& panelName, const engine::Value& data) {
    GC_PANEL_GUARD();
    if (!_tabs) return;
    // A tab already selected is not selected again, but data still reaches its panel below.
    if (_tabs->getCurPanelName() != panelName) _tabs->setTabSelectByName(panelName);
    if (!data.isNull())
        if (BasicPanel* panel = getPanel(panelName)) panel->show(data);
}

void ChatPanel::updateRedCount(int tab, int64_t count) {
    GC_PANEL_GUARD();
    // A count of 3 shows the badge with 3; zero or less turns it off.
    if (_tabs) _tabs->setItemCount(tab, count > 0, static_cast<int>(count));
}

void ChatPanel::hideRedPoint(int tab) {
    GC_PANEL_GUARD();
    if (_tabs) _tabs->setItemCount(tab, false, 0);
}

void ChatPanel::onShowInfo(const engine::Value& reply) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    component::UIWatchPlayerInfo& card = component::UIWatchPlayerInfo::ensure(
        _watchPlayInfoPanel, game->uiServices(), getView().getParent(), *this, true, std::nullopt);
    card.setMialShield();
    card.showAllInfo(reply);
}

component::UITabControl* ChatPanel::getTabs() {
    GC_PANEL_GUARD(nullptr);
    return _tabs.get();
}

}  // namespace game
