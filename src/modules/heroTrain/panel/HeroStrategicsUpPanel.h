#pragma once
// The strategics level-up dialog, shown with {heroData, bfData: the
// StrategicsConfig row}: the strategics' picture, name and level, its two
// attributes' totals over the levels learned and the next level's gains,
// all times the player's command, and what the next level uses up, owned
// against needed (green when enough). Its button sends 300003 {heroId,
// strategicsId} without comparing anything. After a change it redraws from
// the hero's fresh record, or closes with "兵法已升至满级" at the top level.
#include <array>
#include <cstdint>

#include "component/UIIcon.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class HeroStrategicsUpPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "HeroStrategicsUpPanel";
    static constexpr const char* TITLE = "兵法升级";
    static constexpr int CONTENT_HEIGHT = 520;
    static constexpr int NEEDS = 4;
    static constexpr int PROPERTIES = 2;
    static constexpr double VALUE_GAP = 8;
    static constexpr const char* MAX_TEXT = "兵法已升至满级";

    HeroStrategicsUpPanel(framework::BasicView& view, const std::string& name);

    void finalize() override;
    void initPanel() override;
    void registerEvents() override;
    void onShowHandler(const engine::Value& data) override;

    void updateView();
    void sendUpReq();

private:
    void draw(const engine::Value& hero, const engine::Value& strategics);

    int64_t _strategicsId = 0;
    engine::Value _heroDbId;
    engine::Value _strategics;
    std::array<engine::RefPtr<component::UIIcon>, NEEDS + 1> _needIcons;  // 1-4
};

}  // namespace game
