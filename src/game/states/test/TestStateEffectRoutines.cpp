// The effect and text routines: timeline effects and frame clips, atlas
// pages and frame lists, the typewriter and the floating rich-text lines.
#include "component/ComponentUtils.h"
#include "component/TipLineLabel.h"
#include "component/UICCBLayer.h"
#include "component/UITileWidget.h"
#include "component/UiServices.h"
#include "engine/action/Actions.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Graphics.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/utils/StringUtils.h"
#include "game/Game.h"
#include "game/manager/TextureManager.h"
#include "game/states/test/TestState.h"

namespace game {
namespace {

constexpr const char* FLY_EFFECT = "rgb-huoquwupin";
// With four effects the 500 units of width split into steps of 125, so they start at x 125, 250,
// 375 and 500.
constexpr int LOGIN_FLY_EFFECTS = 4;
constexpr int LOGIN_FLY_STEP_MS = 70;
constexpr int TEXT_ACTION_STEPS = 12;
constexpr int TEXT_ACTION_STEP_MS = 300;
constexpr int TEXT_ACTION_RESTART_MS = 6000;
// Three lines, 48 characters with the two line breaks.
constexpr const char* RUN_TEXT =
    "春风十里扬州路，卷上珠帘总不如。\n娉娉袅袅十三余，豆蔻梢头二月初\n多情却似总无情，唯觉樽前笑不"
    "成";

// Makes a clip from the frames of that name and starts it. A name without frames throws before the
// clip gets its parent, so nothing is left on the scene. The callers put the result in _clips,
// which shares ownership with it for as long as the state shows it.
std::shared_ptr<component::UIMovieClip> playClip(const std::string& name, engine::Node* parent,
                                                 const engine::Vec2& position, bool loop) {
    auto clip = std::make_shared<component::UIMovieClip>(name);
    if (clip->addFrames(name).empty()) throw engine::GameError("no frame clip \"" + name + "\"");
    clip->setParent(parent);
    clip->setPosition(position.x, position.y);
    clip->play(loop);
    return clip;
}

}  // namespace

// ---- timeline effects and frame clips

engine::Sprite* TestState::addCcbInPos(const std::string& name, const engine::Vec2& position,
                                       engine::Node* parent) {
    // The sprite gives the effect a node of its own, so popIn can scale and move it without
    // touching the effect. The pointer returned is borrowed: the parent holds the sprite once the
    // local reference is gone.
    auto holder = engine::Sprite::create();
    holder->setPosition(position);
    parent->addChild(holder);
    auto effect = component::UICCBLayer::create(getOwnerGame()->services().files(), name,
                                                holder.get(), {}, {}, true);
    // create hands back an object even when the effect could not be loaded; a null layer is the
    // sign of that, and the other routines here test it the same way.
    if (!effect->getLayer()) throw engine::GameError("no timeline effect \"" + name + "\"");
    effect->setPositionType(engine::ParticleSystem::PositionType::Free);
    return holder.get();
}

// Refills the counter and shows the first effect at once; loginFlyStep then drives itself by
// timer. A touch during a run refills the counter, so the row begins again at the left.
void TestState::onLoginBtnTouch() {
    _loginFlyCounter = LOGIN_FLY_EFFECTS;
    loginFlyStep();
}

// Shows one effect and books the next call. From a full counter of 4, effects appear at about 0,
// 70, 140 and 210 ms, and the fifth call, at 280 ms, finds zero and only takes the timer away.
void TestState::loginFlyStep() {
    TimerManager& timers = getOwnerGame()->services().timerManager();
    const auto step = engine::Callback::of<&TestState::loginFlyStep>(this);
    if (_loginFlyCounter <= 0) {
        timers.remove(step, this);
        return;
    }
    --_loginFlyCounter;
    // The counter is already lowered here: the first call has 3 left and gives (4 - 3) * 500 / 4 =
    // 125, the last has 0 left and gives 500.
    const double x = (LOGIN_FLY_EFFECTS - _loginFlyCounter) * 500.0 / LOGIN_FLY_EFFECTS;
    popIn(addCcbInPos(FLY_EFFECT, {x, 700}, getGameScene()));
    timers.addOnce(LOGIN_FLY_STEP_MS, step, this);
}

void TestState::popIn(engine::Node* sprite) {
    using engine::ScaleTo;
    // The sprite grows from a fifth of its size and overshoots three times, to 1.3, 1.2 and 1.1,
    // settling at 1 after 0.34 s. It rests for 0.5 s, then takes 0.3 s to fly to its parent's
    // origin while shrinking to nothing, 1.14 s in all.
    sprite->setScale(0.2);
    sprite->runAction(engine::Sequence::create(
        ScaleTo::create(0.1, 1), ScaleTo::create(0.06, 1.3), ScaleTo::create(0.06, 1),
        ScaleTo::create(0.04, 1.2), ScaleTo::create(0.04, 1), ScaleTo::create(0.02, 1.1),
        ScaleTo::create(0.02, 1), engine::DelayTime::create(0.5),
        engine::Spawn::create({engine::MoveTo::create(0.3, {0, 0}), ScaleTo::create(0.3, 0)})));
}

void TestState::testMoveScaleAction() {
    auto effect = component::UICCBLayer::create(getOwnerGame()->services().files(), FLY_EFFECT,
                                                getGameScene());
    if (!effect->getLayer())
        throw engine::GameError("no timeline effect \"" + std::string(FLY_EFFECT) + "\"");
    effect->setPositionType(engine::ParticleSystem::PositionType::Free);
    effect->setPosition(150, 200);
    // The move and the scale start together after half a second. The scale is done after 3 s and
    // the move after 5 s, so the effect covers the last two seconds at 0.3 of its size, going from
    // (150, 200) to (450, 700).
    effect->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.5),
                                 engine::Spawn::create({engine::MoveBy::create(5, {300, 500}),
                                                        engine::ScaleTo::create(3, 0.3)})));
    _keptAlive.push_back(effect);
}

void TestState::testCCBI() {
    auto layer = engine::Node::create();
    getGameScene()->addChild(layer);
    auto effect = component::UICCBLayer::create(getOwnerGame()->services().files(),
                                                "rgb-guochangyun", layer.get());
    if (!effect->getLayer()) throw engine::GameError("no timeline effect \"rgb-guochangyun\"");
    effect->setPosition(240, 400);
    _keptAlive.push_back(effect);
    TimerManager& timers = getOwnerGame()->services().timerManager();
    // The callbacks hold the effect weakly, so a pending timer neither keeps it alive nor touches
    // it once it is gone. _keptAlive is what owns it meanwhile.
    engine::WeakRef<component::UICCBLayer> paused(effect.get());
    // The second timer is booked inside the first callback, so its 400 ms count from the pause:
    // the effect stops at about 400 ms and goes on at about 800 ms. Capturing timers by reference
    // is sound after this method returns, because it refers to the services' manager and not to a
    // local object.
    timers.addOnce(400,
                   engine::Callback::bind(
                       this,
                       [this, paused, &timers] {
                           component::UICCBLayer* shown = paused.get();
                           if (!shown) return;
                           shown->pause();
                           print("暂停特效啦啦啦 pauseCallback");
                           timers.addOnce(400,
                                          engine::Callback::bind(
                                              this,
                                              [this, paused] {
                                                  if (component::UICCBLayer* again = paused.get()) {
                                                      again->resume();
                                                      print("继续播放特效啦啦啦 pauseCallback");
                                                  }
                                              }),
                                          paused.get());
                       }),
                   effect.get());
}

void TestState::testNewCallCCBI() {
    auto effect = component::UICCBLayer::create(getOwnerGame()->services().files(), "MainScene",
                                                getGameScene());
    if (!effect->getLayer()) throw engine::GameError("no timeline effect \"MainScene\"");
    effect->setBlendAdditive(false);
    _keptAlive.push_back(effect);
}

void TestState::testModifyEffect() {
    _clips.push_back(playClip("rpg-Criticalpoint", getGameScene(), {300, 300}, false));
}

void TestState::testEffect() {
    _clips.push_back(playClip("knifelight", getGameScene(), {300, 600}, false));
}

// ---- textures

void TestState::testWebp() {
    const std::string page = "ui/gui_ui_resouce_big_0.webp";
    auto texture = getOwnerGame()->engine().graphics.textures().addImage(page);
    if (!texture) throw engine::GameError("no atlas page \"" + page + "\"");
    // The sprite shows the whole atlas page, not one frame cut from it.
    auto sprite = engine::Sprite::createWithTexture(texture);
    sprite->setPosition(320, 480);
    getGameScene()->addChild(sprite);
}

void TestState::testPlist() {
    auto sprite = getOwnerGame()->textureManager().createSprite("images/model/1.png");
    sprite->setPosition(420, 320);
    getGameScene()->addChild(sprite);
}

void TestState::testPlist11() {
    const std::string list = "ui/chat_ui_resouce_big_0.plist";
    const std::string frame = "images/chat/10703.png";
    engine::SpriteFrameCache& frames = getOwnerGame()->engine().graphics.spriteFrames();
    // The list has to be in the cache before a frame can be looked up by name below.
    if (!frames.addSpriteFramesWithFile(list))
        throw engine::GameError("no frame list \"" + list + "\"");
    auto sprite = engine::Sprite::createWithSpriteFrame(frames.getSpriteFrameByName(frame));
    sprite->setPosition(320, 480);
    getGameScene()->addChild(sprite);
}

void TestState::testAliasTexParameters() {
    const std::string image = "images/gui/Frame_tip_middle.png";
    auto texture = getOwnerGame()->uiServices().textures.getUITexture(image);
    if (!texture) throw engine::GameError("no atlas image \"" + image + "\"");
    // Sampling belongs to the texture and not to the image view made below, so it applies to
    // whatever else draws from this texture object.
    texture->texture->setSampling(engine::Sampling::Nearest);
    auto middle = engine::ImageView::create();
    getOwnerGame()->uiServices().textures.updateImageView(middle.get(), image);
    middle->setPosition({320, 300});
    getGameScene()->addChild(middle);
    // The tile widget is a temporary that ends with this statement; the image view it works on
    // stays on the scene.
    component::UITileWidget(middle.get()).setContentHeight(500);
}

// ---- text

void TestState::testRunText() {
    auto text = engine::Text::create("", "", 24);
    // Anchoring at the top left keeps the first line in place while the text grows to the right
    // and downwards.
    text->setAnchorPoint({0, 1});
    text->setPosition({320, 480});
    getGameScene()->addChild(text);
    std::vector<std::string> characters = framework::StringUtils::splitUtf8String(RUN_TEXT, "");
    characters.pop_back();  // the split's empty entry after the last character
    // The callbacks outlive this method, so they share the count through a pointer. Counting the
    // characters shown, and not testing for the last index, prints the closing line only when all
    // of them are in.
    auto shown = std::make_shared<std::size_t>(0);
    engine::WeakRef<engine::Text> label(text.get());
    TimerManager& timers = getOwnerGame()->services().timerManager();
    for (std::size_t k = 1; k <= characters.size(); ++k) {
        // An owner per character, so that no timer replaces another.
        auto owner = engine::Node::create();
        _keptAlive.push_back(owner);
        // All timers are booked up front, 100 ms apart: the first of the 48 characters comes at
        // 100 ms and the last at 4800 ms. Each callback carries its own copy of its character,
        // since the list is local.
        timers.addOnce(
            static_cast<int64_t>(100 * k),
            engine::Callback::bind(
                this,
                [this, label, shown, character = characters[k - 1], total = characters.size()] {
                    engine::Text* target = label.get();
                    if (!target) return;
                    target->setString(target->getString() + character);
                    if (++*shown == total) print("~~~~~~~~~~~~~~complete~~~~~~~~~~~~~~");
                }),
            owner.get());
    }
}

void TestState::testTextAction() {
    print("测试富文本动画");
    // The layer and the holders in _spriteTab outlast a pass, so a repeat fills the same labels
    // again and only the step count starts over.
    if (!_textLayer) {
        _textLayer = engine::Node::create();
        getGameScene()->addChild(_textLayer);
        _textLayer->addChild(engine::Sprite::create());
    }
    _textStep = 1;
    getOwnerGame()->services().timerManager().addOnce(
        TEXT_ACTION_STEP_MS, engine::Callback::of<&TestState::textActionStep>(this), this);
}

void TestState::textActionStep() {
    const int n = _textStep++;
    // Indexing adds an empty entry on the first visit, and the reference lets the new holder be
    // stored straight into the map.
    engine::RefPtr<engine::Node>& holder = _spriteTab[n];
    if (!holder) {
        holder = engine::Sprite::create();
        _textLayer->addChild(holder);
        print("创建新的sprite " + std::to_string(n));
    }
    holder->setPositionY(100);
    // From the second pass on, the label is found by name under its holder. The cast gives null on
    // the first pass, which leads to a new one.
    auto* label = dynamic_cast<component::TipLineLabel*>(holder->getChildByName("rickLabel"));
    if (!label) {
        auto made = component::ComponentUtils::createRichLabel("", 18, {}, 2);
        made->setName("rickLabel");
        made->setPosition(200, 100);
        holder->addChild(made);
        label = made.get();
    }
    const auto segment = [](const engine::Value& text, const char* colour) {
        return engine::Value::list({text, 18, colour});
    };
    // One group of four coloured pieces, the last being the step number, so the floating lines can
    // be told apart.
    label->setString(engine::Value::list(
        {engine::Value::list({segment("大量经验、", "#eed600"), segment("战法秘籍、", "#ff06aa"),
                              segment("声望", "#00f00f"), segment(engine::Value(n), "#00f00f")})}));
    for (const auto& child : label->getChildren()) {
        // A run asked for early may find the pieces still moving; the old actions must end before
        // new ones start, and the fade-in needs to begin from zero.
        child->stopAllActions();
        child->setOpacity(0);
        // MoveTo takes both coordinates, so the piece's own x is passed back to make it rise
        // straight up. It fades in during the first second of a 3 s climb to 300, and out during
        // the first second of the next 3 s climb to 600.
        const double x = child->getPositionX();
        child->runAction(engine::Sequence::create(
            engine::Spawn::create({engine::MoveTo::create(3, {x, 300}), engine::FadeIn::create(1)}),
            engine::Spawn::create(
                {engine::MoveTo::create(3, {x, 600}), engine::FadeOut::create(1)})));
    }
    TimerManager& timers = getOwnerGame()->services().timerManager();
    if (n < TEXT_ACTION_STEPS) {
        timers.addOnce(TEXT_ACTION_STEP_MS, engine::Callback::of<&TestState::textActionStep>(this),
                       this);
    } else {
        // The wait equals the 6 s a line floats, so the last line is finished before the next
        // pass. Counted from the start, step 1 runs at 300 ms, step 12 at 3600 ms, the restart at
        // 9600 ms, and so on without end.
        timers.addOnce(TEXT_ACTION_RESTART_MS,
                       engine::Callback::bind(this, [this] { testTextAction(); }),
                       _textLayer.get());
    }
}

}  // namespace game
