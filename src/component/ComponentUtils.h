#pragma once
// The shared touch and animation operations of the UI kit.
//
// Button wiring: every tappable widget is wired through
// addTouchEventListener, which gives it the click sound "Button", a swipe
// direction, a lock against double taps, an optional red flash and optional
// began, moved and cancel callbacks. The lock is keyed by the end
// callback's function alone, so every widget wired to one handler shares it;
// it lasts 410 ms after a tap whose callback handed a request to the network
// channel, 100 ms otherwise, or the time the wiring gives. finalize() (at the
// end of a game state) empties it.
//
// The end callback receives a record {"sender" (the widget), "value" (what
// the tutorial passed when it pressed the widget, else absent), "direction"
// (0 a tap, 1 a swipe to the right, -1 any other swipe)}. The widget keeps
// its touch handler in its property bag as "touchCallback", called with
// {"event": "began" | "moved" | "ended" | "canceled", "value": ...}; an
// "ended" call has exactly the effect of a real tap ending.
//
// Layout animations: the named animations of a layout file, played, stopped,
// found and released by (layout name, animation name).
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/LayoutAnimations.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace game {
class AudioManager;
class TimerManager;
struct GameConfig;
}  // namespace game

namespace component {

// What a wiring adds to the end callback: began and moved callbacks, a
// lock time of its own, the red flash, no click sound.
struct TouchOptions {
    engine::Callback began;  // called with {"sender"}
    // Called with {"sender", "position"} (in the node space of the
    // widget's parent at wiring time); its result is the widget's "isMove".
    engine::Callback moved;
    std::optional<int> lockMs;  // else the request-dependent rule
    bool flashOnTap = false;
    bool silent = false;
};

class ComponentUtils : public engine::Ref {
public:
    static constexpr int LOCK_MS_AFTER_REQUEST = 410;
    static constexpr int LOCK_MS_WITHOUT_REQUEST = 100;
    // A touch that ends this far or farther from where it began is a swipe.
    static constexpr double SWIPE_DISTANCE = 10;
    static constexpr double FLASH_SECONDS = 0.1;

    using TouchOptions = component::TouchOptions;

    ComponentUtils(game::TimerManager& timers, game::AudioManager& audio, game::GameConfig& config,
                   engine::LayoutAnimations& animations);

    void addTouchEventListener(engine::Widget* widget, const engine::Callback& callback,
                               const TouchOptions& options = TouchOptions());
    // Stores the function the widget calls when the engine cancels a touch on it.
    static void setCancelCallback(engine::Widget* widget, const engine::Callback& callback);
    // Runs a wired widget's touch handler as the tutorial does; false when it is not wired.
    static bool touch(engine::Widget* widget, engine::TouchEventType type, const engine::Value& value = {});
    // 0 below SWIPE_DISTANCE, 1 when the end lies to the right of the start, else -1.
    static int swipeDirection(const engine::Vec2& began, const engine::Vec2& ended);

    // Reports the end of every touch on the list that began while
    // `isModuleVisible` gave true: `callback` gets the list. Only the first
    // call for a list acts; it turns the list's inertia off and listens on a
    // plain layer added to the list's parent (its "touchLayer"), without
    // swallowing the touches.
    static void addListViewTouchEndEvent(engine::ScrollView* list, const engine::Callback& isModuleVisible,
                                         const engine::Callback& callback);

    bool isLocked(const engine::Callback& callback) const;
    // Unlocks every callback.
    void finalize() { _locks.clear(); }

    engine::LayoutAnimation* getActionByName(const std::string& layoutName, const std::string& actionName) const;
    // False (one WARN line) when the layout holds no such animation; `onEnd` runs once at its end.
    bool playAction(const std::string& layoutName, const std::string& actionName, engine::Callback onEnd = {});
    void stopAction(const std::string& layoutName, const std::string& actionName);
    void releaseAction(const std::string& layoutName);

private:
    struct Wiring;
    void onTouch(Wiring& wiring, engine::Widget* sender, engine::TouchEventType type, const engine::Value& value);
    void onEnded(Wiring& wiring, engine::Widget* sender, const engine::Value& value);

    game::TimerManager& _timers;
    game::AudioManager& _audio;
    game::GameConfig& _config;
    engine::LayoutAnimations& _animations;
    // Locked callback function -> the tap that locked it (its timer unlocks only its own tap).
    std::unordered_map<engine::Callback::FunctionKey, uint64_t> _locks;
    uint64_t _lastTap = 0;
};

}  // namespace component
