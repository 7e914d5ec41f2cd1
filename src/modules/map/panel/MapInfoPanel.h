#pragma once
// The bar over the world map: the five resources and the crusade energy, a
// coordinate entry with its keypad and go button, the way back to the own
// city with an arrow at the frame's edge pointing to it and the distance,
// and the buttons for bookmarks, the nearby search (the tutorial's
// "searchBtn"), the mini map, the warehouse and buying crusade energy.
//
// The coordinates change only through the keypad. A typed number above 999
// is refused digit by digit; a tile outside the map (600 or more) is refused
// with a toast when "go" is pressed, before the map is asked anything. The
// arrow is recomputed at most ten times a second, on the process clock.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Value.h"
#include "engine/core/Geometry.h"
#include "framework/module/BasicPanel.h"
#include "modules/map/view/MapInfoBar.h"

namespace engine {
class Text;
}

namespace game {

class MapInfoPanel : public framework::BasicPanel, public MapInfoBar {
public:
    static constexpr const char* NAME = "MapInfoPanel";
    static constexpr int DISTANCE_TEXT = 316;
    static constexpr int OUTSIDE_MAP_TEXT = 315;
    static constexpr int CRUSADE_ENERGY_MAX = 10;
    static constexpr int RESOURCE_SLOTS = 5;
    static constexpr int64_t MAX_TYPED = 999;
    static constexpr int64_t LAST_TILE = 599;
    static constexpr double ARROW_GAP = 0.1;
    static constexpr double ARROW_MIN_DISTANCE = 500;
    static constexpr int BAR_Z = 10;
    static constexpr double KEYPAD_X_FOR_X = 55;
    static constexpr double KEYPAD_X_FOR_Y = 260;

    MapInfoPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "MapInfoPanel") {}

    void initPanel() override;
    void registerEvents() override;

    // The map point under the screen centre; the map layer calls it on every move.
    void setWayDir(const engine::Vec2& centre) override;
    // The position bubble's label, which the map layer fills and fades.
    engine::Text* getPosTxt() override;
    void onRoleInfoUpdateResp();
    // {money, callFunc}: the recharge prompt on the bar's parent when gold is short.
    void isShowRechargeUI(const engine::Value& record) override;

    void onCoordinateTouch(const engine::Value& touch);
    void onNumKeyTouch(const engine::Value& touch);
    void onNumBgTouch();
    void onPosTouch();
    void onGoTouch();
    void onSocialTouch();
    void onSearchTouch();
    void onMiniMapTouch();
    void onResTouch();
    void onBuyCrusadeEnergyTouch();

private:
    void openKeypad(engine::Text* target, double keypadX);
    void closeKeypad();

    std::optional<double> _lastWayDirTime;
    bool _lenTxtUpright = true;
    engine::Text* _keypadTarget = nullptr;
    std::string _typed;
    std::string _lastTyped;
};

}  // namespace game
