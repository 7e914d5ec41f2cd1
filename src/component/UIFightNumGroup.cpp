/*
 * Runs the rolling number as a chain of one-shot timers. The constructor schedules one placeDigit
 * per place, the last of them schedules startChange, and that starts a roll per place of the new
 * value, which stepRoll continues by rescheduling itself. The digit lists and the item list share
 * positions: place i, counted from 1, is at index i - 1.
 */
#include "component/UIFightNumGroup.h"

#include <string>

#include "game/manager/TimerManager.h"

namespace component {

namespace {
std::vector<int> digitsOf(int64_t value) {
    std::vector<int> digits;
    // Skipping other characters drops a minus sign. Zero gives one digit, so there is at least one
    // place.
    for (char c : std::to_string(value)) {
        if (c >= '0' && c <= '9') digits.push_back(c - '0');
    }
    return digits;
}
}  // namespace

UIFightNumGroup::UIFightNumGroup(game::TimerManager& timers, engine::LayoutReader& reader,
                                 std::mt19937& random, engine::Node* parent, int64_t oldPower,
                                 int64_t newPower)
    : Ref("UIFightNumGroup"),
      _timers(timers),
      _reader(reader),
      _random(random),
      _parent(parent),
      _oldPowerList(digitsOf(oldPower)),
      _newPowerList(digitsOf(newPower)),
      _biggerSize(std::max(_oldPowerList.size(), _newPowerList.size())) {
    intOldPower();
}

int UIFightNumGroup::randomDigit(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(_random);
}

void UIFightNumGroup::intOldPower() {
    for (std::size_t i = 1; i <= _biggerSize; ++i) {
        // Going from 95 to 1203 takes four places, set at 30, 60, 90 and 120 ms; the roll starts
        // at 320 ms.
        _timers.addOnce(STEP_TIME * static_cast<int64_t>(i),
                        engine::Callback::bind(this, [this, i] { placeDigit(i); }), this);
    }
}

void UIFightNumGroup::placeDigit(std::size_t pos) {
    engine::Node* parent = _parent.get();
    if (!parent) return;
    auto item = std::make_unique<UIFightNum>(_reader, parent);
    if (pos <= _oldPowerList.size()) {
        item->setPowerNum(static_cast<int>(pos), _oldPowerList[pos - 1]);
    } else {
        item->setPowerNum(static_cast<int>(pos), randomDigit(0, 9));
        item->setAtlasVisible(false);
        // Keeps the old list as long as the places made so far, so the next place is again beyond
        // its end.
        _oldPowerList.push_back(0);
    }
    _numItemList.push_back(std::move(item));
    if (pos == _biggerSize) {
        _timers.addOnce(START_CHANGE_DELAY_MS,
                        engine::Callback::bind(this, [this] { startChange(); }), this);
    }
}

void UIFightNumGroup::startChange() {
    for (std::size_t i = _newPowerList.size(); i < _numItemList.size(); ++i) {
        // The layout and the digit image are siblings, so both have to be hidden.
        _numItemList[i]->hide();
        _numItemList[i]->setAtlasVisible(false);
    }
    for (std::size_t i = 1; i <= _newPowerList.size(); ++i) {
        _timers.addOnce(STEP_TIME * static_cast<int64_t>(i),
                        engine::Callback::bind(this,
                                               [this, i] {
                                                   pushToChange(i);
                                                   // Reveals places the old value lacked, after
                                                   // pushToChange has replaced their first digit.
                                                   _numItemList[i - 1]->setAtlasVisible(true);
                                               }),
                        this);
    }
}

void UIFightNumGroup::pushToChange(std::size_t pos) {
    UIFightNum& item = *_numItemList[pos - 1];
    const int old = item.getOldNum();
    // An offset of 1 to 9 ensures that the first digit shown differs from the old one.
    item.setAtlasString(std::to_string(toSingle(old + randomDigit(1, 9))));
    _timers.addOnce(
        STEP_TIME,
        engine::Callback::bind(this, [this, pos, old] { stepRoll(pos, old + STEP_COUNT); }), this);
}

void UIFightNumGroup::stepRoll(std::size_t pos, int value) {
    // The sum stays below 20, so a single subtraction in toSingle is enough. From old 2 to new 7
    // the steps show 8, 1, 4, 7.
    value = toSingle(value + STEP_COUNT);
    _numItemList[pos - 1]->setAtlasString(std::to_string(value));
    if (value == _newPowerList[pos - 1]) return;
    _timers.addOnce(STEP_TIME,
                    engine::Callback::bind(this, [this, pos, value] { stepRoll(pos, value); }),
                    this);
}

void UIFightNumGroup::removeFromParent() {
    engine::Node* parent = _parent.get();
    if (!parent) return;
    for (const auto& item : _numItemList) item->removeFromParent(parent);
}

}  // namespace component
