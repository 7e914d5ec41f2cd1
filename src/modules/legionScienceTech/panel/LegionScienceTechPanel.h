#pragma once
// The legion science's window. The top shows the science building's level,
// the build points its next level needs and has, and the player's own
// contribution points, with the leader's level-up button. The list holds
// every tech by its place: unlocked ones with their level and experience
// bar and a button to the contribution dialog while the tech is below the
// building's level; locked ones with the level that unlocks them. A tap on a
// row elsewhere opens the tech's tip. Every show asks the server again.
#include <cstdint>
#include <map>

#include "component/RowIcons.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/ZeroDivisors.h"

namespace engine {
class ListView;
}

namespace game {

class LegionScienceTechPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LegionScienceTechPanel";
    static constexpr const char* TITLE_IMAGE = "scienceHall";
    static constexpr int LEVEL_TEXT = 3200;
    static constexpr int MAX_LEVEL_TEXT = 3027;
    static constexpr int LOCKED_VALUE_TEXT = 3201;
    static constexpr int UNLOCKS_AT_TEXT = 3202;
    static constexpr int TIP_HEADING_TEXT = 3204;
    static constexpr int TIP_UNLOCK_TEXT = 3205;
    static constexpr int TIP_EXPERIENCE_TEXT = 3206;
    static constexpr int UPGRADE_ASK_TEXT = 3211;
    static constexpr int TIP_LEVEL_TEXT = 3214;
    static constexpr int TIP_MAX_LEVEL_TEXT = 3215;
    static constexpr int CONTRIBUTED_TEXT = 3216;
    static constexpr int OK_TEXT = 100;
    static constexpr int CANCEL_TEXT = 101;
    static constexpr int64_t MAX_LEVEL = 30;
    static constexpr double TIP_GAP = 20;

    LegionScienceTechPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "LegionScienceTechPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    // Draws a 220010 or 220009 reply.
    void drawScience(const engine::Value& reply);
    void onContributeResp(const engine::Value& reply);
    void renderRow(const engine::Value& args);
    void onRowTouch(const engine::Value& touch);
    void onUpTouch(const engine::Value& touch);
    void onUpgradeTouch();
    // The techs in list order: {subTechId, subTechLv, subTechExp, sort}.
    engine::Value getEntries() {
        GC_PANEL_GUARD(engine::Value::list());
        return _entries;
    }

private:
    void onUpgradeOk();
    // The experience a tech of that type needs at that level; 0 without a row.
    int64_t neededExperience(int64_t type, int64_t level);

    engine::ListView* _listView = nullptr;
    component::RowIcons _icons;
    framework::ZeroDivisors _zeroDivisors;
    engine::Value _top = engine::Value::map();
    engine::Value _entries = engine::Value::list();
    // Techs drawn unlocked, by id: {row, entry, need}.
    std::map<int64_t, engine::Value> _drawnTechs;
};

}  // namespace game
