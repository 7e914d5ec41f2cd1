#pragma once
// The ordnance screen's page: one soldier kind a page (OrdnancePageConfig in
// its `page` order), its picture, its eight part slots with their unlock
// levels, the worn parts as icons and their attribute totals, a mark on each
// empty slot for which a stored part fits, the marked-slot counts of the
// neighbouring pages and the stored-part count on the warehouse button.
//
// A worn part's icon opens its pop-up, which takes it off or opens the
// improvement screen; an empty slot offers the best stored part that fits
// (the lock is only shown: a locked slot is marked and offers like an open
// one). The arrows and a swipe of more than 30 points turn the pages in a
// ring; the page last seen is kept while the module lives.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "component/UIIcon.h"
#include "component/WatchOrdnanceHost.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "framework/module/BasicPanel.h"

namespace game {

class PartsMainPanel : public framework::BasicPanel, public component::WatchOrdnanceHost {
public:
    static constexpr const char* NAME = "PartsMainPanel";
    static constexpr const char* TITLE_IMAGE = "parts";
    static constexpr int SLOTS = 8;
    static constexpr int PAGE_TAGS = 4;
    static constexpr double SWIPE_DISTANCE = 30;
    static constexpr double PICTURE_SCALE = 1.5;
    static constexpr int FIRST_HELP_TEXT = 11000;
    static constexpr int HELP_LINES = 10;
    static constexpr int ADVENTURE_ENTRY = 2;
    // A slot's state in the map of every page's slots.
    static constexpr int EMPTY = 0, WORN = 1, FITTING = 2;

    struct Page {
        int type = 0;  // the soldier kind
        std::string name;
        int model = 0;
        int page = 0;
    };

    PartsMainPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "PartsMainPanel") {}

    void finalize() override;
    void initPanel() override;
    void registerEvents() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    // The store's events.
    void onEquipParts();
    void showEnableEquipPart();
    void updateWarehouseNum();
    void removeSwipe();

    void onPartClicked(const engine::Value& touch);
    void onMoveLeft();
    void onMoveRight();
    void onInfoTouch();
    void onExploreTouch();
    void onWarehouseTouch();

    // The part pop-up's buttons.
    void onStrengthTouchHandler(const engine::Value& record) override;
    void onReformTouchHandler(const engine::Value& record) override;
    void onEvolveTouchHandler(const engine::Value& record) override;
    void onWearTouchHandler(const engine::Value& record) override;
    void onEquipTouchHandler(const engine::Value& record) override;

    int getIndex();
    std::vector<Page> getPages();
    // The state of a soldier kind's slot (1 to 8).
    int slotState(int type, int part);
    bool isSwipeAttached();
    component::UIIcon* slotIcon(int part);

private:
    void turnPage(int step);
    void showMainPanelView(bool animated);
    void showEquipedParts(bool animated);
    void addSwipe();
    void clearSlotIcons();
    void openStrengthen(const engine::Value& record, int tab);
    int markedSlots(int page);
    const Page* currentPage();
    engine::Widget* slotButton(int part);

    std::vector<Page> _baseConfigData;
    int _index = 1;
    std::map<int, std::array<int, SLOTS>> _allPartHaveInfo;
    std::array<engine::RefPtr<component::UIIcon>, SLOTS> _slotIcons;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _swipe;
    double _swipeStartX = 0;
};

}  // namespace game
