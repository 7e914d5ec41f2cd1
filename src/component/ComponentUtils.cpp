/*
 * Turns raw widget touches into guarded callback runs, and finds, plays, stops and releases layout
 * animations by name. Wiring a widget builds one shared record that two entry points use: the
 * engine's touch listener and a handler in the widget's property bag, which touch() calls by event
 * name. Both lead to onTouch, which passes the end of a touch to onEnded. There the function's
 * lock is checked and taken, the callback runs, and a timer is started to give the lock back. The
 * widget must be wired before touch() can reach it, and finalize() drops the locks without waiting
 * for their timers.
 */
#include "component/ComponentUtils.h"

#include <memory>

#include "component/UICCBLayer.h"
#include "component/UIFightNumGroup.h"
#include "component/UIIcon.h"
#include "engine/action/Sequence.h"
#include "engine/action/TintTo.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/draw/ClippingNode.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "framework/log/Logger.h"
#include "game/const/GameConfig.h"
#include "game/manager/AudioManager.h"
#include "game/manager/TimerManager.h"

namespace component {
namespace {

constexpr const char* TOUCH_CALLBACK = "touchCallback";
constexpr const char* CANCEL_CALLBACK = "cancelCallback";
constexpr const char* IS_MOVE = "isMove";

// These spellings are the "event" values that touch() sends and eventOf reads back, so both
// directions depend on this one table.
const char* eventName(engine::TouchEventType type) {
    switch (type) {
        case engine::TouchEventType::Began: return "began";
        case engine::TouchEventType::Moved: return "moved";
        case engine::TouchEventType::Ended: return "ended";
        case engine::TouchEventType::Canceled: return "canceled";
    }
    return "";
}

// Compares against eventName's own output, so a renamed event needs a change in one place only. An
// unknown or empty name gives nullopt, and the stored handler then does nothing.
std::optional<engine::TouchEventType> eventOf(const std::string& name) {
    for (auto type : {engine::TouchEventType::Began, engine::TouchEventType::Moved,
                      engine::TouchEventType::Ended, engine::TouchEventType::Canceled}) {
        if (name == eventName(type)) return type;
    }
    return std::nullopt;
}

}  // namespace

// The state of one addTouchEventListener call, kept alive by the closures it is shared with. The
// widget is held weakly because it owns those closures: a strong reference here would form a cycle
// and keep it from being freed.
struct ComponentUtils::Wiring {
    engine::WeakRef<engine::Widget> widget;
    engine::Callback callback;
    TouchOptions options;
    engine::Vec2 began;  // world position of the latest touch's start
    bool hadParent = false;
    engine::WeakRef<engine::Node> parent;
};

ComponentUtils::ComponentUtils(game::TimerManager& timers, game::AudioManager& audio,
                               game::GameConfig& config, engine::LayoutAnimations& animations)
    : Ref("ComponentUtils"),
      _timers(timers),
      _audio(audio),
      _config(config),
      _animations(animations) {}

// The distance counts both axes but the sign looks at x alone. From (100, 50), an end at (109, 50)
// is 9 away and gives 0, one at (110, 50) gives 1, and a straight vertical drag to (100, 80) gives
// -1 because x did not grow.
int ComponentUtils::swipeDirection(const engine::Vec2& began, const engine::Vec2& ended) {
    if (began.distance(ended) < SWIPE_DISTANCE) return 0;
    return ended.x - began.x > 0 ? 1 : -1;
}

// Asks by function key, so the answer holds for each callback sharing that function, not just the
// object passed in.
bool ComponentUtils::isLocked(const engine::Callback& callback) const {
    return _locks.count(callback.functionKey()) > 0;
}

void ComponentUtils::finalize() {
    // The templates go before the pools, whose items may be their clones.
    _listViewModelList.clear();
    // Taken off its parent before the reference is dropped, since the parent would otherwise go on
    // showing it.
    if (_zhanliNum) _zhanliNum->removeFromParent();
    _zhanliNum = nullptr;
    finalizeListRecords();
    finalizeListViewItemPool();
    finalizeAction();
    _isShowNotice = false;
    _goodsIcons.clear();
    finalizeNotice();
    // Unlock timers may still be pending here. They do no harm to later locks, because _lastTap is
    // not reset and an old tap number cannot match a new one.
    _locks.clear();
}

void ComponentUtils::addTouchEventListener(engine::Widget* widget, const engine::Callback& callback,
                                           const TouchOptions& options) {
    // A missing widget or an empty callback is logged and leaves nothing wired, so a later touch()
    // on that widget finds no handler from this call.
    if (!widget || !callback) {
        framework::logger::error("=====addTouchEventListener======widget=null==:%s=",
                                 engine::callStack(1));
        return;
    }
    auto wiring = std::make_shared<Wiring>();
    wiring->widget = widget;
    wiring->callback = callback;
    wiring->options = options;
    wiring->hadParent = widget->getParent() != nullptr;
    // Fixed at wiring time: a widget moved to another parent afterwards still reports its drag
    // positions in the space of this one.
    wiring->parent = widget->getParent();

    // The listener holds this object weakly, so a widget that outlives it finds null and ignores
    // the touch.
    engine::WeakRef<ComponentUtils> self(this);
    widget->addTouchEventListener(
        [self, wiring](engine::Widget* sender, engine::TouchEventType type) {
            if (ComponentUtils* utils = self.get())
                utils->onTouch(*wiring, sender, type, engine::Value());
        });
    widget->setProperty(TOUCH_CALLBACK, engine::Callback::bind(
                                            this,
                                            [this, wiring](const engine::Value& arg) {
                                                // The event arrives as text, and the call is dropped
                                                // when the text names no event or the widget is
                                                // already gone.
                                                auto type = eventOf(arg["event"].asText());
                                                engine::Widget* sender = wiring->widget.get();
                                                if (type && sender)
                                                    onTouch(*wiring, sender, *type, arg["value"]);
                                            },
                                            "touchCallback"));
}

// The property is read only when a cancel arrives, so this may be called before or after the
// widget is wired.
void ComponentUtils::setCancelCallback(engine::Widget* widget, const engine::Callback& callback) {
    if (widget) widget->setProperty(CANCEL_CALLBACK, callback);
}

bool ComponentUtils::touch(engine::Widget* widget, engine::TouchEventType type,
                           const engine::Value& value) {
    if (!widget) return false;
    engine::Callback handler = widget->getProperty(TOUCH_CALLBACK).asFunction();
    if (!handler) return false;
    handler(engine::Value::map({{"event", eventName(type)}, {"value", value}}));
    // True means that a handler was called, not that the end callback ran: a tap dropped by the
    // lock still gives true.
    return true;
}

void ComponentUtils::addListViewTouchEndEvent(engine::ScrollView* list,
                                              const engine::Callback& isModuleVisible,
                                              const engine::Callback& callback) {
    // The "touchLayer" property doubles as the mark that the list is already handled. Without a
    // parent or a current director nothing is marked, so a later call can still succeed.
    if (!list || list->hasProperty("touchLayer") || !list->getParent() ||
        !engine::Director::current())
        return;
    list->setInertiaScrollEnabled(false);
    auto layer = engine::Node::create();
    list->getParent()->addChild(layer);
    list->setProperty("touchLayer", engine::Value(layer.get()));
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [isModuleVisible](engine::Touch&) {
        return isModuleVisible().asBool();
    };
    // Held weakly so the listener does not prolong the list's life; a touch ending after the list
    // is gone is not reported.
    engine::WeakRef<engine::ScrollView> target(list);
    listener->onTouchEnded = [target, callback](engine::Touch&) {
        if (engine::ScrollView* l = target.get()) callback(engine::Value(l));
    };
    engine::Director::current()->getTouchDispatcher().addEventListenerWithSceneGraphPriority(
        listener, layer.get());
}

void ComponentUtils::onTouch(Wiring& wiring, engine::Widget* sender, engine::TouchEventType type,
                             const engine::Value& value) {
    switch (type) {
        case engine::TouchEventType::Began:
            wiring.began = sender->getTouchBeganPosition();
            // Clears the result of the previous drag, which would otherwise still be read as
            // belonging to this touch.
            sender->removeProperty(IS_MOVE);
            if (wiring.options.began)
                wiring.options.began(engine::Value::map({{"sender", sender}}));
            break;
        case engine::TouchEventType::Moved:
            if (wiring.options.moved) {
                engine::Vec2 at = sender->getTouchMovePosition();
                // If the parent is gone, or the widget had none when wired, the position is passed
                // on unconverted.
                if (engine::Node* parent = wiring.parent.get()) at = parent->convertToNodeSpace(at);
                engine::Value result = wiring.options.moved(engine::Value::map(
                    {{"sender", sender}, {"position", engine::Value::list({at.x, at.y})}}));
                sender->setProperty(IS_MOVE, result);
            }
            break;
        case engine::TouchEventType::Canceled:
            if (engine::Callback cancel = sender->getProperty(CANCEL_CALLBACK).asFunction())
                cancel();
            break;
        case engine::TouchEventType::Ended: onEnded(wiring, sender, value); break;
    }
}

void ComponentUtils::onEnded(Wiring& wiring, engine::Widget* sender, const engine::Value& value) {
    const engine::Callback::FunctionKey key = wiring.callback.functionKey();
    // A tap on a locked function ends here, with no sound, flash or callback, and does not extend
    // the running lock.
    if (_locks.count(key)) return;
    const int direction = swipeDirection(wiring.began, sender->getTouchEndPosition());
    const bool flash = wiring.options.flashOnTap;
    if (flash) {
        // A tenth of a second to red and another back to white, 0.2 s in all.
        sender->runAction(
            engine::Sequence::create({engine::TintTo::create(FLASH_SECONDS, 255, 0, 0),
                                      engine::TintTo::create(FLASH_SECONDS, 255, 255, 255)}));
    }
    // The number tells one lock from the next on the same function. If tap 7 locks, finalize()
    // clears it and tap 8 locks again, the timer of tap 7 finds 8 stored and leaves that lock
    // alone.
    const uint64_t tap = ++_lastTap;
    // Locked before the callback runs, so a tap on the same function raised from inside the
    // callback is dropped too.
    _locks[key] = tap;
    if (!wiring.options.silent) _audio.playEffect("Button");

    // The callback may release the last outside reference to this object, yet the counter and the
    // timers are still used after it returns.
    engine::RefPtr<ComponentUtils> keep(this);
    // The callback may also remove the widget, so the timer looks it up again instead of holding
    // it.
    engine::WeakRef<engine::Widget> widget(sender);
    auto startUnlockTimer = [this, key, tap, flash, widget](int lockMs) {
        _timers.addOnce(lockMs,
                        engine::Callback::bind(
                            this,
                            [this, key, tap, flash, widget] {
                                auto it = _locks.find(key);
                                if (it != _locks.end() && it->second == tap) _locks.erase(it);
                                if (flash) {
                                    if (engine::Widget* w = widget.get())
                                        w->setColor({255, 255, 255});
                                }
                            },
                            "button unlock"),
                        this);
    };
    // Only requests counted while the callback runs matter: 12 before and 13 after selects the
    // longer lock, while a request sent later does not.
    const int64_t sentBefore = _config.curSendNetNum;
    try {
        wiring.callback(
            engine::Value::map({{"sender", sender}, {"value", value}, {"direction", direction}}));
    } catch (...) {
        // Without this timer a callback that throws would leave its function locked until
        // finalize(). The longer default applies, as the comparison below is never reached.
        startUnlockTimer(wiring.options.lockMs.value_or(LOCK_MS_AFTER_REQUEST));
        throw;
    }
    const bool sent = _config.curSendNetNum > sentBefore;
    // A lock time given in the options wins in both cases, even when it is 0.
    startUnlockTimer(
        wiring.options.lockMs.value_or(sent ? LOCK_MS_AFTER_REQUEST : LOCK_MS_WITHOUT_REQUEST));
}

// The file name is the layout name plus a suffix, so callers pass "Shop", not "Shop.ExportJson".
engine::LayoutAnimation* ComponentUtils::getActionByName(const std::string& layoutName,
                                                         const std::string& actionName) const {
    return _animations.getAnimation(layoutName + ".ExportJson", actionName);
}

// When the animation is missing, onEnd is dropped without being called, so a caller that waits for
// it must check the result.
bool ComponentUtils::playAction(const std::string& layoutName, const std::string& actionName,
                                engine::Callback onEnd) {
    engine::LayoutAnimation* animation = getActionByName(layoutName, actionName);
    if (!animation) {
        framework::logger::warn("=========找不到动画数据:%s===========", actionName);
        return false;
    }
    return animation->play(std::move(onEnd));
}

void ComponentUtils::stopAction(const std::string& layoutName, const std::string& actionName) {
    if (engine::LayoutAnimation* animation = getActionByName(layoutName, actionName))
        animation->stop();
}

// Works on the whole layout file, so it takes no action name and cannot release a single
// animation.
void ComponentUtils::releaseAction(const std::string& layoutName) {
    _animations.releaseFile(layoutName + ".ExportJson");
}

}  // namespace component
