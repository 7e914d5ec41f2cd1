#pragma once
// The HUD's slide-out march queue: the player's own task teams (with their
// countdowns or collection meters, speed-up and recall, idle rows up to what
// the VIP level allows and a VIP row beyond), the attacks on the player and
// the garrisons other players sent to the player's city (defend or go home).
// Everything is read from the soldier proxy at each redraw and rows are
// rebuilt; the one-second refresh rewrites the rows of the last redraw. Rows
// follow the proxy's lists sorted by team id, so redraws repeat. A redraw
// asked while the panel is hidden does nothing: the next opening redraws.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "component/UIHeadImg.h"
#include "engine/core/Geometry.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/ZeroDivisors.h"

namespace game {

class QueuePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "QueuePanel";
    static constexpr int TAB_COUNT = 3;
    static constexpr int HELP_MAX_COUNT = 5;
    static constexpr const char* GREEN_PATH01 = "images/toolbar/btn_green_off.png";
    static constexpr const char* GREEN_PATH02 = "images/toolbar/btn_green_on.png";
    static constexpr const char* YELLOW_PATH01 = "images/toolbar/btn_yellow_off.png";
    static constexpr const char* YELLOW_PATH02 = "images/toolbar/btn_yellow_on.png";
    static constexpr const char* TAB_ON = "images/toolbar/btn_tab_on.png";
    static constexpr const char* TAB_OFF = "images/toolbar/btn_tab_off.png";
    static constexpr double SLIDE_SECONDS = 0.2;
    static constexpr double DIM_SIZE = 3000;
    static constexpr int DIM_OPACITY = 100;

    QueuePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "QueuePanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void update(int ms) override;

    void setTabShow();
    void setQueueWorkCount();
    void onChangeTab(const engine::Value& touch);
    void onClose();

    void onMarchRowTouch(const engine::Value& touch);
    void onGotoTouch(const engine::Value& touch);
    void onSpeedUpSure();
    void onRechargeTouch();
    void onDefenseBtnTouch();
    void onCheckBtnTouch();
    void onHelpRowTouch(const engine::Value& touch);
    void onDefendTouch(const engine::Value& touch);
    void onGoHomeTouch(const engine::Value& touch);

private:
    struct Row {
        engine::RefPtr<engine::Widget> widget;
        engine::Value record;
    };

    void setMarch();
    void setAttack();
    void setHelp();
    void selectTab(int tab);
    void setTabTitle(int tab, int64_t count, int64_t maximum);
    engine::RefPtr<engine::Widget> newRow(const std::string& model, int tab);
    void drawMarchRow(const Row& row);
    void drawAttackRow(const Row& row);
    void drawHelpRow(const Row& row, bool layout);
    void addHead(engine::Widget* row, int64_t icon, bool withPendant);
    int64_t teamRemain(const engine::Value& team);
    void openModule(const std::string& moduleName, const engine::Value& extraMsg = {});
    void clearHeads();

    int _changeIndex = 1;
    engine::Vec2 _restPosition;
    int64_t _vipLevel = 0;
    int64_t _troopCount = 0;
    int64_t _maxCount = 0;
    int64_t _trueMarchCount = 0;
    std::map<int64_t, Row> _marchRows;
    std::vector<Row> _attackRows;
    std::vector<Row> _helpRows;
    engine::Value _helpList;
    engine::Value _speedUpTeam;
    int64_t _speedUpCost = 0;
    std::vector<engine::RefPtr<component::UIHeadImg>> _heads;
    framework::ZeroDivisors _zeroDivisors;  // a team without a full time or load
};

}  // namespace game
