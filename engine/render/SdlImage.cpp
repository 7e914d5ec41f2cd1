// Image decoding and PNG writing through SDL_image; the only file that sees its headers.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/WebpDecode.h"

namespace engine {
namespace {

// Takes over `loaded` and frees it on every path, so the caller must not use it afterwards.
std::optional<Image> fromSurface(SDL_Surface* loaded, std::string* why) {
    // Converted straight into the image's own pixels where SDL can (every
    // format but a palette's, without a colour key), with no surface between.
    if (!SDL_ISPIXELFORMAT_INDEXED(loaded->format->format) && !SDL_HasColorKey(loaded)) {
        Image image(loaded->w, loaded->h);
        SDL_LockSurface(loaded);
        // The source's rows may be padded, hence its pitch; the image's rows are packed at four
        // bytes a pixel. If SDL refuses the conversion, the surface is still alive and the slower
        // way below takes it.
        const int converted =
            SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels,
                              loaded->pitch, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), loaded->w * 4);
        SDL_UnlockSurface(loaded);
        if (converted == 0) {
            SDL_FreeSurface(loaded);
            return image;
        }
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        if (why) *why = std::string("pixel conversion failed: ") + SDL_GetError();
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row, because the surface's pitch may be larger than width times four while the
    // image has no gaps.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.pixel(0, y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace

std::optional<Image> decodeImage(std::string_view bytes, std::string* why) {
    // The size is read from the header first, so an oversized image is refused before a decoder
    // allocates pixels for it. The product is taken in 64 bits, since two permitted sides could
    // overflow an int.
    auto header = readImageHeader(bytes, why);
    if (!header) return std::nullopt;
    if (header->width <= 0 || header->height <= 0 || header->width > MAX_IMAGE_SIDE ||
        header->height > MAX_IMAGE_SIDE ||
        static_cast<std::int64_t>(header->width) * header->height > MAX_IMAGE_PIXELS) {
        if (why)
            *why = "declared size " + std::to_string(header->width) + "x" +
                   std::to_string(header->height) + " is refused";
        return std::nullopt;
    }
    if (header->format == ImageHeader::Format::Webp) {
        auto image = decodeWebp(bytes, why);
        // A failed decode passes through with the decoder's own reason; only a decoded image is
        // compared with the header.
        if (image && (image->width != header->width || image->height != header->height)) {
            if (why) *why = "decoded size differs from the header";
            return std::nullopt;
        }
        return image;
    }
    // Only the decoder of the format the header names: given a type, SDL_image
    // still tries every loader whose signature check passes (SVG among them).
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // Stays null when the stream cannot be opened too, so both failures share the report below.
    SDL_Surface* loaded = nullptr;
    if (rw) {
        loaded =
            header->format == ImageHeader::Format::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
        // The loaders leave the stream open, so it is closed here whether or not decoding worked.
        // It only borrows `bytes`, which the caller keeps.
        SDL_RWclose(rw);
    }
    if (!loaded) {
        if (why) *why = std::string("decoding failed: ") + IMG_GetError();
        return std::nullopt;
    }
    if (loaded->w != header->width || loaded->h != header->height) {
        // Freed here because this path does not reach fromSurface, which otherwise does it.
        SDL_FreeSurface(loaded);
        if (why) *why = "decoded size differs from the header";
        return std::nullopt;
    }
    return fromSurface(loaded, why);
}

bool savePng(const Image& image, const std::string& path, std::string* why) {
    // The surface borrows the image's pixels without copying them. SDL asks for a mutable pointer,
    // though saving only reads, and freeing the surface leaves the pixels to the image.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (why) *why = SDL_GetError();
        return false;
    }
    int rc = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    // `why` is written only on failure, so a caller's default text survives success.
    if (rc != 0 && why) *why = IMG_GetError();
    return rc == 0;
}

}  // namespace engine
