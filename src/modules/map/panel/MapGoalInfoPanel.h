#pragma once
// The small dialog of a picked tile, in two modes: the resource mode of a
// resource point (attack, spy, bookmark), and the bookmark mode of a
// resource point or another player's city, with three tags to tick and a
// save button that stores the tile as a map bookmark. Every show and every
// switch between the modes clears the ticks; the tile travels on the
// buttons, the panel keeps none between shows.
//
// The bookmark mode's city picture is the one the tile node draws
// ("images/map/building%d.png" by buildIcon), so the two never disagree.
#include <string>

#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class MapGoalInfoPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "MapGoalInfoPanel";
    static constexpr int RESOURCE_TYPE = 1;
    static constexpr int COLLECT_TYPE = 2;
    static constexpr int CONTENT_HEIGHT = 360;
    static constexpr int TITLE_TEXT = 320;
    static constexpr int POSITION_TEXT = 306;
    static constexpr int TAGS = 3;

    MapGoalInfoPanel(framework::BasicView& view, const std::string& name);

    void initPanel() override;
    void registerEvents() override;
    // {type, tileInfo, iconScale}.
    void onShowHandler(const engine::Value& data) override;

    void onAttackTouch(const engine::Value& touch);
    void onSpyTouch(const engine::Value& touch);
    void onCollectTouch(const engine::Value& touch);
    void onBackTouch(const engine::Value& touch);
    void onSaveTouch(const engine::Value& touch);
    void onTagTouch(const engine::Value& touch);

    bool isTagTicked(int tag);
    // The bookmark the save button would store for the tile, tags as now ticked.
    engine::Value buildCollectionInfo(const engine::Value& tileInfo);

private:
    void renderTileResourceInfo(const engine::Value& tileInfo);
    void renderCollectInfo(const engine::Value& tileInfo);
    void showIcon(const std::string& picture);
    void setTag(int tag, bool ticked);
    void putTileOnButtons(const engine::Value& tileInfo);

    double _iconScale = 1;
    bool _ticked[TAGS] = {false, false, false};
};

}  // namespace game
