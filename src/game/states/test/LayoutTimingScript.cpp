/*
 * Runs two timed steps in sequence and prints each on the host's console. run() prepares the
 * scene, the resolution and the guide frames before the first clock starts, so their cost stays
 * out of both figures. It then builds the services and the layout reader, which Test() needs for
 * the second figure.
 */
#include "game/states/test/LayoutTimingScript.h"

#include <chrono>
#include <cstdio>

#include "engine/scene/Scene.h"
#include "engine/text/Graphics.h"
#include "engine/ui/Widget.h"

namespace game {
namespace {

// A steady clock cannot jump when the system time is changed, so a measured span is never
// negative.
double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

}  // namespace

LayoutTimingScript::LayoutTimingScript(engine::Director& director, engine::Host& host,
                                       engine::FileUtils& files, std::string devFolder)
    : _director(director), _host(host), _files(files), _devFolder(std::move(devFolder)) {}

void LayoutTimingScript::run() {
    if (!_devFolder.empty()) _files.addSearchPath(_devFolder);
    _scene = engine::Scene::create();
    if (_director.getRunningScene())
        _director.replaceScene(_scene);
    else
        _director.runWithScene(_scene);
    _director.setDesignResolutionSize(engine::Size(640, 960), engine::ResolutionPolicy::FixedWidth);
    if (engine::Graphics* graphics = engine::Graphics::current())
        graphics->spriteFrames().addSpriteFramesWithFile("ui/guide_ui_resouce_big_0.plist");

    const auto start = std::chrono::steady_clock::now();
    _services =
        std::make_unique<Services>(_director.getClock(), _director.getScheduler(), _host, _files);
    // Asking for the item table here puts that request inside the first measured span.
    _services->configData().getItemConfig();
    _reader = std::make_unique<engine::LayoutReader>(_files);
    _host.consoleLine(seconds(secondsSince(start)));
    Test();
}

// Needs the scene and reader made by run(), so run() comes first. A layout that fails to load adds
// nothing, yet its time is still printed; a repeated call adds one more layout.
void LayoutTimingScript::Test() {
    const auto start = std::chrono::steady_clock::now();
    if (engine::RefPtr<engine::Widget> layout = _reader->widgetFromFile("ui/help_1.ExportJson"))
        _scene->addChild(layout);
    _host.consoleLine(seconds(secondsSince(start)));
}

}  // namespace game
