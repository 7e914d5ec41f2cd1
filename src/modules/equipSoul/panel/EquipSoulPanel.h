#pragma once
// The souls of one general: a row per soul with its level, its bonus (the
// general's potential x the soul's level / 100, in percent) and a chain of
// five points and segments for the levels within the current five. The one
// free point next to the lit ones takes a tap, which spends the soul's cost
// in potential points (290004); its success lights the point, running the
// segment before it first. The reset button gives every point back for 58
// gold (290005), after a box that names the price.
//
// Free points are the `potentialpoint` of the general's level minus 1, less
// the points spent, never shown below 0. Every draw stores the bonuses in
// the store again and has the main panel redraw its six values.
#include <array>
#include <map>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

class EquipSoulPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "EquipSoulPanel";
    static constexpr const char* TITLE = "jianghun";
    static constexpr int POINTS = 5;
    static constexpr int64_t RESET_PRICE = 58;
    static constexpr double SEGMENT_SECONDS = 0.3;
    static constexpr const char* RESET_TEXT =
        "提示：是否花费58元宝重置将魂？\n（重置后所有将魂等级置0，返还全部潜能点）";

    EquipSoulPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "EquipSoulPanel") {}

    void initPanel() override;
    void registerEvents() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    void draw();
    void renderRow(const engine::Value& args);
    void onPointTouch(const engine::Value& touch);
    void onResetTouch();
    void onResetConfirmed();
    // The reply's `num` of a soul level-up.
    void onSoulLevelUp(const engine::Value& num);

private:
    struct Tapped {
        int64_t soulId = 0;
        int64_t cost = 0;
        int place = 0;  // the point tapped, 1 to 5
        engine::WeakRef<engine::Widget> row;
    };

    void applyLevelUp(const engine::Value& num);
    std::array<engine::ProgressTimer*, POINTS> barsOf(engine::Widget* row);
    void picture(engine::Node* image, const std::string& path);

    int64_t _generalId = 0;
    int64_t _potential = 0;
    engine::Value _record;
    int64_t _freePoints = 0;
    std::map<int64_t, int64_t> _soulLevels;
    Tapped _tapped;
    engine::ListView* _listView = nullptr;
};

}  // namespace game
