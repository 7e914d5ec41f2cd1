/*
 * Joins a director to a render backend in both directions. Each frame the director's render hook
 * sets the clip and renders the scene; window events come back through the on... methods, which
 * pass them to the director, its touch dispatcher or the focused text input. Frame positions are
 * turned into design coordinates on the way. The hooks hold this object's address, so the director
 * must outlive it.
 */
#include "engine/text/RenderHost.h"

#include <cmath>
#include <optional>

#include "engine/input/TextInputFocus.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Graphics.h"
#include "engine/text/Label.h"

namespace engine {

namespace {

// The bottom strip of the visible area that a phone screen keeps for its
// bottom bar and the chat line above it: the statistics stand over it, so
// they cover none of its captions.
constexpr double STATS_LINE_RISE = 112;
constexpr double STATS_LINE_MARGIN = 6;

// Under ShowAll the bars beside the design area stay clear.
std::optional<PixelRect> designAreaClip(const Director& director) {
    if (director.getResolutionPolicy() != ResolutionPolicy::ShowAll) return std::nullopt;
    const Rect area = director.getDesignAreaInFrame();
    // Edges are rounded, not the size: from 10.4 to 110.7 gives x 10 and width 101, ending on
    // pixel edge 111. Rounding the width of 100.3 by itself would end at 110.
    const int x = static_cast<int>(std::lround(area.getMinX()));
    const int y = static_cast<int>(std::lround(area.getMinY()));
    return PixelRect{x, y, static_cast<int>(std::lround(area.getMaxX())) - x,
                     static_cast<int>(std::lround(area.getMaxY())) - y};
}

}  // namespace

RenderHost::RenderHost(Director& director, RenderBackend& backend)
    : _director(director), _backend(backend), _renderer(backend) {
    // Gives the director its frame size before any hook is set; the statistics line is still null,
    // so placing it does nothing yet.
    onResize(backend.outputWidth(), backend.outputHeight());
    _director.setRenderHook([this](Scene& scene) {
        // Worked out anew each frame, so a changed policy or frame size needs no extra call.
        _renderer.setFrameClip(designAreaClip(_director));
        _renderer.render(scene, designToWindowTransform(_director));
    });
    // Only the SDL backend gets an input source here; with another one, events must reach the
    // on... methods some other way.
    if (auto* window = dynamic_cast<SdlRenderBackend*>(&backend))
        _director.setInputSource([this, window] { window->pollEvents(*this); });
    // The line is a Label, which needs a Graphics to measure and draw, so one must exist before
    // this object is made or there is no overlay.
    if (Graphics::current()) {
        auto line = Label::create("", "", 18);
        line->setAnchorPoint({0, 0});
        line->enableShadow();
        _statsLine = line;
        placeStatsLine();
        // The cast holds because the node handed over with this function is the Label made above.
        _renderer.setStatsOverlay(line, [](Node& label, const std::string& text) {
            static_cast<Label&>(label).setString(text);
        });
    }
}

void RenderHost::placeStatsLine() {
    if (!_statsLine) return;
    _statsLine->setPosition(_director.getVisibleOrigin() +
                            Vec2(STATS_LINE_MARGIN, STATS_LINE_RISE));
}

RenderHost::~RenderHost() {
    // Both callbacks capture `this`, so they must be gone before the members are.
    _director.setRenderHook(nullptr);
    _director.setInputSource(nullptr);
}

void RenderHost::onQuit() { _director.end(); }

void RenderHost::onResize(int width, int height) {
    _director.setFrameSize(Size(width, height));
    // Comes after setFrameSize, so the line is placed by the visible origin of the new size.
    placeStatsLine();
}

// Any phase other than Down or Move ends the touch.
void RenderHost::onPointer(Pointer phase, int id, float x, float y) {
    TouchPhase touch = phase == Pointer::Down   ? TouchPhase::Began
                       : phase == Pointer::Move ? TouchPhase::Moved
                                                : TouchPhase::Ended;
    _director.getTouchDispatcher().queueTouches(touch,
                                                {TouchPoint{id, _director.frameToDesign({x, y})}});
}

void RenderHost::onPinch(float x, float y, double factor) {
    // The spread it starts from is arbitrary: a pinch is read as a ratio.
    constexpr double SPREAD = 100;
    // A factor of 1.5 is sent as a spread growing from 100 to 150.
    _director.getTouchDispatcher().pinch(_director.frameToDesign({x, y}), SPREAD,
                                         SPREAD * factor, 1);
}

void RenderHost::onKeyReleased(KeyCode key) {
    _director.getTouchDispatcher().queueKeyReleased(key);
}

void RenderHost::onTextInput(const std::string& utf8) { TextInputFocus::insertText(utf8); }

void RenderHost::onTextKey(TextKey key) {
    // Every key but Backspace confirms the input.
    if (key == TextKey::Backspace)
        TextInputFocus::deleteBackward();
    else
        TextInputFocus::confirm();
}

}  // namespace engine
