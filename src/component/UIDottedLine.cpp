#include "component/UIDottedLine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Prefetch.h"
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
constexpr std::size_t DOT_PREFETCH_AHEAD = 4;

struct DirectionRange {
    double from, to;
    const char* effect;
    bool mirrored;
};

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

double angleOf(const Vec2& d) { return std::atan2(d.y, d.x) * 180 / std::numbers::pi; }

}  // namespace

UIDottedLine::Direction UIDottedLine::directionFor(double degrees) {
    for (const DirectionRange& range : DIRECTIONS)
        if (degrees >= range.from && degrees <= range.to) return {range.effect, range.mirrored};
    return {DIRECTIONS.front().effect, false};  // only NaN gets here
}

engine::RefPtr<UIDottedLine> UIDottedLine::create(UiServices& services, const Vec2& start,
                                                  const Vec2& end, engine::Node* parent,
                                                  engine::RefPtr<engine::Node> targetNode,
                                                  std::optional<engine::Rect> view) {
    return engine::RefPtr<UIDottedLine>(
        new UIDottedLine(services, start, end, parent, std::move(targetNode), view));
}

UIDottedLine::UIDottedLine(UiServices& services, const Vec2& start, const Vec2& end,
                           engine::Node* parent, engine::RefPtr<engine::Node> targetNode,
                           const std::optional<engine::Rect>& view)
    : Ref("UIDottedLine"),
      _services(services),
      _parent(parent),
      _targetNode(std::move(targetNode)),
      _startPos(start),
      _end(end),
      _distance(end - start) {
    if (_targetNode) parent->addChild(_targetNode, LINE_Z_ORDER);
    const double length = std::hypot(_distance.x, _distance.y);
    if (length == 0) {
        if (_targetNode) _targetNode->setPosition(start);
        return;
    }
    _degrees = angleOf(_distance);
    _unit = _distance / length;
    _places =
        std::isfinite(length)
            ? static_cast<int>(std::min(std::floor(length / DOT_SPACING), double(MOST_PLACES)))
            : 0;
    setView(view);
    _direction = directionFor(_degrees);
    _dirNode = UICCBLayer::create(services.files, _direction.effect, parent);
    _dirNode->setPosition(start.x, start.y);
    _dirNode->setLocalZOrder(LINE_Z_ORDER);
    if (_direction.mirrored) _dirNode->setDir(-1);
    addTimeText(*parent, start);
    if (_targetNode) _targetNode->setPosition(end);
    services.timers.add(1000, engine::Callback::of<&UIDottedLine::update>(this), this);
}

std::pair<int, int> UIDottedLine::placesIn(const std::optional<engine::Rect>& view) const {
    // The part [from, to] of the line, in points from its start, inside the view.
    double from = 0, to = DOT_SPACING * _places;
    if (view) {
        const double lows[] = {view->getMinX() - _startPos.x, view->getMinY() - _startPos.y};
        const double highs[] = {view->getMaxX() - _startPos.x, view->getMaxY() - _startPos.y};
        const double steps[] = {_unit.x, _unit.y};
        for (int axis = 0; axis < 2; ++axis) {
            const double step = steps[axis];
            if (step == 0) {
                if (lows[axis] > 0 || highs[axis] < 0) return {1, 0};
                continue;
            }
            const double a = lows[axis] / step, b = highs[axis] / step;
            from = std::max(from, std::min(a, b));
            to = std::min(to, std::max(a, b));
        }
        if (!(from <= to)) return {1, 0};
    }
    const int first = std::max(EMPTY_PLACES + 1, static_cast<int>(std::ceil(from / DOT_SPACING)));
    int last = std::min(_places - EMPTY_PLACES, static_cast<int>(std::floor(to / DOT_SPACING)));
    last = std::min(last, first + MAX_DOTS - 1);
    return {first, last};
}

void UIDottedLine::setView(const std::optional<engine::Rect>& view) {
    if (_parent.expired()) return;
    const auto [first, last] = placesIn(view);
    const int oldLast = _firstPlace + static_cast<int>(_dots.size()) - 1;
    if (first == _firstPlace && last == oldLast) return;
    std::vector<engine::RefPtr<engine::Node>> kept;
    for (int i = first; i <= last; ++i) {
        if (i >= _firstPlace && i <= oldLast) {
            kept.push_back(_dots[static_cast<std::size_t>(i - _firstPlace)]);
            continue;
        }
        auto dot = makeDot();
        dot->setPosition(_startPos + _unit * (DOT_SPACING * i));
        dot->setRotation(-_degrees);  // the engine turns clockwise
        _parent.get()->addChild(dot, LINE_Z_ORDER);
        kept.push_back(dot);
    }
    for (int i = _firstPlace; i <= oldLast; ++i)
        if (i < first || i > last)
            _dots[static_cast<std::size_t>(i - _firstPlace)]->removeFromParentAndCleanup(true);
    _dots = std::move(kept);
    _firstPlace = first;
}

engine::RefPtr<engine::Sprite> UIDottedLine::makeDot() {
    // Every dot of a line shows one picture: a frame each would be made and
    // freed a thousand times over when a map's marches come and go.
    if (!_dotFrame) {
        auto model = _services.textures.createSprite(DOT_TEMPLATE);
        if (model->isPlaceholder()) return model;
        _dotFrame = model->getSpriteFrame();
    }
    return engine::Sprite::createWithSpriteFrame(_dotFrame);
}

void UIDottedLine::addTimeText(engine::Node& parent, const Vec2& at) {
    _timeText = engine::Text::create("", {}, TIME_FONT_SIZE);
    _timeText->setPosition(at + Vec2(0, TIME_TEXT_RISE));
    parent.addChild(_timeText, LINE_Z_ORDER);
}

void UIDottedLine::setMoveData(int64_t alreadyTime, int64_t totalTime) {
    if (!_dirNode) return;
    _totalTime = std::clamp<int64_t>(totalTime, 0, MAX_TOTAL_SECONDS);
    _alreadyTime = std::clamp<int64_t>(alreadyTime, 0, _totalTime);
    _speedDir = _zeroDivisors.positive(static_cast<double>(_totalTime), "totalTime")
                    ? _distance / static_cast<double>(_totalTime)
                    : Vec2();
    update();
}

void UIDottedLine::setArrivalTime(int64_t seconds) {
    if (_dirNode || _parent.expired()) return;
    _alreadyTime = 0;
    _totalTime = std::clamp<int64_t>(seconds, 0, MAX_TOTAL_SECONDS);
    if (!_timeText) {
        addTimeText(*_parent.get(), _end);
        _services.timers.add(1000, engine::Callback::of<&UIDottedLine::update>(this), this);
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
    ++_alreadyTime;
}

void UIDottedLine::finalize() {
    _services.timers.remove(engine::Callback::of<&UIDottedLine::update>(this), this);
    for (std::size_t i = 0; i < _dots.size(); ++i) {
        // A map's many lines lie cold by the time they go: what taking a dot
        // out reads, asked for a few dots ahead.
        if (i + DOT_PREFETCH_AHEAD < _dots.size())
            engine::prefetchObject(_dots[i + DOT_PREFETCH_AHEAD].get(), 2 * engine::CACHE_LINE_BYTES);
        _dots[i]->removeFromParentAndCleanup(true);
    }
    _dots.clear();
    _dotFrame = nullptr;
    _places = 0;  // a later view makes no dots
    if (_targetNode) _targetNode->removeFromParentAndCleanup(true);
    _targetNode = nullptr;
    if (_timeText) _timeText->removeFromParentAndCleanup(true);
    _timeText = nullptr;
    if (_dirNode) _dirNode->finalize();
    _dirNode = nullptr;
}

}  // namespace component
