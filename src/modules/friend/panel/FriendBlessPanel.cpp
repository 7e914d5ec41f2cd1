#include "modules/friend/panel/FriendBlessPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/NodeUtils.h"
#include "game/GameOf.h"
#include "game/manager/access/ChatAccess.h"
#include "game/proxy/FriendProxy.h"

namespace game {

using engine::Value;
using framework::NodeUtils;

void FriendBlessPanel::finalize() {
    for (auto& [row, head] : _heads) head->finalize();
    _heads.clear();
    BasicPanel::finalize();
}

void FriendBlessPanel::initPanel() {
    BasicPanel::initPanel();
    _listView = child<engine::ListView>("blessListView");
    addTouchEventListener(child("getAllBtn"), take<&FriendBlessPanel::onCollectAllTap>());
}

void FriendBlessPanel::onShowHandler(const Value& /*data*/) { drawList(); }

void FriendBlessPanel::drawList() {
    GC_PANEL_GUARD();
    auto* friends = proxy<FriendProxy>();
    Game* game = gameOf(getView().getState());
    if (!friends || !game || !_listView) return;
    setText("getNumTxt", std::to_string(friends->getGetBlessNum()));
    NodeUtils::setEnable(child("getAllBtn"), friends->getCanGetBlessPlayerIdList().size() > 0);
    _listView->jumpToTop();
    component::ComponentUtils::renderListView(game->uiServices(), _listView, friends->getBlessInfos(), Value(),
                                              take<&FriendBlessPanel::renderRow>());
}

void FriendBlessPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    if (!row || !game) return;
    const Value info = args.at(2);
    setText(row, "nameTxt", info["name"].asText());
    setText(row, "levelTxt", "Lv." + std::to_string(info["level"].asInt()));
    if (auto* collect = child<engine::Button>(row, "getBtn")) {
        const bool collected = info["getState"].asInt() == 1;
        collect->setTitleText(getTextWord(collected ? COLLECTED_TEXT : COLLECT_TEXT));
        NodeUtils::setEnable(collect, !collected);
        collect->setProperty("playerId", info["playerId"]);
        addTouchEventListener(collect, take<&FriendBlessPanel::onCollectTap>());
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
            addTouchEventListener(button, take<&FriendBlessPanel::onRowTap>());
        }
    }
    row->setProperty("playerId", info["playerId"]);
    row->setTouchEnabled(true);
    addTouchEventListener(row, take<&FriendBlessPanel::onRowTap>());
}

void FriendBlessPanel::onRowTap(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    if (auto* chat = proxy<ChatAccess>())
        chat->watchPlayerInfoReq(Value::map({{"playerId", sender->getProperty("playerId")}}));
}

void FriendBlessPanel::onCollectTap(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (auto* friends = proxy<FriendProxy>(); sender && friends)
        friends->getBlessReq(Value::list({sender->getProperty("playerId")}));
}

void FriendBlessPanel::onCollectAllTap(const Value& /*touch*/) {
    GC_PANEL_GUARD();
    auto* friends = proxy<FriendProxy>();
    if (!friends) return;
    const Value ids = friends->getCanGetBlessPlayerIdList();
    if (ids.size() > 0) friends->getBlessReq(ids);
}

}  // namespace game
