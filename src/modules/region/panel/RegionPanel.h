#pragma once
// The outer-region map: five areas below "mapPanel" ("asiaPanel1" to
// "asiaPanel5"). Areas 1 and 2 are the first two adventures, with their
// box and their remaining against total attempts; area 4 is the limited
// expedition with its current stage; area 5 leads back to the chapter map
// and carries the box marker while any chapter has a star box to claim;
// area 3 is hidden. Areas 1, 2 and 4 open at the level of their adventure
// row; a locked area names that level in red.
#include <array>

#include "component/UICCBLayer.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "modules/region/panel/RegionTapLock.h"

namespace engine {
class Widget;
}

namespace game {

class RegionPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "RegionPanel";
    static constexpr int AREAS = 5, HIDDEN_AREA = 3, EXPEDITION_AREA = 4, BACK_AREA = 5;
    static constexpr int LEVEL_TEXT = 608, LEVEL_TAIL_TEXT = 609;
    static constexpr int LOCKED_TEXT = 613, TIMES_TEXT = 614, STAGE_TEXT = 615;
    static constexpr const char* BOX_EFFECT = "rgb-jiangli-baoxiang";

    RegionPanel(framework::BasicView& view, const std::string& name);

    void initPanel() override;
    void finalize() override;
    void onShowHandler(const engine::Value& data) override;

    void refresh();
    void onAreaTap(int area);

    // For the tests.
    engine::Widget* getArea(int area);
    bool hasBoxMarker(int area);
    bool isTapLocked();

private:
    void setBox(int area, bool shown);
    void setInfo(int area);
    void openArea(int area);
    // The level an area needs; 0 for the way back, which is always open.
    int64_t levelNeeded(int area);
    int64_t playerLevel();
    void onCloseBtn();

    std::array<engine::RefPtr<component::UICCBLayer>, AREAS> _boxes;
    RegionTapLock _lock;
};

}  // namespace game
