#pragma once
// The chapter map: a horizontally scrolling map of the central region with
// one tile per campaign chapter ("panel<chapter id>" below "mapScrollView").
// A tile shows once the server lists its chapter as open, with the stars
// won, the passed mark, a bouncing box while a star box can be claimed and
// the knife on the newest chapter, to which the map scrolls. A tap opens
// the dungeon map on the chapter, or offers the commander screen when the
// military rank is too low. The people button opens popular support once
// the command centre is at level 7; its dot counts the support points.
//
// Widgets for the tutorial: "panel<chapter id>" for every tile.
#include <map>

#include "component/UICCBLayer.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "modules/region/panel/RegionTapLock.h"

namespace engine {
class Widget;
}

namespace game {

class CenterRegionPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "CenterRegionPanel";
    static constexpr int RANK_TEXT = 610, RANK_TAIL_TEXT = 611, SUPPORT_LOCK_TEXT = 616;
    static constexpr int SUPPORT_LEVEL = 7;
    static constexpr int64_t FIRST_CHAPTER = 101;
    static constexpr double NO_TILE_PERCENT = 60;
    static constexpr const char* BOX_EFFECT = "rgb-jiangli-baoxiang";
    static constexpr const char* KNIFE_EFFECT = "rgb-ditu-pishou";

    CenterRegionPanel(framework::BasicView& view, const std::string& name);

    void initPanel() override;
    void finalize() override;
    void onShowHandler(const engine::Value& data) override;

    // `showing`: the panel is being shown, so every info panel starts hidden.
    void refresh(bool showing);
    void refreshSupportDot();
    void onChapterTap(int64_t chapter);

    // For the tests and the tutorial.
    engine::Widget* getTile(int64_t chapter);
    bool hasBoxMarker(int64_t chapter);
    bool hasKnifeMarker(int64_t chapter);
    double getScrollPercent();
    bool isTapLocked();

private:
    struct Tile {
        engine::Widget* widget = nullptr;
        engine::Widget* info = nullptr;
        engine::Widget* boxSlot = nullptr;
        engine::Widget* knifeSlot = nullptr;
        bool placed = false;
        engine::RefPtr<component::UICCBLayer> box, knife;
    };

    void setMarker(Tile& tile, bool boxShown, bool knifeShown);
    void scrollTo(int64_t chapter);
    void openChapter(int64_t chapter);
    void onCloseBtn();
    void onExpeditionBtn();
    void onPeopleBtn();
    int64_t commandCentreLevel();

    std::map<int64_t, Tile> _tiles;
    RegionTapLock _lock;
    double _scrollPercent = 0;
};

}  // namespace game
