#pragma once
// One troop position of the generals screen: its number as the title, its
// general's name and level, its six attribute values, its six equipment
// slots (each empty slot's red dot counts the stored items of its
// attribute), the suit state and the buttons to wear everything at once,
// change or level up the general and open the general's souls. The left and
// right buttons and a swipe of more than 30 points step through positions 1
// to 6 in a ring, the slots and the general fading out and back.
//
// A tap on an empty slot chooses an item for it; a tap on a filled one shows
// the item's detail, from which the item is changed or strengthened. The
// swipe listener lies on the page's touch layer without swallowing, so the
// slots and buttons under it keep their taps; it is dropped while the soul
// screen lies over this one and armed again when the soul screen closes.
#include <array>
#include <map>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/ui/ImageView.h"
#include "framework/module/BasicPanel.h"
#include "modules/equip/panel/EquipItemLook.h"

namespace game {

class EquipMainPanelNewPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "EquipMainPanelNewPanel";
    static constexpr int POSITIONS = 6;
    // Slot attributes in their screen places 1 to 6.
    static constexpr std::array<int, 6> SLOT_ATTRIBUTES = {12, 6, 4, 7, 5, 11};
    static constexpr double SWIPE_DISTANCE = 30;
    static constexpr double ARM_DELAY_SECONDS = 0.03;
    static constexpr const char* SUIT_NAMES[] = {"龙鳞套", "麒麟套", "凤舞套"};

    EquipMainPanelNewPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "EquipMainPanelNewPanel") {}

    void finalize() override;
    void initPanel() override;
    void registerEvents() override;
    // Shown with a position, or with nothing for the current one.
    void onShowHandler(const engine::Value& data) override;
    void onHideHandler() override;
    void onClosePanelHandler() override;

    void updateInfosByPos(const engine::Value& position);
    void setInfos(const engine::Value& position);
    void addEventTochLayer();
    void removeEventTochLayer();

    void onLeftTouch();
    void onRightTouch();
    void onYijianTouch();
    void onSlotTouch(const engine::Value& touch);
    void onSuitTouch();
    void onSuitBoxTouch();
    void onDetailCloseTouch();
    void onDetailChangeTouch();
    void onDetailUpTouch();
    void onLvUpTouch();
    void onChangeTouch();
    void onSoulTouch();

    int getCurrentPos();
    bool isPosOpen(int pos);
    bool isSwipeArmed();
    // The item a slot shows, null when it is empty.
    engine::Value getSlotItem(int attribute);

private:
    void markOpenPositions();
    void redraw(int pos);
    void drawSlots(int pos);
    void drawEmptySlot(int place, int attribute, int pos, int stored);
    void drawItem(engine::Widget* image, engine::Widget* frame, const engine::Value& item);
    void step(int delta);
    void picture(engine::Node* image, const std::string& path);
    void showDetail(const engine::Value& item);
    void hideDetail();
    void openSelect(const engine::Value& item, int attribute);

    int _currentPos = 1;
    std::map<int, bool> _openPos;
    std::map<int, engine::Value> _slotItems;
    EquipFrameEffects _effects;
    engine::Value _detailItem;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _swipe;
    double _swipeStartX = 0;
};

}  // namespace game
