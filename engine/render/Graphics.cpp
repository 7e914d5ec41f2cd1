/*
 * Ties textures, frames and text together and tracks the current instance. Each instance remembers
 * the one it replaced and puts it back when destroyed while current.
 */
#include "engine/render/Graphics.h"

namespace engine {
namespace {
Graphics* g_current = nullptr;
}  // namespace

Graphics::Graphics(MainQueue& mainQueue)
    : _textures(mainQueue), _frames(_textures), _previous(g_current) {
    g_current = this;
}

Graphics::~Graphics() {
    if (g_current == this) g_current = _previous;
}

Graphics* Graphics::current() { return g_current; }

void Graphics::setFileUtils(const FileUtils& files) {
    // Holds `files` by reference, so it must outlive the resolvers' use.
    auto resolve = [&files](const std::string& name) {
        std::string path = files.fullPathForName(name);
        return path.empty() ? name : path;
    };
    _textures.setPathResolver(resolve);
    _text.setPathResolver(resolve);
}

}  // namespace engine
