/*
 * Builds a chat session in stages: startChat() installs the server's answers, starts the city and
 * gives the role its id and legion, and openChat() then opens the window through the module event.
 * Lines reach the client as delivered messages, so they pass through the same handling as real
 * ones before a panel draws them. The accessors from chatView() to priv() dereference what the
 * open module holds, so they need openChat() first. The helpers that deliver, open or close also
 * step the clock, and a test can check the result right after the call.
 */
#pragma once
// The chat window over the city's screens with the real stores and an
// in-process server: 赵云 (id 1) in legion 7, at level 20 and VIP 3. lines()
// hands a batch to the chat store as the server pushes it; the panels and the
// frame are reached through the window's view.
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/TestListener.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/proxy/ChatProxy.h"
#include "modules/chat/ChatModule.h"
#include "modules/chat/panel/ChatPanel.h"
#include "modules/chat/panel/ChatPrivatePanel.h"
#include "modules/chat/panel/LegionChatPanel.h"
#include "modules/chat/panel/WorldChatPanel.h"
#include "modules/chat/view/ChatView.h"

namespace entrytest {

struct ChatFixture : ShopFixture {
    // The low byte comes first and seven zero bytes follow, so idOf(1) is 01 and then zeros. The
    // list of characters keeps those zeros in the string, and the cast is needed because braces
    // allow no narrowing from unsigned char.
    static engine::Value idOf(unsigned char low) {
        return engine::Value(std::string({static_cast<char>(low), 0, 0, 0, 0, 0, 0, 0}));
    }
    // The sender is named 马超 at level 18 even when playerId is the player's own, which lets a test
    // see where a drawn name comes from. Type 1 is the world channel, 2 the legion's.
    static engine::Value line(const engine::Value& playerId, const std::string& context, int64_t time,
                              int64_t type = 1) {
        return engine::Value::map({{"playerId", playerId}, {"context", context}, {"time", time},
                                   {"name", "马超"}, {"type", type}, {"iconId", 101}, {"level", 18}});
    }
    // The client sends no more once its send window is full, until a frame
    // comes: the chat's requests are answered as a server would, quietly.
    void answerChat() {
        using Message = testsupport::TestGameServer::Message;
        // Echoes the type asked for with an empty list, so the answer adds no lines of its own to
        // those a test delivers.
        gameServer.answer(14, 140000, [this](const Message&, const engine::Value& fields) {
            return std::vector{gameServer.message(
                14, 140000, engine::Value::map({{"type", fields["type"]}, {"chats", engine::Value::list()}}))};
        });
        gameServer.answer(14, 140009, [this](const Message&, const engine::Value&) {
            return std::vector{gameServer.message(14, 140009, engine::Value::map({{"type", 0}}))};
        });
        // Any name asked for is found, under the id idOf(4), which is neither the player's nor
        // that of the other sender.
        gameServer.answer(14, 140004, [this](const Message&, const engine::Value& fields) {
            const engine::Value info = engine::Value::map({{"name", fields["name"]}, {"playerId", idOf(4)}});
            return std::vector{gameServer.message(14, 140004, engine::Value::map({{"rs", 0}, {"info", info}}))};
        });
        gameServer.answer(14, 140002, [this](const Message&, const engine::Value&) {
            return std::vector{gameServer.message(14, 140002, engine::Value::map({{"rs", 0}}))};
        });
    }
    void startChat(bool inLegion = true) {
        // The answers have to be in place before the city starts, so that no chat request is left
        // waiting and fills the send window.
        answerChat();
        startCity({{game::PlayerPowerDefine::POWER_level, 20}, {game::PlayerPowerDefine::POWER_vipLevel, 3}});
        engine::Value actor = actorRecord("赵云", {{game::PlayerPowerDefine::POWER_level, 20},
                                                 {game::PlayerPowerDefine::POWER_vipLevel, 3}});
        // This id is what the player's own lines are recognised by; it must equal the self that
        // line() is given.
        actor.set("playerId", self);
        role().initSyncData(engine::Value::map({{"actorInfo", actor}}));
        // Set after the actor record has been taken in. 0 means that the player is in no legion.
        role().setRoleAttrValue(game::PlayerPowerDefine::POWER_LegionId, inLegion ? 7 : 0);
    }
    void lines(int64_t type, std::vector<engine::Value> chats) {
        game->netChannel().deliver(14, 140000,
                                   engine::Value::map({{"type", type}, {"chats", engine::Value::listOf(std::move(chats))}}));
        step(0.25);
    }
    void privateLine(const engine::Value& chat) {
        game->netChannel().deliver(14, 140003, engine::Value::map({{"chatInfo", chat}}));
        step(0.25);
    }
    // extraMsg is added when there is one; otherwise the record has no such key at all, as in a
    // plain opening.
    void openChat(const engine::Value& extraMsg = engine::Value()) {
        engine::Value record = engine::Value::map({{"moduleName", "ChatModule"}});
        if (!extraMsg.isNull()) record.set("extraMsg", extraMsg);
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT, record);
        step(0.5);
    }
    // Closes by the frame's own button, so the window must be open.
    void closeChat() {
        tap(chatView().getChatPanel()->getCloseBtn());
        step(0.5);
    }
    game::ChatModule* chatModule() { return dynamic_cast<game::ChatModule*>(state()->getModule("ChatModule")); }
    game::ChatView& chatView() { return *chatModule()->getChatView(); }
    game::ChatPanel& frame() { return *chatView().getChatPanel(); }
    game::WorldChatPanel& world() { return *chatView().getWorldChatPanel(); }
    game::LegionChatPanel& legion() { return *chatView().getLegionChatPanel(); }
    game::ChatPrivatePanel& priv() { return *chatView().getChatPrivatePanel(); }
    game::ChatProxy& chat() { return *dynamic_cast<game::ChatProxy*>(game->getProxy("Chat")); }
    // The tab control may have no current panel, which reads "none".
    std::string selectedTab() { return frame().getTabs()->getCurPanelName().value_or("none"); }
    // The badge of a tab: its count, or "" when hidden.
    std::string badge(int tab) {
        engine::Widget* item = frame().getTabs()->getTabItem(tab);
        engine::Widget* tip = item ? item->getChildWidgetByName("Image_tip") : nullptr;
        if (!tip || !tip->isVisible()) return "";
        auto* count = dynamic_cast<engine::Text*>(tip->getChildWidgetByName("count"));
        // A badge that is visible but has no count label gives "?", so it cannot be mistaken for a
        // hidden one.
        return count ? count->getString() : "?";
    }
    // The texts drawn into a panel's rows, in order.
    static std::vector<std::string> rowTexts(game::ChatLinesPanel& panel) {
        std::vector<std::string> texts;
        // Reads the chat record kept on the row and not its labels, so the text is the one sent,
        // before face codes or notices are turned into pictures and pieces.
        for (const auto& row : panel.getListView()->getItems()) texts.push_back(row->getProperty("line")["context"].asText());
        return texts;
    }

    // Both are set while this fixture is constructed, so startChat() may run from a derived
    // constructor's body but not from a base of this one.
    const engine::Value self = idOf(1);
    const engine::Value other = idOf(9);
};

}  // namespace entrytest
