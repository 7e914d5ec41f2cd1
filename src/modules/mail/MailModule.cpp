/*
 * Connects the mail view to the mail and chat stores and to the server. initModule builds the view
 * and registers listeners in both directions: view events become store requests, a server message
 * or a module-open notification, and store events come back as calls on the view. Replies that
 * carry a result are checked before the view sees them, so a failed one leaves the window as it
 * was. The handlers keep no state of their own; the data lives in the stores, which are looked up
 * on each use and skipped when absent.
 */
#include "modules/mail/MailModule.h"

#include <string>

#include "framework/module/ReplyCode.h"
#include "game/events/AppEvent.h"
#include "game/manager/access/ChatAccess.h"
#include "game/proxy/ChatProxy.h"
#include "game/proxy/LegionProxy.h"
#include "game/proxy/MailProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/mail/event/MailEvent.h"
#include "modules/mail/view/MailView.h"

namespace game {

using engine::Callback;
using engine::Value;

MailModule::MailModule(const std::string& stateName) : BasicModule(stateName, "MailModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

MailView* MailModule::getMailView() const { return static_cast<MailView*>(getView()); }

void MailModule::initModule() {
    BasicModule::initModule();
    // The view has to exist before the listeners below, since they are attached to the object
    // getView() returns. Those listeners carry the panels' requests.
    setView(framework::BasicView::create<MailView>(engine::RefPtr<engine::Node>(getRootNode())));
    framework::BasicView* view = getView();
    view->addEventListener(MailEvent::READ_MAIL_REQ, Callback::of<&MailModule::onReadMailReq>(this));
    view->addEventListener(MailEvent::DELETE_MAIL_REQ, Callback::of<&MailModule::onDeleteMailReq>(this));
    view->addEventListener(MailEvent::SEND_MAIL_REQ, Callback::of<&MailModule::onSendMailReq>(this));
    view->addEventListener(MailEvent::PEOPLE_INFO_REQ, Callback::of<&MailModule::onPeopleInfoReq>(this));
    view->addEventListener(MailEvent::SHOWFT_AGAIN_REQ, Callback::of<&MailModule::onShowFightAgainReq>(this));
    view->addEventListener(MailEvent::GET_SYSREWARD_REQ, Callback::of<&MailModule::onGetSysRewardReq>(this));
    view->addEventListener(MailEvent::MAIL_FIGHT_REQ, Callback::of<&MailModule::onMailFightReq>(this));
    view->addEventListener(MailEvent::GET_LATERPERSON_REQ, Callback::of<&MailModule::onLaterPersonReq>(this));
    view->addEventListener(MailEvent::SHIELD_MAIL_REQ, Callback::of<&MailModule::onShieldMailReq>(this));
    view->addEventListener(MailEvent::DELETE_SHIELD_REQ, Callback::of<&MailModule::onDeleteShieldReq>(this));
    // The recent contacts do not pass through a store: the module sends 2/20400 itself in
    // onLaterPersonReq, so it listens for the server's reply under the same pair.
    addEventListener(Value(int64_t{RECENT_MODULE}), Value(int64_t{RECENT_COMMAND}),
                     Callback::of<&MailModule::onLaterPersonResp>(this));

    const std::string mail(GameProxys::Mail);
    addProxyEventListener(mail, std::string(AppEvent::PROXY_MAIL_INFO),
                          Callback::of<&MailModule::onMailInfo>(this));
    addProxyEventListener(mail, std::string(AppEvent::PROXY_MAIL_NEWMAIL),
                          Callback::of<&MailModule::onNewMail>(this));
    addProxyEventListener(mail, std::string(AppEvent::PROXY_MAIL_CHECKINFO),
                          Callback::of<&MailModule::onCheckInfo>(this));
    addProxyEventListener(mail, std::string(AppEvent::PROXY_MAIL_PICKUP_MAIL),
                          Callback::of<&MailModule::onPickUpMail>(this));
    addProxyEventListener(mail, std::string(AppEvent::PROXY_MAIL_SENDMAIL),
                          Callback::of<&MailModule::onSendMail>(this));
    addProxyEventListener(mail, std::string(AppEvent::PROXY_MAIL_REMOVEMAIL),
                          Callback::of<&MailModule::onRemoveMail>(this));
    // The chat store answers for player cards, block lists and mails started from a card, so these
    // three events come from it and not from the mail store.
    const std::string chat(GameProxys::Chat);
    addProxyEventListener(chat, std::string(AppEvent::PROXY_GET_CHATPERSON_INFO),
                          Callback::of<&MailModule::onPlayerInfo>(this));
    addProxyEventListener(chat, std::string(AppEvent::PROXY_SELF_WRITEMAIL),
                          Callback::of<&MailModule::onSelfWriteMail>(this));
    addProxyEventListener(chat, std::string(AppEvent::PROXY_SHIELDCHAT_INFO),
                          Callback::of<&MailModule::onShieldInfo>(this));
}

void MailModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    MailView* view = getMailView();
    // Only a map counts as an opening message; a plain opening goes straight to the stored counts.
    // The message is handed over before the counts, so the view already has it when onMailInfo
    // runs.
    if (data.isMap()) view->setExtraAction(data);
    if (auto* mails = proxy<MailProxy>()) view->onMailInfo(mails->getTb());
    auto* role = proxy<RoleProxy>();
    auto* legion = proxy<LegionProxy>();
    // A legion name that is not empty is the test for membership, so a player without a legion
    // sends no 220200 request.
    if (role && legion && !role->getLegionName().empty()) legion->onTriggerNet220200Req();
}

void MailModule::onHideSelfHandler() {
    BasicModule::onHideSelfHandler();
    if (auto* mails = proxy<MailProxy>()) mails->onTriggerNet160002Req();
}

void MailModule::onReadMailReq(const Value& record) {
    if (auto* mails = proxy<MailProxy>()) mails->onTriggerNet160001Req(record);
}

void MailModule::onDeleteMailReq(const Value& record) {
    if (auto* mails = proxy<MailProxy>()) mails->onTriggerNet160004Req(record);
}

void MailModule::onSendMailReq(const Value& record) {
    if (auto* mails = proxy<MailProxy>()) mails->onTriggerNet160003Req(record);
}

void MailModule::onPeopleInfoReq(const Value& record) {
    // A new map is built with playerId alone, so other fields of the panel's record do not reach
    // the chat store.
    if (auto* chat = proxy<ChatAccess>()) chat->watchPlayerInfoReq(Value::map({{"playerId", record["playerId"]}}));
}

void MailModule::onShowFightAgainReq(const Value& record) {
    if (auto* mails = proxy<MailProxy>()) mails->onTriggerNet160005Req(record);
}

void MailModule::onGetSysRewardReq(const Value& record) {
    if (auto* mails = proxy<MailProxy>()) mails->onTriggerNet160006Req(record);
}

void MailModule::onMailFightReq(const Value& record) {
    // The record goes out unchanged as a module-open event, so the panel that sends it decides
    // which module opens and with what data.
    sendNotification(AppEvent::MODULE_EVENT, AppEvent::MODULE_OPEN_EVENT, record);
}

void MailModule::onMailInfo(const Value& counts) { getMailView()->onMailInfo(counts); }

void MailModule::onShieldMailReq(const Value& record) {
    if (auto* chat = proxy<ChatProxy>()) chat->onShieldPlayerListReq(record["type"].asInt());
}

void MailModule::onDeleteShieldReq(const Value& record) {
    if (auto* chat = proxy<ChatProxy>()) chat->onTriggerNet140007Req(record);
}

void MailModule::onShieldInfo(const Value& list) {
    // The type is compared as well as the result, so a list of another kind does not reach the
    // mail's dialog.
    if (list["rs"].asInt() == 0 && list["type"].asInt() == MAIL_BLOCK) getMailView()->onShieldInfoResp(list);
}

void MailModule::onLaterPersonReq() { sendServerMessage(RECENT_MODULE, RECENT_COMMAND, Value::map()); }

void MailModule::onLaterPersonResp(const Value& reply) {
    if (reply["rs"].asInt() == 0) getMailView()->onLaterPersonResp(reply["infos"]);
}

void MailModule::onPlayerInfo(const Value& reply) {
    if (reply["rs"].asInt() == 0) getMailView()->onContactResp(reply);
}

void MailModule::onSelfWriteMail(const Value& record) { getMailView()->setExtraAction(record); }

// The count is acted on whatever its result: the list fetched after it is
// what brings the mailbox up to date.
void MailModule::onNewMail(const Value& reply) {
    // With num 3 the message reads text 1207, then 3, then text 1208.
    showSysMessage(getTextWord(NEW_MAIL_TEXT) + std::to_string(reply["num"].asInt()) +
                   getTextWord(NEW_MAIL_UNIT_TEXT));
    if (auto* mails = proxy<MailProxy>()) mails->onTriggerNet160000Req();
}

void MailModule::onCheckInfo(const Value& reply) {
    if (framework::replySucceeded(reply)) getMailView()->onReadMailResp(reply);
}

void MailModule::onPickUpMail(const Value& reply) {
    if (framework::replySucceeded(reply)) getMailView()->onGetSysRewardResp();
}

void MailModule::onSendMail(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    // An accepted send may still have missed some recipients: with two names in notGetNameList two
    // messages show, and onSendMailResp still runs once after them.
    for (const Value& name : reply["notGetNameList"].items())
        showSysMessage("玩家'" + name.asText() + "'发送失败!");
    getMailView()->onSendMailResp();
}

void MailModule::onRemoveMail(const Value& reply) {
    if (framework::replySucceeded(reply)) getMailView()->onDeleteMailResp();
}

}  // namespace game
