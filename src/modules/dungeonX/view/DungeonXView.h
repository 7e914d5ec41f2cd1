#pragma once
// The legion dungeon screen's view: an empty base panel shown as the view
// is built, the chapter's map and the city panel with the troop set-up. A
// redraw or a box update reaches the map only while the map is shown.
#include "framework/module/BasicView.h"

namespace game {

class DungeonXMapPanel;
class DungeonXCityPanel;

class DungeonXView : public framework::BasicView {
public:
    explicit DungeonXView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "DungeonXView") {}

    DungeonXMapPanel* getMapPanel();
    DungeonXCityPanel* getCityPanel();

    void showMap();
    void drawChapter(const engine::Value& events, int64_t chapterId, const engine::Value& summary);
    void updateBox(const engine::Value& event);

protected:
    void registerPanels() override;
    void initView() override;
};

}  // namespace game
