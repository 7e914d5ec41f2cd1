/*
 * Gives the texture cache and the text rasteriser one shared rule for resolving names.
 */
#include "engine/text/Graphics.h"

namespace engine {
Graphics::Graphics(MainQueue& mainQueue) : _textures(mainQueue), _frames(_textures) {}

Graphics* Graphics::current() { return ContextMember<Graphics>::current(); }

void Graphics::setFileUtils(const FileUtils& files) {
    // Keeps only a reference to `files`; a name that resolves to nothing is used unchanged.
    auto resolve = [&files](const std::string& name) {
        std::string path = files.fullPathForName(name);
        return path.empty() ? name : path;
    };
    _textures.setPathResolver(resolve);
    _text.setPathResolver(resolve);
}

}  // namespace engine
