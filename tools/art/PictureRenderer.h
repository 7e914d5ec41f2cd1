#pragma once
// Draws the pictures of the art sources, rendering each expanded SVG text
// once: a rendered picture is kept in a cache folder under the hash of the
// text it came from (the template, its parts and parameters expanded, the
// size), so a build renders only what changed since the last one. Cache
// files are written whole under a temporary name and then renamed, so
// builds that run side by side share the folder safely.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ArtSources.h"
#include "engine/render/Image.h"

namespace art {

struct Picture {
    enum class Outcome { Drawn, Undrawn, Failed };
    Outcome outcome = Outcome::Failed;
    engine::Image image;
    std::string why;  // set when it failed: names the source file and the picture
};

// What the pipeline's writers draw each picture with.
using DrawPicture = std::function<Picture(const std::string& picture, int width, int height, const TemplateParams& extra)>;

using SvgRenderFunction =
    std::function<std::optional<engine::Image>(std::string_view svg, int width, int height, std::string* why)>;

class PictureRenderer {
public:
    // An empty cache folder keeps nothing between calls.
    PictureRenderer(const ArtSources& sources, std::string cacheFolder, SvgRenderFunction render);

    // Undrawn for a picture on the undrawn list; Failed when no source draws
    // it, its template does not expand or the text does not render.
    Picture draw(const std::string& picture, int width, int height, const TemplateParams& extra = {});

private:
    std::optional<engine::Image> cached(const std::string& key) const;
    void keep(const std::string& key, const engine::Image& image) const;

    const ArtSources& _sources;
    std::string _cacheFolder;
    SvgRenderFunction _render;
};

}  // namespace art
