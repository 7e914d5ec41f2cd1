#pragma once
// The generals screen's first panel: the six troop positions as cards, each
// with its general's name and level and the two strongest of the position's
// six attributes, or a lock with the lord level that opens it. A tap on an
// open card shows that position on the main panel; a card dragged onto
// another open one swaps the two positions (130006). The storage button
// shows the storage, with a red dot counting the stored items; the gallery
// button opens the gallery; the close button closes the screen.
//
// The cards keep their places and positions for the panel's life, so after
// a swap a position's place shows that position's data at the next filling,
// whatever the server answers. While a swap awaits its reply the cards take
// no touch; the lock lifts at the reply, at every filling and at a
// reconnection, so a reply lost on the way leaves no card locked.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicPanel.h"

namespace game {

class HeroChangeUI;

class EquipHeroChangePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "EquipHeroChangePanel";
    static constexpr const char* TITLE = "zhihuiwujiang";
    static constexpr const char* CARD_BG = "images/equip/kapaiBg.png";
    static constexpr const char* CARD_CHOSEN_BG = "images/equip/kapaiChooseBg.png";
    static constexpr int POSITIONS = 6;

    EquipHeroChangePanel(framework::BasicView& view, const std::string& name);

    void finalize() override;
    void initPanel() override;
    void registerEvents() override;
    // Every show and every refresh fills the six cards.
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    void onEquipTouch();
    void onTujianTouch();
    void onPosExchangeResp();
    void onReconnect();

    // For the cards' drags.
    bool isTouchLocked();
    bool isPosOpen(int pos);
    // The card under the world point other than `except`, or null.
    engine::Widget* cardAt(const engine::Vec2& world, const engine::Widget* except);
    // The dragged card and the one under the finger marked; the others plain.
    void markCards(engine::Widget* dragged, engine::Widget* under);
    void onCardTap(engine::Widget* card);
    void onCardSwap(engine::Widget* card);

    // The card that stands at a position's place (1 to 6).
    engine::Widget* getCardAt(int pos);

private:
    void fillCard(engine::Widget* card, int pos);

    std::array<engine::WeakRef<engine::Widget>, POSITIONS + 1> _table;
    std::vector<engine::RefPtr<HeroChangeUI>> _cards;
    std::optional<int> _pos1;
    bool _touchLock = false;
};

}  // namespace game
