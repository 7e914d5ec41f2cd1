#pragma once
// The speed-up dialog of a building's running timer: an upgrade (building
// flag true) or one production line (a research, a batch of soldiers). It
// offers the gold finish, free for an upgrade within the VIP free time, and
// the speed-up items of its kind with a count slider, and hands the choice
// to the host's onQuickReq; the host sends the request.
//
// Contract. The host makes one on first need (through CityDialogs'
// showAcceleration), calls show() for each timer, update() once a second and
// finalize() when it finalises. show() opens the dialog 30 ms later. The
// dialog follows the timer itself: it hides when the timer reaches 0 or the
// viewed building's level changes, and redraws its item counts at every
// PROXY_UPDATE_BUFF_NUM, also while hidden, keeping the chosen item. Its list
// of items is filled once, so one dialog serves one kind of list. A design
// row or an item effect that is missing gives an empty bar and a count of 0,
// never a division by zero. It publishes its gold button and use button on
// the host as "accQuickBtn" and "accUpBtn" for the tutorial.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "component/UIIcon.h"
#include "component/UIMoveBtn.h"
#include "component/UISecLvPanelBg.h"
#include "component/UISkin.h"
#include "engine/core/Callback.h"
#include "engine/core/Value.h"
#include "engine/ui/ImageView.h"
#include "framework/utils/ZeroDivisors.h"
#include "game/manager/CityDialogs.h"
#include "game/manager/ServiceLife.h"

namespace component {
struct UiServices;
}

namespace framework {
class BasicPanel;
}

namespace game {

class BuildingProxy;
class Game;

class UIAcceleration : public SpeedUpDialog {
public:
    static constexpr const char* LAYOUT = "UIAcceleration";
    static constexpr int Z_ORDER = 100;
    static constexpr double CONTENT_HEIGHT = 550;
    static constexpr int OPEN_DELAY_MS = 30;
    static constexpr int GOLD_FINISH = 1;
    static constexpr int FIRST_ITEM = 2;  // useType of the list's first item
    // The gold finish asks five gold less than one a started minute.
    static constexpr int64_t GOLD_DISCOUNT = 5;
    static constexpr int BUILDING_LEVEL_UP = 3;  // SystemTimerConfig kinds
    static constexpr int BUILDING_CREATE = 10;
    static constexpr const char* SELECT_FRAME = "images/component/select_box.png";
    static constexpr const char* ENTRY_IMAGE = "images/common/dot.png";

    UIAcceleration(Game& game, framework::BasicPanel& host, SpeedUpHost& requests, bool building);
    ~UIAcceleration() override;

    void show(const engine::Value& buildingInfo, const engine::Value& productionInfo,
              const engine::Value& extraInfo, int64_t maxTime) override;
    void update() override;
    bool isVisible() const override;
    void hide();
    void finalize() override;

    // The items offered, in order, and the chosen one (0 before any).
    const std::vector<int64_t>& getItems() const { return _prospeeditem; }
    int64_t getChosenItem() const { return _jiasuType; }
    // What the use button would send: its useType and count.
    int getQuickType() const { return _quickType; }
    int64_t getUseNum() const { return _useNum; }
    int64_t getMaxCount() const;
    component::UIMoveBtn* getSlider() const { return _slider.get(); }
    engine::Widget* getChildByName(const std::string& path) const;
    // The list entry at position p and its item icon; null past the list.
    engine::Widget* getEntry(std::size_t p) const;
    component::UIIcon* getItemIcon(std::size_t p) const;
    void onChangeItem(std::size_t p);

private:
    struct TimerKey {
        int bigtype = 0;
        int smalltype = 0;
        int64_t othertype = 0;
    };

    engine::Widget* root() const;
    int64_t freeTime() const;
    int64_t secondsPerItem(int64_t itemId) const;
    int64_t ownedCount(int64_t itemId) const;
    // The followed timer's live seconds; for an upgrade the whole of it.
    int64_t remainingSeconds() const;
    void delayShow();
    void renderBuildingInfo();
    void renderProductionInfo();
    void setSubjectIcon(const engine::Value& record, double scale);
    void renderAllItem(bool reset);
    void renderItem(engine::Widget* entry, const engine::Value& row, std::size_t p, bool reset);
    void resetSlider();
    void onMoveBtnCallback(const engine::Value& count);
    void onQuickBtnTouch(int quickType);
    bool isShowRechargeUI(int64_t cost);
    void isFreeAccelerate(int64_t remaining);
    void onBuildingUpdate();
    void updateBuffNum();

    Game& _game;
    component::UiServices& _services;
    framework::BasicPanel& _host;
    SpeedUpHost& _requests;
    const bool _building;
    engine::RefPtr<ServiceLife> _life;
    std::unique_ptr<component::UISkin> _skin;
    std::unique_ptr<component::UISecLvPanelBg> _frame;
    engine::RefPtr<component::UIIcon> _subjectIcon;
    engine::RefPtr<component::UIMoveBtn> _slider;
    engine::RefPtr<engine::ImageView> _selectFrame;
    std::map<const engine::Widget*, engine::RefPtr<component::UIIcon>> _itemIcons;
    engine::Callback _onBuildingUpdate;
    engine::Callback _onBuffNum;

    engine::Value _buildingInfo;
    int64_t _shownLevel = 0;  // the record's level when shown: a record shared with the store
                              // changes in place, so the level is kept apart
    engine::Value _productionInfo;
    engine::Value _extroInfo;
    int64_t _maxTime = 0;
    std::optional<TimerKey> _timerKeyInfo;
    std::vector<int64_t> _prospeeditem;
    int64_t _jiasuType = 0;
    int _quickType = FIRST_ITEM;
    int64_t _useNum = 0;
    bool _listFilled = false;
    bool _opened = false;
    mutable framework::ZeroDivisors _zeroDivisors;  // an item row that saves no time
};

}  // namespace game
