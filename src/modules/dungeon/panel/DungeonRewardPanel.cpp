/*
 * Fills the popup for one star box and turns a press of its button into a claim request. Each show
 * rewrites the star count, the reward icon and the button from the box it is given, and stores the
 * ids a claim must carry. The press sends those stored ids, so it speaks for the box shown last.
 */
#include "modules/dungeon/panel/DungeonRewardPanel.h"

#include "component/UIIcon.h"
#include "engine/ui/Button.h"
#include "framework/module/BasicView.h"
#include "game/Game.h"
#include "game/GameOf.h"
#include "modules/dungeon/event/DungeonEvent.h"
#include "modules/dungeon/panel/DungeonMapPanel.h"

namespace game {

using engine::Value;

DungeonRewardPanel::DungeonRewardPanel(framework::BasicView& view, const std::string& name)
    : BasicPanel(view, name, Value(HEIGHT), nullptr, false, "DungeonRewardPanel") {}

// The header only forward-declares UIIcon, so the destructor is defaulted here, where the full
// type is known when _icon is released.
DungeonRewardPanel::~DungeonRewardPanel() = default;

void DungeonRewardPanel::finalize() {
    if (_icon) _icon->finalize();
    _icon = nullptr;
    BasicPanel::finalize();
}

void DungeonRewardPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    setLocalZOrder(2);
    auto* button = child<engine::Widget>("mainPanel/rewardBtn");
    addTouchEventListener(button, take<&DungeonRewardPanel::onRewardBtn>());
    storeWidget("rewardBtn", button);
}

void DungeonRewardPanel::onShowHandler(const Value& box) {
    setText("mainPanel/countLb", getTextWord(NEED_TEXT) + std::to_string(box["threshold"].asInt()));
    if (Game* game = gameOf(getView().getState())) {
        // The icon is built on the first show that finds its holder, then kept and given the new
        // reward on later shows.
        if (_icon) {
            _icon->updateData(box["reward"]);
        } else if (engine::Node* holder = getChildByName("mainPanel/iconImg")) {
            _icon = engine::make<component::UIIcon>(game->uiServices(), holder, box["reward"]);
        }
    }
    const int status = box["status"].asInt32();
    auto* button = child<engine::Button>("mainPanel/rewardBtn");
    if (button) {
        // CLAIMABLE alone enables the button; EARNED and the remaining states leave it greyed and
        // differ only in the caption.
        const bool claimable = status == DungeonMapPanel::CLAIMABLE;
        button->setEnabled(claimable);
        button->setBright(claimable);
        button->setTitleText(getTextWord(claimable                           ? CLAIM_TEXT
                                         : status == DungeonMapPanel::EARNED ? CLAIMED_TEXT
                                                                             : NOT_EARNED_TEXT));
    }
    _claim = Value::map({{"boxNum", box["boxNum"]}, {"dungeoId", box["dungeoId"]}});
}

void DungeonRewardPanel::onRewardBtn() {
    GC_PANEL_GUARD();
    dispatchEvent(DungeonEvent::GET_REWARD_REQ, _claim);
    hide();
}

}  // namespace game
