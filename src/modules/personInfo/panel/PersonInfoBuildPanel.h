#pragma once
// The commander screen's buildings tab: every built building that can still
// be upgraded (the building store's list: running upgrades first, shortest
// first, then idle ones by level and upgrade time), each with its name and
// level, its upgrade time or running countdown with a progress bar, and the
// buttons that act on it; under the list, the auto-upgrade bar that sells
// and switches paid automatic upgrading.
//
// An idle row's state is 1 when the command building's level is below the
// level row's `commandlv` (its button leads to the building's own upgrade
// screen), else 2 when a resource of `need` is short (its button is greyed),
// else 0 (its button upgrades, or offers a build queue when all are busy);
// a state change redraws the row without a list rebuild. An upgrading row's
// speed-up button finishes for free within the VIP free time, else asks the
// legion for help once, else opens the speed-up dialog. The tab keeps no
// building data: every request goes through the building store or the
// module.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "component/UIIcon.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "game/manager/CityDialogs.h"
#include "game/manager/ConfigTable.h"

namespace engine {
class ListView;
}

namespace game {

class PersonInfoBuildPanel : public framework::BasicPanel, public SpeedUpHost {
public:
    static constexpr const char* NAME = "PersonInfoBuildPanel";
    static constexpr int LEVEL_TEXT = 529, CANCEL_ASK_TEXT = 808, OK_TEXT = 100, CANCEL_TEXT = 101;
    static constexpr int SPEED_TEXT = 8403, FREE_TEXT = 8404, HELP_TEXT = 8405;
    static constexpr int AUTO_TEXT = 522, BUILD_TAB_TEXT = 505, AUTO_HOURS_TEXT = 521, BUY_TEXT = 519,
                         BUY_ASK_TEXT = 545, ON_TIP_TEXT = 556, OFF_TIP_TEXT = 557, GOLD_TEXT = 558,
                         GOLD_UNIT_TEXT = 559;
    static constexpr int UP_READY = 0, UP_COMMAND_LOW = 1, UP_RESOURCE_SHORT = 2;
    static constexpr int FIRST_FUNCTION_TYPE = 8;  // types from here read BuildFunctionConfig
    static constexpr int64_t AUTO_ICON_POWER = 666, AUTO_ICON = 10207;
    static constexpr const char* FREE_NORMAL = "images/gui/Btn_A_Mini_none.png";
    static constexpr const char* FREE_PRESSED = "images/gui/Btn_A_Mini_down.png";
    static constexpr const char* SPEED_NORMAL = "images/gui/Btn_C_Mini_none.png";
    static constexpr const char* SPEED_PRESSED = "images/gui/Btn_C_Mini_down.png";

    PersonInfoBuildPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "PersonInfoBuildPanel") {}

    void initPanel() override;
    void finalize() override;
    void onShowHandler(const engine::Value& data) override;
    void update(int ms) override;

    void buildingUpdateResp();
    void onUpdateBuildInfo();
    void onAutoUpgrateUpdate(int64_t n);
    void onQuickReq(int64_t useType, int64_t cost, const engine::Value& productionInfo, int64_t useNum) override;

    void renderRow(const engine::Value& args);
    void onRowTouch(const engine::Value& touch);
    void onUpTouch(const engine::Value& touch);
    void onCancelTouch(const engine::Value& touch);
    void onCancelSure(const engine::Value& building);
    void onSpeedTouch(const engine::Value& touch);
    void onBuyTouch();
    void onBuySure();
    void onBuyPaid();
    void onSwitchOnTouch();
    void onSwitchOffTouch();

    // The row showing a building, or null.
    engine::Widget* getRow(int buildingType, int index);
    // The state last applied to an idle row (-1 for none).
    int getUpState(int buildingType, int index);

private:
    using Key = std::pair<int, int>;
    // The level row describing the next upgrade of a building.
    ConfigRow levelRow(int buildingType, int64_t level);
    int upStateOf(const ConfigRow& row);
    int64_t baseTime(const ConfigRow& row);
    void rebuild();
    void applyIdleState(engine::Widget* row, int state);
    void refreshUpgrading(engine::Widget* row, const engine::Value& building, int64_t remaining);
    void refreshGold();
    void refreshAutoTime();
    void refreshSwitch();
    void showIcon(engine::Node* holder, const engine::Value& record);

    engine::ListView* _listView = nullptr;
    engine::Value _records = engine::Value::list();
    std::map<Key, engine::Widget*> _rows;
    std::map<Key, int> _states;
    bool _autoTicking = false;
    // Each icon by its holder: the auto-upgrade bar's and every row's.
    std::map<const engine::Node*, engine::RefPtr<component::UIIcon>> _icons;
    std::unique_ptr<SpeedUpDialog> _speedUp;
    std::unique_ptr<BuildingTipDialog> _tip;
};

}  // namespace game
