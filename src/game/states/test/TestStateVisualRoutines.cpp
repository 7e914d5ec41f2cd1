// The visual developer routines: engine features tried one at a time on the state's scene.
#include "component/UiServices.h"
#include "engine/action/Actions.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/draw/BakedNode.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteProgram.h"
#include "engine/ui/HtmlLabel.h"
#include "game/Game.h"
#include "game/states/test/TestState.h"

namespace game {
namespace {

// One half of a flip, 1.5 seconds: a side turns away in one half and the other side turns in
// during the next, so a full flip takes 3 seconds.
constexpr double HALF_FLIP_SECONDS = 3 * 0.5;

}  // namespace

void TestState::print(const std::string& line) {
    getOwnerGame()->services().host().consoleLine(line);
}

void TestState::testOrbitCamera() {
    auto front = engine::Sprite::create("1.png");
    auto back = engine::Sprite::create("2.png");
    for (const auto& side : {front, back}) {
        side->setPosition(420, 320);
        getGameScene()->addChild(side);
    }
    // Both sides lie at the same spot, so the back starts hidden; flipCard shows it when its half
    // of the turn begins.
    back->setVisible(false);
    flipCard(front.get(), back.get(), "==============callback=================",
             "==============f2bcallback=================");
}

// Turns `from` from 0 to -90 degrees, edge-on to the viewer, hides it, then lets `to` appear at 90
// and turn to 0. When `to` has landed, flipBack prints `line` and calls flipCard again with nodes
// and lines swapped, so the card keeps flipping and the two lines alternate until one of the nodes
// is gone.
void TestState::flipCard(engine::Node* from, engine::Node* to, std::string line,
                         std::string nextLine) {
    // The callbacks live inside actions that the nodes themselves run. Strong references there
    // would let node and action keep each other alive, so both are weak and tested before use.
    engine::WeakRef<engine::Node> fromRef(from), toRef(to);
    auto flipBack = engine::Callback::bind(this, [this, fromRef, toRef, line, nextLine] {
        print(line);
        if (fromRef.get() && toRef.get()) flipCard(toRef.get(), fromRef.get(), nextLine, line);
    });
    // Built now but run later, on the other node: the last step of the sequence below starts it.
    auto turnIn = engine::Sequence::create(
        engine::Show::create(), engine::OrbitCamera::create(HALF_FLIP_SECONDS, 1, 0, 90, -90, 0, 0),
        engine::CallFunc::create(flipBack));
    // Hide comes before the call that starts the other side, so the two sides are not shown at
    // once.
    from->runAction(engine::Sequence::create(
        engine::Show::create(), engine::OrbitCamera::create(HALF_FLIP_SECONDS, 1, 0, 0, -90, 0, 0),
        engine::Hide::create(),
        engine::CallFunc::create(engine::Callback::bind(from, [toRef, turnIn] {
            if (engine::Node* next = toRef.get()) next->runAction(turnIn);
        }))));
}

void TestState::testHtml() {
    auto label = engine::HtmlLabel::create(
        R"(<font face="fn18" color="#80d313"><a id="11" name="ss">111</a></font>)",
        engine::Size(100, 30));
    label->setPosition(300, 300);
    label->setLinkHandler([this](const std::string& id, const std::string& name) {
        showSysMessage("...click..." + id + name, engine::Value(), 0);
    });
    getGameScene()->addChild(label);
}

void TestState::testProcessBar() {
    auto bar = engine::ProgressTimer::create(
        engine::Scale9Sprite::create("images/gui/Progress.png", engine::Rect(14, 8, 1, 1)));
    // With the midpoint at x = 0 and a change rate of 1 across and 0 up, the bar grows from its
    // left edge and keeps its full height; 100 percent shows it whole.
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(100);
    bar->setPosition(300, 300);
    getGameScene()->addChild(bar, 1);
}

void TestState::testBake() {
    // Baked and kept off the scene, as the routine only tries the call.
    auto layer = engine::BakedNode::create(engine::Size(640, 960));
    layer->addChild(engine::LayerColor::create(engine::Color4B{255, 255, 255, 255}));
    layer->bake();
}

void TestState::testShaders() {
    auto sprite = engine::Sprite::create("images/battleServer/1.jpg");
    sprite->setProgram(engine::SpriteProgram::createWithFiles("shaders/example_ColorBars.vsh",
                                                              "shaders/example_ColorBars.fsh"));
    sprite->setPosition(300, 300);
    getGameScene()->addChild(sprite);
}

void TestState::testTiledSprite() {
    const std::string image = "images/gui/Btn_-green_small.png";
    auto texture = getOwnerGame()->uiServices().textures.getUITexture(image);
    if (!texture) throw engine::GameError("test state: no atlas image \"" + image + "\"");
    // Set on the texture, not on the sprite, so whatever else draws from this same texture object
    // is sampled this way too.
    texture->texture->setSampling(engine::Sampling::Nearest);
    // The rectangle gives the sprite its 400 by 400 area, the same figures as the "size" uniform;
    // change the two together.
    auto sprite = engine::Sprite::createWithTexture(texture->texture, engine::Rect(0, 0, 400, 400));
    auto program = engine::SpriteProgram::createWithFiles("", "shaders/tiled_sprite.fsh");
    // The tile takes its size from the image's rectangle in the atlas. An image of 50 by 20 would
    // give "realTiled" 50 by 20 and "sizeTiled" 150 by 60.
    const engine::Vec2 tile(texture->rect.size.width, texture->rect.size.height);
    program->setUniform("size", {400, 400});
    program->setUniform("sizeTiled", tile * 3);
    program->setUniform("realTiled", tile);
    sprite->setProgram(program);
    sprite->setPosition(240, 400);
    getGameScene()->addChild(sprite);
}

void TestState::testPartic() {
    auto particles = engine::ParticleSystem::create("particle/lines.plist");
    if (!particles) throw engine::GameError("testPartic: no particles \"particle/lines.plist\"");
    // Each Var value is a spread to either side of its base. Angle 0 with 360 sends particles in
    // all directions, life runs from 1 to 3 seconds and speed from 400 to 600. At 20 a second and
    // 2 seconds of average life, about 40 are alive at a time.
    particles->setAngle(0);
    particles->setAngleVar(360);
    particles->setEmissionRate(20);
    particles->setLife(2);
    particles->setLifeVar(1);
    particles->setSpeed(500);
    particles->setSpeedVar(100);
    particles->setStartSize(100);
    particles->setStartSizeVar(80);
    particles->setEndSize(400);
    particles->setEndSizeVar(300);
    // Start alpha is 0 and end alpha is 1 with a spread of 0.5, so particles fade in as they grow,
    // from a start size of 20 to 180 to an end size of 100 to 700.
    particles->setStartColor({1, 1, 1, 0});
    particles->setStartColorVar({0, 0, 0, 0});
    particles->setEndColor({1, 1, 1, 1});
    particles->setEndColorVar({0, 0, 0, 0.5});
    particles->setPosition(320, 480);
    getGameScene()->addChild(particles, 50);
}

}  // namespace game
