#pragma once
// The render backend on SDL2's renderer. Two modes: a resizable window
// (accelerated renderer unless asked otherwise), and headless, where the
// software renderer draws into an image in memory and no display or video
// driver is needed; headless output is the reference the tests check.
#include <memory>
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/render/RenderBackend.h"

namespace engine {

struct SdlBackendOptions {
    bool headless = false;
    bool accelerated = true;  // window mode only; headless always uses the software renderer
    bool vsync = false;
    int width = 640;
    int height = 960;
    std::string title = "gameclient";
};

// What the window reports between frames, in output pixels.
class WindowEventSink {
public:
    virtual ~WindowEventSink() = default;
    enum class Pointer { Down, Move, Up };
    virtual void onQuit() = 0;
    virtual void onResize(int width, int height) = 0;
    // A finger, or the left mouse button, by pointer id: the pointers down
    // at once are numbered 0, 1, ... in the order they went down, each
    // taking the lowest id free.
    virtual void onPointer(Pointer phase, int id, float x, float y) = 0;
    // A mouse wheel notch where no touch screen pinches: a two-finger pinch
    // about (x, y) whose spread changes by `factor`.
    virtual void onPinch(float x, float y, double factor) = 0;
    virtual void onKeyReleased(KeyCode key) = 0;
    // While text input is on: typed text (UTF-8), and the editing keys.
    enum class TextKey { Backspace, Return };
    virtual void onTextInput(const std::string& utf8) = 0;
    virtual void onTextKey(TextKey key) = 0;
};

class SdlRenderBackend : public RenderBackend {
public:
    // Null with `why` set when SDL cannot give a window or a renderer.
    static std::unique_ptr<SdlRenderBackend> create(const SdlBackendOptions& options,
                                                    std::string* why);
    ~SdlRenderBackend() override;

    BackendTextureId createTexture(const Image& image, Sampling sampling,
                                   PixelFormat format) override;
    void setSampling(BackendTextureId texture, Sampling sampling) override;
    void destroyTexture(BackendTextureId texture) override;
    bool updateTexture(BackendTextureId texture, int x, int y, const Image& part) override;
    int outputWidth() const override;
    int outputHeight() const override;
    void beginFrame(std::uint8_t r, std::uint8_t g, std::uint8_t b) override;
    void setClip(const PixelRect* clip) override;
    void drawTriangles(BackendTextureId texture, BlendMode blend, const RenderVertex* vertices,
                       int vertexCount, const int* indices, int indexCount) override;
    void endFrame() override;
    BackendTextureId createTargetTexture(int width, int height) override;
    void setRenderTarget(BackendTextureId target) override;
    std::optional<Image> readPixels() override;
    bool keepsFrameAfterPresent() const override { return headless(); }
    bool truncatesUprightRectangles() const override;
    bool fillsByPixelCentres() const override;

    // Window mode: delivers pending window events. Headless: nothing to deliver.
    // Touch-screen fingers and the left mouse button are pointers (mouse
    // events SDL makes up from touches, and touches it makes up from the
    // mouse, are dropped); a wheel notch pinches by 1.1 (up spreads, down
    // closes), unless a pointer is down.
    void pollEvents(WindowEventSink& sink);

    // One wheel notch's pinch.
    static constexpr double WHEEL_PINCH_FACTOR = 1.1;
    bool headless() const;
    // The renderer's name as SDL reports it ("software", "opengl", ...).
    std::string rendererName() const;

    struct Impl;

private:
    explicit SdlRenderBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
