#pragma once
// The fighting-capacity screen's panel on a full background titled
// "fightCap": the fight value with its short form, the place on the
// fighting-capacity board, and one row per rated area (every row of the
// fight-value table but the full-troops one, by `sort`): icon, name,
// progress bar and percentage, the advice line, and the button to the
// screen that raises the area, dimmed at 100 %. Each show takes a fresh
// snapshot of the stores, which every row and tap of that show uses; a tap
// on a row shows what makes it reach 100 %. The button checks the level the
// row needs (read at the tap), then jumps; the sciences row goes to the
// academy's upgrade tab when no combat science can be researched further.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "component/TipLineLabel.h"
#include "component/UIIcon.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "game/manager/ConfigDataManager.h"
#include "modules/fightingCap/FightingCapSnapshot.h"

namespace engine {
class ListView;
}

namespace game {

class FightingCapMainPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "FightingCapMainPanel";
    static constexpr const char* TITLE_IMAGE = "fightCap";
    static constexpr int NOT_RANKED_TEXT = 1701, LEVEL_NEEDED_TEXT = 1702, STRONGEST_TEXT = 1703,
                         MISSING_TEXT = 1704, UNIT_TEXT = 1705;
    static constexpr int64_t FULL_TROOPS_TYPE = 10, SCIENCE_TYPE = 8, MAIN_FORCE_TYPE = 9;
    static constexpr int ADVICE_FONT = 20;
    static constexpr const char* ADVICE_COLOUR = "#eed6aa";
    static constexpr const char* COUNT_COLOUR = "#FFBD30";
    static constexpr const char* SCIENCE_UPGRADE_PANEL = "ScienceBuildPanel";

    FightingCapMainPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "FightingCapMainPanel") {}

    void initPanel() override;
    void finalize() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    void drawRank();
    void renderRow(const engine::Value& args);
    void onRowTouch(const engine::Value& touch);
    void onUpgradeTouch(const engine::Value& touch);
    void onRankListTouch();

    // The snapshot of the last show.
    const FightingCapSnapshot& getSnapshot() {
        GC_PANEL_GUARD(_snapshot);
        return _snapshot;
    }
    // The shown row of a fight-value type, or null.
    engine::Widget* getRow(int64_t type);

private:
    // The advice segments of a row at its percentage.
    engine::Value advice(const ConfigRow& row, double percent);

    std::vector<int64_t> _rowIds;  // the shown rows' keys, in order
    engine::ListView* _listView = nullptr;
    FightingCapSnapshot _snapshot;
    std::map<const engine::Widget*, engine::RefPtr<component::UIIcon>> _icons;
    std::map<const engine::Widget*, engine::RefPtr<component::TipLineLabel>> _advice;
};

}  // namespace game
