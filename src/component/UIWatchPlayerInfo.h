#pragma once
// The card of another player: head, military rank, name, level, fighting
// capacity, legion, prosperity and city picture, with buttons that hand the
// player over to the friends store (add or remove), the chat store (block,
// private chat, write a mail) or, on the world map, to the owner (bookmark,
// attack or garrison, spy, the own city, the legion base).
//
// Contract. The owner panel makes one card on its first card answer and
// keeps it; every answer {rs, info, tileInfo?} refills it. `isRank` picks
// the button set: true (the leaderboards, the special items' choice) uses
// the ranking row and hides blocking; false (friends, arena) hides
// blocking; absent (chat, mail, the map) offers blocking, and with a tile
// the map's buttons instead. The friend state, the button set and the
// attack button's form are fixed when the card is filled. Every button
// hides the card and clears the mail flag; the flag, set before a show by
// the mail reader, turns blocking into a mail block and keeps writing
// inside the open mail window. The card keeps no game data; finalize()
// releases the layout.
#include <memory>
#include <optional>
#include <string>

#include "component/UIHeadImg.h"
#include "component/UISecLvPanelBg.h"
#include "component/UISkin.h"
#include "component/WatchPlayerInfoHost.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace framework {
class BasicPanel;
}

namespace component {

struct UiServices;

class UIWatchPlayerInfo : public engine::Ref {
public:
    static constexpr const char* LAYOUT = "UIWatchPlayerInfo";
    static constexpr int Z_ORDER = 5;
    static constexpr int PANEL_Z = 10;
    static constexpr double CONTENT_HEIGHT = 390;
    static constexpr uint8_t BACKDROP_OPACITY = 120;
    static constexpr int TITLE_TEXT = 506, NO_POSITION_TEXT = 308, GARRISON_TEXT = 111, ATTACK_TEXT = 732,
                         REMOVE_FRIEND_TEXT = 1109, ADD_FRIEND_TEXT = 1105;
    static constexpr int MAIL_BLOCK = 0, CHAT_BLOCK = 1;

    UIWatchPlayerInfo(UiServices& services, engine::Node* parent, framework::BasicPanel& owner, bool visible,
                      std::optional<bool> isRank);
    ~UIWatchPlayerInfo() override;
    // The owner's card, made in `card` on first need.
    static UIWatchPlayerInfo& ensure(engine::RefPtr<UIWatchPlayerInfo>& card, UiServices& services,
                                     engine::Node* parent, framework::BasicPanel& owner, bool visible,
                                     std::optional<bool> isRank);

    void showAllInfo(const engine::Value& reply);
    void setMialShield(bool fromMail = false);
    void hide();
    void setLocalZOrder(int z);
    void finalize();

    bool isVisible() const;
    bool isFromWorldMap() const { return _isFromWorldMap; }
    // A widget of the card's panel ("mainPanel/<path>" of the layout).
    engine::Widget* getChildByName(const std::string& path) const;

private:
    void fill();
    void fillButtons(const engine::Value& info, const engine::Value& tile);
    void wire(engine::Widget* button, void (UIWatchPlayerInfo::*action)());
    void setShown(const char* path, bool shown);
    void setText(const char* path, const std::string& text);
    // The owner as a map host, when the card has a tile to hand it.
    WatchPlayerInfoHost* host() const;

    void onFriendTouch();
    void onShieldTouch();
    void onChatTouch();
    void onWriteTouch();
    void onCollectTouch();
    void onAttackTouch();
    void onSpyTouch();
    void onCityTouch();
    void onLegionTouch();
    void afterTouch();

    UiServices& _services;
    framework::BasicPanel& _owner;
    std::optional<bool> _isRank;
    std::unique_ptr<UISkin> _skin;
    std::unique_ptr<UISecLvPanelBg> _frame;
    engine::RefPtr<engine::Ref> _life;  // owner of the close button's handler
    engine::Widget* _panel = nullptr;   // the copied main panel, held by the frame
    engine::Widget* _friendBtn = nullptr;
    engine::Widget* _writeBtn = nullptr;
    engine::Widget* _chatBtn = nullptr;
    engine::RefPtr<UIHeadImg> _head;

    engine::Value _reply;
    engine::Value _playerId;
    engine::Value _tile;
    bool _wasFriend = false;
    bool _isFromWorldMap = false;
    bool _isGarrison = false;
    bool _fromMail = false;
};

}  // namespace component
