#pragma once
// Draws a node tree through a render backend: walks the visible nodes in
// drawing order with the full transform and cascaded opacity and colour,
// builds the frame's vertex list (consecutive quads of one texture page in
// one batch), and counts draw calls and quads. Calls no game code.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderContext.h"
#include "engine/render/VertexBatcher.h"

namespace engine {

class Director;
class Node;
class Texture;

// Design coordinates (y up) to window pixels (y down), as the director maps them.
AffineTransform designToWindowTransform(const Director& director);

class Renderer {
public:
    explicit Renderer(RenderBackend& backend);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    RenderBackend& backend() { return _backend; }
    void setClearColor(const Color3B& color) { _clear = color; }

    // Limits the tree's drawing to these window pixels (the design area of a
    // window of another shape, so its bars stay clear); none draws everywhere.
    void setFrameClip(std::optional<PixelRect> clip) { _frameClip = clip; }

    // One frame: clear, draw the tree, present.
    void render(Node& root, const AffineTransform& designToWindow);
    // Headless with nobody watching, a frame is cleared, filled and presented
    // only when a screenshot waits for it; the tree still goes into the vertex
    // list every frame, so whatever drawing does to the nodes happens as
    // before, and the frame statistics count it as flushing it would. A
    // screenshot asked for after a frame not drawn waits for the next one.
    void setDrawsOnlyFramesLookedAt(bool on) { _onlyLookedAt = on; }
    bool isScreenshotPending() const { return !_pendingScreenshot.empty(); }
    // The engine side of a frame only: the tree into the vertex list.
    void buildVertexList(Node& root, const AffineTransform& designToWindow);
    const VertexBatcher& vertexList() const { return _batcher; }
    const FrameStats& lastFrameStats() const { return _stats; }

    // Saves the frame as PNG: the last frame at once where the backend keeps
    // it after presenting (headless) and it was drawn, else the next frame
    // before it is shown.
    // `done` gets the outcome once the file is written or has failed (logged);
    // a request still waiting when another comes is dropped with false.
    void saveScreenshot(const std::string& path, std::function<void(bool saved)> done);

    // A line of frame statistics drawn over the scene (the overlay node is
    // given by whoever can make text; the renderer updates it twice a second).
    void setStatsOverlay(RefPtr<Node> overlay,
                         std::function<void(Node&, const std::string&)> setText);
    void setStatsOverlayVisible(bool visible) { _overlayVisible = visible; }
    bool isStatsOverlayVisible() const { return _overlayVisible; }

    // Used by RenderContext::capture.
    void walk(RenderContext& context, Node& node, const AffineTransform& parentToWindow,
              std::uint8_t parentOpacity, const Color3B& parentColor, bool cascadeOpacity,
              bool cascadeColor);

private:
    void updateOverlay();
    bool writeScreenshot(const std::string& path);

    RenderBackend& _backend;
    VertexBatcher _batcher;
    RefPtr<Texture> _white;
    Color3B _clear{0, 0, 0};
    std::optional<PixelRect> _frameClip;
    FrameStats _stats;
    std::string _pendingScreenshot;
    std::function<void(bool saved)> _screenshotDone;
    bool _onlyLookedAt = false;
    bool _lastFrameDrawn = false;

    RefPtr<Node> _overlay;
    std::function<void(Node&, const std::string&)> _overlayText;
    bool _overlayVisible = false;
    int _overlayFrames = 0;
    double _overlayCpuMs = 0;
    std::chrono::steady_clock::time_point _overlaySince = std::chrono::steady_clock::now();
};

}  // namespace engine
