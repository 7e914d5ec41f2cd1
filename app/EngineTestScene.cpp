#include "EngineTestScene.h"

#include "engine/action/Actions.h"
#include "engine/draw/LayerColor.h"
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
            bool border = x < 4 || y < 4 || x >= SIDE - 4 || y >= SIDE - 4;
            std::uint8_t* p = image.pixel(x, y);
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
    auto page = tile({220, 180, 60});
    for (int i = 0; i < 5; ++i) {
        auto s = Sprite::createWithTexture(page);
        s->setPosition(120 + 100 * i, 760);
        s->runAction(RepeatForever::create(RotateBy::create(2 + i, 360)));
        scene->addChild(s);
    }
    auto mover = Sprite::createWithTexture(tile({80, 200, 120}));
    mover->setPosition(100, 480);
    mover->runAction(RepeatForever::create(Sequence::create(
        EaseSineInOut::create(MoveTo::create(1.5, {540, 480})),
        EaseSineInOut::create(MoveTo::create(1.5, {100, 480})))));
    scene->addChild(mover);
    auto pulse = Sprite::createWithTexture(tile({200, 80, 80}));
    pulse->setPosition(320, 240);
    pulse->setBlendMode(BlendMode::Additive);
    pulse->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.6, 2), ScaleTo::create(0.6, 1))));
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
    return scene;
}

}  // namespace app
