/*
 * Draws one player head per list row and sends taps on the row and on the head to the same
 * callback. Heads are cached by row pointer, so a row reused for another player has its head
 * updated in place. Both touch targets carry a `playerId` property, which askForCard reads back
 * from the touch's sender to build its request.
 */
#include "modules/friend/panel/FriendRowHeads.h"

#include "engine/ui/Button.h"
#include "framework/module/BasicPanel.h"
#include "game/manager/access/ChatAccess.h"

namespace game {

using engine::Value;

void FriendRowHeads::show(framework::BasicPanel& panel, component::UiServices& services, engine::Widget* row,
                          const Value& info, const engine::Callback& onTap) {
    const Value head = Value::map({{"icon", info["iconId"]},
                                   {"pendant", info["pendantId"]},
                                   {"preName1", "headIcon"},
                                   {"preName2", "headPendant"},
                                   {"isCreatButton", true}});
    if (engine::Node* holder = framework::BasicPanel::child(row, "headImg")) {
        auto found = _heads.find(row);
        if (found == _heads.end()) {
            found = _heads.emplace(row, engine::make<component::UIHeadImg>(services, holder, head, &panel)).first;
            found->second->setScale(HEAD_SCALE);
        } else {
            found->second->updateData(head);
        }
        if (engine::Button* button = found->second->getButton()) {
            button->setProperty("playerId", info["playerId"]);
            panel.addTouchEventListener(button, onTap);
        }
    }
    // Rewritten on every call, since a reused row may stand for another player than before.
    row->setProperty("playerId", info["playerId"]);
    row->setTouchEnabled(true);
    panel.addTouchEventListener(row, onTap);
}

void FriendRowHeads::finalize() {
    // Each head is finalized before the map drops its reference; the row keys serve only for
    // lookup and are not dereferenced.
    for (auto& [row, head] : _heads) head->finalize();
    _heads.clear();
}

void FriendRowHeads::askForCard(const framework::BasicPanel& panel, const Value& touch) {
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    if (auto* chat = panel.proxy<ChatAccess>())
        chat->watchPlayerInfoReq(Value::map({{"playerId", sender->getProperty("playerId")}}));
}

}  // namespace game
