// SDL2 video, renderer and window events; the only file that sees SDL's video headers.
#include "engine/render/SdlRenderBackend.h"

#include "engine/input/TextInputFocus.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// SDL state behind the public class. Most members start null or false, because create fills them
// step by step and the destructor uses them to tell what was reached, so a half-built Impl can be
// dropped at any point.
struct SdlRenderBackend::Impl {
    bool headless = false;
    bool videoInitialised = false;
    bool ownsKeyboardSwitch = false;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // headless target
    SDL_Renderer* renderer = nullptr;
    std::unordered_map<BackendTextureId, SDL_Texture*> textures;
    // Ids start at 1 because 0 stands for no texture. They count up and are not handed out again
    // after a texture is destroyed, so an old id finds nothing rather than a newer texture.
    BackendTextureId nextId = 1;
    // Pointers down, by id (the index). The mouse and free ids are keyed on
    // the touch device SDL reserves for touches it makes up from the mouse,
    // which are dropped, so no finger can take those keys.
    using PointerKey = std::pair<SDL_TouchID, SDL_FingerID>;
    static constexpr PointerKey NO_POINTER{SDL_MOUSE_TOUCHID, -1};
    static constexpr PointerKey MOUSE{SDL_MOUSE_TOUCHID, 0};
    std::vector<PointerKey> pointers;

    // Takes the first free slot, growing the list when there is none, and the slot's index is the
    // id. With ids 0 and 1 down, lifting 0 leaves slot 0 marked free, and the next pointer down
    // gets 0 while the other keeps 1. The caller checks pointerId first, since a key added twice
    // would hold two slots.
    int pointerDown(PointerKey key) {
        auto free = std::find(pointers.begin(), pointers.end(), NO_POINTER);
        // insert may move the storage, so the search iterator is replaced by the one it returns.
        if (free == pointers.end()) free = pointers.insert(free, key);
        *free = key;
        return static_cast<int>(free - pointers.begin());
    }
    // Returns -1 for a key that is not down, which is how pollEvents drops moves and releases it
    // saw no press for.
    int pointerId(PointerKey key) const {
        auto it = std::find(pointers.begin(), pointers.end(), key);
        return it == pointers.end() ? -1 : static_cast<int>(it - pointers.begin());
    }
    // Marks the slot free rather than erasing it, since erasing would shift the ids of the
    // pointers above it. Free slots at the end are then trimmed, so an empty list means that no
    // pointer is down; the wheel handling relies on that. The id must be one that pointerId or
    // pointerDown returned.
    void pointerUp(int id) {
        pointers[id] = NO_POINTER;
        while (!pointers.empty() && pointers.back() == NO_POINTER) pointers.pop_back();
    }

    // Releases in reverse order of dependence: textures belong to the renderer, and the renderer
    // draws into the surface or the window, so each goes before what it needs. The video subsystem
    // is shut down last.
    ~Impl() {
        // The switch calls into SDL, so it is unhooked before video goes away. A headless backend,
        // or one whose creation failed, did not install it and leaves it as it is.
        if (ownsKeyboardSwitch) {
            TextInputFocus::setKeyboardSwitch(nullptr);
            SDL_StopTextInput();
        }
        for (auto& [id, texture] : textures) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
        if (videoInitialised) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Null for an id that is not in the table, 0 included, so callers test the result instead of
    // the id.
    SDL_Texture* find(BackendTextureId id) const {
        auto it = textures.find(id);
        return it == textures.end() ? nullptr : it->second;
    }
};

namespace {

// The result describes how the texture stores its pixels; the images handed in are R, G, B, A
// bytes in every case.
Uint32 sdlFormat(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA4444: return SDL_PIXELFORMAT_RGBA4444;
        case PixelFormat::RGB565: return SDL_PIXELFORMAT_RGB565;
        case PixelFormat::RGB888: return SDL_PIXELFORMAT_RGB888;
        case PixelFormat::RGBA8888: break;
    }
    // RGBA32 is SDL's name for the byte order R, G, B, A on any endianness.
    // SDL_PIXELFORMAT_RGBA8888 is a packed 32-bit value instead, whose bytes lie reversed on
    // little-endian machines, so it would not match the image data.
    return SDL_PIXELFORMAT_RGBA32;
}

KeyCode keyCode(SDL_Keycode key) {
    // SDL's letter keys carry lower-case ASCII codes and KeyCode is given the upper-case ones:
    // SDLK_c is 2 past SDLK_a, so it becomes 'A' + 2, which is 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>('0' + (key - SDLK_0));
    switch (key) {
        case SDLK_ESCAPE:
        // The Android back button arrives as SDLK_AC_BACK, so Escape on a desktop keyboard does
        // the same job.
        case SDLK_AC_BACK: return KeyCode::Back;
        case SDLK_MENU: return KeyCode::Menu;
        case SDLK_RETURN: return KeyCode::Enter;
        case SDLK_SPACE: return KeyCode::Space;
        default: return KeyCode::Unknown;
    }
}

SDL_ScaleMode sdlScale(Sampling sampling) {
    return sampling == Sampling::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
SdlRenderBackend::~SdlRenderBackend() = default;

// Builds everything into a local Impl and wraps it at the end, so an early return lets ~Impl free
// whatever was already made.
std::unique_ptr<SdlRenderBackend> SdlRenderBackend::create(const SdlBackendOptions& options,
                                                           std::string* why) {
    auto impl = std::make_unique<Impl>();
    impl->headless = options.headless;
    // Reads SDL_GetError at once, before the return destroys impl and its cleanup makes further
    // SDL calls that could replace the message.
    auto failed = [&](const char* what) {
        if (why) *why = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    if (options.headless) {
        // No SDL subsystem is started on this path: the software renderer needs just a surface.
        // videoInitialised stays false, so the destructor does not shut down video that this
        // object never started.
        impl->surface = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32,
                                                       SDL_PIXELFORMAT_RGBA32);
        if (!impl->surface) return failed("no surface");
        impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
        if (!impl->renderer) return failed("no software renderer");
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return failed("no video");
        // Set as soon as the subsystem is up, so that a failure to make the window or renderer
        // still balances the init with a quit.
        impl->videoInitialised = true;
        impl->window =
            SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, SDL_WINDOW_RESIZABLE);
        if (!impl->window) return failed("no window");
        Uint32 flags = options.accelerated ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE;
        if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
        impl->renderer = SDL_CreateRenderer(impl->window, -1, flags);
        // A machine without a usable accelerated driver still gets a window through the software
        // renderer. Code that depends on the kind of renderer must therefore ask SDL, as
        // truncatesUprightRectangles does, and not go by the options.
        if (!impl->renderer && options.accelerated)
            impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
        if (!impl->renderer) return failed("no renderer");
        // SDL starts with text input on; it stays off until a field takes the focus.
        TextInputFocus::current() ? SDL_StartTextInput() : SDL_StopTextInput();
        // From here on a change of text focus turns SDL's text input on or off through this
        // callback; the line above handled a focus that was already there. The lambda captures
        // nothing, so it holds no pointer to this backend.
        TextInputFocus::setKeyboardSwitch(
            [](bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); });
        impl->ownsKeyboardSwitch = true;
    }
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(std::move(impl)));
}

BackendTextureId SdlRenderBackend::createTexture(const Image& image, Sampling sampling,
                                                 PixelFormat format) {
    // 0 is the failure value throughout: for an empty image here, and below when SDL refuses the
    // texture.
    if (image.empty()) return 0;
    Uint32 wanted = sdlFormat(format);
    SDL_Texture* texture = SDL_CreateTexture(_impl->renderer, wanted, SDL_TEXTUREACCESS_STATIC,
                                             image.width, image.height);
    // A renderer may not support the smaller format. RGBA32 is tried next, and wanted is changed
    // with it so that the upload below follows the format the texture really has.
    if (!texture && wanted != SDL_PIXELFORMAT_RGBA32) {
        wanted = SDL_PIXELFORMAT_RGBA32;
        texture = SDL_CreateTexture(_impl->renderer, wanted, SDL_TEXTUREACCESS_STATIC, image.width,
                                    image.height);
    }
    if (!texture) return 0;
    if (wanted == SDL_PIXELFORMAT_RGBA32) {
        SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
    } else {
        // Bytes per stored pixel, which sets the row pitch: a 100-pixel row takes 200 bytes in
        // RGB565. RGB888 takes 4, as SDL pads it to 32 bits.
        int bytes = SDL_BYTESPERPIXEL(wanted);
        // The first factor is widened to size_t so that the whole product is computed in that type
        // and a large image does not overflow int.
        std::vector<std::uint8_t> converted(static_cast<std::size_t>(image.width) * image.height *
                                            bytes);
        SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                          image.width * 4, wanted, converted.data(), image.width * bytes);
        SDL_UpdateTexture(texture, nullptr, converted.data(), image.width * bytes);
    }
    SDL_SetTextureScaleMode(texture, sdlScale(sampling));
    BackendTextureId id = _impl->nextId++;
    _impl->textures[id] = texture;
    return id;
}

// The new texture's contents are undefined until setRenderTarget binds it and clears it. It shares
// the id table with image textures, so drawTriangles and destroyTexture take it too.
BackendTextureId SdlRenderBackend::createTargetTexture(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    SDL_Texture* texture = SDL_CreateTexture(_impl->renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) return 0;
    BackendTextureId id = _impl->nextId++;
    _impl->textures[id] = texture;
    return id;
}

// Target 0 goes back to the renderer's own output and leaves what is drawn there; any other target
// is cleared as it is bound.
void SdlRenderBackend::setRenderTarget(BackendTextureId target) {
    SDL_SetRenderTarget(_impl->renderer, target ? _impl->find(target) : nullptr);
    // A clip set for the earlier target would otherwise be able to cut drawing on this one.
    SDL_RenderSetClipRect(_impl->renderer, nullptr);
    if (!target) return;
    SDL_SetRenderDrawBlendMode(_impl->renderer, SDL_BLENDMODE_NONE);
    // Transparent black, so that areas nothing is drawn on stay see-through when the target is
    // used as a texture. Binding a target a second time loses its earlier contents.
    SDL_SetRenderDrawColor(_impl->renderer, 0, 0, 0, 0);
    SDL_RenderClear(_impl->renderer);
}

void SdlRenderBackend::setSampling(BackendTextureId id, Sampling sampling) {
    if (SDL_Texture* texture = _impl->find(id))
        SDL_SetTextureScaleMode(texture, sdlScale(sampling));
}

// An unknown id is ignored, so destroying twice does no harm. The table entry goes together with
// the texture, or ~Impl would destroy it again.
void SdlRenderBackend::destroyTexture(BackendTextureId id) {
    auto it = _impl->textures.find(id);
    if (it == _impl->textures.end()) return;
    SDL_DestroyTexture(it->second);
    _impl->textures.erase(it);
}

// Returns false when the texture is unknown, is stored in a reduced format or SDL refuses the
// update. A texture asked for as RGB565 may still be accepted here, if createTexture had to fall
// back to RGBA32.
bool SdlRenderBackend::updateTexture(BackendTextureId id, int x, int y, const Image& part) {
    SDL_Texture* texture = _impl->find(id);
    Uint32 format = 0;
    // Only straight RGBA takes the image's bytes as they are.
    if (!texture || SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0 ||
        format != SDL_PIXELFORMAT_RGBA32)
        return false;
    const SDL_Rect rect{x, y, part.width, part.height};
    return SDL_UpdateTexture(texture, &rect, part.rgba.data(), part.width * 4) == 0;
}

int SdlRenderBackend::outputWidth() const {
    int w = 0, h = 0;
    // Measured in the renderer's pixels, which can be more than the window's size in window units.
    // Asked for afresh on each call, so a resize needs no bookkeeping here.
    SDL_GetRendererOutputSize(_impl->renderer, &w, &h);
    return w;
}

int SdlRenderBackend::outputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_impl->renderer, &w, &h);
    return h;
}

void SdlRenderBackend::beginFrame(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    // The clip outlasts a frame, so one left from the last frame would cut this frame's first
    // draws.
    SDL_RenderSetClipRect(_impl->renderer, nullptr);
    SDL_SetRenderDrawColor(_impl->renderer, r, g, b, 255);
    SDL_RenderClear(_impl->renderer);
}

// Null turns clipping off. The rectangle is in output pixels and stays in force until the next
// setClip, beginFrame, setRenderTarget or readPixels.
void SdlRenderBackend::setClip(const PixelRect* clip) {
    if (!clip) {
        SDL_RenderSetClipRect(_impl->renderer, nullptr);
        return;
    }
    SDL_Rect rect{clip->x, clip->y, clip->w, clip->h};
    SDL_RenderSetClipRect(_impl->renderer, &rect);
}

void SdlRenderBackend::drawTriangles(BackendTextureId id, BlendMode blend,
                                     const RenderVertex* vertices, int vertexCount,
                                     const int* indices, int indexCount) {
    SDL_Texture* texture = _impl->find(id);
    // An unknown texture or an empty batch draws nothing and is not reported.
    if (!texture || vertexCount <= 0 || indexCount <= 0) return;
    // SDL keeps the blend mode on the texture, not on the draw call, so it is set every time;
    // otherwise an additive draw would carry over to the next use of the same texture.
    SDL_SetTextureBlendMode(texture,
                            blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    static_assert(sizeof(RenderVertex) == sizeof(SDL_Vertex));
    const auto* base = reinterpret_cast<const std::uint8_t*>(vertices);
    // SDL reads positions, colours and texture coordinates out of the one vertex array, stepping
    // by sizeof(RenderVertex). Positions are taken from offset 0, so x and y must stay the first
    // members, the four colour bytes must stay together from r, and v must follow u. The last
    // argument tells SDL that the indices are int-sized.
    SDL_RenderGeometryRaw(
        _impl->renderer, texture, reinterpret_cast<const float*>(base), sizeof(RenderVertex),
        reinterpret_cast<const SDL_Color*>(base + offsetof(RenderVertex, r)), sizeof(RenderVertex),
        reinterpret_cast<const float*>(base + offsetof(RenderVertex, u)), sizeof(RenderVertex),
        vertexCount, indices, indexCount, sizeof(int));
}

void SdlRenderBackend::endFrame() { SDL_RenderPresent(_impl->renderer); }

// Call it before endFrame unless keepsFrameAfterPresent is true, since a window's back buffer is
// not dependable after presenting. It leaves the clip switched off, so a caller that goes on
// drawing must set it again.
std::optional<Image> SdlRenderBackend::readPixels() {
    Image image(outputWidth(), outputHeight());
    if (image.empty()) return std::nullopt;
    SDL_RenderSetClipRect(_impl->renderer, nullptr);
    if (SDL_RenderReadPixels(_impl->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                             image.width * 4) != 0)
        return std::nullopt;
    // Blending leaves varying alpha in the output although the screen shows it as opaque. Every
    // fourth byte from index 3 (3, 7, 11 and so on) is an alpha byte and is set to full.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

void SdlRenderBackend::pollEvents(WindowEventSink& sink) {
    // There is no window to measure in this mode, and SDL's event queue is left untouched.
    if (_impl->headless) return;
    // Mouse positions come in window units; drawing (and the design
    // transform) is in output pixels, which differ on high-density screens.
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(_impl->window, &windowW, &windowH);
    // With a window 640 units wide and an output of 1280 pixels sx is 2, so a click at x 100 is
    // reported at 200. A zero window size is replaced by 1 to avoid dividing by zero.
    float sx = static_cast<float>(outputWidth()) / static_cast<float>(windowW > 0 ? windowW : 1);
    float sy = static_cast<float>(outputHeight()) / static_cast<float>(windowH > 0 ? windowH : 1);
    using Pointer = WindowEventSink::Pointer;
    Impl& m = *_impl;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: sink.onQuit(); break;
            case SDL_WINDOWEVENT:
                // SIZE_CHANGED comes for every change of size, while SDL's RESIZED event leaves
                // out those the program makes itself.
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    sink.onResize(outputWidth(), outputHeight());
                break;
            case SDL_MOUSEBUTTONDOWN:
                // A second press while the mouse already holds an id is ignored, so the sink does
                // not get two Downs for one Up.
                if (event.button.which == SDL_TOUCH_MOUSEID ||
                    event.button.button != SDL_BUTTON_LEFT || m.pointerId(Impl::MOUSE) >= 0)
                    break;
                sink.onPointer(Pointer::Down, m.pointerDown(Impl::MOUSE), event.button.x * sx,
                               event.button.y * sy);
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                // Without the button held the mouse has no id, so plain hovering is not reported.
                if (int id = m.pointerId(Impl::MOUSE); id >= 0)
                    sink.onPointer(Pointer::Move, id, event.motion.x * sx, event.motion.y * sy);
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.which == SDL_TOUCH_MOUSEID ||
                    event.button.button != SDL_BUTTON_LEFT)
                    break;
                if (int id = m.pointerId(Impl::MOUSE); id >= 0) {
                    sink.onPointer(Pointer::Up, id, event.button.x * sx, event.button.y * sy);
                    // The id is freed after the sink has handled Up, so it still counts as taken
                    // during that call.
                    m.pointerUp(id);
                }
                break;
            case SDL_MOUSEWHEEL: {
                if (event.wheel.which == SDL_TOUCH_MOUSEID || !m.pointers.empty()) break;
                int notches = event.wheel.y;
                // Some systems report the wheel reversed for natural scrolling; negating it makes
                // positive mean up again.
                if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
                // Each notch is a pinch of its own: 3 notches up give 1.1 three times, about 1.33
                // in total. Down uses 1 / 1.1, so a notch up and a notch down cancel out. A purely
                // sideways scroll has 0 notches and sends nothing.
                for (int i = 0; i < std::abs(notches); ++i)
                    sink.onPinch(event.wheel.mouseX * sx, event.wheel.mouseY * sy,
                                 notches > 0 ? WHEEL_PINCH_FACTOR : 1 / WHEEL_PINCH_FACTOR);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
                // Finger ids are told apart per touch device, so the key needs both numbers.
                Impl::PointerKey key{event.tfinger.touchId, event.tfinger.fingerId};
                // Finger positions are fractions of the window.
                float x = event.tfinger.x * static_cast<float>(outputWidth());
                float y = event.tfinger.y * static_cast<float>(outputHeight());
                int id = m.pointerId(key);
                if (event.type == SDL_FINGERDOWN) {
                    // A Down for a finger already tracked is dropped, as are a move or an Up for
                    // one that is not.
                    if (id < 0) sink.onPointer(Pointer::Down, m.pointerDown(key), x, y);
                } else if (id >= 0) {
                    bool up = event.type == SDL_FINGERUP;
                    sink.onPointer(up ? Pointer::Up : Pointer::Move, id, x, y);
                    if (up) m.pointerUp(id);
                }
                break;
            }
            case SDL_TEXTINPUT: sink.onTextInput(event.text.text); break;
            case SDL_KEYDOWN:
                // Editing keys count just while a field takes text. SDL repeats key-down events
                // for a held key, so holding Backspace keeps deleting.
                if (!SDL_IsTextInputActive()) break;
                if (event.key.keysym.sym == SDLK_BACKSPACE)
                    sink.onTextKey(WindowEventSink::TextKey::Backspace);
                else if (event.key.keysym.sym == SDLK_RETURN ||
                         event.key.keysym.sym == SDLK_KP_ENTER)
                    sink.onTextKey(WindowEventSink::TextKey::Return);
                break;
            case SDL_KEYUP:
                // Sent on release, so a held key reports once however often it repeats. Text input
                // does not suppress it: releasing a typed letter arrives here as well.
                if (KeyCode key = keyCode(event.key.keysym.sym); key != KeyCode::Unknown)
                    sink.onKeyReleased(key);
                break;
            default: break;
        }
    }
}

bool SdlRenderBackend::headless() const { return _impl->headless; }

bool SdlRenderBackend::truncatesUprightRectangles() const {
    // Zeroed first, so if the query fails the flags read as 0 and the answer is false.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_impl->renderer, &info);
    // True in a window as well when the software renderer was asked for or was the fallback.
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Every renderer but SDL's software one.
bool SdlRenderBackend::fillsByPixelCentres() const { return !truncatesUprightRectangles(); }

std::string SdlRenderBackend::rendererName() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_impl->renderer, &info);
    // The name stays null if the query fails, and a std::string must not be built from null.
    return info.name ? info.name : "";
}

}  // namespace engine
