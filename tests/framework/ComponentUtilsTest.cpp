// Button wiring (lock, sound, swipe direction, the tutorial's press) and the
// layout animation operations.
#include "component/ComponentUtils.h"

#include <gtest/gtest.h>

#include "UiKitFixture.h"
#include "component/UISkin.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/ListView.h"
#include "game/manager/TimerManager.h"

namespace {

using component::ComponentUtils;
using engine::TouchEventType;

// The handler of a panel: counts taps, remembers the last record, and
// optionally hands a request to the channel.
class Handler : public engine::Ref {
public:
    // Keeps a reference to config, which therefore has to outlive the handler.
    explicit Handler(game::GameConfig& config) : Ref("Handler"), _config(config) {}
    void onTap(const engine::Value& record) {
        ++taps;
        last = record;
        // Raising the counter during the callback is what marks the tap as one that sent a
        // request, and so what selects the long lock.
        if (sends) ++_config.curSendNetNum;
        // Thrown last, so a failing tap is still counted in taps.
        if (throws) throw engine::GameError("handler failed");
    }
    void onOther(const engine::Value&) { ++others; }
    int taps = 0, others = 0;
    bool sends = false;
    bool throws = false;
    engine::Value last;

private:
    game::GameConfig& _config;
};

// Wires callbacks to the widgets of the UISkinTest layout and drives them by touches and by
// stepped time. The constructor clears the recorded sound calls at the end, so clicks() counts
// only what the test itself plays.
class ComponentUtilsTest : public frameworktest::UiKitFixture {
protected:
    ComponentUtilsTest() {
        audio.effectEnable(true);
        skin.setParent(stage.scene.get());
        backend->clearCalls();
    }
    ~ComponentUtilsTest() override { skin.finalize(); }
    engine::Widget* widget(const char* name) { return skin.getChildByName(name); }
    // Presses the widget through ComponentUtils::touch, without the dispatcher and without a
    // preceding Began.
    void tap(engine::Widget* w, const engine::Value& value = {}) {
        ComponentUtils::touch(w, TouchEventType::Ended, value);
    }
    std::size_t clicks() const {
        // Counts the backend calls that mention the button sound, whatever else they contain.
        std::size_t n = 0;
        for (const auto& call : backend->calls()) n += call.find("sounds/Button.mp3") != std::string::npos;
        return n;
    }

    component::UISkin skin{reader, "UISkinTest"};
    engine::RefPtr<Handler> handler = engine::make<Handler>(config);
    // Locks go by callback, so the tests pass this same object to addTouchEventListener() and to
    // isLocked(). It is bound to handler, which must be declared before it.
    engine::Callback onTap = engine::Callback::of<&Handler::onTap>(handler.get());
};

TEST_F(ComponentUtilsTest, TheLockLastsLongerAfterATapThatSentARequest) {
    struct Case {
        const char* name;
        bool sends;
        int gapMs;
        int expectedTaps;
    };
    // The gaps lie on both sides of the two lock times. After a request, 200 ms is too soon and
    // 450 ms is enough; without one, 50 ms is too soon and 150 ms is enough.
    const Case cases[] = {
        {"request, 200 ms", true, 200, 1},  {"request, 450 ms", true, 450, 2},
        {"no request, 150 ms", false, 150, 2}, {"no request, 50 ms", false, 50, 1},
    };
    for (const Case& c : cases) {
        // Drops the lock left by the previous case. An accepted second tap starts a new one, which
        // would otherwise swallow the first tap here.
        utils->finalize();
        handler->taps = 0;
        handler->sends = c.sends;
        utils->addTouchEventListener(widget("btn"), onTap);
        tap(widget("btn"));
        stepMs(c.gapMs);
        tap(widget("btn"));
        EXPECT_EQ(handler->taps, c.expectedTaps) << c.name;
    }
}

TEST_F(ComponentUtilsTest, TheRuleIsAppliedAfreshOnEveryTap) {
    utils->addTouchEventListener(widget("btn"), onTap);
    handler->sends = true;
    tap(widget("btn"));
    // The long lock still holds at 400 ms and is gone at 420 ms.
    stepMs(400);
    EXPECT_TRUE(utils->isLocked(onTap));
    stepMs(20);
    EXPECT_FALSE(utils->isLocked(onTap));
    handler->sends = false;
    tap(widget("btn"));
    // The second tap sent nothing, so it gets the short lock although the first tap on the same
    // wiring had the long one.
    stepMs(100);
    EXPECT_FALSE(utils->isLocked(onTap));
    EXPECT_EQ(handler->taps, 2);
}

TEST_F(ComponentUtilsTest, ThrowingHandlerStillLocks) {
    // The handler fails before anyone can tell whether it sent: the long lock holds.
    utils->addTouchEventListener(widget("btn"), onTap);
    handler->throws = true;
    EXPECT_THROW(tap(widget("btn")), engine::GameError);
    handler->throws = false;
    // Long enough for the short lock to have ended, so the ignored tap shows that the long one is
    // in force. The further 250 ms make 450 in all, after which a tap counts again.
    stepMs(200);
    tap(widget("btn"));
    EXPECT_EQ(handler->taps, 1);
    stepMs(250);
    tap(widget("btn"));
    EXPECT_EQ(handler->taps, 2);
}

TEST_F(ComponentUtilsTest, TapFlashesRedUntilUnlock) {
    ComponentUtils::TouchOptions options;
    options.flashOnTap = true;
    utils->addTouchEventListener(widget("btn"), onTap, options);
    handler->sends = true;
    engine::Widget* btn = widget("btn");
    const engine::Color3B white{255, 255, 255};
    tap(btn);
    // The tint reaches red about 100 ms after the tap and is back to white by 210 ms, well before
    // the long lock ends.
    stepMs(100);
    EXPECT_EQ(btn->getColor().r, 255);
    EXPECT_LE(btn->getColor().g, 10);
    EXPECT_LE(btn->getColor().b, 10);
    stepMs(110);
    EXPECT_EQ(btn->getColor(), white);
    // A flash cut short leaves the tint where it stopped until the lock ends.
    stepMs(300);
    // By now 510 ms have passed since the tap, so the next one is accepted and starts a flash of
    // its own.
    ASSERT_FALSE(utils->isLocked(onTap));
    tap(btn);
    stepMs(50);
    // Stops the flash on its way to red. At 400 ms the lock still holds and the tint remains; 20
    // ms later the unlock itself puts white back.
    btn->stopAllActions();
    stepMs(350);
    EXPECT_NE(btn->getColor(), white);
    stepMs(20);
    EXPECT_FALSE(utils->isLocked(onTap));
    EXPECT_EQ(btn->getColor(), white);
}

TEST_F(ComponentUtilsTest, WidgetsOfOneCallbackShareTheLockAndOthersDoNot) {
    utils->addTouchEventListener(widget("btn"), onTap);
    utils->addTouchEventListener(widget("btn2"), onTap);
    utils->addTouchEventListener(widget("mainPanel"), engine::Callback::of<&Handler::onOther>(handler.get()));
    tap(widget("btn"));
    // Ignored, because btn has just locked the callback they share; mainPanel has another callback
    // and goes through. That makes two sounds for three taps.
    tap(widget("btn2"));
    tap(widget("mainPanel"));
    EXPECT_EQ(handler->taps, 1);
    EXPECT_EQ(handler->others, 1);
    EXPECT_EQ(clicks(), 2u);  // a locked tap plays no sound either
}

TEST_F(ComponentUtilsTest, AGivenLockTimeHoldsWhateverTheCallbackSent) {
    ComponentUtils::TouchOptions options;
    // Replaces both built-in times: locked at 40 ms and free at 50 ms, with or without a request.
    // The lock of the first pass is over before the second pass taps.
    options.lockMs = 50;
    utils->addTouchEventListener(widget("btn"), onTap, options);
    for (bool sends : {true, false}) {
        handler->sends = sends;
        tap(widget("btn"));
        stepMs(40);
        EXPECT_TRUE(utils->isLocked(onTap)) << sends;
        stepMs(10);
        EXPECT_FALSE(utils->isLocked(onTap)) << sends;
    }
}

TEST_F(ComponentUtilsTest, TheEndOfAStateUnlocksEveryCallbackAtOnce) {
    handler->sends = true;
    utils->addTouchEventListener(widget("btn"), onTap);
    tap(widget("btn"));
    stepMs(100);
    // Lifts the lock 100 ms into its run, so the tap that follows is accepted at once and takes a
    // lock of its own.
    utils->finalize();
    tap(widget("btn"));
    EXPECT_EQ(handler->taps, 2);
    // This is 420 ms after the first tap but only 320 ms after the second, whose lock has about
    // 100 ms to go. The late timer must therefore recognise that its lock is no longer the current
    // one.
    stepMs(320);  // the first tap's timer has fired; it must not end the second tap's lock
    EXPECT_TRUE(utils->isLocked(onTap));
    stepMs(100);
    EXPECT_FALSE(utils->isLocked(onTap));
}

TEST_F(ComponentUtilsTest, SwipeDirectionFromWhereTheTouchBegan) {
    struct Case {
        engine::Vec2 end;
        int direction;
    };
    const engine::Vec2 start{100, 100};
    // A move of 9 is no swipe and gives 0, while one of 10 counts. To the right gives 1 and to the
    // left -1; the purely vertical moves give -1 as well, both up and down.
    for (const Case& c : {Case{{109, 100}, 0}, Case{{90, 100}, -1}, Case{{100, 70}, -1}, Case{{130, 100}, 1},
                          Case{{100, 130}, -1}}) {
        EXPECT_EQ(ComponentUtils::swipeDirection(start, c.end), c.direction) << c.end.x << "," << c.end.y;
    }
}

TEST_F(ComponentUtilsTest, ARealSwipeReachesTheCallbackWithItsDirection) {
    utils->addTouchEventListener(widget("btn"), onTap);
    // Goes through the dispatcher, so the direction comes from real start and end points: 340 -
    // 300 = 40 to the right gives 1. A real touch brings no value, so that field of the record is
    // null.
    stage.director.getTouchDispatcher().drag({300, 480}, {340, 480});
    stepMs(10);
    ASSERT_EQ(handler->taps, 1);
    EXPECT_EQ(handler->last["direction"].asInt(), 1);
    EXPECT_TRUE(handler->last["value"].isNull());
    EXPECT_EQ(handler->last["sender"].asObject(), widget("btn"));
}

TEST_F(ComponentUtilsTest, TheTutorialsPressActsLikeATapAndCarriesItsValue) {
    utils->addTouchEventListener(widget("btn"), onTap);
    ComponentUtils::TouchOptions quiet;
    // Silences btn2 alone, so the one sound counted at the end belongs to btn.
    quiet.silent = true;
    utils->addTouchEventListener(widget("btn2"), engine::Callback::of<&Handler::onOther>(handler.get()), quiet);
    EXPECT_TRUE(widget("btn")->getProperty("touchCallback").isFunction());

    // The value passed to touch() arrives in the record's value field, and with no movement the
    // direction is 0. The press takes the lock just as a finger would.
    tap(widget("btn"), engine::Value("guide"));
    EXPECT_EQ(handler->last["direction"].asInt(), 0);
    EXPECT_EQ(handler->last["value"].asText(), "guide");
    EXPECT_TRUE(utils->isLocked(onTap));
    tap(widget("btn2"));
    EXPECT_EQ(handler->others, 1);
    EXPECT_EQ(clicks(), 1u);
}

TEST_F(ComponentUtilsTest, BeganMovedAndCancelCallbacks) {
    int began = 0, cancelled = 0;
    ComponentUtils::TouchOptions options;
    options.began = engine::Callback::lambda([&] { ++began; });
    // The result of this callback decides whether isMove is set on the widget. The drag stays at
    // positive x, so it returns true; Began alone leaves the property absent.
    options.moved = engine::Callback::lambda([](const engine::Value& arg) { return arg["position"][0].asReal() > 0; });
    utils->addTouchEventListener(widget("btn"), onTap, options);
    ComponentUtils::setCancelCallback(widget("btn"), engine::Callback::lambda([&] { ++cancelled; }));
    ComponentUtils::touch(widget("btn"), TouchEventType::Began);
    EXPECT_EQ(began, 1);
    EXPECT_FALSE(widget("btn")->hasProperty("isMove"));
    stage.director.getTouchDispatcher().drag({320, 480}, {325, 480}, 2);
    stepMs(10);
    EXPECT_TRUE(widget("btn")->getProperty("isMove").asBool());
    ComponentUtils::touch(widget("btn"), TouchEventType::Canceled);
    EXPECT_EQ(cancelled, 1);
}

TEST_F(ComponentUtilsTest, WiringNothingLogsOneErrorAndWiresNothing) {
    // A missing widget and an empty callback are treated alike: one logged error each, and no
    // touchCallback left on the button.
    utils->addTouchEventListener(nullptr, onTap);
    utils->addTouchEventListener(widget("btn"), engine::Callback());
    EXPECT_EQ(log.count("=====addTouchEventListener======widget=null==:"), 2u);
    EXPECT_FALSE(widget("btn")->hasProperty("touchCallback"));
}

TEST_F(ComponentUtilsTest, ListTouchEndsAreReportedOnlyWhileTheModuleIsVisible) {
    auto list = engine::ListView::create();
    // Large enough to cover the point (100, 100) that is tapped below.
    list->setContentSize({640, 960});
    stage.scene->addChild(list);
    bool visible = true;
    std::vector<engine::Ref*> ends;
    // Reads visible anew at each touch end, so changing the variable later takes effect without
    // wiring the list again.
    auto isVisible = engine::Callback::lambda([&] { return visible; });
    auto onEnd = engine::Callback::lambda([&](const engine::Value& l) { ends.push_back(l.asObject()); });
    ComponentUtils::addListViewTouchEndEvent(list.get(), isVisible, onEnd);
    ComponentUtils::addListViewTouchEndEvent(list.get(), isVisible, onEnd);  // the first call only
    EXPECT_FALSE(list->isInertiaScrollEnabled());
    EXPECT_TRUE(list->getProperty("touchLayer").asObject());

    stage.director.getTouchDispatcher().tap({100, 100});
    stepMs(10);
    // One entry for one tap: had the repeated call added a second listener, the list would appear
    // twice.
    EXPECT_EQ(ends, std::vector<engine::Ref*>{list.get()});
    visible = false;
    stage.director.getTouchDispatcher().tap({100, 100});
    stepMs(10);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(ComponentUtilsTest, LayoutAnimationsPlayByLayoutAndName) {
    int ended = 0;
    EXPECT_TRUE(utils->getActionByName("UISkinTest", "fadeIn"));
    EXPECT_TRUE(utils->playAction("UISkinTest", "fadeIn", engine::Callback::lambda([&] { ++ended; })));
    // The end callback doesn't run inside playAction() but once the animation has played out, here
    // within 400 ms.
    EXPECT_EQ(ended, 0);
    stepMs(400);
    EXPECT_EQ(ended, 1);

    // An unknown name gives false and a warning, and the end callback is not run, so ended stays
    // at 1 to the last check.
    EXPECT_FALSE(utils->playAction("UISkinTest", "nothing", engine::Callback::lambda([&] { ++ended; })));
    EXPECT_EQ(log.at(engine::LogLevel::Warn),
              std::vector<std::string>{"=========找不到动画数据:nothing==========="});
    utils->stopAction("UISkinTest", "nothing");
    // Forgets the animations of the whole layout, after which fadeIn can no longer be looked up.
    utils->releaseAction("UISkinTest");
    EXPECT_FALSE(utils->getActionByName("UISkinTest", "fadeIn"));
    EXPECT_EQ(ended, 1);
}

}  // namespace
