/*
 * Runs the game one frame at a time and maps between window pixels and design coordinates. Both
 * stepFrame and mainLoop go through runFrame, which passes control to input, pollers, the main
 * queue, the scheduler and actions in turn; rendering is a separate step after it. A scene change
 * requested during a frame waits in _nextScene until those phases are over, then swapScene exits
 * the old scene before entering the new one. The coordinate methods all derive from getDesignScale
 * and getWinSize, so a policy change reaches them together.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/action/ActionManager.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"

namespace engine {

Director::Director(Clock::Mode mode)
    : _clock(mode),
      _mainQueue(std::make_unique<MainQueue>()),
      _scheduler(std::make_unique<Scheduler>()),
      _actionManager(std::make_unique<ActionManager>()),
      _touchDispatcher(std::make_unique<TouchDispatcher>(*this)),
      _context(EngineContext::open(this)) {}

Director::~Director() {
    // Runs while the context is open and the services exist, so the scene's exit callbacks can
    // still reach them.
    endScene();
    Graveyard::sweep();
    // From here on, objects freed by the teardown find no director to unregister from.
    EngineContext::close(_context.get());
    // Whatever they hold is freed by the last sweep below.
    _nextScene = nullptr;
    _pollers.clear();
    _inputSource = nullptr;
    _renderHook = nullptr;
    _mainQueue.reset();
    _touchDispatcher.reset();
    _actionManager.reset();
    _scheduler.reset();
    Graveyard::sweep();
}

Director* Director::current() {
    EngineContext* context = EngineContext::current();
    return context ? context->director() : nullptr;
}

// ---- scenes -------------------------------------------------------------------

void Director::runWithScene(const RefPtr<Scene>& scene) {
    if (!scene) return;
    if (_runningScene) {
        replaceScene(scene);
        return;
    }
    _runningScene = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(const RefPtr<Scene>& scene) {
    if (!scene) return;
    if (!_runningScene) {
        runWithScene(scene);
        return;
    }
    // Only one request is held: a second replacement before the swap overwrites the first, whose
    // scene never enters.
    _nextScene = scene;
}

void Director::swapScene() {
    // Taken out before endScene, which clears _nextScene and would otherwise lose the scene about
    // to enter.
    RefPtr<Scene> next = std::move(_nextScene);
    _nextScene = nullptr;
    endScene();
    _runningScene = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

void Director::endScene() {
    _nextScene = nullptr;
    // The local reference keeps the scene alive through its three exit callbacks, during which
    // getRunningScene() already returns null.
    RefPtr<Scene> old = std::move(_runningScene);
    _runningScene = nullptr;
    if (!old) return;
    old->onExitTransitionDidStart();
    old->onExit();
    old->cleanup();
}

// ---- design resolution ------------------------------------------------------------

void Director::setDesignResolutionSize(const Size& design, ResolutionPolicy policy) {
    // A size that is not positive keeps the previous one, since the scale divides by it; the
    // policy changes regardless.
    if (design.width > 0 && design.height > 0) _designSize = design;
    _policy = policy;
}

void Director::setFrameSize(const Size& frameSize) {
    if (frameSize.width > 0 && frameSize.height > 0) _frameSize = frameSize;
}

// For a 640 x 960 design in a 1280 x 1440 frame, sx is 2 and sy is 1.5: ShowAll gives 1.5,
// FixedWidth and NoBorder give 2.
double Director::getDesignScale() const {
    double sx = _frameSize.width / _designSize.width;
    double sy = _frameSize.height / _designSize.height;
    switch (_policy) {
        case ResolutionPolicy::FixedWidth: return sx;
        case ResolutionPolicy::ShowAll: return std::min(sx, sy);
        case ResolutionPolicy::NoBorder: break;
    }
    return std::max(sx, sy);
}

Size Director::getWinSize() const {
    if (_policy == ResolutionPolicy::FixedWidth)
        return {_designSize.width, _frameSize.height / getDesignScale()};
    return _designSize;
}

Size Director::getVisibleSize() const {
    if (_policy == ResolutionPolicy::ShowAll) return _designSize;
    double s = getDesignScale();
    return {_frameSize.width / s, _frameSize.height / s};
}

// With that frame under NoBorder the window size is 640 x 960 and the visible size 640 x 720, so
// the origin is (0, 120).
Vec2 Director::getVisibleOrigin() const {
    Size win = getWinSize(), v = getVisibleSize();
    return {(win.width - v.width) / 2, (win.height - v.height) / 2};
}

Vec2 Director::frameToDesign(const Vec2& p) const {
    double s = getDesignScale();
    Size win = getWinSize();
    // Offsets go negative where the design overflows the frame. In the same example offsetY is
    // (1440 - 1920) / 2 = -240, so frame pixel (0, 0) maps to (0, 840), the top of the visible
    // area.
    double offsetX = (_frameSize.width - win.width * s) / 2;
    double offsetY = (_frameSize.height - win.height * s) / 2;
    return {(p.x - offsetX) / s, win.height - (p.y - offsetY) / s};
}

Vec2 Director::designToFrame(const Vec2& p) const {
    double s = getDesignScale();
    Size win = getWinSize();
    double offsetX = (_frameSize.width - win.width * s) / 2;
    double offsetY = (_frameSize.height - win.height * s) / 2;
    return {p.x * s + offsetX, (win.height - p.y) * s + offsetY};
}

Rect Director::getDesignAreaInFrame() const {
    double s = getDesignScale();
    Size win = getWinSize();
    return {(_frameSize.width - win.width * s) / 2, (_frameSize.height - win.height * s) / 2,
            win.width * s, win.height * s};
}

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0) _frameInterval = seconds;
}

// ---- pollers ------------------------------------------------------------------------

int Director::addPoller(std::string name, std::function<void()> poll) {
    int id = _nextPollerId++;
    _pollers.emplace(id, std::make_pair(std::move(name), std::move(poll)));
    return id;
}

void Director::removePoller(int id) { _pollers.erase(id); }

// ---- the frame ----------------------------------------------------------------------

void Director::stepFrame(double dt) { runFrame(dt < 0 ? 0 : dt); }

void Director::runFrame(double dt) {
    ++_frames;
    double scaled = _clock.advance(dt);

    if (_inputSource) guarded("input", _inputSource);
    _touchDispatcher->dispatchQueued();

    // A poller may add or remove pollers; the ones removed before their turn do not run.
    std::vector<int> ids;
    ids.reserve(_pollers.size());
    for (const auto& [id, poller] : _pollers) ids.push_back(id);
    for (int id : ids) {
        auto it = _pollers.find(id);
        if (it == _pollers.end()) continue;
        // A copy, because a poller that removes itself erases the map entry holding the function
        // being run.
        auto poll = it->second.second;
        guarded(it->second.first, poll);
    }

    _mainQueue->drain();

    // The scheduler gets the unscaled dt and the time scale separately, while actions get only the
    // scaled time.
    _scheduler->update(dt, _clock.timeScale());
    _actionManager->update(scaled);

    if (_nextScene) swapScene();

    Graveyard::sweep();
}

void Director::renderFrame() {
    if (!_renderHook || !_runningScene) return;
    RefPtr<Scene> scene = _runningScene;
    guarded("render", [&] { _renderHook(*scene); });
}

void Director::mainLoop(uint64_t maxFrames) {
    using SteadyClock = std::chrono::steady_clock;
    // Cleared on entry, so an end() called before the loop starts has no effect; one called during
    // a frame still lets that frame render.
    _ending = false;
    bool real = _clock.mode() == Clock::Mode::Real;
    auto nextFrame = SteadyClock::now();
    for (uint64_t n = 0; !_ending && (maxFrames == 0 || n < maxFrames); ++n) {
        runFrame(real ? _clock.sampleRealDelta() : _frameInterval);
        renderFrame();
        if (real) {
            // Deadlines advance from the previous deadline, not from now, so small oversleeps do
            // not add up.
            nextFrame += std::chrono::duration_cast<SteadyClock::duration>(
                std::chrono::duration<double>(_frameInterval));
            auto now = SteadyClock::now();
            if (nextFrame > now) {
                std::this_thread::sleep_until(nextFrame);
            } else {
                nextFrame = now;  // late: do not try to catch up
            }
        }
    }
}

}  // namespace engine
