/*
 * Counts the mails of one kind from the mail store's short records and offers actions on them.
 * updateCount is the centre: it fixes the current kind and gathers the ids that the delete button
 * later sends, so the button acts on the mails found at the last count.
 */
#include "modules/mail/panel/MailActionPanel.h"

#include <string>

#include "framework/module/BasicView.h"
#include "game/const/ModuleConfig.h"
#include "game/proxy/MailProxy.h"
#include "modules/mail/event/MailEvent.h"
#include "modules/mail/panel/MailPanel.h"
#include "modules/mail/view/MailView.h"

namespace game {

using engine::Value;

void MailActionPanel::registerEvents() {
    addTouchEventListener(child("friendBtn"), take<&MailActionPanel::onFriendTap>());
    addTouchEventListener(child("badBtn"), take<&MailActionPanel::onShieldTap>());
    addTouchEventListener(child("littleBtn"), take<&MailActionPanel::onDeleteAllTap>());
    addTouchEventListener(child("writeBtn"), take<&MailActionPanel::onWriteTap>());
}

void MailActionPanel::updateCount(std::optional<int64_t> kind) {
    GC_PANEL_GUARD();
    // The kind is stored even when the store is missing, and later calls without an argument keep
    // counting it.
    if (kind) _currType = *kind;
    auto* mails = proxy<MailProxy>();
    if (!mails) return;
    int64_t total = 0, unread = 0;
    _allIds = Value::list();
    // State 0 means unread: three mails of the kind with states 0, 1 and 0 give a total of 3 and 2
    // unread.
    for (const auto& [id, info] : mails->getShortInfos()) {
        if (info["type"].asInt() != _currType) continue;
        ++total;
        if (info["state"].asInt() == 0) ++unread;
        _allIds.push(id);
    }
    setText("total", std::to_string(total));
    setText("notRead", std::to_string(unread));
    auto& view = static_cast<MailView&>(getView());
    // The tab panel is fetched only behind the shown check, so a hidden one gets no badge update.
    if (view.isPanelShown(MailPanel::NAME)) view.getMailPanel()->setBadge(_currType, unread);
}

void MailActionPanel::onFriendTap() {
    GC_PANEL_GUARD();
    dispatchEvent(MailEvent::SHOW_OTHER_EVENT, Value(std::string(ModuleName::FriendModule)));
    dispatchEvent(MailEvent::HIDE_SELF_EVENT, Value::map());
}

void MailActionPanel::onShieldTap() {
    GC_PANEL_GUARD();
    dispatchEvent(MailEvent::SHIELD_MAIL_REQ, Value::map({{"type", MAIL_BLOCK}}));
}

void MailActionPanel::onDeleteAllTap() {
    GC_PANEL_GUARD();
    if (_allIds.empty()) {
        showSysMessage(getTextWord(NOTHING_TO_DELETE_TEXT));
        return;
    }
    showMessageBox(getTextWord(DELETE_ALL_TEXT), take<&MailActionPanel::onDeleteAllConfirmed>());
}

void MailActionPanel::onDeleteAllConfirmed() {
    GC_PANEL_GUARD();
    // The request gets its own copy, so handling it cannot change _allIds.
    dispatchEvent(MailEvent::DELETE_MAIL_REQ, Value::map({{"idlist", _allIds.clone()}}));
}

void MailActionPanel::onWriteTap() {
    GC_PANEL_GUARD();
    static_cast<MailView&>(getView()).showComposer();
}

}  // namespace game
