/*
 * Connects the chat store's events to the chat view, and the view's block list requests back to
 * the store. initModule creates the view and registers the listeners, whose handlers mostly hand
 * their data straight to the view. Opening selects a tab and, the first time, sends a request to
 * the store; hiding reports how many chat lines are still not drawn.
 */
#include "modules/chat/ChatModule.h"

#include "game/events/AppEvent.h"
#include "framework/module/ReplyCode.h"
#include "game/GameOf.h"
#include "game/proxy/ChatProxy.h"
#include "modules/chat/event/ChatEvent.h"
#include "modules/chat/panel/ShieldChatPanel.h"
#include "modules/chat/view/ChatView.h"

namespace game {

using engine::Callback;
using engine::Value;

ChatModule::ChatModule(const std::string& stateName) : BasicModule(stateName, "ChatModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

// The cast holds because initModule sets a ChatView as this module's view.
ChatView* ChatModule::getChatView() const { return static_cast<ChatView*>(getView()); }

void ChatModule::initModule() {
    BasicModule::initModule();
    // Rows show faces from their first draw: rich text finds pictures by frame name.
    if (Game* game = gameOf(getGameState())) game->engine().graphics.spriteFrames().addSpriteFramesWithFile(FACE_PLIST);
    // The view comes before the listeners: the line below attaches to it, and the store's handlers
    // call it as soon as an event arrives.
    setView(framework::BasicView::create<ChatView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(ChatEvent::SEND_CHATSHIELD_INFO_REQ,
                                Callback::of<&ChatModule::onShieldListReq>(this));
    const std::string chat(GameProxys::Chat);
    addProxyEventListener(chat, std::string(AppEvent::PROXY_GET_CHAT_INFO),
                          Callback::of<&ChatModule::onChatInfo>(this));
    addProxyEventListener(chat, std::string(AppEvent::PROXY_CHAT_RESP),
                          Callback::of<&ChatModule::onPrivateLine>(this));
    addProxyEventListener(chat, std::string(AppEvent::PROXY_GET_CHATPERSON_INFO),
                          Callback::of<&ChatModule::onPersonInfo>(this));
    addProxyEventListener(chat, std::string(AppEvent::PROXY_PRIVATECHAT),
                          Callback::of<&ChatModule::onPrivateChat>(this));
    addProxyEventListener(chat, std::string(AppEvent::PROXY_SHIELDCHAT_INFO),
                          Callback::of<&ChatModule::onShieldInfo>(this));
    // The activity store raises the opened packet; proxy events share one
    // channel, so it is heard through the chat store, which every game has.
    addProxyEventListener(chat, std::string(AppEvent::PROXY_SHOW_REDPKGVIEW),
                          Callback::of<&ChatModule::onRedPacket>(this));
}

void ChatModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    // Each opening chooses the tab from its data, while the request below is held back by _isSend
    // after the first.
    getChatView()->chooseTab(data);
    if (_isSend) return;
    _isSend = true;
    if (auto* chat = proxy<ChatProxy>()) chat->onTriggerNet140009Req(Value::map());
}

void ChatModule::onHideSelfHandler() {
    if (auto* chat = proxy<ChatProxy>()) {
        // World and private lines are added up, so 3 and 2 are reported as 5. The notice goes out
        // before the base class hides the module.
        const int64_t unread = chat->getNotRenderWorldChatNum() + chat->getNotRenderPrivateChatNum();
        sendNotification(Value(AppEvent::NET_CHATNOTICE), Value(AppEvent::CHAT_NOSEE_UPDATE), Value(unread));
    }
    BasicModule::onHideSelfHandler();
}

void ChatModule::onShowOtherHandler(const Value& open) {
    // Another module is opened by notification, so this one needs no reference to it.
    sendNotification(AppEvent::MODULE_EVENT, AppEvent::MODULE_OPEN_EVENT, open);
}

void ChatModule::onChatInfo(const Value& batch) { getChatView()->onChatInfo(batch); }

void ChatModule::onPrivateLine(const Value& line) { getChatView()->onPrivateLine(line); }

void ChatModule::onPersonInfo(const Value& reply) { getChatView()->onPersonInfo(reply); }

void ChatModule::onPrivateChat(const Value& info) { getChatView()->onPrivateChat(info); }

void ChatModule::onRedPacket(const Value& record) { getChatView()->showPkgInfoView(record); }

// The mail screens ask for the mail block list: only the chat's kind is drawn here.
void ChatModule::onShieldInfo(const Value& list) {
    if (!framework::replySucceeded(list) || list["type"].asInt() != ShieldChatPanel::CHAT_BLOCK) return;
    // A cast of a null panel stays null, so an absent panel is passed over just as a hidden one
    // is.
    if (auto* panel = dynamic_cast<ShieldChatPanel*>(getChatView()->getPanel(ShieldChatPanel::NAME));
        panel && panel->isVisible())
        panel->onShieldChatInfoResp(list);
}

void ChatModule::onShieldListReq(const Value& kind) {
    // The kind comes with the view's event and is passed on unchanged; onShieldInfo later checks
    // the type of the list that arrives.
    if (auto* chat = proxy<ChatProxy>()) chat->onShieldPlayerListReq(kind.asInt());
}


}  // namespace game
