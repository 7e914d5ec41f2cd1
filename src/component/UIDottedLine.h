#pragma once
// One march line on the world map's floor: dots every 25 points from the
// start point to the target point (the first two and the last two places
// left empty), the target picture at the target, a direction effect chosen
// by the line's angle, and the march's remaining time above the effect,
// clear of the labels of the tile it stands on. Once a second the effect
// steps along the line by the march's speed, from the elapsed seconds it was
// given; it is not stopped at the target, the line lives until its owner
// finalizes it.
//
// A line whose start is its target is only the target picture; given an
// arrival time it also counts that down above the picture (an attack on the
// player, whose start the client is not told). A march without a total time
// has no speed (logged once as a zero divisor): its effect stands at the
// target and its time shows 0.
//
// Times come from the server as they are: the elapsed time is clamped to
// [0, total] and the total to MAX_TOTAL_SECONDS (an arrival time too), so
// the label stays short and the count cannot overflow.
//
// Dots are placed only inside the line's view (the part of the floor on
// screen, with a margin), and at most MAX_DOTS of them: a route from far
// outside the map costs what a route across it does. setView moves the view
// and the dots with it. A line's dots are one node on the parent, drawn
// between its target picture and its effect: a map of many marches holds
// a few nodes a line, not one a dot.
//
// The line owns what it placed on the parent; finalize removes it all and
// stops its steps on the map's clock.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "component/UICCBLayer.h"
#include "component/UIDottedLineClock.h"
#include "component/UiServices.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/draw/RepeatedSprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/utils/ZeroDivisors.h"

namespace component {

class UIDottedLine : public engine::Ref {
public:
    static constexpr double DOT_SPACING = 25;
    static constexpr int LINE_Z_ORDER = 9999;
    static constexpr const char* DOT_TEMPLATE = "images/map/road.png";
    // The dots of the longest route on the map (corner to corner across it).
    static constexpr int MAX_DOTS = 6500;
    static constexpr int64_t MAX_TOTAL_SECONDS = 30LL * 24 * 3600;

    struct Direction {
        std::string effect;
        bool mirrored = false;
    };
    // The effect for a line at `degrees` (-180 to 180, counter-clockwise
    // from the x axis); each range includes both its ends, the first wins.
    static Direction directionFor(double degrees);

    // The clock steps the line's time once a second.
    static engine::RefPtr<UIDottedLine> create(UiServices& services, UIDottedLineClock& clock,
                                               const engine::Vec2& start, const engine::Vec2& end,
                                               engine::Node* parent,
                                               engine::RefPtr<engine::Node> targetNode,
                                               std::optional<engine::Rect> view = std::nullopt);
    ~UIDottedLine() override;

    // Elapsed and total seconds; only a line with an effect moves.
    void setMoveData(int64_t alreadyTime, int64_t totalTime);
    // Only for a line of zero length: the seconds until arrival, counted down.
    void setArrivalTime(int64_t seconds);
    // Parent coordinates; no view is the whole line.
    void setView(const std::optional<engine::Rect>& view);
    engine::Vec2 getTargetPosition() const { return _end; }
    engine::Node* getTargetNode() const { return _targetNode.get(); }
    // Places the effect for the elapsed time and shows the time left, then
    // counts one second more.
    void update();
    void finalize();

    // Where the dots stand, in the parent's coordinates, from the start on.
    const std::vector<engine::RepeatedSprite::Place>& getDots() const;
    // Both null for a line of zero length.
    engine::RepeatedSprite* getDotNode() const { return _dotNode.get(); }
    UICCBLayer* getDirNode() const { return _dirNode.get(); }
    const Direction& getDirection() const { return _direction; }
    engine::Text* getTimeText() const { return _timeText.get(); }

private:
    UIDottedLine(UiServices& services, UIDottedLineClock& clock, const engine::Vec2& start,
                 const engine::Vec2& end, engine::Node* parent,
                 engine::RefPtr<engine::Node> targetNode, const std::optional<engine::Rect>& view);

    // The places [first, last] of the line's dots that lie in the view.
    std::pair<int, int> placesIn(const std::optional<engine::Rect>& view) const;
    void addTimeText(engine::Node& parent, const engine::Vec2& at);

    engine::RefPtr<UIDottedLineClock> _clock;
    UIDottedLineClock::Slot _tick;
    engine::WeakRef<engine::Node> _parent;
    engine::RefPtr<engine::Node> _targetNode;
    engine::RefPtr<engine::RepeatedSprite> _dotNode;
    std::pair<int, int> _shownPlaces{1, 0};  // [first, last] of the dots placed
    int _places = 0;                         // dot places along the whole line
    double _degrees = 0;
    engine::Vec2 _unit;
    engine::RefPtr<UICCBLayer> _dirNode;
    engine::RefPtr<engine::Text> _timeText;
    Direction _direction;
    engine::Vec2 _startPos, _end, _distance;
    engine::Vec2 _speedDir;
    int64_t _alreadyTime = 0;
    int64_t _totalTime = 0;
    framework::ZeroDivisors _zeroDivisors;
};

}  // namespace component
