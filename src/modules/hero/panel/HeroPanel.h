#pragma once
// The heroes screen's main panel: the six troop positions as slots (locked,
// empty with their number, or showing their hero's icon and level, with a
// hint on the open empty ones while some hero waits for a position), the
// shown hero's portrait, name, level, talent, stars, ratings and six
// attributes, and the buttons to change the hero, train it, open the
// encyclopedia and arrange the positions. The arrows and a swipe on the
// portrait step through the placed heroes in a ring; a tap on the portrait
// opens the full detail. With no hero placed the panel shows an empty
// state instead of the display.
//
// A tap on an open empty slot, or the change button, lays the hero list
// over the panel in its battle mode: a hero picked there goes to the current
// position. The list closes after a put-on or take-off succeeds, when the
// screen opens again, or by the close button, which otherwise closes the
// screen. Every show makes position 1 current.
#include <array>
#include <memory>

#include "component/UIIcon.h"
#include "component/UIParticle.h"
#include "component/hero/UIHeroPanel.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class HeroPanel : public framework::BasicPanel, public component::HeroListHost {
public:
    static constexpr const char* NAME = "HeroPanel";
    static constexpr const char* TITLE = "hero";
    static constexpr const char* LIST_TITLE = "heroChoose";
    static constexpr int POSITIONS = 6;
    static constexpr const char* SLOT_LOCKED = "images/guiNew/Icon_lock.png";
    static constexpr const char* SLOT_HELD = "images/gui/none.png";
    static constexpr const char* SELECT_BOX = "images/component/select_box.png";
    static constexpr const char* EMPTY_PICTURE = "images/equip/heroLock.png";
    static constexpr const char* UNLOCK_TOAST = "%s级后解锁";
    static constexpr int HINT_TEXT = 391;
    static constexpr double STAR_LENGTH = 200;

    HeroPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "HeroPanel") {}

    void finalize() override;
    void initPanel() override;
    void registerEvents() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    int getCurPos() override;
    void initPosData();
    void initPosState();
    // Draws the display with the hero, or with the hero on the lowest
    // position that holds one when there is none.
    void initView(const engine::Value& hero = engine::Value());
    void changePosUpdate(int direction);
    void updateView();
    void showChangePanel();
    void onClosePanel();

    void onSlotTouch(const engine::Value& touch);
    void onLeftTouch();
    void onRightTouch();
    void onPortraitTouch(const engine::Value& touch);
    void onChangeTouch();
    void onTrainTouch();
    void onPokedexTouch();
    void onTeamTouch();

    bool isPosOpen(int pos);
    // The six open flags, positions 1 to 6.
    engine::Value openFlags();
    component::UIHeroPanel* getHeroList();

private:
    engine::Value heroOn(int pos);
    void drawSlotLevels();
    void fillDisplay(const engine::Value& hero);

    std::array<bool, POSITIONS + 1> _open{};
    std::array<engine::Value, POSITIONS + 1> _slotHeroes;
    int _curPos = 0;
    bool _isChange = false;
    engine::RefPtr<component::UIHeroPanel> _heroList;
    std::array<engine::RefPtr<component::UIIcon>, POSITIONS + 1> _icons;
    std::unique_ptr<component::UIParticle> _particle;
};

}  // namespace game
