/*
 * Shows a player's details on a card and carries out its buttons. The constructor loads the skin,
 * moves its panel into a frame and wires the buttons; showAllInfo() then stores a server reply and
 * fill() writes it out, ending in fillButtons(), which picks the buttons for the situation.
 * Friend, shield, chat and write presses go to the owner's proxies, the others to the owner itself
 * as a WatchPlayerInfoHost. A press on a wired button ends by hiding the card, which stays ready
 * for the next reply.
 */
#include "component/UIWatchPlayerInfo.h"


#include "component/ComponentUtils.h"
#include "component/UiServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/PlainText.h"
#include "framework/utils/StringUtils.h"
#include "game/const/ModuleConfig.h"
#include "game/const/TextWords.h"
#include "game/manager/ServiceLife.h"
#include "game/manager/access/ChatAccess.h"
#include "game/manager/access/FriendAccess.h"
#include "game/manager/access/RoleAccess.h"

namespace component {

using engine::Value;

namespace {

std::string word(int id) { return std::string(game::TextWords::getTextWord(id).value_or("")); }

// A full bar once the prosperity reaches its limit, a limit of 0 included.
double boomPercent(int64_t boom, int64_t limit) {
    // The early return keeps a limit of 0 out of the division for any boom from 0 up. Below the
    // limit, 30 of 120 gives 25.
    if (boom >= limit) return 100;
    return static_cast<double>(boom) / static_cast<double>(limit) * 100;
}

}  // namespace

// isRank has three states: true uses the button row inside rankPanel, while either value, true or
// false, suppresses the map position and the shield button. Only an empty isRank allows those.
UIWatchPlayerInfo::UIWatchPlayerInfo(UiServices& services, engine::Node* parent, framework::BasicPanel& owner,
                                     bool visible, std::optional<bool> isRank)
    : Ref("UIWatchPlayerInfo"), _services(services), _owner(owner), _isRank(isRank),
      _life(engine::make<game::ServiceLife>("UIWatchPlayerInfo")) {
    _skin = std::make_unique<UISkin>(services.layouts, LAYOUT);
    engine::Widget* root = _skin->getRootNode();
    // Without a root the card stays an empty shell: _panel remains null, so showAllInfo() returns
    // at once.
    if (!root) return;
    if (parent) parent->addChild(root, Z_ORDER);
    _skin->setVisible(visible);
    UISecLvPanelBg::Options options;
    options.closeBtnType = 1;
    // Callbacks are bound to _life, whose reference finalize() gives up, rather than to the card
    // itself.
    options.callBack = engine::Callback::bind(_life.get(), [this] { hide(); }, "player card close");
    _frame = std::make_unique<UISecLvPanelBg>(services, root, engine::Callback(), options);
    _frame->setContentHeight(CONTENT_HEIGHT);
    _frame->setTitle(word(TITLE_TEXT));
    _frame->setBackGroundColorOpacity(BACKDROP_OPACITY);
    // getChildByName() searches under _panel, so this must come before the lookups below.
    _panel = _frame->adoptMainPanel(*_skin, PANEL_Z);
    // An empty optional does not equal true, so it takes the plain row, as false does.
    const std::string row = _isRank == true ? "rankPanel/" : "";
    _friendBtn = getChildByName(row + "friendBtn");
    _writeBtn = getChildByName(row + "writeBtn");
    _chatBtn = getChildByName(row + "chatBtn");
    wire(_friendBtn, &UIWatchPlayerInfo::onFriendTouch);
    wire(_writeBtn, &UIWatchPlayerInfo::onWriteTouch);
    wire(_chatBtn, &UIWatchPlayerInfo::onChatTouch);
    wire(getChildByName("shieldBtn"), &UIWatchPlayerInfo::onShieldTouch);
    wire(getChildByName("collectBtn"), &UIWatchPlayerInfo::onCollectTouch);
    wire(getChildByName("attackBtn"), &UIWatchPlayerInfo::onAttackTouch);
    wire(getChildByName("spyBtn"), &UIWatchPlayerInfo::onSpyTouch);
    wire(getChildByName("cityBtn"), &UIWatchPlayerInfo::onCityTouch);
    wire(getChildByName("legionBtn"), &UIWatchPlayerInfo::onLegionTouch);
    setShown("shieldBtn", false);
}

UIWatchPlayerInfo::~UIWatchPlayerInfo() { finalize(); }

// The other arguments count only when the card is first made; an existing card is returned
// unchanged. A finalized card is still non-null, so its holder must clear the reference to get a
// new one.
UIWatchPlayerInfo& UIWatchPlayerInfo::ensure(engine::RefPtr<UIWatchPlayerInfo>& card, UiServices& services,
                                             engine::Node* parent, framework::BasicPanel& owner, bool visible,
                                             std::optional<bool> isRank) {
    if (!card) card = engine::make<UIWatchPlayerInfo>(services, parent, owner, visible, isRank);
    return *card;
}

void UIWatchPlayerInfo::finalize() {
    // A null _skin marks the card as finalized, which lets the destructor call this again after an
    // explicit call.
    if (!_skin) return;
    if (_head) _head->finalize();
    _head = nullptr;
    if (_frame) _frame->finalize();
    _frame.reset();
    // These are plain pointers into the widget tree, so they are cleared before the skin is torn
    // down.
    _panel = _friendBtn = _writeBtn = _chatBtn = nullptr;
    _skin->finalize();
    _skin.reset();
    _life = nullptr;
}

bool UIWatchPlayerInfo::isVisible() const { return _skin && _skin->getRootNode() && _skin->isVisible(); }

engine::Widget* UIWatchPlayerInfo::getChildByName(const std::string& path) const {
    return framework::BasicPanel::child(_panel, path);
}

void UIWatchPlayerInfo::hide() {
    if (_skin && _skin->getRootNode()) _skin->setVisible(false);
}

void UIWatchPlayerInfo::setLocalZOrder(int z) {
    if (_skin && _skin->getRootNode()) _skin->setLocalZOrder(z);
}

// The flag chooses the kind of block in onShieldTouch() and the route in onWriteTouch();
// afterTouch() clears it.
void UIWatchPlayerInfo::setMialShield(bool fromMail) { _fromMail = fromMail; }

void UIWatchPlayerInfo::showAllInfo(const Value& reply) {
    if (!_panel) return;
    // The reply is kept as a copy because the button handlers read it long after this call.
    _reply = reply.clone();
    _isFromWorldMap = false;
    _skin->setVisible(true);
    fill();
}

void UIWatchPlayerInfo::fill() {
    const Value info = _reply["info"];
    _playerId = info["playerId"];
    // Anything but a map counts as no tile, which leaves the card without a position and makes
    // host() return null.
    _tile = _reply["tileInfo"].isMap() ? _reply["tileInfo"] : Value();
    _isFromWorldMap = !_tile.isNull();
    if (engine::Widget* holder = getChildByName("headContainer")) {
        const Value head = Value::map({{"icon", info["iconId"]},
                                       {"pendant", info["pendantId"].isNull() ? Value(0) : info["pendantId"]},
                                       {"isCreatButton", false}});
        // The head is created on the first fill and only updated later, since the card is reused
        // for other players.
        if (_head) {
            _head->updateData(head);
        } else {
            _head = engine::make<UIHeadImg>(_services, holder, head);
        }
    }
    const game::ConfigRow rank = _services.configData.getConfigById("MilitaryRankConfig", info["militaryRank"]);
    // A rank the table lacks shows no rank name rather than a wrong one.
    setText("rankTxt", rank ? rank.getText("name") : std::string());
    setText("nameTxt", info["name"].asText());
    setText("levelTxt", framework::plainNumberText(info["level"]));
    setText("fightTxt", framework::StringUtils::formatNumberByK3(info["capacity"]));
    setText("legionTxt", info["legion"].asText());
    const int64_t boom = info["boom"].asInt(), limit = info["boomUpLimit"].asInt();
    setText("boomTxt", std::to_string(boom) + "/" + std::to_string(limit));
    if (auto* bar = dynamic_cast<engine::LoadingBar*>(getChildByName("boomTrack/boomBar")))
        bar->setPercent(boomPercent(boom, limit));
    if (auto* city = dynamic_cast<engine::ImageView*>(getChildByName("cityImg"))) {
        const engine::Size size = _services.textures.updateImageView(city, ComponentUtils::getWorldBuildingUrl(info["cityIcon"].asInt()));
        // A width of 0 would collapse the picture, so the view then keeps its present size.
        if (size.width > 0) city->setContentSize(size);
    }
    fillButtons(info, _tile);
}

// Needs _playerId, which fill() sets first. Everything is hidden, then shown again by case: own
// tile, another player's tile, or no tile, where both `own` and `other` stay false.
void UIWatchPlayerInfo::fillButtons(const Value& info, const Value& tile) {
    auto* friends = _owner.proxy<game::FriendAccess>();
    auto* role = _owner.proxy<game::RoleAccess>();
    // The answer is remembered so that onFriendTouch() does what the button's title said, even if
    // the friend list changes while the card is open.
    _wasFriend = friends && friends->isFriend(_playerId);
    if (auto* button = dynamic_cast<engine::Button*>(_friendBtn))
        button->setTitleText(word(_wasFriend ? REMOVE_FRIEND_TEXT : ADD_FRIEND_TEXT));
    for (const char* path : {"legionBtn", "cityBtn", "rankPanel", "friendBtn", "writeBtn", "chatBtn", "shieldBtn",
                             "collectBtn", "attackBtn", "spyBtn"})
        setShown(path, false);
    std::string position = word(NO_POSITION_TEXT);
    bool own = false, other = false;
    if (!_isRank.has_value() && !tile.isNull()) {
        const Value at = tile["buildingInfo"];
        position = "(" + framework::plainNumberText(at["x"]) + "/" + framework::plainNumberText(at["y"]) + ")";
        // With no role data the home is (-1, -1), so a tile with ordinary coordinates counts as
        // another player's.
        const auto home = role ? role->getWorldTilePos() : std::pair<int64_t, int64_t>{-1, -1};
        // With a home at (12, 30), a tile at (12, 30) is the player's own and one at (12, 31) is
        // not.
        own = at["x"].asInt() == home.first && at["y"].asInt() == home.second;
        other = !own;
    }
    setText("posTxt", position);
    if (_isRank == true) setShown("rankPanel", true);
    // These pointers hold the row chosen in the constructor. On a ranking card the plain row
    // hidden above therefore stays hidden, and the one in rankPanel shows.
    for (engine::Widget* button : {_friendBtn, _writeBtn, _chatBtn})
        if (button) button->setVisible(!own);
    setShown("shieldBtn", !_isRank.has_value() && tile.isNull());
    for (const char* path : {"collectBtn", "attackBtn", "spyBtn"}) setShown(path, other);
    setShown("cityBtn", own);
    setShown("legionBtn", own);
    const bool hasLegion = role && role->hasLegion();
    if (engine::Widget* legion = getChildByName("legionBtn")) {
        legion->setBright(hasLegion);
        legion->setTouchEnabled(hasLegion);
    }
    // hasLegion must be tested first: it implies that role is not null, and it keeps two players
    // without a legion from matching on empty names.
    _isGarrison = other && hasLegion && role->getLegionName() == info["legion"].asText();
    if (auto* attack = dynamic_cast<engine::Button*>(getChildByName("attackBtn")))
        attack->setTitleText(word(_isGarrison ? GARRISON_TEXT : ATTACK_TEXT));
    setShown("attackBtn/garrisonIcon", _isGarrison);
}

void UIWatchPlayerInfo::wire(engine::Widget* button, void (UIWatchPlayerInfo::*action)()) {
    // Buttons the layout lacks are skipped, so the constructor can wire every path without
    // checking.
    if (!button) return;
    _services.utils.addTouchEventListener(button, engine::Callback::bind(
                                                      _life.get(),
                                                      [this, action] {
                                                          (this->*action)();
                                                          // Must follow the action: onShieldTouch() and
                                                          // onWriteTouch() still read _fromMail, which this
                                                          // resets.
                                                          afterTouch();
                                                      },
                                                      "player card button"));
}

void UIWatchPlayerInfo::afterTouch() {
    hide();
    _fromMail = false;
}

void UIWatchPlayerInfo::setShown(const char* path, bool shown) {
    if (engine::Widget* widget = getChildByName(path)) widget->setVisible(shown);
}

void UIWatchPlayerInfo::setText(const char* path, const std::string& text) {
    framework::BasicPanel::setText(_panel, path, text);
}

// Null when the reply had no tile or the owner does not implement the interface; the handlers that
// use it then do nothing, though the card still hides.
WatchPlayerInfoHost* UIWatchPlayerInfo::host() const {
    return _tile.isNull() ? nullptr : dynamic_cast<WatchPlayerInfoHost*>(&_owner);
}

void UIWatchPlayerInfo::onFriendTouch() {
    auto* friends = _owner.proxy<game::FriendAccess>();
    if (!friends) return;
    if (_wasFriend) {
        friends->removeFriendReq(_playerId);
    } else {
        friends->addFriendReq(_playerId);
    }
}

void UIWatchPlayerInfo::onShieldTouch() {
    // Without a chat proxy no request is sent.
    if (auto* chat = _owner.proxy<game::ChatAccess>()) chat->onShieldPlayerReq(_fromMail ? MAIL_BLOCK : CHAT_BLOCK, _playerId);
}

void UIWatchPlayerInfo::onChatTouch() {
    auto* chat = _owner.proxy<game::ChatAccess>();
    if (!chat) return;
    // Works on a copy, so the extra keys do not end up in the stored reply.
    Value card = _reply.clone();
    card.set("index", 0);
    card.set("isFromWorldMap", _isFromWorldMap);
    card.set("isFromRank", _isRank == true);
    chat->enterPrivate(card);
}

void UIWatchPlayerInfo::onWriteTouch() {
    auto* chat = _owner.proxy<game::ChatAccess>();
    if (!chat) return;
    const Value name = _reply["info"]["name"];
    // From mail, the name and type are passed directly; otherwise the message names the mail
    // module and nests them in extraMsg.
    if (_fromMail) {
        chat->enterWriteMsg(Value::map({{"name", name}, {"type", "writeMail"}}));
        return;
    }
    chat->enterWriteMsg(Value::map(
        {{"moduleName", std::string(game::ModuleName::MailModule)},
         {"extraMsg", Value::map({{"type", "writeMail"}, {"isCloseModule", true}, {"name", name}})}}));
}

void UIWatchPlayerInfo::onCollectTouch() {
    WatchPlayerInfoHost* owner = host();
    if (!owner) return;
    // The player's info is added to a copy, so the tile that the attack and spy handlers pass on
    // stays as it was received.
    Value tile = _tile.clone();
    tile.set("playerInfo", _reply["info"]);
    owner->onPlayerCollectTouch(tile);
}

void UIWatchPlayerInfo::onAttackTouch() {
    WatchPlayerInfoHost* owner = host();
    if (!owner) return;
    // Uses the result fillButtons() stored, so the action agrees with the title on the button.
    if (_isGarrison) {
        owner->onGoStationTouch(_tile);
    } else {
        owner->onAttackPlayerTouch(_tile);
    }
}

void UIWatchPlayerInfo::onSpyTouch() {
    if (WatchPlayerInfoHost* owner = host()) owner->onSpyPriceTouch(_tile);
}

void UIWatchPlayerInfo::onCityTouch() {
    // fillButtons() shows this button only on the player's own tile, so a tile is present and
    // host() depends on the owner alone.
    if (WatchPlayerInfoHost* owner = host())
        owner->onShowOtherModule(Value::map({{"moduleName", std::string(game::ModuleName::MainSceneModule)}}));
}

void UIWatchPlayerInfo::onLegionTouch() {
    // The button behind this takes touches only while the player has a legion, as fillButtons()
    // set it.
    if (WatchPlayerInfoHost* owner = host())
        owner->onShowOtherModule(Value::map({{"moduleName", std::string(game::ModuleName::LegionSceneModule)}}));
}

}  // namespace component
