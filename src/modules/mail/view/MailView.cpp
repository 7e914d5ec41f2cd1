/*
 * Routes messages and server answers to the mail panels and decides which of them are on screen.
 * Most answers reach a panel only while it is shown, whereas the block list and an opened mail
 * bring up their own panel. Opening a mail by id takes two steps: setExtraAction sends the read
 * request, and onReadMailResp later shows the answer. _closeModule carries the wish to close the
 * window from the first step to the second.
 */
#include "modules/mail/view/MailView.h"

#include "game/proxy/MailProxy.h"
#include "modules/mail/event/MailEvent.h"
#include "modules/mail/panel/MailActionPanel.h"
#include "modules/mail/panel/MailDetailPanel.h"
#include "modules/mail/panel/MailListPanel.h"
#include "modules/mail/panel/MailMainPanel.h"
#include "modules/mail/panel/MailReportPanel.h"
#include "modules/mail/panel/MailSendPanel.h"
#include "modules/mail/panel/MailSystemPanel.h"
#include "modules/mail/panel/MailPanel.h"
#include "modules/mail/panel/MailReportInfoPanel.h"
#include "modules/mail/panel/MailSelectFriendPanel.h"
#include "modules/mail/panel/MailShieldPanel.h"

namespace game {

using engine::Value;

void MailView::registerPanels() {
    registerPanel<MailPanel>();
    registerPanel<MailSendPanel>();
    registerPanel<MailReportPanel>();
    registerPanel<MailSystemPanel>();
    registerPanel<MailMainPanel>();
    registerPanel<MailActionPanel>();
    registerPanel<MailDetailPanel>();
    registerPanel<MailSelectFriendPanel>();
    registerPanel<MailShieldPanel>();
    registerPanel<MailReportInfoPanel>();
}

// Only the frame and the strip are shown at the start; the other panels wait for a message, an
// answer or a tab.
void MailView::initView() {
    getMailPanel()->show();
    getActionPanel()->show();
}

MailPanel* MailView::getMailPanel() { return static_cast<MailPanel*>(getPanel(MailPanel::NAME)); }

MailActionPanel* MailView::getActionPanel() {
    return static_cast<MailActionPanel*>(getPanel(MailActionPanel::NAME));
}

MailDetailPanel* MailView::getDetailPanel() {
    return static_cast<MailDetailPanel*>(getPanel(MailDetailPanel::NAME));
}

MailReportInfoPanel* MailView::getReportInfoPanel() {
    return static_cast<MailReportInfoPanel*>(getPanel(MailReportInfoPanel::NAME));
}

void MailView::setExtraAction(const Value& data) {
    const std::string type = data["type"].asText();
    if (type == "writeMail") {
        showComposer();
        // showComposer resets the content, so the message's data must be handed over after it.
        getDetailPanel()->onWriteBackHandler(data);
    } else if (type == "mailInfos") {
        _closeModule = true;
        if (data["report"].isMap()) {
            // Set before show(), so the viewer already finds it set while it is being shown.
            isShow = true;
            MailReportInfoPanel* viewer = getReportInfoPanel();
            viewer->show();
            viewer->updateListData(data["report"], true);
            return;
        }
        // Only the id is known here, so the mail is requested and opened in onReadMailResp, which
        // picks up _closeModule.
        dispatchEvent(MailEvent::READ_MAIL_REQ, Value::map({{"id", data["mailId"]}}));
    } else if (type == "shares") {
        // A report shared in chat: the channel it came from decides its buttons.
        _closeModule = true;
        isShow = true;
        MailReportInfoPanel* viewer = getReportInfoPanel();
        viewer->show();
        viewer->updateListData(data["info"], true, Value::map({{"index", data["index"]}}));
    }
}

void MailView::onMailInfo(const Value& counts) {
    if (isPanelShown(MailPanel::NAME)) getMailPanel()->onOpenModule(counts);
}

void MailView::onLaterPersonResp(const Value& infos) {
    if (isPanelShown(MailSelectFriendPanel::NAME))
        static_cast<MailSelectFriendPanel*>(getPanel(MailSelectFriendPanel::NAME))->onLaterPersonResp(infos);
}

void MailView::onShieldInfoResp(const Value& list) {
    auto* dialog = static_cast<MailShieldPanel*>(getPanel(MailShieldPanel::NAME));
    if (!dialog) return;
    // An open dialog is not shown a second time; after an unblock the new list simply redraws it
    // in place.
    if (!dialog->isVisible()) dialog->show();
    dialog->onShieldInfoResp(list);
}

void MailView::onContactResp(const Value& reply) {
    if (isPanelShown(MailDetailPanel::NAME)) getDetailPanel()->onContactResp(reply);
}

// The reader is given only the mail's id, the viewer the whole record. A type outside these four
// opens nothing.
void MailView::showDetail(const Value& info, bool closeModule) {
    const int64_t type = info["type"].asInt();
    if (type == MailProxy::RECEIVED || type == MailProxy::SENT) {
        MailDetailPanel* reader = getDetailPanel();
        reader->show();
        reader->setContentText(info["id"].asInt());
    } else if (type == MailProxy::REPORT || type == MailProxy::SYSTEM) {
        MailReportInfoPanel* viewer = getReportInfoPanel();
        viewer->show();
        viewer->updateListData(info, closeModule);
    }
}

void MailView::onReadMailResp(const Value& reply) {
    showDetail(reply["info"], _closeModule);
    // The flag holds for one answer: left set, the next mail read from the lists would close the
    // window too.
    _closeModule = false;
    updateStrip();
}

// showComposer hid the frame, so the composer is closed first, and the tab of sent mail is chosen
// only if the frame is shown by then.
void MailView::onSendMailResp() {
    MailDetailPanel* reader = getDetailPanel();
    if (isPanelShown(MailDetailPanel::NAME)) reader->onClosePanelHandler();
    if (isPanelShown(MailPanel::NAME)) getMailPanel()->selectKind(MailProxy::SENT);
}

void MailView::onDeleteMailResp() {
    if (isPanelShown(MailDetailPanel::NAME)) getDetailPanel()->hide();
    if (isPanelShown(MailReportInfoPanel::NAME)) getReportInfoPanel()->hide();
    updateStrip();
}

void MailView::onGetSysRewardResp() {
    if (isPanelShown(MailReportInfoPanel::NAME)) getReportInfoPanel()->onGetSysRewardResp();
}

// Refreshes the count and the list of the kind the strip has selected, after a mail was read or
// deleted. A kind without a list gets just its count, and nothing happens while the strip is
// hidden.
void MailView::updateStrip() {
    if (!isPanelShown(MailActionPanel::NAME)) return;
    MailActionPanel* strip = getActionPanel();
    const int64_t kind = strip->getCurrType();
    strip->updateCount(kind);
    if (MailListPanel* list = getMailPanel()->listOfKind(kind)) list->updateListData();
}

void MailView::showComposer() {
    getMailPanel()->hideWithTab();
    getActionPanel()->hide();
    MailDetailPanel* composer = getDetailPanel();
    composer->show();
    // No id means an empty composer, where showDetail passes the id of the mail to read.
    composer->setContentText(std::nullopt);
}

void MailView::showLists() {
    getMailPanel()->show();
    // The counterpart of hideWithTab: the selected tab was hidden along with the frame and is
    // brought back by a call of its own.
    getMailPanel()->showCurrentTab();
    getActionPanel()->show();
}

void MailView::hideModuleHandler() { dispatchEvent(MailEvent::HIDE_SELF_EVENT, Value::map()); }

}  // namespace game
