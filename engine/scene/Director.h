#pragma once
// The director: owns the clock, scheduler, action manager, main-thread queue
// and touch dispatcher, runs the scene and drives the frame. A test builds
// one, drives it with stepFrame(dt) and destroys it; the director made last
// and not yet destroyed is Director::current(). Each director owns the
// engine context its services join (see EngineContext); directors may be
// destroyed in any order.
//
// A frame runs in fixed phases: clock advance, input, network polling (the
// pollers, in the order they were added), the main-thread queue, scheduler
// then actions, a pending scene change, the graveyard, and (in mainLoop or
// renderFrame only) render through the render hook.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Geometry.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Ref.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class ActionManager;
class Scene;
class TouchDispatcher;

// How the design area meets the frame. NoBorder scales it by max(frame / design) to cover
// the frame, centred, cutting what overflows. FixedWidth scales it to the frame's width and
// lets the design height follow the frame, so nothing is cut sideways and the visible area
// is the whole frame from the bottom-left. ShowAll scales it by min(frame / design), centred,
// so the whole design area shows in its own shape with bars beside it; the visible area is
// the design area and nothing is drawn on the bars.
enum class ResolutionPolicy { NoBorder, FixedWidth, ShowAll };

class Director {
public:
    static constexpr double DESIGN_WIDTH = 640;
    static constexpr double DESIGN_HEIGHT = 960;
    static constexpr double DEFAULT_FRAME_INTERVAL = 1.0 / 60.0;

    explicit Director(Clock::Mode mode = Clock::Mode::Manual);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // The newest live director, or null.
    static Director* current();
    EngineContext& context() { return *_context; }

    Clock& getClock() { return _clock; }
    Scheduler& getScheduler() { return *_scheduler; }
    ActionManager& getActionManager() { return *_actionManager; }
    MainQueue& getMainQueue() { return *_mainQueue; }
    TouchDispatcher& getTouchDispatcher() { return *_touchDispatcher; }

    // The first scene enters at once. A replacement takes over after the
    // scheduler and actions phase of the next frame (so a callback may replace
    // the scene that is running it); the old scene exits and is cleaned up.
    void runWithScene(const RefPtr<Scene>& scene);
    void replaceScene(const RefPtr<Scene>& scene);
    Scene* getRunningScene() const { return _runningScene.get(); }
    // Exits and cleans up the running scene now.
    void endScene();

    // Design resolution 640 x 960 under the no-border policy unless set; the
    // visible part is visible size at visible origin, in design coordinates.
    // Drawing, clipping and touch all map through the same scale and offset.
    void setDesignResolutionSize(const Size& design, ResolutionPolicy policy);
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    void setFrameSize(const Size& frameSize);
    const Size& getFrameSize() const { return _frameSize; }
    // The design size; under FixedWidth its height is the frame's over the scale.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    double getDesignScale() const;
    // Frame (window pixel, y down) to design coordinates (y up), and back.
    Vec2 frameToDesign(const Vec2& framePoint) const;
    Vec2 designToFrame(const Vec2& designPoint) const;
    // Under ShowAll, the design area in window pixels (x, y from the top-left, width,
    // height); under the other policies the design area is not narrower than the frame.
    Rect getDesignAreaInFrame() const;

    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return _frameInterval; }

    // Network and HTTP services poll here once a frame; ids are never reused.
    int addPoller(std::string name, std::function<void()> poll);
    void removePoller(int id);
    // Feeds window events to the input phase (the window layer installs it).
    void setInputSource(std::function<void()> source) { _inputSource = std::move(source); }
    // Draws the running scene (the renderer installs it).
    void setRenderHook(std::function<void(Scene&)> hook) { _renderHook = std::move(hook); }

    // One frame of dt real seconds, without rendering.
    void stepFrame(double dt);
    // Renders the running scene through the render hook.
    void renderFrame();
    // Frames in real time (manual clocks advance by the frame interval) until
    // end() is called or `maxFrames` have run (0 = no limit); each frame renders.
    void mainLoop(uint64_t maxFrames = 0);
    void end() { _ending = true; }
    uint64_t getTotalFrames() const { return _frames; }

private:
    void runFrame(double dt);
    void swapScene();

    Clock _clock;
    std::unique_ptr<MainQueue> _mainQueue;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<TouchDispatcher> _touchDispatcher;
    RefPtr<Scene> _runningScene;
    RefPtr<Scene> _nextScene;
    Size _frameSize{DESIGN_WIDTH, DESIGN_HEIGHT};
    Size _designSize{DESIGN_WIDTH, DESIGN_HEIGHT};
    ResolutionPolicy _policy = ResolutionPolicy::NoBorder;
    double _frameInterval = DEFAULT_FRAME_INTERVAL;
    std::map<int, std::pair<std::string, std::function<void()>>> _pollers;
    int _nextPollerId = 1;
    std::function<void()> _inputSource;
    std::function<void(Scene&)> _renderHook;
    uint64_t _frames = 0;
    bool _ending = false;
    std::shared_ptr<EngineContext> _context;
};

}  // namespace engine
