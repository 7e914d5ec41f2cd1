#include "modules/friend/panel/FriendListPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/NodeUtils.h"
#include "game/GameOf.h"
#include "game/manager/access/ChatAccess.h"
#include "game/proxy/FriendProxy.h"
#include "modules/friend/event/FriendEvent.h"

namespace game {

using engine::Value;
using framework::NodeUtils;

void FriendListPanel::finalize() {
    for (auto& [row, head] : _heads) head->finalize();
    _heads.clear();
    _searchBox = nullptr;
    BasicPanel::finalize();
}

void FriendListPanel::initPanel() {
    BasicPanel::initPanel();
    _listView = child<engine::ListView>("friendListView");
    if (Game* game = gameOf(getView().getState())) {
        _searchBox = component::ComponentUtils::addEditeBox(game->uiServices(), child("inputPanel"), SEARCH_LENGTH,
                                                            getTextWord(SEARCH_PLACEHOLDER_TEXT), {}, false);
    }
    addTouchEventListener(child("searchBtn"), take<&FriendListPanel::onSearchTap>());
    addTouchEventListener(child("blessAllBtn"), take<&FriendListPanel::onBlessAllTap>());
}

void FriendListPanel::onShowHandler(const Value& /*data*/) {
    if (_listView) _listView->jumpToTop();
    onFriendInfoUpdate(Value::list());
}

void FriendListPanel::onHideHandler() { _searching = false; }

void FriendListPanel::onFriendInfoUpdate(const Value& records) {
    GC_PANEL_GUARD();
    auto* friends = proxy<FriendProxy>();
    if (!friends) return;
    setText("countTxt", std::to_string(friends->getFriendNum()));
    drawRows(records.size() == 1 ? records : friends->getFriendInfos());
}

void FriendListPanel::onFriendSearch(const Value& info) {
    GC_PANEL_GUARD();
    _searching = true;
    drawRows(Value::list({info}));
}

void FriendListPanel::endSearch() {
    GC_PANEL_GUARD();
    _searching = false;
    onFriendInfoUpdate(Value::list());
}

void FriendListPanel::drawRows(const Value& records) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game || !_listView) return;
    bool canBless = false;
    for (const Value& record : records.items()) canBless = canBless || record["blessState"].asInt() == 0;
    NodeUtils::setEnable(child("blessAllBtn"), canBless);
    component::ComponentUtils::renderListView(game->uiServices(), _listView, records, Value(),
                                              take<&FriendListPanel::renderRow>());
}

void FriendListPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    auto* friends = proxy<FriendProxy>();
    Game* game = gameOf(getView().getState());
    if (!row || !friends || !game) return;
    const Value info = args.at(2);
    const bool isFriend = friends->isFriend(info["playerId"]);
    setText(row, "nameTxt", info["name"].asText());
    setText(row, "levelTxt", "Lv." + std::to_string(info["level"].asInt()));
    auto* add = child<engine::Button>(row, "addBtn");
    auto* bless = child<engine::Button>(row, "blessBtn");
    if (add) {
        add->setVisible(!isFriend);
        add->setTitleText(getTextWord(ADD_TEXT));
        NodeUtils::setEnable(add, true);
        add->setProperty("playerId", info["playerId"]);
        addTouchEventListener(add, take<&FriendListPanel::onAddTap>());
    }
    if (bless) {
        const bool blessed = info["blessState"].asInt() != 0;
        bless->setVisible(isFriend);
        bless->setTitleText(getTextWord(blessed ? BLESSED_TEXT : BLESS_TEXT));
        NodeUtils::setEnable(bless, !blessed);
        bless->setProperty("playerId", info["playerId"]);
        addTouchEventListener(bless, take<&FriendListPanel::onBlessTap>());
    }
    const Value head = Value::map({{"icon", info["iconId"]},
                                   {"pendant", info["pendantId"]},
                                   {"preName1", "headIcon"},
                                   {"preName2", "headPendant"},
                                   {"isCreatButton", true}});
    if (engine::Node* holder = child(row, "headImg")) {
        auto found = _heads.find(row);
        if (found == _heads.end()) {
            found = _heads.emplace(row, engine::make<component::UIHeadImg>(game->uiServices(), holder, head, this)).first;
            found->second->setScale(HEAD_SCALE);
        } else {
            found->second->updateData(head);
        }
        if (engine::Button* button = found->second->getButton()) {
            button->setProperty("playerId", info["playerId"]);
            addTouchEventListener(button, take<&FriendListPanel::onRowTap>());
        }
    }
    row->setProperty("playerId", info["playerId"]);
    row->setTouchEnabled(true);
    addTouchEventListener(row, take<&FriendListPanel::onRowTap>());
}

void FriendListPanel::onRowTap(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    if (auto* chat = proxy<ChatAccess>())
        chat->watchPlayerInfoReq(Value::map({{"playerId", sender->getProperty("playerId")}}));
}

void FriendListPanel::onAddTap(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (auto* friends = proxy<FriendProxy>(); sender && friends) friends->addFriendReq(sender->getProperty("playerId"));
}

void FriendListPanel::onBlessTap(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (auto* friends = proxy<FriendProxy>(); sender && friends)
        friends->blessFriendReq(Value::list({sender->getProperty("playerId")}));
}

void FriendListPanel::onSearchTap(const Value& /*touch*/) {
    GC_PANEL_GUARD();
    if (!_searchBox || _searchBox->getText().empty()) return;
    const std::string name = _searchBox->getText();
    _searchBox->setText("");
    dispatchEvent(FriendEvent::SEARCH_ROLE_REQ, Value::map({{"type", 1}, {"roleName", name}}));
}

void FriendListPanel::onBlessAllTap(const Value& /*touch*/) {
    GC_PANEL_GUARD();
    auto* friends = proxy<FriendProxy>();
    if (!friends) return;
    const Value ids = friends->getCanBlessPlayerIdList();
    if (ids.size() > 0) friends->blessFriendReq(ids);
}

}  // namespace game
