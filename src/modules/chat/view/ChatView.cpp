/*
 * Chooses the tab a chat opening shows and routes incoming lines, replies and share links to the
 * panels or to other modules. A visible channel draws new lines at once, while a hidden one only
 * gets a new badge count and fetches its lines from ChatProxy when it is shown. The panels are
 * reached by name through the typed getters, so all of them must be registered first. The two
 * popup cards are kept between uses and released in finalize.
 */
#include "modules/chat/view/ChatView.h"

#include <cstdlib>

#include "component/rich/RichLabel.h"
#include "engine/ui/ListView.h"
#include "framework/log/Logger.h"
#include "game/GameOf.h"
#include "game/const/ChatShareType.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/access/RoleAccess.h"
#include "game/manager/access/ShareAccess.h"
#include "game/proxy/ChatProxy.h"
#include "modules/chat/event/ChatEvent.h"
#include "modules/chat/panel/ChatFriendPanel.h"
#include "modules/chat/panel/ChatPanel.h"
#include "modules/chat/panel/ChatPrivatePanel.h"
#include "modules/chat/panel/EmotionPanel.h"
#include "modules/chat/panel/LegionChatPanel.h"
#include "modules/chat/panel/ShieldChatPanel.h"
#include "modules/chat/panel/WorldChatPanel.h"

namespace game {

using engine::Value;

void ChatView::registerPanels() {
    registerPanel<ChatPanel>();
    registerPanel<EmotionPanel>();
    registerPanel<ShieldChatPanel>();
    registerPanel<WorldChatPanel>();
    registerPanel<ChatPrivatePanel>();
    registerPanel<LegionChatPanel>();
    registerPanel<ChatFriendPanel>();
}

// The cast here and in the getters below is unchecked: the panel registered under NAME must really
// be of that class.
ChatPanel* ChatView::getChatPanel() { return static_cast<ChatPanel*>(getPanel(ChatPanel::NAME)); }

WorldChatPanel* ChatView::getWorldChatPanel() {
    return static_cast<WorldChatPanel*>(getPanel(WorldChatPanel::NAME));
}

LegionChatPanel* ChatView::getLegionChatPanel() {
    return static_cast<LegionChatPanel*>(getPanel(LegionChatPanel::NAME));
}

ChatPrivatePanel* ChatView::getChatPrivatePanel() {
    return static_cast<ChatPrivatePanel*>(getPanel(ChatPrivatePanel::NAME));
}

void ChatView::chooseTab(const Value& extraMsg) {
    auto* chat = proxy<ChatProxy>();
    if (!chat) return;
    // Counting marks the player's own lines seen, before any panel draws.
    const int64_t world = chat->getNotRenderWorldChatNum();
    const int64_t priv = chat->getNotRenderPrivateChatNum();
    const int64_t legion = chat->getNotRenderLegionChatNum();
    ChatPanel* frame = getChatPanel();
    frame->show();
    const std::string type = extraMsg["type"].asText();
    // Zero means that no tab was requested and nothing is unread. The world tab is then shown and
    // the badges are left alone. With world 0, legion 2 and private 5 unread, tab becomes
    // LEGION_TAB.
    int tab = 0;
    Value data;
    // A tab named by the message wins over unread counts, and only the private request passes its
    // data on to the panel.
    if (type == "privateChat") {
        tab = PRIVATE_TAB;
        data = extraMsg["data"];
    } else if (type == "legionChat") {
        tab = LEGION_TAB;
    } else if (world > 0) {
        tab = WORLD_TAB;
    } else if (legion > 0) {
        tab = LEGION_TAB;
    } else if (priv > 0) {
        tab = PRIVATE_TAB;
    }
    frame->showPanel(ChatPanel::tabPanel(tab == 0 ? WORLD_TAB : tab), data);
    if (tab != 0) updateRedCount(tab);
}

void ChatView::updateRedCount(int selectedTab) {
    auto* chat = proxy<ChatProxy>();
    if (!chat) return;
    // The order must follow the tab constants, because tab - 1 is the index: world 1, legion 2,
    // private 3. The emoticon picker numbers private and legion the other way round.
    const int64_t counts[] = {chat->getNotRenderWorldChatNum(), chat->getNotRenderLegionChatNum(),
                              chat->getNotRenderPrivateChatNum()};
    for (int tab = WORLD_TAB; tab <= PRIVATE_TAB; ++tab)
        getChatPanel()->updateRedCount(tab, tab == selectedTab ? 0 : counts[tab - 1]);
}

void ChatView::onChatInfo(const Value& batch) {
    auto* chat = proxy<ChatProxy>();
    if (!chat) return;
    // Any batch type other than the world channel is treated as legion.
    if (batch["type"].asInt() == ChatProxy::CHANNEL_WORLD) {
        WorldChatPanel* world = getWorldChatPanel();
        // False marks these as newly arrived lines rather than the full draw a show makes.
        if (world->isVisible()) world->updateChatInfos(batch["chats"], false);
        else getChatPanel()->updateRedCount(WORLD_TAB, chat->getNotRenderWorldChatNum());
        return;
    }
    LegionChatPanel* legion = getLegionChatPanel();
    if (legion->isVisible()) legion->updateChatInfos(batch["chats"], false);
    else getChatPanel()->updateRedCount(LEGION_TAB, chat->getNotRenderLegionChatNum());
}

void ChatView::onPrivateLine(const Value& line) {
    ChatPrivatePanel* priv = getChatPrivatePanel();
    if (priv->isVisible()) {
        priv->updateChatInfos(line);
        return;
    }
    if (auto* chat = proxy<ChatProxy>()) getChatPanel()->updateRedCount(PRIVATE_TAB, chat->getNotRenderPrivateChatNum());
}

void ChatView::onPersonInfo(const Value& reply) { getChatPanel()->onShowInfo(reply); }

void ChatView::onPrivateChat(const Value& info) {
    ChatPanel* frame = getChatPanel();
    frame->show();
    // The private tab is opened with no recipient record; the looked-up player is handed to it
    // afterwards, once the panel is showing.
    frame->showPanel(ChatPrivatePanel::NAME, Value());
    getChatPrivatePanel()->updateData(info);
}

void ChatView::removeChateItem(engine::ListView* list) {
    if (!list || list->getItems().empty()) return;
    // The label is found by the name RichTextMgr::getRich gives it, and is disposed while the row
    // still holds it, before removeItem lets the row go.
    if (auto* rich = dynamic_cast<chat::RichLabel*>(list->getItem(0)->getChildByName("RichLabel"))) rich->dispose();
    list->removeItem(0);
}

// The loop ends because each removeChateItem call takes one row off a list that is not empty.
void ChatView::removeAllChatItem(engine::ListView* list) {
    while (list && !list->getItems().empty()) removeChateItem(list);
}

void ChatView::hideModuleHandler() { dispatchEvent(ChatEvent::HIDE_SELF_EVENT, Value::map()); }

engine::Node* ChatView::topLayer() const { return getLayer(std::string(ModuleLayer::UI_TOP_LAYER)); }

void ChatView::onClickLink(int64_t kind, const std::string& key, int64_t channel) {
    auto* shares = proxy<ShareAccess>();
    const Value payload = shares ? shares->getShareData(channel, kind, key) : Value();
    // The payload is required for every kind, even for a recruit link, which never reads it.
    if (payload.isNull()) {
        framework::logger::error("share link %d/%s of channel %d: its payload is gone", kind, key.c_str(), channel);
        return;
    }
    // Opens a module by event; extraMsg is left out of the record when null, as for the legion
    // windows.
    auto open = [this](std::string_view module, const Value& extraMsg) {
        Value record = Value::map({{"moduleName", std::string(module)}});
        if (!extraMsg.isNull()) record.set("extraMsg", extraMsg);
        dispatchEvent(ChatEvent::SHOW_OTHER_EVENT, record);
    };
    switch (kind) {
    case ChatShareType::SOLDIRE_TYPE: {
        Game* game = gameOf(getState());
        if (!game) return;
        if (!_soldierInfo) _soldierInfo = engine::make<UISoldierInfo>(*game, game->uiServices(), topLayer());
        // The key is read as a decimal number for the soldier's id; a key that does not start with
        // one gives 0.
        _soldierInfo->updateSoldierInfo(std::strtoll(key.c_str(), nullptr, 10), payload, true);
        return;
    }
    case ChatShareType::REPORT_TYPE:
        open(ModuleName::MailModule, Value::map({{"type", "shares"}, {"info", payload}, {"index", channel}}));
        return;
    case ChatShareType::ARENA_TYPE:
        open(ModuleName::ArenaMailModule, Value::map({{"type", "shares"}, {"info", payload}}));
        return;
    case ChatShareType::RECRUIT_TYPE: {
        const auto* role = proxy<RoleAccess>();
        // A legion id of 1 or more means membership; without a role proxy the player counts as
        // having no legion and gets the apply window.
        const bool member = role && role->getRoleAttrValue(PlayerPowerDefine::POWER_LegionId) >= 1;
        open(member ? ModuleName::LegionModule : ModuleName::LegionApplyModule, Value());
        return;
    }
    default:
        return;
    }
}

void ChatView::showPkgInfoView(const Value& record) {
    Game* game = gameOf(getState());
    if (!game) return;
    if (!_retPacket) _retPacket = engine::make<component::UIRetPacket>(game->uiServices(), topLayer());
    _retPacket->show(record["rbrInfo"], record["name"].asText(), record["showNum"]);
}

void ChatView::finalize() {
    // The cards hang on the top layer rather than in a panel, so they are taken down here before
    // the base view finalizes. Clearing the pointers makes both getters return null from then on.
    if (_retPacket) _retPacket->removeFromParent();
    _retPacket = nullptr;
    if (_soldierInfo) _soldierInfo->finalize();
    _soldierInfo = nullptr;
    BasicView::finalize();
}

}  // namespace game
