#pragma once
// The strategics view dialog, shown with {heroData, bfData: the
// StrategicsConfig row}: the picture, the not-opened or top-level mark, the
// level and name, the level's description scaled by the player's command and
// its two attributes as the table writes them. OK closes it.
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class HeroStrategicsCheckPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "HeroStrategicsCheckPanel";
    static constexpr const char* TITLE = "兵法查看";
    static constexpr int CONTENT_HEIGHT = 330;
    static constexpr int PROPERTIES = 2;
    static constexpr const char* NOT_OPEN_IMAGE = "images/guiNew/notopen.png";

    HeroStrategicsCheckPanel(framework::BasicView& view, const std::string& name);

    void initPanel() override;
    void registerEvents() override;
    void onShowHandler(const engine::Value& data) override;

    void onOkTouch();
};

}  // namespace game
