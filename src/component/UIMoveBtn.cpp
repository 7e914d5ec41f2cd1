/*
 * Turns touches on a track, its knob and two step buttons into a count. The constructor works out
 * the knob's range of x, wires the listeners and lets setEnterCount fill _pointMap with an x for
 * each count. A step, tap or drag then picks _currPoint, places the knob through moveKnob and ends
 * in report, which derives the bar from the knob and calls the callback. setBarPercent goes the
 * other way, from a given count to bar and knob, and calls the callback only when asked.
 */
#include "component/UIMoveBtn.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Timing.h"
#include "engine/scene/Director.h"

namespace component {

UIMoveBtn::UIMoveBtn(UiServices& services, engine::Node* parent, const MoveBtnConfig& config, int minNum)
    : Ref("UIMoveBtn"),
      _services(services),
      _uiSkin(std::make_unique<UISkin>(services.layouts, "UIMoveBtn")),
      _minNum(minNum),
      _moveCallback(config.moveCallback) {
    _uiSkin->setVisible(true);
    _uiSkin->setParent(parent);
    _moveBtn = _uiSkin->getChildByName("Panel_10/moveBtn");
    _backImg = _uiSkin->getChildByName("Panel_10/backImg");
    _toolBar = dynamic_cast<engine::LoadingBar*>(_uiSkin->getChildByName("Panel_10/toolBar"));
    engine::Widget* minus = _uiSkin->getChildByName("Panel_10/minusBtn");
    engine::Widget* plus = _uiSkin->getChildByName("Panel_10/plusBtn");
    // A layout without one of these widgets leaves the slider inert: no listeners, a greatest
    // count of 0 and an empty _pointMap, for which pointOf answers _minPosX.
    if (!_moveBtn || !_backImg || !_toolBar || !minus || !plus) return;
    const double trackHalf = _backImg->getContentSize().width / 2;
    const double knobHalf = _moveBtn->getContentSize().width / 2;
    // The range is shortened by half a knob at each end so the knob stays inside the track. A
    // track 200 wide at x 150 with a knob 20 wide gives 60 to 240, taking both as centred on their
    // positions.
    _minPosX = _backImg->getPositionX() - trackHalf + knobHalf;
    _maxPosX = _backImg->getPositionX() + trackHalf - knobHalf;
    _movePosY = _backImg->getPositionY();

    // The listeners sit on widgets of the slider's own skin, so a strong reference here would make
    // a cycle that keeps the slider alive.
    engine::WeakRef<UIMoveBtn> self(this);
    for (auto [button, step] : {std::pair{minus, -1}, std::pair{plus, 1}}) {
        button->addTouchEventListener([self, step = step](engine::Widget*, engine::TouchEventType type) {
            UIMoveBtn* slider = self.get();
            if (!slider) return;
            if (type == engine::TouchEventType::Began) {
                // The press itself makes the first step; the mark is set afterwards, so the first
                // repeat is due a full interval later.
                step < 0 ? slider->minusStep() : slider->plusStep();
                slider->_markTime = slider->now();
                slider->_heldStep = step;
                // Checked every frame against the clock, so the frame that reaches 0.1 s steps.
                slider->_services.timers.add(0, engine::Callback::of<&UIMoveBtn::onRepeatCheck>(slider), slider);
            } else if (type == engine::TouchEventType::Ended || type == engine::TouchEventType::Canceled) {
                // Release only clears the mark; the next onRepeatCheck sees that and removes the
                // timer.
                slider->_markTime.reset();
            }
        });
    }
    _moveBtn->addTouchEventListener([self](engine::Widget* sender, engine::TouchEventType type) {
        UIMoveBtn* slider = self.get();
        if (!slider) return;
        switch (type) {
            case engine::TouchEventType::Began:
                slider->_startMove = slider->now();
                slider->_moved = false;
                break;
            case engine::TouchEventType::Moved:
                slider->_moved = true;
                if (engine::reached(slider->now() - slider->_startMove, DRAG_SECONDS)) {
                    slider->_startMove = slider->now();
                    slider->handlePosition(sender->getTouchMovePosition());
                }
                break;
            default:
                // The position at release is always applied after a drag, since the pacing above
                // may have dropped the last moves. A press that never moved leaves the count
                // alone.
                if (slider->_moved) slider->handlePosition(sender->getTouchMovePosition());
                break;
        }
    });
    _backImg->setTouchEnabled(true);
    _backImg->addTouchEventListener([self](engine::Widget* sender, engine::TouchEventType type) {
        UIMoveBtn* slider = self.get();
        if (slider && (type == engine::TouchEventType::Ended || type == engine::TouchEventType::Canceled))
            slider->handlePosition(sender->getTouchEndPosition());
    });
    setEnterCount(config.count);
}

UIMoveBtn::~UIMoveBtn() { finalize(); }

double UIMoveBtn::now() const {
    engine::Director* director = engine::Director::current();
    return director ? director->getClock().monotonic() : 0;
}

double UIMoveBtn::pointOf(int count) const {
    auto it = _pointMap.find(count);
    return it == _pointMap.end() ? _minPosX : it->second;
}

double UIMoveBtn::getBarPercent() const { return _toolBar ? _toolBar->getPercent() : 0; }

void UIMoveBtn::moveKnob(double x) {
    _curX = x;
    if (_moveBtn) _moveBtn->setPosition({x, _movePosY});
}

// The bar follows the knob's place on the track, not the count. With 5 counts, count 1 stands at
// the left end and gives 0 here, while setBarPercent(1) gives 20.
void UIMoveBtn::report() {
    const double span = _maxPosX - _minPosX;
    if (_toolBar) _toolBar->setPercent(span > 0 ? (_curX - _minPosX) / span * 100 : 0);
    if (_moveCallback) _moveCallback(engine::Value(_currPoint));
}

// Spreads counts 1 to count evenly over the range: 5 counts over 60 to 240 stand at 60, 105, 150,
// 195 and 240. The loop starts at 2, so count - 1 is never 0. The constructor ends with this call,
// so the callback hears the starting count before the constructor returns.
void UIMoveBtn::setEnterCount(int count, bool startAtLeast) {
    _totalCount = count;
    _pointMap.clear();
    _pointMap[0] = _minPosX;
    _pointMap[1] = _minPosX;
    for (int i = 2; i <= count; ++i) _pointMap[i] = _minPosX + (i - 1) * (_maxPosX - _minPosX) / (count - 1);
    if (!startAtLeast) {
        moveKnob(_maxPosX);
        _currPoint = count;
    } else {
        moveKnob(_minPosX);
        _currPoint = _minNum;
    }
    report();
}

void UIMoveBtn::setBarPercent(int count, bool notify) {
    // The upper bound is raised to _minNum because std::clamp needs its low bound not above its
    // high one, as with a greatest count of 0 and a minimum of 1.
    count = std::clamp(count, _minNum, std::max(_minNum, _totalCount));
    const double percent = _totalCount > 0 ? std::min(100.0, count * 100.0 / _totalCount) : 0;
    _currPoint = count;
    if (_toolBar) _toolBar->setPercent(percent);
    // The full bar puts the knob at the right end explicitly, because with a greatest count of 1
    // the table holds the left end for count 1.
    moveKnob(std::clamp(percent >= 100 ? _maxPosX : pointOf(count), _minPosX, _maxPosX));
    if (notify && _moveCallback) _moveCallback(engine::Value(_currPoint));
}

void UIMoveBtn::minusStep() {
    // With a single count the knob has just two places: minus sends it to the left end and plus to
    // the right, and both report even if the count stays 1.
    if (_totalCount == 1) {
        moveKnob(pointOf(_minNum));
        _currPoint = _minNum;
        report();
    } else if (_currPoint > _minNum) {
        --_currPoint;
        moveKnob(pointOf(_currPoint));
        report();
    }
}

void UIMoveBtn::plusStep() {
    if (_totalCount == 1) {
        moveKnob(_maxPosX);
        _currPoint = 1;
        report();
    } else if (_currPoint < _totalCount) {
        ++_currPoint;
        moveKnob(pointOf(_currPoint));
        report();
    }
}

void UIMoveBtn::onRepeatCheck(const engine::Value&) {
    if (!_markTime) {
        _services.timers.remove(engine::Callback::of<&UIMoveBtn::onRepeatCheck>(this), this);
        return;
    }
    // The mark advances by the interval instead of jumping to the present, so late frames do not
    // slow the rate: pressed at 0, a frame at 0.13 steps and the next step is due at 0.2. One
    // check makes at most one step.
    if (!engine::reached(now() - *_markTime, REPEAT_SECONDS)) return;
    *_markTime += REPEAT_SECONDS;
    _heldStep < 0 ? minusStep() : plusStep();
}

void UIMoveBtn::handlePosition(const engine::Vec2& world) {
    if (!_moveBtn || !_moveBtn->getParent()) return;
    const double x = _moveBtn->getParent()->convertToNodeSpace(world).x;
    if (x < _minPosX) {
        _currPoint = _minNum;
        moveKnob(_minPosX);
    } else if (x > _maxPosX) {
        _currPoint = _totalCount;
        moveKnob(_totalCount == 0 ? _minPosX : _maxPosX);
    } else {
        int best = 0;
        if (_totalCount > 0) {
            best = 1;
            double bestDistance = std::fabs(pointOf(1) - x);
            for (int i = 2; i <= _totalCount; ++i) {
                const double d = std::fabs(pointOf(i) - x);
                // A tie goes to the greater count: at 82.5, halfway between 60 and 105, count 2
                // wins.
                if (d <= bestDistance) {
                    best = i;
                    bestDistance = d;
                }
            }
        }
        _currPoint = best;
        // Only the end counts snap; between them the knob stays under the finger while _currPoint
        // holds the nearest count. Testing for 1 first sends a single-count slider to the left
        // end.
        if (best == 1) {
            moveKnob(_minPosX);
        } else if (best == _totalCount) {
            moveKnob(pointOf(_totalCount));
        } else {
            moveKnob(x);
        }
    }
    report();
}

void UIMoveBtn::setPos(double x, double y) {
    if (engine::Widget* panel = _uiSkin->getChildByName("Panel_10")) panel->setPosition({x, y});
}

void UIMoveBtn::finalize() {
    _services.timers.remove(engine::Callback::of<&UIMoveBtn::onRepeatCheck>(this), this);
    if (_uiSkin) _uiSkin->finalize();
}

}  // namespace component
