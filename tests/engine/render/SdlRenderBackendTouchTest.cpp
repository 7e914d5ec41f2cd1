/*
 * Pushes made-up SDL finger, mouse and wheel events through a real backend and compares the
 * touches that reach a scene listener with an expected transcript. The fixture joins backend,
 * host, listener and running scene; small builders make the events, and each test walks a table of
 * cases, delivering one case per frame. Cases of one test share the fixture, so the log is cleared
 * before each, and a case has to lift every pointer it puts down or the next would start with an
 * id already taken.
 */
#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Graphics.h"
#include "engine/text/RenderHost.h"

namespace engine {
namespace {

// A 640 x 960 window under SDL's dummy video driver, so window pixels are
// design points (y flipped). SDL events pushed into its queue reach the
// scene's all-at-once listener, which logs each event as
// "<phase> <id>(x,y) ...;" in design points.
class SdlRenderBackendTouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        backend = SdlRenderBackend::create({}, &why);
        // A fatal failure in SetUp keeps gtest from running the test body, so no test goes on
        // without a host.
        ASSERT_TRUE(backend) << why;
        host = std::make_unique<RenderHost>(director, *backend);
        auto listener = EventListenerTouchAllAtOnce::create();
        // The inner lambda copies phase, because the call to record has long returned by the time
        // a touch arrives.
        auto record = [this](char phase) {
            return [this, phase](const std::vector<Touch*>& touches) {
                log += phase;
                for (Touch* t : touches) {
                    // Rounded, since the wheel's factor of 1.1 gives fractions: 54.55 is logged as
                    // 55.
                    log += " " + std::to_string(t->getId()) + "(" +
                           std::to_string(std::lround(t->getLocation().x)) + "," +
                           std::to_string(std::lround(t->getLocation().y)) + ")";
                }
                log += "; ";
            };
        };
        listener->onTouchesBegan = record('b');
        listener->onTouchesMoved = record('m');
        listener->onTouchesEnded = record('e');
        director.getTouchDispatcher().addEventListenerWithSceneGraphPriority(listener, scene.get());
        director.runWithScene(scene);
        // Creating the window can raise events of its own. The pump has to come first, because the
        // flush removes only what is already queued; otherwise a late window event would land in
        // the first case.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    // Pushes the events, then runs the frame whose input phase takes them.
    void deliver(const std::vector<SDL_Event>& events) {
        // SDL_PushEvent wants a non-const pointer and copies the event into its queue, so the
        // loop's own copy is enough.
        for (SDL_Event e : events) SDL_PushEvent(&e);
        director.stepFrame(1.0 / 60);
    }

    // The order matters on teardown: members go in reverse, so the host is destroyed before the
    // backend and the director it was built on.
    Director director;
    Graphics graphics{director.getMainQueue()};
    std::unique_ptr<SdlRenderBackend> backend;
    std::unique_ptr<RenderHost> host;
    RefPtr<Scene> scene = Scene::create();
    std::string log;
};

// A finger at a fraction of the window; `touch` names the device.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    // Fractions count from the top left: (0.5, 0.25) is window pixel (320, 240), which is design
    // point (320, 720).
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event button(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    // The mask claims a held button even in the case without a press, so dropping that motion
    // depends on the press not having been seen.
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event wheel(int notches, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = notches;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    return e;
}

// Fingers and mouse draw from one pool of ids. In the first case 41 takes 0 and 12 takes 1;
// lifting 41 frees 0, which 99 then takes while 12 keeps 1. All of it happens within one frame, so
// events must be passed on one by one and in order.
TEST_F(SdlRenderBackendTouchTest, PointersTakeIdsInTheOrderTheyGoDown) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        const char* expected;
    };
    const Case cases[] = {
        {"two fingers, then a third in the lowest free id",
         {finger(SDL_FINGERDOWN, 41, 0.25f, 0.5f), finger(SDL_FINGERDOWN, 12, 0.5f, 0.5f),
          finger(SDL_FINGERMOTION, 12, 0.5f, 0.25f), finger(SDL_FINGERUP, 41, 0.25f, 0.5f),
          finger(SDL_FINGERDOWN, 99, 0.75f, 0.75f), finger(SDL_FINGERUP, 12, 0.5f, 0.25f),
          finger(SDL_FINGERUP, 99, 0.75f, 0.75f)},
         "b 0(160,480); b 1(320,480); m 1(320,720); e 0(160,480); b 0(480,240); "
         "e 1(320,720); e 0(480,240); "},
        {"the mouse beside a finger",
         {finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), button(SDL_MOUSEBUTTONDOWN, 100, 200),
          motion(110, 200), button(SDL_MOUSEBUTTONUP, 110, 200),
          finger(SDL_FINGERUP, 5, 0.5f, 0.5f)},
         "b 0(320,480); b 1(100,760); m 1(110,760); e 1(110,760); e 0(320,480); "},
        {"mouse events made up from touches, and touches made up from the mouse, are dropped",
         {button(SDL_MOUSEBUTTONDOWN, 320, 480, SDL_TOUCH_MOUSEID),
          motion(330, 480, SDL_TOUCH_MOUSEID),
          button(SDL_MOUSEBUTTONUP, 330, 480, SDL_TOUCH_MOUSEID),
          finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
          finger(SDL_FINGERUP, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)},
         ""},
        {"moves and lifts of fingers never down are dropped",
         {finger(SDL_FINGERMOTION, 3, 0.5f, 0.5f), finger(SDL_FINGERUP, 3, 0.5f, 0.5f),
          motion(10, 10), button(SDL_MOUSEBUTTONUP, 10, 10)},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        deliver(c.events);
        EXPECT_EQ(log, c.expected);
    }
}

// A notch is a whole gesture in one frame: both fingers begin, move and end together. Up widens
// 100 to 110, so x runs from 320 - 55 to 320 + 55; down narrows it to 100 / 1.1 = 90.9, which
// rounds to 55 and 145 around 100. While the button is down the mouse holds id 0, and the notch
// leaves no trace in the log.
TEST_F(SdlRenderBackendTouchTest, AWheelNotchPinchesFingersZeroAndOneAboutTheCursor) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        const char* expected;
    };
    // A pinch starts 100 points wide.
    const Case cases[] = {
        {"up spreads by 1.1",
         {wheel(1, 320, 480)},
         "b 0(270,480) 1(370,480); m 0(265,480) 1(375,480); e 0(265,480) 1(375,480); "},
        {"down closes by 1.1",
         {wheel(-1, 100, 160)},
         "b 0(50,800) 1(150,800); m 0(55,800) 1(145,800); e 0(55,800) 1(145,800); "},
        {"not while a button is held",
         {button(SDL_MOUSEBUTTONDOWN, 10, 20), wheel(1, 10, 20), button(SDL_MOUSEBUTTONUP, 10, 20)},
         "b 0(10,940); e 0(10,940); "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        deliver(c.events);
        EXPECT_EQ(log, c.expected);
    }
}

}  // namespace
}  // namespace engine
