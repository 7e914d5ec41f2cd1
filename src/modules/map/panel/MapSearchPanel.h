#pragma once
// The nearby search of the world map: the cities and resource points the
// server finds around the tile at the centre of the view when the panel is
// shown, in the order received; a row's "watch" button centres the map on it
// and closes the list, "change" asks again around the same centre. A reply
// that arrives while the panel is hidden is dropped.
#include <string>

#include "component/RowIcons.h"
#include "component/UIHeadImg.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "modules/map/MapDef.h"

namespace engine {
class ListView;
class Widget;
}  // namespace engine

namespace game {

class MapSearchPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "MapSearchPanel";
    static constexpr int CONTENT_HEIGHT = 700;
    static constexpr int TITLE_TEXT = 314;
    static constexpr int POSITION_TEXT = 313;
    static constexpr int SCROLL_DELAY_MS = 100;
    static constexpr double SCROLL_SECONDS = 0.1;
    static constexpr double FIRST_JUMP_PERCENT = 0.1;

    MapSearchPanel(framework::BasicView& view, const std::string& name);

    void finalize() override;
    void initPanel() override;
    void registerEvents() override;
    void onShowHandler(const engine::Value& data) override;

    // The search reply's tile records.
    void updateTileInfos(const engine::Value& worldTileInfos);
    void renderRow(const engine::Value& args);
    void onWatchTouch(const engine::Value& touch);
    void onChangeTouch();
    void scrollListToTop();

private:
    void requestSearch();
    void renderCity(engine::Widget* row, const engine::Value& record);
    void renderResource(engine::Widget* row, const engine::Value& record);

    engine::ListView* _listView = nullptr;
    MapDef::Tile _centre;
    std::map<const engine::Node*, engine::RefPtr<component::UIHeadImg>> _heads;
    component::RowIcons _icons;
};

}  // namespace game
