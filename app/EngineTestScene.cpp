/*
 * Builds a scene in which looping actions keep most of the drawables moving, with pictures made in
 * memory rather than read from image files. A small helper paints a bordered square pixel by pixel
 * and hands it over as a texture, which the sprites, the stretched panel and the progress timer
 * share as their source of pictures. The caller gets the finished scene back and has only to run
 * it.
 */
#include "EngineTestScene.h"

#include "engine/action/Actions.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/Label.h"

namespace app {
namespace {

using namespace engine;

// A square of one colour with a darker border, made in memory.
RefPtr<Texture> tile(const Color3B& c) {
    constexpr int SIDE = 64;
    Image image(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) {
            // The border is 4 pixels wide: with SIDE at 64, x or y from 0 to 3 and from 60 to 63.
            bool border = x < 4 || y < 4 || x >= SIDE - 4 || y >= SIDE - 4;
            std::uint8_t* p = image.pixel(x, y);
            // Integer halving darkens the border: 220, 180, 60 becomes 110, 90, 30.
            p[0] = border ? c.r / 2 : c.r;
            p[1] = border ? c.g / 2 : c.g;
            p[2] = border ? c.b / 2 : c.b;
            p[3] = 255;
        }
    return Texture::create(std::move(image));
}

}  // namespace

RefPtr<Scene> makeEngineTestScene() {
    auto scene = Scene::create();
    scene->addChild(LayerColor::create({30, 40, 60, 255}));
    // One texture serves all five sprites of the row.
    auto page = tile({220, 180, 60});
    for (int i = 0; i < 5; ++i) {
        auto s = Sprite::createWithTexture(page);
        s->setPosition(120 + 100 * i, 760);
        // A full turn takes 2 seconds for the first sprite and 6 for the last, so the row falls
        // out of step.
        s->runAction(RepeatForever::create(RotateBy::create(2 + i, 360)));
        scene->addChild(s);
    }
    auto mover = Sprite::createWithTexture(tile({80, 200, 120}));
    mover->setPosition(100, 480);
    // The second move ends at the starting point, x 100, so the loop repeats without a jump.
    mover->runAction(RepeatForever::create(
        Sequence::create(EaseSineInOut::create(MoveTo::create(1.5, {540, 480})),
                         EaseSineInOut::create(MoveTo::create(1.5, {100, 480})))));
    scene->addChild(mover);
    auto pulse = Sprite::createWithTexture(tile({200, 80, 80}));
    pulse->setPosition(320, 240);
    pulse->setBlendMode(BlendMode::Additive);
    pulse->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(0.6, 2), ScaleTo::create(0.6, 1))));
    scene->addChild(pulse);
    auto title = Label::create("引擎测试场景  Engine test scene", "", 30);
    title->setPosition(320, 900);
    title->enableShadow();
    scene->addChild(title);
    auto note = Label::create("文字可以在给定的宽度内自动换行，英文 words wrap at spaces.", "", 22);
    note->setMaxLineWidth(420);
    note->setTextColor({200, 220, 255, 255});
    note->enableOutline({0, 0, 0, 255}, 1);
    note->setPosition(320, 620);
    scene->addChild(note);

    // The centre rectangle leaves 64 - 8 - 48 = 8 pixels at each edge, which holds the whole
    // 4-pixel border outside the stretched middle.
    auto panel = Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(tile({90, 110, 160})),
                                                     Rect(8, 8, 48, 48));
    panel->setPreferredSize(Size(260, 120));
    panel->setPosition(180, 120);
    scene->addChild(panel);
    auto timer = ProgressTimer::create(Sprite::createWithTexture(tile({120, 200, 240})));
    timer->setPosition(480, 120);
    timer->setScale(1.5);
    timer->runAction(RepeatForever::create(ProgressFromTo::create(3, 0, 100)));
    scene->addChild(timer);

    // A spotlight: the darkened screen with a moving hole cut by a stencil.
    auto spot = DrawNode::create();
    spot->drawDot({0, 0}, 70, Color4F(1, 1, 1, 1));
    spot->setPosition(480, 480);
    // The two offsets cancel out, so the hole does not drift as the loop repeats.
    spot->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(2, {0, 200}), MoveBy::create(2, {0, -200}))));
    auto dim = ClippingNode::create(spot);
    // Inverted, the clip keeps the dark layer outside the dot and leaves the dot's area clear.
    dim->setInverted(true);
    dim->addChild(LayerColor::create({0, 0, 0, 110}, 640, 960));
    scene->addChild(dim);
    return scene;
}

}  // namespace app
