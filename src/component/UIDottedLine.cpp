/*
 * Draws a route as a row of dots, with a direction effect that moves along it and a countdown
 * above the effect. The constructor builds the nodes and starts the clock, setView limits the dots
 * to the visible part, and setMoveData sets the times from which update works out position and
 * text. A route of zero length gets no dots and no effect; setArrivalTime gives it a countdown
 * alone. finalize stops the clock and takes the nodes off the parent.
 */
#include "component/UIDottedLine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "framework/utils/TimeUtils.h"

namespace component {

using engine::Vec2;

namespace {

constexpr int EMPTY_PLACES = 2;  // at each end of the line
// Above the labels of the tile the time stands on (a city's name bar, a
// resource point's level), where a march starts, ends or an attack aims.
constexpr double TIME_TEXT_RISE = 80;
constexpr int TIME_FONT_SIZE = 18;
// Far beyond any route on the map; keeps the place arithmetic in range.
constexpr int MOST_PLACES = 1 << 30;

// Angles are in degrees and both ends belong to the range. A mirrored entry flips its effect
// horizontally, so one effect serves two directions.
struct DirectionRange {
    double from, to;
    const char* effect;
    bool mirrored;
};

// The ranges cover -180 to 180 and the first match wins, so order decides at shared bounds: 30
// takes the first row, and -60 takes the row from -60 to -30 because it stands before the one from
// -120 to -60.
constexpr std::array<DirectionRange, 9> DIRECTIONS{{
    {-30, 30, "rgb-chubing-you", false},
    {30, 60, "rgb-chubing-youshang", false},
    {60, 120, "rgb-chubing-shang", false},
    {120, 160, "rgb-chubing-youshang", true},
    {160, 180, "rgb-chubing-you", true},
    {-180, -150, "rgb-chubing-you", true},
    {-150, -120, "rgb-chubing-youxia", true},
    {-60, -30, "rgb-chubing-youxia", false},
    {-120, -60, "rgb-chubing-xia", false},
}};

// Gives -180 to 180, counted from the positive x axis: (1, 0) is 0, (0, 1) is 90 and (-1, 0) is
// 180.
double angleOf(const Vec2& d) { return std::atan2(d.y, d.x) * 180 / std::numbers::pi; }

}  // namespace

UIDottedLine::Direction UIDottedLine::directionFor(double degrees) {
    for (const DirectionRange& range : DIRECTIONS)
        if (degrees >= range.from && degrees <= range.to) return {range.effect, range.mirrored};
    return {DIRECTIONS.front().effect, false};  // only NaN gets here
}

engine::RefPtr<UIDottedLine> UIDottedLine::create(UiServices& services, UIDottedLineClock& clock,
                                                  const Vec2& start, const Vec2& end,
                                                  engine::Node* parent,
                                                  engine::RefPtr<engine::Node> targetNode,
                                                  std::optional<engine::Rect> view) {
    return engine::RefPtr<UIDottedLine>(
        new UIDottedLine(services, clock, start, end, parent, std::move(targetNode), view));
}

UIDottedLine::UIDottedLine(UiServices& services, UIDottedLineClock& clock, const Vec2& start,
                           const Vec2& end, engine::Node* parent,
                           engine::RefPtr<engine::Node> targetNode,
                           const std::optional<engine::Rect>& view)
    : Ref("UIDottedLine"),
      _clock(&clock),
      _parent(parent),
      _targetNode(std::move(targetNode)),
      _startPos(start),
      _end(end),
      _distance(end - start) {
    if (_targetNode) parent->addChild(_targetNode, LINE_Z_ORDER);
    const double length = std::hypot(_distance.x, _distance.y);
    // Equal points give no direction, and the division by length below would fail. _dirNode stays
    // null here, which is the condition setArrivalTime needs.
    if (length == 0) {
        if (_targetNode) _targetNode->setPosition(start);
        return;
    }
    _degrees = angleOf(_distance);
    _unit = _distance / length;
    // Capped before the cast, because converting a double beyond the range of int is undefined. An
    // infinite or NaN length gives no places.
    _places =
        std::isfinite(length)
            ? static_cast<int>(std::min(std::floor(length / DOT_SPACING), double(MOST_PLACES)))
            : 0;
    // Every dot of a line shows one picture, drawn by one node.
    _dotNode = engine::RepeatedSprite::create(services.textures.createSprite(DOT_TEMPLATE));
    parent->addChild(_dotNode, LINE_Z_ORDER);
    // Needs _unit, _places and _dotNode set first: placesIn reads the first two, and setView
    // returns at once without the third.
    setView(view);
    _direction = directionFor(_degrees);
    _dirNode = UICCBLayer::create(services.files, _direction.effect, parent);
    _dirNode->setPosition(start.x, start.y);
    _dirNode->setLocalZOrder(LINE_Z_ORDER);
    if (_direction.mirrored) _dirNode->setDir(-1);
    addTimeText(*parent, start);
    if (_targetNode) _targetNode->setPosition(end);
    _clock->start(*this, _tick);
}

// Stops the clock so that it holds no tick for a destroyed line. Taking the nodes off the parent
// is the work of finalize.
UIDottedLine::~UIDottedLine() { _clock->stop(_tick); }

// Clips the line to the view one axis at a time and returns the first and last dot, both included;
// first greater than last means no dots. A long line from (0, 0) along x, in a view from x = 100
// to 300 that contains y = 0, is cut to the part from 100 to 300.
std::pair<int, int> UIDottedLine::placesIn(const std::optional<engine::Rect>& view) const {
    // The part [from, to] of the line, in points from its start, inside the view.
    double from = 0, to = DOT_SPACING * _places;
    if (view) {
        const double lows[] = {view->getMinX() - _startPos.x, view->getMinY() - _startPos.y};
        const double highs[] = {view->getMaxX() - _startPos.x, view->getMaxY() - _startPos.y};
        const double steps[] = {_unit.x, _unit.y};
        for (int axis = 0; axis < 2; ++axis) {
            const double step = steps[axis];
            // The line does not advance on this axis, so it is either outside the view for its
            // whole length or not limited by this axis. Skipping it also avoids a division by
            // zero.
            if (step == 0) {
                if (lows[axis] > 0 || highs[axis] < 0) return {1, 0};
                continue;
            }
            const double a = lows[axis] / step, b = highs[axis] / step;
            // A negative step swaps entry and exit: bounds -300 and -100 with step -1 give a = 300
            // and b = 100, so min and max restore the order.
            from = std::max(from, std::min(a, b));
            to = std::min(to, std::max(a, b));
        }
        if (!(from <= to)) return {1, 0};
    }
    // Place 0 is the start itself. With 10 places and 2 kept free at each end, dots can stand at 3
    // to 8.
    const int first = std::max(EMPTY_PLACES + 1, static_cast<int>(std::ceil(from / DOT_SPACING)));
    int last = std::min(_places - EMPTY_PLACES, static_cast<int>(std::floor(to / DOT_SPACING)));
    last = std::min(last, first + MAX_DOTS - 1);
    return {first, last};
}

void UIDottedLine::setView(const std::optional<engine::Rect>& view) {
    if (!_dotNode) return;
    const auto shown = placesIn(view);
    // Start and unit vector never change, so the same range means the same dots and the rebuild is
    // skipped.
    if (shown == _shownPlaces) return;
    const auto [first, last] = shown;
    std::vector<engine::RepeatedSprite::Place> dots;
    // An empty range can come out negative: 0 places give first 3 and last -2, so -4, which would
    // turn into a huge size without the max.
    dots.reserve(static_cast<std::size_t>(std::max(0, last - first + 1)));
    // Turned to follow the line; the engine turns clockwise.
    for (int i = first; i <= last; ++i)
        dots.push_back({_startPos + _unit * (DOT_SPACING * i), -_degrees});
    _dotNode->setPlaces(std::move(dots));
    _shownPlaces = shown;
}

const std::vector<engine::RepeatedSprite::Place>& UIDottedLine::getDots() const {
    static const std::vector<engine::RepeatedSprite::Place> none;
    return _dotNode ? _dotNode->getPlaces() : none;
}

void UIDottedLine::addTimeText(engine::Node& parent, const Vec2& at) {
    _timeText = engine::Text::create("", {}, TIME_FONT_SIZE);
    _timeText->setPosition(at + Vec2(0, TIME_TEXT_RISE));
    parent.addChild(_timeText, LINE_Z_ORDER);
}

void UIDottedLine::setMoveData(int64_t alreadyTime, int64_t totalTime) {
    if (!_dirNode) return;
    _totalTime = std::clamp<int64_t>(totalTime, 0, MAX_TOTAL_SECONDS);
    // Clamped after the total because the total is its upper limit: 70 seconds gone out of 60
    // becomes 60.
    _alreadyTime = std::clamp<int64_t>(alreadyTime, 0, _totalTime);
    // Distance per second: (300, 0) over 60 seconds is (5, 0). A total of 0 gives a zero speed.
    _speedDir = _zeroDivisors.positive(static_cast<double>(_totalTime), "totalTime")
                    ? _distance / static_cast<double>(_totalTime)
                    : Vec2();
    update();
}

void UIDottedLine::setArrivalTime(int64_t seconds) {
    if (_dirNode || _parent.expired()) return;
    _alreadyTime = 0;
    _totalTime = std::clamp<int64_t>(seconds, 0, MAX_TOTAL_SECONDS);
    // The first call creates the text and starts the clock; later calls only set a new countdown.
    if (!_timeText) {
        addTimeText(*_parent.get(), _end);
        _clock->start(*this, _tick);
    }
    update();
}

void UIDottedLine::update() {
    if (!_timeText) return;
    if (_dirNode) {
        // Without a total time the march has no speed: it is shown as arrived.
        const Vec2 at =
            _totalTime > 0 ? _startPos + _speedDir * static_cast<double>(_alreadyTime) : _end;
        _dirNode->setPosition(at.x, at.y);
        _timeText->setPosition(at + Vec2(0, TIME_TEXT_RISE));
    }
    _timeText->setString(framework::TimeUtils::getStandardFormatTimeString4(
        static_cast<double>(std::max<int64_t>(0, _totalTime - _alreadyTime))));
    // Counted after the text is set, so with a total of 60 the first call shows 60 seconds left
    // and the next 59.
    ++_alreadyTime;
}

void UIDottedLine::finalize() {
    // Stopped before the nodes go. With _timeText and _dirNode null, later calls to update and
    // setMoveData return at once.
    _clock->stop(_tick);
    if (_dotNode) _dotNode->removeFromParentAndCleanup(true);
    _dotNode = nullptr;  // a later view places no dots
    if (_targetNode) _targetNode->removeFromParentAndCleanup(true);
    _targetNode = nullptr;
    if (_timeText) _timeText->removeFromParentAndCleanup(true);
    _timeText = nullptr;
    if (_dirNode) _dirNode->finalize();
    _dirNode = nullptr;
}

}  // namespace component
