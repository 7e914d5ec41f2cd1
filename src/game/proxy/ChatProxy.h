#pragma once
// The chat ("Chat"): the newest lines of the world, legion and private
// channels for the whole run, which of them a chat panel has drawn, and every
// request of module 14. Each list keeps at most 20 lines in ascending time,
// one per (playerId, context, time); a line delivered again leaves the held
// one, seen mark and all. The server decides who hears what; logout empties
// the lists.
//
// World lines are paced here, before anything reaches the channel, so no
// screen can send faster than the server allows; a world line the server
// refuses is kept for the entry box.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/proxy/ChatPacing.h"
#include "game/manager/access/ChatAccess.h"

namespace game {

class ChatProxy : public framework::BasicProxy, public ChatAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Chat;
    static constexpr int MODULE = 14;
    static constexpr int CHANNEL_PRIVATE = 0;
    static constexpr int CHANNEL_WORLD = 1;
    static constexpr int CHANNEL_LEGION = 2;
    static constexpr std::size_t MAX_LINES = 20;

    using WorldSend = ChatPacing::Verdict;

    ChatProxy();

    void resetAttr() override;

    // ChatAccess
    void onTriggerNet140000Resp(const engine::Value& batch) override;
    engine::Value getChatInfoList() const override;
    int64_t getNotRenderWorldChatNum() const override;
    void watchPlayerInfoReq(const engine::Value& record) override { onTriggerNet140001Req(record); }

    // A world line {context}: refused within 5 s of the last line sent; the
    // same text again is refused too and does not count for the pacing.
    WorldSend sendWorldChat(const std::string& context);
    // A legion line, paced as the world's on a pacing of its own.
    WorldSend sendLegionChat(const std::string& context);
    // The text of the world line the server refused last, handed out once.
    std::string takeRefusedWorldText();

    void onTriggerNet140000Req(const engine::Value& record) { syncNetReq(MODULE, 140000, record); }
    void onTriggerNet140001Req(const engine::Value& record) { syncNetReq(MODULE, 140001, record); }
    void onTriggerNet140002Req(const engine::Value& record) { syncNetReq(MODULE, 140002, record); }
    void onTriggerNet140004Req(const engine::Value& record) { syncNetReq(MODULE, 140004, record); }
    void onTriggerNet140005Req(const engine::Value& record) { syncNetReq(MODULE, 140005, record); }
    void onTriggerNet140006Req(const engine::Value& record);
    void onTriggerNet140007Req(const engine::Value& record) { syncNetReq(MODULE, 140007, record); }
    void onTriggerNet140009Req(const engine::Value& record) { syncNetReq(MODULE, 140009, record); }
    void onShieldPlayerReq(int64_t kind, const engine::Value& playerId) override;
    void onShieldPlayerListReq(int64_t kind);

    // Opens a private chat with the player of a card {info, ...}.
    void enterPrivate(const engine::Value& cardData);
    void enterWriteMsg(const engine::Value& record);
    void enterLegionChat(const engine::Value& openRecord);

    void onTriggerNet140001Resp(const engine::Value& reply);
    void onTriggerNet140002Resp(const engine::Value& reply);
    void onTriggerNet140003Resp(const engine::Value& push);
    void onTriggerNet140004Resp(const engine::Value& reply);
    void onTriggerNet140005Resp(const engine::Value& reply);
    void onTriggerNet140006Resp(const engine::Value& reply);
    void onTriggerNet140007Resp(const engine::Value& reply);
    void onTriggerNet140009Resp(const engine::Value& reply);

    int64_t getNotRenderLegionChatNum() const;
    int64_t getNotRenderPrivateChatNum() const;
    // The world lines to draw (all, or the unseen ones), marked seen.
    engine::Value getNotRenderWorldChat(bool all);
    // The legion lines to draw, left unmarked: the panel marks each it draws.
    engine::Value getNotRenderLegionChat(bool all) const;
    // The unseen private lines, the player's own first marked seen; marked seen.
    engine::Value getPrivateChatInfo();
    engine::Value getLegionChatList() const { return engine::Value::listOf(_legion); }
    engine::Value getChatPrivateInfoList() const { return engine::Value::listOf(_private); }
    int64_t getMyType() const { return _myType; }

private:
    using Lines = std::vector<engine::Value>;

    static void merge(Lines& list, const engine::Value& lines, bool keepRedPackets);
    bool isOwn(const engine::Value& line) const;
    // Counting marks the player's own lines seen first, those the predicate
    // keeps unread excepted.
    template <class KeepsUnread>
    int64_t countUnread(Lines& list, KeepsUnread keepsUnread) const;
    int64_t monotonicSeconds() const;

    // Counting the unseen lines marks the player's own seen: the lists
    // change under the const queries of ChatAccess.
    mutable Lines _world, _legion, _private;
    int64_t _myType = 0;
    bool _isFromOther = false;
    engine::Value _otherPlayerData;
    int64_t _checkShieldType = 0;
    ChatPacing _worldPacing, _legionPacing;
    std::string _pendingWorldText;
    std::string _refusedWorldText;
};

}  // namespace game
