/*
 * Produces a frame by walking the node tree into the batcher's vertex list and flushing that list
 * to the backend. The walk carries transform, opacity and colour down the tree and leaves the
 * current node's values in the shared RenderContext, where the node's draw calls read them. A
 * waiting screenshot is taken between the flush and the presenting of the frame. Frame times and
 * counts gathered at the end of one frame feed the overlay text in a later one.
 */
#include "engine/render/Renderer.h"

#include <cstdio>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {

// Finds the matrix by mapping the origin and one unit along each axis, which is exact only while
// designToFrame is affine. If (0,0), (1,0) and (0,1) map to (0,960), (2,960) and (0,958), the
// result is {2, 0, 0, -2, 0, 960}.
AffineTransform designToWindowTransform(const Director& director) {
    Vec2 o = director.designToFrame({0, 0});
    Vec2 x = director.designToFrame({1, 0});
    Vec2 y = director.designToFrame({0, 1});
    return {x.x - o.x, x.y - o.y, y.x - o.x, y.y - o.y, o.x, o.y};
}

namespace {

Image whitePixel() {
    Image image(1, 1);
    image.rgba = {255, 255, 255, 255};
    return image;
}

std::uint8_t mul(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / 255); }

}  // namespace

Renderer::Renderer(RenderBackend& backend)
    : _backend(backend), _white(Texture::create(whitePixel(), {Sampling::Nearest, false})) {
    _batcher.setFillTexture(_white.get());
}

// Defined here, where Node and Texture are complete types; the header only declares them.
Renderer::~Renderer() = default;

void Renderer::walk(RenderContext& context, Node& node, const AffineTransform& parentToWindow,
                    std::uint8_t parentOpacity, const Color3B& parentColor, bool cascadeOpacity,
                    bool cascadeColor) {
    // A hidden node hides its whole subtree, and none of its draw hooks run.
    if (!node.isVisible()) return;
    AffineTransform toWindow = node.getNodeToParentTransform().concat(parentToWindow);
    // The cascade flags come from the parent: with cascading on, 128 under 128 shows as 64; with
    // it off, the node's own value stands alone.
    std::uint8_t opacity =
        cascadeOpacity ? mul(node.getOpacity(), parentOpacity) : node.getOpacity();
    const Color3B& own = node.getColor();
    Color3B color = cascadeColor ? Color3B(mul(own.r, parentColor.r), mul(own.g, parentColor.g),
                                           mul(own.b, parentColor.b))
                                 : own;
    bool passOpacity = node.isCascadeOpacityEnabled();
    bool passColor = node.isCascadeColorEnabled();
    context._opacity = opacity;
    context._color = color;
    node.beginDraw(context, toWindow);
    // Such a node handles its children within draw(), so the walk must not visit them again, yet
    // endDraw still closes what beginDraw opened.
    if (node.drawsOwnChildren()) {
        node.draw(context, toWindow);
        node.endDraw(context);
        return;
    }
    const auto& children = node.getChildren();
    // Relies on the children being sorted by z order: the leading negative ones go beneath the
    // node, and the second loop carries on from the same index. Orders -1, 0, 2 draw as -1, the
    // node, 0, 2.
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        walk(context, *children[i], toWindow, opacity, color, passOpacity, passColor);
    // The children just walked left their own values in the shared context. Setting them again
    // also undoes a tint() made in beginDraw.
    context._opacity = opacity;
    context._color = color;
    node.draw(context, toWindow);
    for (; i < children.size(); ++i)
        walk(context, *children[i], toWindow, opacity, color, passOpacity, passColor);
    node.endDraw(context);
}

void Renderer::buildVertexList(Node& root, const AffineTransform& designToWindow) {
    _batcher.clear();
    _batcher.setOutput(_backend.outputWidth(), _backend.outputHeight());
    _batcher.setSnapUpright(_backend.truncatesUprightRectangles());
    RenderContext context(*this, _batcher, _white.get());
    // Pushed first, so every clip inside the tree is intersected with it. It is popped before the
    // overlay, which may therefore draw outside the design area.
    if (_frameClip) context.pushClip({*_frameClip});
    walk(context, root, designToWindow, 255, Color3B::white(), false, false);
    if (_frameClip) context.popClip();
    if (_overlay && _overlayVisible) {
        updateOverlay();
        walk(context, *_overlay, designToWindow, 255, Color3B::white(), false, false);
    }
}

void Renderer::render(Node& root, const AffineTransform& designToWindow) {
    auto started = std::chrono::steady_clock::now();
    // Decided once, so that beginFrame, flush and endFrame agree for the whole frame.
    _lastFrameDrawn = !_onlyLookedAt || isScreenshotPending();
    if (_lastFrameDrawn) _backend.beginFrame(_clear.r, _clear.g, _clear.b);
    buildVertexList(root, designToWindow);
    _stats = _lastFrameDrawn ? _batcher.flush(_backend) : _batcher.stats();
    if (!_pendingScreenshot.empty()) {
        // Path and callback are taken out of the members before the callback runs, so it can ask
        // for another screenshot without that request being wiped. The pixels are read before
        // endFrame because a backend need not keep them afterwards.
        std::string path = std::move(_pendingScreenshot);
        _pendingScreenshot.clear();
        auto done = std::move(_screenshotDone);
        _screenshotDone = nullptr;
        bool saved = writeScreenshot(path);
        if (done) done(saved);
    }
    if (_lastFrameDrawn) _backend.endFrame();
    ++_overlayFrames;
    _overlayCpuMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
}

void Renderer::saveScreenshot(const std::string& path, std::function<void(bool saved)> done) {
    if (!_backend.keepsFrameAfterPresent() || (_onlyLookedAt && !_lastFrameDrawn)) {
        // A waiting request that has a callback is told false before its path is overwritten; one
        // without a callback is replaced silently. The exchange empties the member first, so a
        // callback is not called twice.
        if (_screenshotDone) {
            logWarn("screenshot \"" + _pendingScreenshot + "\" dropped for \"" + path + "\"");
            std::exchange(_screenshotDone, nullptr)(false);
        }
        _pendingScreenshot = path;
        _screenshotDone = std::move(done);
        return;
    }
    bool saved = writeScreenshot(path);
    if (done) done(saved);
}

bool Renderer::writeScreenshot(const std::string& path) {
    auto image = _backend.readPixels();
    // Stands when the backend gives no image; a failed savePng puts its own reason here.
    std::string why = "the frame cannot be read";
    if (image && savePng(*image, path, &why)) return true;
    logError("screenshot \"" + path + "\" not saved: " + why);
    return false;
}

void Renderer::setStatsOverlay(RefPtr<Node> overlay,
                               std::function<void(Node&, const std::string&)> setText) {
    _overlay = std::move(overlay);
    _overlayText = std::move(setText);
}

void Renderer::updateOverlay() {
    auto now = std::chrono::steady_clock::now();
    // Time since the last text change. 30 frames within 0.1 seconds already update the line, to
    // 300.0 fps. The draw and quad counts are the previous frame's, as this one is not flushed
    // yet.
    double seconds = std::chrono::duration<double>(now - _overlaySince).count();
    // Twice a second, or every 30 frames when frames come faster than real time (headless).
    if (_overlayFrames == 0 || (seconds < 0.5 && _overlayFrames < 30)) return;
    char line[128];
    std::snprintf(line, sizeof line, "%.1f fps  %.2f ms  %d draws  %d quads",
                  seconds > 0 ? _overlayFrames / seconds : 0.0,
                  _overlayFrames ? _overlayCpuMs / _overlayFrames : 0.0, _stats.drawCalls,
                  _stats.quads);
    if (_overlayText) _overlayText(*_overlay, line);
    _overlaySince = now;
    _overlayFrames = 0;
    _overlayCpuMs = 0;
}

}  // namespace engine
