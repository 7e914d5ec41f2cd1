#pragma once
// The chat window: world, legion and private tabs over the chat store. It
// opens over other screens on the tab the open message names, else on the
// first channel with unread lines; the store's new lines reach the shown
// tab or raise the others' badges; the player card answers show here
// whichever screen asked, and an opened red packet shows its card. Closing
// tells the toolbar how many world and private lines are still unread
// (legion lines never count). The player's special type is asked once per
// module lifetime.
#include "framework/module/BasicModule.h"

namespace game {

class ChatView;

class ChatModule : public framework::BasicModule {
public:
    static constexpr const char* FACE_PLIST = "ui/faceIcon_ui_resouce_big_0.plist";

    explicit ChatModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    void onHideSelfHandler() override;
    void onShowOtherHandler(const engine::Value& open) override;

    void onChatInfo(const engine::Value& batch);
    void onPrivateLine(const engine::Value& line);
    void onPersonInfo(const engine::Value& reply);
    void onPrivateChat(const engine::Value& info);
    void onShieldInfo(const engine::Value& list);
    void onRedPacket(const engine::Value& record);
    void onShieldListReq(const engine::Value& kind);

    ChatView* getChatView() const;
    bool isSend() const { return _isSend; }

private:
    bool _isSend = false;
};

}  // namespace game
