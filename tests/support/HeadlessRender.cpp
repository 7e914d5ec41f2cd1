#include "support/HeadlessRender.h"
#include "support/TestPaths.h"

#include <cstdlib>
#include <filesystem>

namespace testsupport {

HeadlessRender::HeadlessRender(int width, int height) {
    engine::SdlBackendOptions options;
    options.headless = true;
    options.width = width;
    options.height = height;
    std::string why;
    backend = engine::SdlRenderBackend::create(options, &why);
    if (!backend) ADD_FAILURE() << "no headless backend: " << why;
    host = std::make_unique<engine::RenderHost>(director, *backend);
    director.runWithScene(scene);
}

engine::Image HeadlessRender::render(const std::string& name) {
    director.renderFrame();
    auto frame = backend->readPixels();
    if (!frame) {
        ADD_FAILURE() << "frame not readable";
        return {};
    }
    writePng(*frame, testFramePath(name));
    return *frame;
}

std::string testFramePath(const std::string& name) {
    std::filesystem::path folder = std::filesystem::path(testsupport::binaryDir()) / "test-frames";
    std::filesystem::create_directories(folder);
    return (folder / (name + ".png")).string();
}

::testing::AssertionResult pixelNear(const engine::Image& frame, int x, int y,
                                     const engine::Color4B& expected, int tolerance) {
    if (x < 0 || y < 0 || x >= frame.width || y >= frame.height)
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is outside the frame";
    const std::uint8_t* p = frame.pixel(x, y);
    const int want[4] = {expected.r, expected.g, expected.b, expected.a};
    for (int c = 0; c < 4; ++c)
        if (std::abs(p[c] - want[c]) > tolerance)
            return ::testing::AssertionFailure()
                   << "pixel (" << x << ", " << y << ") is (" << int(p[0]) << ", " << int(p[1])
                   << ", " << int(p[2]) << ", " << int(p[3]) << "), expected (" << want[0] << ", "
                   << want[1] << ", " << want[2] << ", " << want[3] << ")";
    return ::testing::AssertionSuccess();
}

engine::Image solidImage(int width, int height, const engine::Color4B& fill) {
    engine::Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.pixel(x, y);
            p[0] = fill.r;
            p[1] = fill.g;
            p[2] = fill.b;
            p[3] = fill.a;
        }
    return image;
}

engine::RefPtr<engine::Texture> solidTexture(int width, int height, const engine::Color4B& fill) {
    return engine::Texture::create(solidImage(width, height, fill));
}

void writePng(const engine::Image& image, const std::string& path) {
    std::string why;
    if (!engine::savePng(image, path, &why))
        ADD_FAILURE() << "cannot write " << path << ": " << why;
}

}  // namespace testsupport
