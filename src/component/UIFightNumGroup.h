#pragma once
// The rolling combat-power number over a parent node: the digits show up one
// by one (every 30 ms) with the old value, places beyond its length hidden
// with a random digit; 200 ms after the last one they roll, one place after
// another 30 ms apart, each first to a random digit, then 3 on (mod 10)
// every 30 ms until it shows the new value's digit (3 and 10 share no
// factor, so any digit comes within ten steps). Places the new value lacks
// are hidden when the roll starts. All timers belong to the group.
#include <memory>
#include <random>
#include <vector>

#include "component/UIFightNum.h"
#include "engine/core/Ref.h"

namespace game {
class TimerManager;
}

namespace component {

class UIFightNumGroup : public engine::Ref {
public:
    static constexpr int STEP_COUNT = 3;
    static constexpr int STEP_TIME = 30;
    static constexpr int START_CHANGE_DELAY_MS = 200;

    UIFightNumGroup(game::TimerManager& timers, engine::LayoutReader& reader, std::mt19937& random,
                    engine::Node* parent, int64_t oldPower, int64_t newPower);

    static int toSingle(int n) { return n >= 10 ? n - 10 : n; }
    std::size_t newListSize() const { return _newPowerList.size(); }
    // Takes every digit off the parent, when it still exists.
    void removeFromParent();

    // Left to right; a place exists from its turn in the appearance on.
    const std::vector<std::unique_ptr<UIFightNum>>& getNumItemList() const { return _numItemList; }

private:
    void intOldPower();
    void placeDigit(std::size_t pos);
    void startChange();
    void pushToChange(std::size_t pos);
    void stepRoll(std::size_t pos, int value);
    int randomDigit(int low, int high);

    game::TimerManager& _timers;
    engine::LayoutReader& _reader;
    std::mt19937& _random;
    engine::WeakRef<engine::Node> _parent;
    std::vector<int> _oldPowerList;
    std::vector<int> _newPowerList;
    std::size_t _biggerSize;
    std::vector<std::unique_ptr<UIFightNum>> _numItemList;
};

}  // namespace component
