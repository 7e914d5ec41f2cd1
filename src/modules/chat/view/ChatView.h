#pragma once
// The chat window's view: the frame with its three channel tabs and the
// popups above them. It picks the tab an opening shows, hands the store's
// news to the shown channel or to a tab's badge, and removes chat rows with
// their rich text. It holds the soldier card a share link opens and the
// red-packet card, each made on first use on the top UI layer.
#include <string>

#include "component/UIRetPacket.h"
#include "framework/module/BasicView.h"
#include "modules/soldier/view/UISoldierInfo.h"

namespace engine {
class ListView;
}

namespace game {

class ChatPanel;
class WorldChatPanel;
class LegionChatPanel;
class ChatPrivatePanel;

class ChatView : public framework::BasicView {
public:
    static constexpr int WORLD_TAB = 1;
    static constexpr int LEGION_TAB = 2;
    static constexpr int PRIVATE_TAB = 3;

    explicit ChatView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "ChatView") {}

    ChatPanel* getChatPanel();
    WorldChatPanel* getWorldChatPanel();
    LegionChatPanel* getLegionChatPanel();
    ChatPrivatePanel* getChatPrivatePanel();

    // On every show: the tab the open message names, else the first channel
    // with unread lines (world, legion, private), else the world.
    void chooseTab(const engine::Value& extraMsg);
    // Every tab's badge shows its unread count, the selected tab's none.
    void updateRedCount(int selectedTab);
    void onChatInfo(const engine::Value& batch);
    void onPrivateLine(const engine::Value& line);
    void onPersonInfo(const engine::Value& reply);
    void onPrivateChat(const engine::Value& info);

    // The first row of a chat list, or every row, with its rich text.
    static void removeChateItem(engine::ListView* list);
    static void removeAllChatItem(engine::ListView* list);

    void hideModuleHandler();

    // A share link's kind and key under the channel it arrived in: the soldier
    // card, the report or arena report viewer, or the legion (the apply window
    // without one). A link whose payload is gone logs an error and opens nothing.
    void onClickLink(int64_t kind, const std::string& key, int64_t channel);
    // {rbrInfo, name, showNum} of an opened red packet.
    void showPkgInfoView(const engine::Value& record);
    UISoldierInfo* getSoldierInfo() const { return _soldierInfo.get(); }
    component::UIRetPacket* getRetPacket() const { return _retPacket.get(); }

    void finalize() override;

protected:
    void registerPanels() override;
    void initView() override {}

private:
    engine::Node* topLayer() const;

    engine::RefPtr<UISoldierInfo> _soldierInfo;
    engine::RefPtr<component::UIRetPacket> _retPacket;
};

}  // namespace game
