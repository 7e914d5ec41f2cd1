#pragma once
// The legion activity tab: the legion's activity level and points against
// the level's need on a bar, what the level grants, the resources the player
// may claim from the legion's activity and those already claimed, and the
// activity missions with their progress. The claim button shows while
// something may be claimed, the go-collect button (to the world map)
// otherwise; before the first record neither acts. After an accepted claim
// the tab moves the claimed amounts itself, without asking again. Every show
// asks for a fresh record; a record whose level the table lacks is ignored.
#include <array>
#include <cstdint>
#include <vector>

#include "component/RowIcons.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "game/manager/ConfigTable.h"

namespace engine {
class ListView;
}

namespace game {

class LegionWelfareActivePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LegionWelfareActivePanel";
    static constexpr const char* HELP_PAGE = "html/legion_active.html";
    static constexpr const char* MAP_MODULE = "MapModule";
    // The resources in the order the lines show them: tael, iron, stone, wood, food.
    static constexpr std::array<const char*, 5> RESOURCES = {"tael", "iron", "stone", "wood", "food"};

    LegionWelfareActivePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "LegionWelfareActivePanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    void updateData(const engine::Value& record);
    void onResourceGetResp();
    void renderMission(const engine::Value& args);
    void onGetTouch();
    void onGoTouch();
    void onHelpTouch();
    void onRankTouch();

private:
    void drawResources();

    engine::ListView* _listView = nullptr;
    component::RowIcons _icons;
    // The last record drawn, with the claimed amounts moved after a claim.
    engine::Value _record;
    std::vector<ConfigRow> _levels;
    std::vector<ConfigRow> _missions;
};

}  // namespace game
