/*
 * Converts world tiles to points on the small map image and moves three marks there. Each show
 * reads the positions from the role and world proxies and passes them through place, which relies
 * on the origin measured in initPanel.
 */
#include "modules/map/panel/MiniMapPanel.h"

#include "game/proxy/RoleProxy.h"
#include "game/proxy/WorldProxy.h"

namespace game {

namespace {

constexpr const char* IMAGE = "mainPanel/bgImg";

}  // namespace

// Raising x moves right and up, raising y moves left and up. With origin (300, 0), tile (10, 4)
// lands at 300 + 6 * 1.1 / 2 = 303.3 and 15 * 0.6 / 2 = 4.5. The added 1 lifts the point by half a
// tile to the tile's centre.
engine::Vec2 miniMapPoint(const engine::Vec2& origin, double x, double y) {
    return {origin.x + (x - y) * MiniMapPanel::TILE_WIDTH / 2, origin.y + (x + y + 1) * MiniMapPanel::TILE_HEIGHT / 2};
}

void MiniMapPanel::initPanel() {
    BasicPanel::initPanel();
    // The diamond's bottom corner is the middle of the image's lower edge. If the image is
    // missing, the marks below it are not found either, so the unset origin is never used.
    if (engine::Node* image = getChildByName(IMAGE)) _origin = {image->getContentSize().width / 2, 0};
}

void MiniMapPanel::registerEvents() {
    if (auto* root = child("mainPanel")) addTouchEventListener(root, take<&MiniMapPanel::onOutsideTouch>());
}

void MiniMapPanel::onShowHandler(const engine::Value&) {
    auto* role = proxy<RoleProxy>();
    if (!role) return;
    const auto [cityX, cityY] = role->getWorldTilePos();
    setSelfPosition(cityX, cityY);
    const auto [leaderX, leaderY] = role->getLegionLeaderWorldTilePos();
    setLeaderPosition(leaderX, leaderY);
    // A missing world proxy gives the same -1 as a map that has not moved, and both put the
    // current mark on the city.
    const auto [lastX, lastY] = proxy<WorldProxy>() ? proxy<WorldProxy>()->getLastMoveTile()
                                                     : std::pair<int64_t, int64_t>{-1, -1};
    if (lastX >= 0) {
        onMapMove(lastX, lastY);
    } else {
        onMapMove(cityX, cityY);
    }
}

void MiniMapPanel::setSelfPosition(int64_t x, int64_t y) {
    GC_PANEL_GUARD();
    place("selfPosImg", x, y);
}

void MiniMapPanel::setLeaderPosition(int64_t x, int64_t y) {
    GC_PANEL_GUARD();
    place("leaderPosImg", x, y);
    // Tile 0 is a valid column, so the mark is hidden just for negative x; it is shown again once
    // a leader position exists.
    if (engine::Node* mark = getChildByName(std::string(IMAGE) + "/leaderPosImg")) mark->setVisible(x >= 0);
}

void MiniMapPanel::onMapMove(int64_t x, int64_t y) {
    GC_PANEL_GUARD();
    place("curPosImg", x, y);
}

void MiniMapPanel::onOutsideTouch() {
    GC_PANEL_GUARD();
    hide();
}

void MiniMapPanel::place(const std::string& mark, int64_t x, int64_t y) {
    GC_PANEL_GUARD();
    if (engine::Node* node = getChildByName(std::string(IMAGE) + "/" + mark))
        node->setPosition(miniMapPoint(_origin, static_cast<double>(x), static_cast<double>(y)));
}

}  // namespace game
