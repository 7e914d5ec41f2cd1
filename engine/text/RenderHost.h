#pragma once
// Joins a render backend to a director: the director's frame size follows
// the output size, its render phase draws the running scene through the
// renderer (under the show-all policy only inside the design area, so the
// bars beside it stay clear), and (with a window) window events feed its input phase: the
// fingers and the left mouse button are touches by pointer id, a wheel notch
// is a pinch of touches 0 and 1, Escape is the back key, closing the window
// ends the main loop, typed text goes to the text input focus. With a
// graphics context it also makes the frame-statistics line (off until
// Renderer::setStatsOverlayVisible), at the visible left above the strip a
// phone screen keeps for its bottom bar and chat line. It lives above the
// renderer, with the text code, because that line is a label.
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderBackend.h"

namespace engine {

class Director;

class RenderHost : private WindowEventSink {
public:
    RenderHost(Director& director, RenderBackend& backend);
    ~RenderHost() override;
    RenderHost(const RenderHost&) = delete;
    RenderHost& operator=(const RenderHost&) = delete;

    Renderer& renderer() { return _renderer; }
    // Null without a graphics context.
    Node* statsLine() const { return _statsLine.get(); }

private:
    void onQuit() override;
    void onResize(int width, int height) override;
    void onPointer(Pointer phase, int id, float x, float y) override;
    void onPinch(float x, float y, double factor) override;
    void onKeyReleased(KeyCode key) override;
    void onTextInput(const std::string& utf8) override;
    void onTextKey(TextKey key) override;
    void placeStatsLine();

    Director& _director;
    [[maybe_unused]] RenderBackend& _backend;
    Renderer _renderer;
    RefPtr<Node> _statsLine;  // the frame-statistics overlay
};

}  // namespace engine
