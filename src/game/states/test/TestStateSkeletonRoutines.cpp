// The skeleton routines: pooled models and effects, a skeleton straight from
// its files, the model viewer and an armature loaded in the background.
#include <charconv>
#include <cstdio>

#include "component/ComponentUtils.h"
#include "component/UIExpandListView.h"
#include "component/UiServices.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "game/Game.h"
#include "game/states/test/TestState.h"

namespace game {
namespace {

constexpr const char* VIEWER_BUTTON = "images/gui/Btn_-green_small.png";
// Passed to the edit box as its length argument. The largest id that showInputModel accepts, 409,
// has three digits, so widening the accepted range past 999 means changing this too.
constexpr int MODEL_ID_LENGTH = 3;
// Goes to the director's clock, not to one skeleton, so it sets the pace of everything that runs
// on that clock.
constexpr double SPINE_TIME_SCALE = 3.6;

}  // namespace

// The model is kept in _models so that finalizeVisuals can finalize it along with the other pooled
// models.
void TestState::testModelLogin() {
    auto model = engine::make<component::SpineModel>(getOwnerGame()->uiServices().spineModels, 209,
                                                     getGameScene());
    model->playAnimation("animation", true);
    model->setPosition(640, 0);
    model->setScale(0.5);
    _models.push_back(model);
}

void TestState::testSoldierModel() {
    component::UiServices& ui = getOwnerGame()->uiServices();
    // Checked before anything is built, so a missing image throws while the scene is still
    // untouched.
    if (!ui.textures.getUITexture(VIEWER_BUTTON))
        throw engine::GameError("testSoldierModel: no atlas image \"" + std::string(VIEWER_BUTTON) +
                                "\"");
    const engine::ImageSource image{VIEWER_BUTTON, engine::ImageSourceType::Frame};
    auto inputButton = engine::Button::create(image, image);
    inputButton->setPosition({150, 200});
    getGameScene()->addChild(inputButton);
    engine::EditBox* input = component::ComponentUtils::addEditeBox(ui, inputButton.get(),
                                                                    MODEL_ID_LENGTH, "输入模型id");
    auto showButton = engine::Button::create(image, image);
    showButton->setPosition({420, 200});
    // The touch handler holds the edit box weakly: it may fire after the box is gone, and then
    // box.get() is null and the tap is ignored.
    engine::WeakRef<engine::EditBox> box(input);
    showButton->addTouchEventListener([this, box](engine::Widget*, engine::TouchEventType type) {
        // Reacts only to the end of a touch, so one tap shows the model once instead of once per
        // touch event.
        if (type != engine::TouchEventType::Ended || !box.get()) return;
        engine::guarded("testSoldierModel", [this, box] { showInputModel(box.get()->getText()); });
    });
    getGameScene()->addChild(showButton);
}

// Turns the typed text into a model id, checks it, and swaps the viewer's model. Empty text is
// ignored silently, while bad text or an id out of range shows a message. Each of these returns
// comes before the swap, so the model on show stays as it was.
void TestState::showInputModel(const std::string& input) {
    if (input.empty()) return;
    int id = 0;
    const auto [end, error] = std::from_chars(input.data(), input.data() + input.size(), id);
    // Both halves are needed. The error covers text with no leading number and values too large
    // for an int; the end check refuses trailing characters, since "12a" parses as 12 and stops at
    // the "a".
    if (error != std::errc() || end != input.data() + input.size()) {
        showSysMessage("= 输入的模型id 有误 =", engine::Value(), 0);
        return;
    }
    const double a = id / 100.0;
    const int b = id % 100;
    char line[64];
    std::snprintf(line, sizeof line, "a,b= %d %d", static_cast<int>(a), b);
    engine::logInfo(line);
    // For example, 409 gives a = 4.09 and b = 9 and passes, while 110 fails on b = 10 and 500
    // fails on both a = 5 and b = 0. The test compares a with its fraction, but the log line above
    // shows only its whole part.
    if (!(a > 0 && a < 5 && b > 0 && b < 10)) {
        showSysMessage("= 输入的模型id 有误 =", engine::Value(), 0);
        return;
    }
    engine::logInfo("=== 如果输入的模型没有对应资源，程序会报错！！！");
    // The former model is finalized before its replacement is made, so the viewer holds one model
    // at a time.
    if (_testModel) _testModel->finalize();
    _testModel = engine::make<component::SpineModel>(getOwnerGame()->uiServices().spineModels, id,
                                                     getGameScene());
    _testModel->playAnimation("attack", true);
    _testModel->setPosition(320, 480);
    _testModel->setScale(3);
}

void TestState::testSpineModelPool() {
    auto model = engine::make<component::SpineModel>(getOwnerGame()->uiServices().spineModels, 101,
                                                     getGameScene());
    model->playAnimation("win", true);
    model->setPosition(200, 300);
    model->setScale(2);
    _models.push_back(model);
}

void TestState::testSpineEffect() {
    auto effect = component::SpineEffect::create(getOwnerGame()->uiServices().spineEffects,
                                                 "gong01_hit", getGameScene());
    effect->setPosition(200, 300);
    effect->setDirection(1);
}

void TestState::testRoate() {
    auto effect = component::SpineEffect::create(getOwnerGame()->uiServices().spineEffects,
                                                 "qi01_atk", getGameScene(), true);
    // create hands back an effect object even when no skeleton node stands behind it, so the node
    // is checked before the effect is placed and turned.
    if (!effect->getEffectNode())
        throw engine::GameError("testRoate: no skeleton effect \"qi01_atk\"");
    effect->setPosition(300, 420);
    effect->setDirection(-1);
    effect->setRotation(30);
}

// Opens the list that addModule and removeAll work on. An unset _spinePoolEffects means this
// routine has not run, which differs from an empty list; a repeated call keeps the effects already
// listed.
void TestState::testSpinePoolN() {
    if (!_spinePoolEffects) _spinePoolEffects.emplace();
}

void TestState::addModule(const std::string& name) {
    if (!_spinePoolEffects) throw engine::GameError("addModule: testSpinePoolN has not run");
    auto effect = component::SpineEffect::create(getOwnerGame()->uiServices().spineEffects, name,
                                                 getGameScene());
    effect->setPosition(200, 300);
    _spinePoolEffects->push_back(effect);
}

// Empties the list but leaves it set, so addModule can be called again without another
// testSpinePoolN.
void TestState::removeAll() {
    if (!_spinePoolEffects) throw engine::GameError("removeAll: testSpinePoolN has not run");
    for (const auto& effect : *_spinePoolEffects) effect->finalize();
    _spinePoolEffects->clear();
}

void TestState::testSpine() {
    getGameScene()->setVisible(true);
    engine::SkeletonCache* cache = engine::SkeletonCache::current();
    // A missing cache and a failed load both end as null data, so the single check below covers
    // the two cases.
    auto data =
        cache ? cache->getData("model/109/skeleton.json", "model/109/skeleton.atlas") : nullptr;
    if (!data) throw engine::GameError("testSpine: no skeleton \"model/109/skeleton.json\"");
    auto skeleton = engine::SkeletonAnimation::create(data);
    skeleton->setAnimation(0, "attack", true);
    skeleton->setPosition(320, 480);
    getGameScene()->addChild(skeleton);
    // Everything runs faster while this state is current; the next state gets the old pace back.
    engine::Clock& clock = engine::Director::current()->getClock();
    // Only the first call stores the old pace. If a second call stored it again, it would read 3.6
    // as the old pace, and finalizeVisuals would leave the clock fast.
    if (!_timeScaleBefore) _timeScaleBefore = clock.timeScale();
    clock.setTimeScale(SPINE_TIME_SCALE);
}

void TestState::testAnimation() {
    layoutOnScene("BattlePanel");
    engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::current();
    if (!armatures) throw engine::GameError("testAnimation: no armature data manager");
    // Loading finishes in the background, perhaps after the scene has gone, so the callback holds
    // the scene weakly and looks the manager up again instead of keeping the pointer.
    engine::WeakRef<engine::Node> scene(getGameScene());
    armatures->addArmatureFileInfoAsync(
        "effect/001.ExportJson",
        engine::Callback::bind(this, [scene](const engine::Value& progress) {
            engine::ArmatureDataManager* loaded = engine::ArmatureDataManager::current();
            // Progress below 1 means files are still loading; the armature is created only once it
            // reaches 1.
            if (progress.asReal() < 1 || !loaded || !scene.get()) return;
            auto armature = loaded->createArmature("001");
            if (!armature) return;
            armature->play("Animation1");
            scene.get()->addChild(armature);
        }));
}

// Undoes what the visual routines left behind. Each group is finalized before its container is
// cleared, because clearing only drops the references. The optionals and containers end up empty,
// so a second call finds nothing to do.
void TestState::finalizeVisuals() {
    if (_timeScaleBefore) engine::Director::current()->getClock().setTimeScale(*_timeScaleBefore);
    _timeScaleBefore.reset();
    if (_testModel) _testModel->finalize();
    _testModel = nullptr;
    for (const auto& model : _models) model->finalize();
    _models.clear();
    // removeAll throws when the list was never opened, hence the test. The reset afterwards
    // returns to the state in which testSpinePoolN has not run.
    if (_spinePoolEffects) removeAll();
    _spinePoolEffects.reset();
    for (const auto& icon : _icons) icon->finalize();
    _icons.clear();
    for (const auto& [panel, icon] : _giftIcons) icon->finalize();
    _giftIcons.clear();
    for (const auto& clip : _clips) clip->finalize();
    _clips.clear();
    for (const auto& frame : _frames) frame->finalize();
    _frames.clear();
    _spriteTab.clear();
    _textLayer = nullptr;
    // _keptAlive holds objects of mixed types. Only the expandable lists among them are finalized
    // here; for the rest, the reference is simply dropped.
    for (const auto& kept : _keptAlive)
        if (auto* loader = dynamic_cast<component::UIExpandListView*>(kept.get()))
            loader->finalize();
    _keptAlive.clear();
}

}  // namespace game
