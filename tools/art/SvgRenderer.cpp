/*
 * Draws SVG text with librsvg onto a Cairo surface and copies the result into an RGBA image.
 * renderSvg() checks the size, parses, draws, flushes, reorders the channels and finally undoes
 * the premultiplied alpha. The C objects sit in unique_ptrs with their own deleters, so an early
 * return releases whatever was acquired by then.
 */
#include "SvgRenderer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdint>
#include <memory>

namespace art {
namespace {

struct HandleUnref {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
struct SurfaceDestroy {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDestroy {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// Copies the message before the error that owns it is freed, and leaves the pointer null again.
std::string takeMessage(GError*& error, const char* otherwise) {
    std::string message = error && error->message ? error->message : otherwise;
    g_clear_error(&error);
    return message;
}

}  // namespace

std::optional<engine::Image> renderSvg(std::string_view svg, int width, int height, std::string* why) {
    if (width <= 0 || height <= 0 || width > engine::MAX_IMAGE_SIDE || height > engine::MAX_IMAGE_SIDE) {
        if (why) *why = "bad picture size";
        return std::nullopt;
    }
    // GLib expects an error pointer to be null before a call that may set it.
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, HandleUnref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) {
        std::string message = takeMessage(error, "not an SVG document");
        if (why) *why = message;
        return std::nullopt;
    }
    std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    std::unique_ptr<cairo_t, ContextDestroy> cr(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)) {
        std::string message = takeMessage(error, "librsvg could not draw the document");
        if (why) *why = message;
        return std::nullopt;
    }
    // Pending drawing must reach the memory before the pixels are read directly.
    cairo_surface_flush(surface.get());

    // Cairo keeps premultiplied 0xAARRGGBB words in native byte order.
    engine::Image image(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    // The stride is in bytes and may exceed width * 4, so rows are found through it.
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            std::uint8_t* out = image.pixel(x, y);
            // Shifting whole words gives the same result in either byte order: 0xFFFF8000 becomes
            // 255, 128, 0, 255.
            out[0] = static_cast<std::uint8_t>(p >> 16);
            out[1] = static_cast<std::uint8_t>(p >> 8);
            out[2] = static_cast<std::uint8_t>(p);
            out[3] = static_cast<std::uint8_t>(p >> 24);
        }
    }
    engine::unpremultiply(image);
    return image;
}

}  // namespace art
