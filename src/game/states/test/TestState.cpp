/*
 * Runs named test routines from a fixed table and offers a small effect previewer beside them. On
 * entry the state adds the developer assets to the search paths, builds the previewer and starts
 * the first requested routine; the timer manager starts the others one after another. Each goes
 * through runRoutine(), which wraps the call in a guard. Routines that need a game module create
 * it on demand through makeModuleByName(). exit() undoes what the state set up, and it does so
 * before the base state's exit.
 */
#include "game/states/test/TestState.h"

#include <algorithm>

#include "component/ComponentUtils.h"
#include "component/UICCBLayer.h"
#include "component/UiServices.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/core/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "framework/utils/NodeUtils.h"
#include "game/Game.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/TextureManager.h"
#include "game/states/test/EffectSampleLayer.h"

namespace game {
namespace {

constexpr const char* PREVIEW_BUTTON = "images/gui/Btn_A_small_none.png";
// Every effect name the game plays is longer than the 3 characters the box was once given.
constexpr int EFFECT_NAME_LENGTH = 40;

}  // namespace

// The table is built on the first call and shared from then on. The third string of an entry
// describes in words which resources, modules or servers the routine uses. runRoutine() reads just
// the name and the method, so that text is information and not a check. A new routine can be
// started by name only once it has an entry here.
const std::vector<TestState::Routine>& TestState::routines() {
    static const std::vector<Routine> table = {
        {"testOrbitCamera", &TestState::testOrbitCamera, ""},
        {"testHtml", &TestState::testHtml, ""},
        {"testProcessBar", &TestState::testProcessBar, "image \"images/gui/Progress.png\""},
        {"testBake", &TestState::testBake, ""},
        {"testShaders", &TestState::testShaders, "image \"images/battleServer/1.jpg\""},
        {"testTiledSprite", &TestState::testTiledSprite,
         "atlas image \"images/gui/Btn_-green_small.png\""},
        {"testPartic", &TestState::testPartic, ""},
        {"onLoginBtnTouch", &TestState::onLoginBtnTouch, ""},
        {"testMoveScaleAction", &TestState::testMoveScaleAction, ""},
        {"testCCBI", &TestState::testCCBI, ""},
        {"testNewCallCCBI", &TestState::testNewCallCCBI, ""},
        {"testModifyEffect", &TestState::testModifyEffect, ""},
        {"testEffect", &TestState::testEffect, ""},
        {"testWebp", &TestState::testWebp, "atlas page \"ui/gui_ui_resouce_big_0.webp\""},
        {"testPlist", &TestState::testPlist, "atlas image \"images/model/1.png\""},
        {"testPlist11", &TestState::testPlist11,
         "frame list \"ui/chat_ui_resouce_big_0.plist\" with \"images/chat/10703.png\""},
        {"testAliasTexParameters", &TestState::testAliasTexParameters,
         "atlas image \"images/gui/Frame_tip_middle.png\""},
        {"testRunText", &TestState::testRunText, ""},
        {"testTextAction", &TestState::testTextAction, ""},
        {"testSharder", &TestState::testSharder, ""},
        {"testPanelAction", &TestState::testPanelAction,
         "layout \"BattleResultPanel\" with action \"battle_win\""},
        {"testGLCall", &TestState::testGLCall, "layout \"UIIcon\""},
        {"testIcon", &TestState::testIcon, ""},
        {"testIcon222", &TestState::testIcon222, ""},
        {"testUISecLvPanelBg", &TestState::testUISecLvPanelBg, ""},
        {"testUIAdapt", &TestState::testUIAdapt,
         "layout \"UIResolvePreview\" with \"mainPanel/midBg/iconPanel4\", "
         "\"mainPanel/midBg/iconPanel5\""},
        {"testUITip", &TestState::testUITip, ""},
        {"testUIComponent", &TestState::testUIComponent, "image \"images/common/zhuanpan.png\""},
        {"testCsb", &TestState::testCsb, "layout \"GainInfoPanel\""},
        {"testJsonToCode", &TestState::testJsonToCode, ""},
        {"testListView", &TestState::testListView,
         "layout \"equipment_1\" with \"Panel_down/ListView_equip\", \"Panel_down/Panel_item\", "
         "\"Panel_330\", \"Image_238\""},
        {"testExpandPageView", &TestState::testExpandPageView,
         "layout \"soldier_1\" with action \"zhuangbei\""},
        {"testDrawDotted", &TestState::testDrawDotted,
         "images \"images/dungeon/evenBgD1.png\", \"images/gui/Bg_spot.png\""},
        {"testClippingNode", &TestState::testClippingNode, "image \"images/common/image210.png\""},
        {"testLayerTouch", &TestState::testLayerTouch, "layout \"UIResolvePreview\""},
        {"testUITeamMessPanel2", &TestState::testUITeamMessPanel2,
         "module \"TeamModule\" with panel \"UITeamMessPanel\""},
        {"testIDrag", &TestState::testIDrag, ""},
        {"testModelLogin", &TestState::testModelLogin, ""},
        {"testSoldierModel", &TestState::testSoldierModel,
         "atlas image \"images/gui/Btn_-green_small.png\""},
        {"testSpineModelPool", &TestState::testSpineModelPool, ""},
        {"testSpineEffect", &TestState::testSpineEffect, ""},
        {"testRoate", &TestState::testRoate, "skeleton effect \"qi01_atk\""},
        {"testSpinePoolN", &TestState::testSpinePoolN, ""},
        {"testSpine", &TestState::testSpine, ""},
        {"testAnimation", &TestState::testAnimation, "layout \"BattlePanel\""},
        {"testIconN", &TestState::testIconN, "layout \"OpenServerGiftPanel\" with \"ListView\""},
        {"testUIListViewN", &TestState::testUIListViewN,
         "layout \"OpenServerGiftPanel\" with \"ListView\""},
        {"testListViewN", &TestState::testListViewN,
         "layout \"OpenServerGiftPanel\" with \"ListView\""},
        {"testTableView", &TestState::testTableView,
         "layout \"OpenServerGiftPanel\" with \"ListView\""},
        {"testNewListView", &TestState::testNewListView,
         "layout \"BagAllItemPanel\" with \"bgListView\""},
        {"testRenderTableListView", &TestState::testRenderTableListView,
         "layout \"BagAllItemPanel\" with \"bgListView/Panel_item/itemBtn01/useBtn\""},
        {"testTopListView", &TestState::testTopListView,
         "layout \"BarrackRecruitPanel\" with \"listView1\""},
        {"testExpandScrollView", &TestState::testExpandScrollView,
         "layout \"soldier_1\" with \"Panel10/listView\", \"Panel10/item\""},
        {"testMainScene", &TestState::testMainScene, ""},
        {"testTiledMap", &TestState::testTiledMap, ""},
        {"testWarMap", &TestState::testWarMap, ""},
        {"testTouch", &TestState::testTouch,
         "layout \"mining_1\" with \"bgPanel\", \"miningPanel\""},
        {"testScene", &TestState::testScene, ""},
        {"testMap", &TestState::testMap, "module \"MapModule\" with panel \"MapPanel\""},
        {"makeZhenfa", &TestState::makeZhenfa, "layout \"battle_2\" with \"zhenfaPanel\""},
        {"testPlayPcm", &TestState::testPlayPcm, "sound \"sounds/8_8.10.39.54.pcm\""},
        {"testVideoPlayerPlay", &TestState::testVideoPlayerPlay, ""},
        {"testWriteProto", &TestState::testWriteProto, ""},
        {"testCompress", &TestState::testCompress, ""},
        {"testSocket", &TestState::testSocket, "a WebSocket server at 127.0.0.1:8080"},
        {"testSortList", &TestState::testSortList, ""},
        {"testGetStringSize", &TestState::testGetStringSize, ""},
        {"testFullName", &TestState::testFullName, ""},
        {"testutf8strlen", &TestState::testutf8strlen, ""},
        {"testGsub", &TestState::testGsub, ""},
        {"testSplite", &TestState::testSplite, ""},
        {"testRadian", &TestState::testRadian, ""},
        {"testVector2", &TestState::testVector2, ""},
        {"testCountDown", &TestState::testCountDown, ""},
        {"testJson", &TestState::testJson, ""},
        {"testPattern", &TestState::testPattern, ""},
        {"testConfig", &TestState::testConfig, "table \"ChapterConfig\" with \"sort\", \"name\""},
        {"testColor16", &TestState::testColor16, ""},
        {"testTimerManger", &TestState::testTimerManger, ""},
        {"testCamera", &TestState::testCamera, ""},
        {"testBase64", &TestState::testBase64, ""},
        {"testInt64", &TestState::testInt64, ""},
        {"testNewSocket", &TestState::testNewSocket,
         "a TCP listener at the developer socket endpoint"},
        {"battle", &TestState::battle,
         "the \"BattleModule\" screen and a game server at the developer socket endpoint"},
    };
    return table;
}

TestState::TestState(Options options)
    : GameBaseState("TestState", std::string(GameStates::Test)), _options(std::move(options)) {
    // Done in the constructor, so the handlers are in place before initialize() builds the
    // previewer or any start routine runs.
    EffectSampleLayer::define();
}

// The result says whether the name was found, not whether the routine succeeded: a routine that
// fails inside the guard still gives true.
bool TestState::runRoutine(const std::string& name) {
    const auto& table = routines();
    // The match is exact, including case, and the first entry wins, so a second entry under the
    // same name would never be reached.
    auto it =
        std::find_if(table.begin(), table.end(), [&](const Routine& r) { return name == r.name; });
    if (it == table.end()) {
        engine::logError("test state: no routine \"" + name + "\"");
        return false;
    }
    engine::guarded("test routine " + name, [this, run = it->run] { (this->*run)(); });
    return true;
}

// The asset folder joins the search paths before anything else, so that the base state's setup,
// the previewer and the routines can all find files there. An empty folder adds no path.
void TestState::initialize() {
    if (!_options.assetFolder.empty())
        getOwnerGame()->services().files().addSearchPath(_options.assetFolder);
    GameBaseState::initialize();
    // A missing image of the previewer is reported, and the routines still run.
    engine::guarded("test state previewer", [this] { testEffectPreview(); });
    // The first routine runs directly within this call, after the previewer is up.
    if (!_options.routines.empty()) runNextStartRoutine();
}

// Runs one routine per call and hands the next to the timer manager, so that a long list does not
// run in one go. With three names, the first runs from initialize() and the other two from timers;
// at index 3 no further timer is added. An unknown name is logged and the chain goes on.
void TestState::runNextStartRoutine() {
    // Neither initialize() nor exit() resets the index, so this also stops a state that is entered
    // again from repeating its start routines.
    if (_nextStartRoutine >= _options.routines.size()) return;
    // The index moves on before the routine starts, so a failing routine cannot be picked a second
    // time.
    runRoutine(_options.routines[_nextStartRoutine++]);
    if (_nextStartRoutine < _options.routines.size())
        getOwnerGame()->services().timerManager().addOnce(
            0, engine::Callback::of<&TestState::runNextStartRoutine>(this), this);
}

// Takes the state down in order: visuals, sockets, touch listeners, search paths, previewer
// pointers. The base exit comes last because the steps before it still use the owner game.
void TestState::exit(engine::Ref* owner, const engine::Value& data) {
    finalizeVisuals();
    _socket.reset();
    _webSocket.reset();
    // Without a director there is no dispatcher to remove the listeners from; the list is emptied
    // in either case.
    if (engine::Director* director = engine::Director::current())
        for (const auto& listener : _fixedListeners)
            director->getTouchDispatcher().removeEventListener(listener.get());
    _fixedListeners.clear();
    // This test matters for more than speed: an empty folder is a prefix of every string, so
    // without it the step below would drop all search paths.
    if (!_options.assetFolder.empty()) {
        engine::FileUtils& files = getOwnerGame()->services().files();
        std::vector<std::string> paths = files.searchPaths();
        // Removes by prefix, so paths below the folder go too: for "dev/", both "dev/" and
        // "dev/ui/" are dropped while "res/dev/" stays. The order of the remaining paths is kept.
        std::erase_if(
            paths, [this](const std::string& p) { return p.rfind(_options.assetFolder, 0) == 0; });
        files.setSearchPaths(paths);
    }
    _nameBox = nullptr;
    // With the holder gone, a late call of playPreviewEffect() returns at once.
    _holder = nullptr;
    GameBaseState::exit(owner, data);
}

// A button takes no size from its image: it gets its frame's, so that it shows and takes taps.
engine::RefPtr<engine::Button> TestState::createAtlasButton(const std::string& image) {
    TextureManager& textures = getOwnerGame()->textureManager();
    auto button = engine::Button::create();
    // Both button states get the same image, so a press does not change the picture.
    textures.updateButtonNormal(button.get(), image);
    textures.updateButtonPressed(button.get(), image);
    // If the texture manager has no frame for the image, the button keeps the size it was created
    // with.
    if (auto frame = textures.getTextureFile(image)) button->setContentSize(frame->rect.size);
    return button;
}

// Makes sure the named module exists in this state. The factory comes from the game's setup table,
// and a name missing there throws GameError, whether or not the state already has such a module.
void TestState::makeModuleByName(const std::string& name) {
    const auto& factories = getOwnerGame()->setup().modules;
    auto factory = factories.find(name);
    if (factory == factories.end())
        throw engine::GameError("test state: no module \"" + name + "\"");
    // The state has no module table: the module is made here and then opened like any other.
    if (!getModule(name)) registerModule(name, factory->second(getName()));
}

// Opens a module on a given panel. The panel name travels inside `extraMsg`, replacing any
// "panelName" already there: "TeamModule" with "UITeamMessPanel" sends moduleName "TeamModule" and
// an extraMsg holding panelName "UITeamMessPanel". The module is made first, so an unknown name
// throws before any request to open goes out.
void TestState::openModuleByName(const std::string& name, const std::string& panel,
                                 engine::Value extraMsg) {
    makeModuleByName(name);
    extraMsg.set("panelName", panel);
    showModuleCheck(engine::Value::map({{"moduleName", name}, {"extraMsg", extraMsg}}));
}

// ---- the effect previewer

void TestState::testEffectPreview() {
    // Builds three things in the game scene: a button carrying the edit box for the effect's name,
    // an empty holder where effects appear, and a play button. The box and the holder are kept as
    // members because playPreviewEffect() reads them later.
    engine::Scene* scene = getGameScene();
    auto nameButton = createAtlasButton(PREVIEW_BUTTON);
    nameButton->setPosition({150, 200});
    scene->addChild(nameButton);
    // The prompt asks for the effect's name, and input is limited by EFFECT_NAME_LENGTH.
    _nameBox =
        component::ComponentUtils::addEditeBox(getOwnerGame()->uiServices(), nameButton.get(),
                                               EFFECT_NAME_LENGTH, "输入特效名称", {}, false);

    _holder = engine::Layout::create();
    _holder->setPosition({320, 480});
    scene->addChild(_holder);

    auto play = createAtlasButton(PREVIEW_BUTTON);
    play->setPosition({420, 200});
    play->setTitleText("播放");
    play->addTouchEventListener([this](engine::Widget*, engine::TouchEventType type) {
        // A tap reports several phases; acting on the end alone plays the effect once per tap.
        if (type == engine::TouchEventType::Ended) playPreviewEffect();
    });
    scene->addChild(play);
}

// Replaces the effect on show with the one named in the box. The holder is emptied before the new
// effect is created, so at most one is shown, and a name that cannot be loaded leaves the holder
// empty.
void TestState::playPreviewEffect() {
    if (!_holder) return;
    _holder->removeAllChildren();
    // Without a box the name is empty and goes the same way as a typed one.
    const std::string name = _nameBox ? _nameBox->getText() : std::string();
    auto effect =
        component::UICCBLayer::create(getOwnerGame()->services().files(), name, _holder.get());
    // create() hands back an object even when nothing was loaded, so the layer is what tells
    // success from failure.
    if (!effect->getLayer())
        throw engine::GameError("test state: no timeline effect \"" + name + "\"");
    // The inverse cancels the adaptive scale: a factor of 1.25 gives 0.8, and the two multiply to
    // 1.
    effect->setScale(1 / framework::NodeUtils::getAdaptiveScale());
}

}  // namespace game
