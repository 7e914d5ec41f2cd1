/*
 * Maps a mail kind to its place on the tab strip through one table, and drives the strip, its
 * badges and the list panels from that mapping. Unread counts enter at onOpenModule, which sets
 * the badges and goes through selectKind; that moves the strip, refreshes the kind's list and then
 * the action panel if it is shown. The strip is made in initPanel, and the methods that use it do
 * nothing while it is null.
 */
#include "modules/mail/panel/MailPanel.h"

#include <iterator>

#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/proxy/MailProxy.h"
#include "modules/mail/panel/MailActionPanel.h"
#include "modules/mail/panel/MailListPanel.h"
#include "modules/mail/panel/MailMainPanel.h"
#include "modules/mail/panel/MailReportPanel.h"
#include "modules/mail/panel/MailSendPanel.h"
#include "modules/mail/panel/MailSystemPanel.h"
#include "modules/mail/view/MailView.h"

namespace game {

namespace {

struct Tab {
    const char* panel;
    int64_t kind;
};
// In their order on the strip; the position is the tab's index from 1.
constexpr Tab TABS[] = {{MailMainPanel::NAME, MailProxy::RECEIVED},
                        {MailSendPanel::NAME, MailProxy::SENT},
                        {MailReportPanel::NAME, MailProxy::REPORT},
                        {MailSystemPanel::NAME, MailProxy::SYSTEM}};

// Positions count from 1, which leaves 0 free to mean a kind without a tab; REPORT, third in the
// table, gives 3.
int tabOfKind(int64_t kind) {
    for (int i = 0; i < static_cast<int>(std::size(TABS)); ++i)
        if (TABS[i].kind == kind) return i + 1;
    return 0;
}

}  // namespace

void MailPanel::finalize() {
    _tabs = nullptr;
    BasicPanel::finalize();
}

void MailPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    Game* game = gameOf(getView().getState());
    if (!game) return;
    _tabs = engine::make<component::UITabControl>(game->uiServices(), *this);
    for (int i = 0; i < static_cast<int>(std::size(TABS)); ++i)
        _tabs->addTabPanel(TABS[i].panel, getTextWord(FIRST_TAB_TEXT + i));
}

void MailPanel::onClosePanelHandler() { static_cast<MailView&>(getView()).hideModuleHandler(); }

void MailPanel::onOpenModule(const engine::Value& counts) {
    GC_PANEL_GUARD();
    _target = false;
    for (const Tab& tab : TABS) {
        // The counts are ordered by kind number, not by strip position, hence kind - 1 as the
        // index.
        const int64_t unread = counts.at(static_cast<std::size_t>(tab.kind - 1)).asInt();
        setBadge(tab.kind, unread);
        // The loop runs on after the choice so that later tabs still get their badges: with counts
        // {2, 0, 0, 5} the report tab is selected and the system tab only shows its 2.
        if (unread > 0 && !_target) {
            selectKind(tab.kind);
            _target = true;
        }
    }
    if (!_target) selectKind(MailProxy::RECEIVED);
}

void MailPanel::selectKind(int64_t kind) {
    GC_PANEL_GUARD();
    if (!_tabs) return;
    _tabs->setTabSelect(tabOfKind(kind));
    if (MailListPanel* list = listOfKind(kind)) list->updateListData();
    auto& view = static_cast<MailView&>(getView());
    if (view.isPanelShown(MailActionPanel::NAME)) view.getActionPanel()->updateCount(kind);
}

MailListPanel* MailPanel::listOfKind(int64_t kind) {
    GC_PANEL_GUARD(nullptr);
    const int index = tabOfKind(kind);
    return index == 0 ? nullptr : dynamic_cast<MailListPanel*>(getPanel(TABS[index - 1].panel));
}

void MailPanel::setBadge(int64_t kind, int64_t unread) {
    GC_PANEL_GUARD();
    if (_tabs) _tabs->setItemCount(tabOfKind(kind), unread > 0, static_cast<int>(unread));
}

// Hides the selected tab's panel before the frame. showCurrentTab brings back that panel alone and
// leaves the frame to its caller.
void MailPanel::hideWithTab() {
    GC_PANEL_GUARD();
    if (_tabs) {
        if (auto name = _tabs->getCurPanelName())
            if (framework::BasicPanel* tab = getPanel(*name)) tab->hide();
    }
    hide();
}

void MailPanel::showCurrentTab() {
    GC_PANEL_GUARD();
    if (!_tabs) return;
    if (auto name = _tabs->getCurPanelName())
        if (framework::BasicPanel* tab = getPanel(*name)) tab->show();
}

component::UITabControl* MailPanel::getTabs() {
    GC_PANEL_GUARD(nullptr);
    return _tabs.get();
}

}  // namespace game
