// The module manager of a game state, driven through the module events on a
// state named "Scene" (where the full-screen rule acts) and one without a
// name: level rule, full-screen rule, source modules, drawing order, timed
// release, state change, and the state services' loading overlay timing.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/Sprite.h"
#include "engine/render/RecordingBackend.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "framework/FakeRole.h"
#include "framework/event/MsgCenter.h"
#include "game/const/ModuleConfig.h"
#include "game/events/AppEvent.h"
#include "game/states/GameBaseState.h"
#include "support/LogCapture.h"

namespace shelltest {
namespace {

using engine::Value;
using game::AppEvent;
using game::ModuleLayer;
using game::ModuleLevel;
using game::ModuleShowType;

// A state with the stand-in modules registered, each with its sub-package
// key (none by default); named "Scene" or not.
class ManagerState : public game::GameBaseState {
public:
    // The second base argument is the name the full-screen rule looks at; an empty one makes the
    // unnamed state.
    ManagerState(std::string name, std::vector<std::string> modules, std::map<std::string, int> extras)
        : GameBaseState("ManagerState", std::move(name)), _modules(std::move(modules)), _extras(std::move(extras)) {}

protected:
    void registerModules() override {
        for (const auto& m : _modules) {
            // Cuts the six letters of "Module" and lowers the first one left: "BagModule" becomes
            // "bag" and is registered as "modules.bag.BagModule". The names passed in must
            // therefore end in "Module" with something before it.
            std::string folder = m.substr(0, m.size() - 6);
            folder[0] = static_cast<char>(std::tolower(folder[0]));
            auto key = _extras.find(m);
            // Key 0 stands for a module in no sub-package, which opens without a check.
            addModuleConfig(m, "modules." + folder + "." + m, key == _extras.end() ? 0 : key->second);
        }
    }

private:
    std::vector<std::string> _modules;
    std::map<std::string, int> _extras;
};

struct Spec {
    const char* name;
    int level;
    std::string_view layer;
    bool fullScreen;
    ModuleShowType show;
};

struct GameBaseStateTest : ShellFixture {
    // Registers a module for each spec, then the state factory, and starts the game straight into
    // that state. The factories run later, so they hold copies of the spec, the names and the
    // keys. A test that needs sub-package keys has to fill `extras` before this call, because the
    // state factory copies it here.
    game::GameBaseState* start(const std::string& stateName, const std::vector<Spec>& specs) {
        std::vector<std::string> names;
        for (const Spec& s : specs) {
            names.emplace_back(s.name);
            addModule(s.name, [s](framework::BasicModule& m) {
                m.moduleLevel = s.level;
                m.uiLayerName = std::string(s.layer);
                m.isFullScreen = s.fullScreen;
                m.showActionType = s.show;
            });
        }
        setup.extraStates["Test"] = [stateName, names, keys = extras] {
            return engine::RefPtr<framework::BaseState>(engine::make<ManagerState>(stateName, names, keys));
        };
        setup.isOpenTestState = true;
        makeGame().startGame();
        return state();
    }
    // Asks the game anew on each call, so after a state change it gives the new state and not the
    // one the test started with.
    game::GameBaseState* state() { return dynamic_cast<game::GameBaseState*>(game->getCurBaseState()); }
    // Opens by event, as the game's screens do, so the way through the message centre is tested
    // along with the manager. `extra` carries further keys such as srcModule.
    void open(const std::string& name, Value extra = Value::map()) {
        extra.set("moduleName", name);
        send(AppEvent::MODULE_EVENT, AppEvent::MODULE_OPEN_EVENT, extra);
    }
    void close(const std::string& name) {
        send(AppEvent::MODULE_EVENT, AppEvent::MODULE_CLOSE_EVENT, Value::map({{"moduleName", name}}));
    }
    // For built modules only: getModule gives null once a module has been released, and the result
    // is used unchecked.
    bool visible(const std::string& name) { return state()->getModule(name)->isVisible(); }
    // False both when the state has no overlay yet and when it has a hidden one.
    bool loadingShown() {
        component::UILoading* loading = state()->getLoading();
        return loading && loading->skin().isVisible();
    }

    // Sub-package keys of the modules `start` registers.
    std::map<std::string, int> extras;
};

// With no show action the full-screen rule hides what lies below during the open itself, so these
// tests can check visibility without stepping time.
constexpr auto NONE = ModuleShowType::NONE;

TEST_F(GameBaseStateTest, AFullScreenModuleHidesTheOnesUnderItUntilItCloses) {
    start("Scene", {{"AModule", ModuleLevel::FREE_LEVEL, ModuleLayer::UI_3_LAYER, true, NONE},
                    {"BModule", ModuleLevel::FREE_LEVEL, ModuleLayer::UI_3_LAYER, true, NONE},
                    {"CityModule", ModuleLevel::FREE_LEVEL, ModuleLayer::UI_2_LAYER, false, NONE},
                    {"BarModule", ModuleLevel::FREE_LEVEL, ModuleLayer::UI_2_LAYER, false, NONE},
                    {"TopModule", ModuleLevel::FREE_LEVEL, ModuleLayer::UI_TOP_LAYER, false, NONE},
                    {"PopModule", ModuleLevel::FREE_LEVEL, ModuleLayer::UI_POP_LAYER, false, NONE}});
    // The full-screen module comes last, on ui3: the two on ui2 below it are hidden, while those
    // on the top and pop layers stay.
    for (const char* m : {"CityModule", "BarModule", "TopModule", "PopModule", "AModule"}) open(m);
    EXPECT_FALSE(visible("CityModule"));
    EXPECT_FALSE(visible("BarModule"));
    EXPECT_TRUE(visible("TopModule"));
    EXPECT_TRUE(visible("PopModule"));
    // B shares A's layer and is opened later, so even a full-screen module is hidden by the next
    // one.
    open("BModule");
    EXPECT_FALSE(visible("AModule")) << "hidden at once when B has no show action";
    close("BModule");
    EXPECT_TRUE(visible("AModule"));
    close("AModule");
    for (const char* m : {"CityModule", "BarModule", "TopModule", "PopModule"}) EXPECT_TRUE(visible(m)) << m;
    // Of the four still open, PopModule was opened last.
    EXPECT_EQ(state()->getCurShowModuleName(), "PopModule");
}

TEST_F(GameBaseStateTest, TheFullScreenRuleActsOnlyInTheSceneState) {
    // The same pair of full-screen modules as above, but in a state without a name: A stays
    // visible under B.
    start("", {{"AModule", ModuleLevel::FREE_LEVEL, ModuleLayer::UI_3_LAYER, true, NONE},
               {"BModule", ModuleLevel::FREE_LEVEL, ModuleLayer::UI_3_LAYER, true, NONE}});
    open("AModule");
    open("BModule");
    EXPECT_TRUE(visible("AModule"));
}

TEST_F(GameBaseStateTest, TheLevelRuleClosesSameOrHigherLevelsButNeverFreeOrSuper) {
    struct Case {
        int first;
        int second;
        bool firstStaysOpen;
    };
    // The first module closes when its level is the same as or above the second's: NORMAL then LOW
    // closes it, LOW then NORMAL does not. FREE stays out of the rule on either side, and an open
    // SUPER module survives even a LOW one.
    for (const Case& c : {Case{ModuleLevel::NORMAL_LEVEL, ModuleLevel::NORMAL_LEVEL, false},
                          Case{ModuleLevel::NORMAL_LEVEL, ModuleLevel::LOW_LEVEL, false},
                          Case{ModuleLevel::LOW_LEVEL, ModuleLevel::NORMAL_LEVEL, true},
                          Case{ModuleLevel::NORMAL_LEVEL, ModuleLevel::FREE_LEVEL, true},
                          Case{ModuleLevel::FREE_LEVEL, ModuleLevel::NORMAL_LEVEL, true},
                          Case{ModuleLevel::SUPER_LEVEL, ModuleLevel::LOW_LEVEL, true}}) {
        // Each round builds a game of its own, so the modules registered for the last round must
        // not linger in the setup.
        setup = game::GameSetup();
        start("Scene", {{"FirstModule", c.first, ModuleLayer::UI_1_LAYER, false, NONE},
                        {"SecondModule", c.second, ModuleLayer::UI_1_LAYER, false, NONE}});
        open("FirstModule");
        open("SecondModule");
        EXPECT_EQ(state()->isModuleShow("FirstModule"), c.firstStaysOpen) << c.first << " then " << c.second;
        // A SUPER module stays open as well but does not count as free, and a closed module is not
        // free whatever its level.
        EXPECT_EQ(state()->isFreeModule("FirstModule"), c.firstStaysOpen && c.first == ModuleLevel::FREE_LEVEL);
        // Teardown order matters: the game ends its state while the services are still there, then
        // the reference goes, the sweep clears what was left behind, and the services go last.
        game->finalize();
        game = nullptr;
        engine::Graveyard::sweep();
        services.reset();
    }
}

TEST_F(GameBaseStateTest, ASourceModuleHides400msLaterAndComesBackWithItsMessage) {
    start("Scene", {{"AModule", ModuleLevel::LOW_LEVEL, ModuleLayer::UI_3_LAYER, false, NONE},
                    {"BModule", ModuleLevel::NORMAL_LEVEL, ModuleLayer::UI_3_LAYER, false, NONE},
                    {"CModule", ModuleLevel::LOW_LEVEL, ModuleLayer::UI_3_LAYER, false, NONE}});
    open("AModule");
    // A is LOW and B is NORMAL, so the level rule alone would leave A open; it is srcModule that
    // makes A step back. srcExtraMsg is the message A gets when it returns.
    open("BModule", Value::map({{"srcModule", "AModule"}, {"srcExtraMsg", Value::map({{"panelName", "P"}})}}));
    EXPECT_FALSE(state()->isModuleShow("AModule"));
    // A no longer counts as shown but keeps its place in the stack under B, which is what lets it
    // come back.
    EXPECT_EQ(state()->getShowModuleStack(), (std::vector<std::string>{"AModule", "BModule"}));
    EXPECT_TRUE(state()->getModule("AModule")->isModuleVisible());
    // 0.375 s is short of the 400 ms and the next 0.125 s makes it 0.5 s, so the two checks lie on
    // either side of the limit. Until then A is still drawn, although it already counts as not
    // shown.
    step(0.375);
    EXPECT_TRUE(state()->getModule("AModule")->isModuleVisible());
    step(0.125);
    EXPECT_FALSE(state()->getModule("AModule")->isModuleVisible());
    // C has A's own level, at which the level rule closes an open module; A has stepped back and
    // must be left alone so that it can still return.
    open("CModule");
    EXPECT_EQ(state()->getModule("AModule")->srcModule, "") << "the level rule no longer closes it";
    close("BModule");
    EXPECT_TRUE(state()->isModuleShow("AModule"));
    EXPECT_TRUE(state()->getModule("AModule")->isModuleVisible());
}

TEST_F(GameBaseStateTest, Ui3ModulesGetARisingDrawingOrderAlsoWhenOpenedAgain) {
    start("Scene", {{"AModule", ModuleLevel::FREE_LEVEL, ModuleLayer::UI_3_LAYER, false, NONE},
                    {"BModule", ModuleLevel::FREE_LEVEL, ModuleLayer::UI_3_LAYER, false, NONE},
                    {"CModule", ModuleLevel::FREE_LEVEL, ModuleLayer::UI_1_LAYER, false, NONE}});
    open("AModule");
    open("BModule");
    open("CModule");
    // Reads the order afresh at each call, since opening a module again changes it.
    auto z = [&](const char* m) { return state()->getModule(m)->getRootNode()->getLocalZOrder(); };
    EXPECT_LT(z("AModule"), z("BModule"));
    open("AModule");
    EXPECT_GT(z("AModule"), z("BModule")) << "an open module opened again comes to the top of its layer";
    // The rising order belongs to ui3; a module on ui1 keeps 0 although it was opened after the
    // other two.
    EXPECT_EQ(z("CModule"), 0);
}

TEST_F(GameBaseStateTest, UnknownModulesAreLoggedAndNothingChanges) {
    start("Scene", {{"AModule", ModuleLevel::FREE_LEVEL, ModuleLayer::UI_3_LAYER, false, NONE}});
    testsupport::LogCapture log;
    open("GhostModule");
    close("GhostModule");
    send(AppEvent::MODULE_EVENT, AppEvent::MODULE_FINALIZE_EVENT, Value::map({{"moduleName", "GhostModule"}}));
    // One line for each of the three events: open, close and finalize report an unknown name in
    // the same words.
    EXPECT_EQ(log.at(engine::LogLevel::Error), std::vector<std::string>(3, "GhostModule--模块不存在---"));
    EXPECT_TRUE(state()->getShowModuleStack().empty());
}

TEST_F(GameBaseStateTest, AnIdleModuleIsReleasedWithItsTexturesAfterStrictlyMoreThanItsTime) {
    start("Scene", {{"LotteryEquipModule", ModuleLevel::FREE_LEVEL, ModuleLayer::UI_3_LAYER, false, NONE}});
    // The load map supplies both the idle time after which the module is released and the texture
    // pages that go with it. The test relies on this module having an entry with at least one
    // page.
    const game::ModuleLoadEntry* entry = game::ModuleLoadMap::find("LotteryEquipModule");
    const std::string page(entry->textures[0]);
    // Puts a small picture in the cache under the page's own key, so there is a texture of that
    // name whose release can be observed.
    stage.graphics.textures().addImage(page, testsupport::solidImage(4, 4, {1, 2, 3, 255}));
    open("LotteryEquipModule");
    EXPECT_TRUE(loadingShown()) << "the first open preloads behind the loading overlay";
    // Long enough for the preload and for the overlay's shortest showing of 1.2 seconds.
    step(2);
    ASSERT_TRUE(state()->isModuleShow("LotteryEquipModule"));
    ASSERT_NE(stage.graphics.textures().getTextureForKey(page), nullptr);
    close("LotteryEquipModule");
    // Drops the lines of creating and opening, so the journal can be compared with the finalize
    // line alone.
    journal.clear();
    // The release needs an idle time above the entry's, so at exactly that time the module is
    // still built, and one second later it is gone.
    step(entry->time);
    EXPECT_NE(state()->getModule("LotteryEquipModule"), nullptr) << "exactly its time is not more";
    step(1);
    EXPECT_EQ(state()->getModule("LotteryEquipModule"), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"LotteryEquipModule finalize"}));
    EXPECT_EQ(stage.graphics.textures().getTextureForKey(page), nullptr);
    // The release took the page out of the cache, so it has to be put back before the module is
    // opened again.
    stage.graphics.textures().addImage(page, testsupport::solidImage(4, 4, {1, 2, 3, 255}));
    open("LotteryEquipModule");
    EXPECT_TRUE(loadingShown()) << "reopening preloads again";
}

TEST_F(GameBaseStateTest, AStateChangeDestroysEveryBuiltModuleAndCancelsItsTimers) {
    // A has a show action and B has none, so the change is tested with both kinds of module open.
    start("Scene", {{"AModule", ModuleLevel::FREE_LEVEL, ModuleLayer::UI_3_LAYER, false, ModuleShowType::LEFT},
                    {"BModule", ModuleLevel::FREE_LEVEL, ModuleLayer::UI_3_LAYER, false, NONE}});
    addModule("LoginModule");
    open("AModule");
    open("BModule");
    testsupport::LogCapture log;
    const std::size_t timersBefore = services->timerManager().count();
    EXPECT_GT(timersBefore, 0u);
    send(AppEvent::STATE_EVENT, AppEvent::STATE_CHANGE_EVENT, Value::map({{"stateName", "Login"}}));
    EXPECT_TRUE(log.has("~~~~~~~~~释放模块~~~:AModule~~~~~~"));
    EXPECT_TRUE(log.has("~~~~~~~~~释放模块~~~:BModule~~~~~~"));
    // Zero, not merely fewer: the old state's timers are cancelled, and the Login state has none
    // running at this point.
    EXPECT_EQ(services->timerManager().count(), 0u);
}

// The old state's screens are gone with its scene: at the new state's first
// tick what only they drew gives its upload back, and what something else
// holds stays uploaded.
TEST_F(GameBaseStateTest, AStateChangeUnloadsTheTexturesOnlyTheOldSceneDrew) {
    start("Scene", {});
    addModule("LoginModule");
    step(0.125);  // the state's scene runs from the frame's end
    engine::TextureCache& textures = stage.graphics.textures();
    testsupport::writePng(testsupport::solidImage(2, 2, {0, 0, 255, 255}), temp.file("old.png"));
    testsupport::writePng(testsupport::solidImage(2, 2, {0, 255, 0, 255}), temp.file("kept.png"));
    stage.director.getRunningScene()->addChild(
        engine::Sprite::createWithTexture(textures.addImage(temp.file("old.png"))));
    // This reference is the "something else" that holds a texture; the old one is drawn by the
    // scene's sprite and held by the cache besides.
    engine::RefPtr<engine::Texture> kept = textures.addImage(temp.file("kept.png"));
    engine::RecordingBackend backend;
    // A plain pointer on purpose, because a counted one would make the test itself a holder of the
    // texture. The cache keeps the object alive throughout, as the count of 2 at the end confirms.
    engine::Texture* old = textures.getTextureForKey(temp.file("old.png")).get();
    // The first bind uploads each texture, so the backend has created two from here on.
    for (engine::Texture* t : {old, kept.get()}) ASSERT_NE(t->bind(backend), 0u);

    send(AppEvent::STATE_EVENT, AppEvent::STATE_CHANGE_EVENT, Value::map({{"stateName", "Login"}}));
    // Goes past the new state's first once-a-second tick, which does the unloading.
    step(1.25);
    for (engine::Texture* t : {old, kept.get()}) ASSERT_NE(t->bind(backend), 0u);
    // The second round of binds uploads the old texture again and finds the kept one still there:
    // 2 + 1 = 3. A 2 would mean nothing was unloaded, a 4 that the kept one was lost as well.
    EXPECT_EQ(backend.texturesCreated(), 3) << "only the old scene's texture uploaded anew";
    // Only the uploads are given back; both textures remain in the cache and can be bound again.
    EXPECT_EQ(textures.count(), 2u);
}

// A finalised module's screen is gone as well: a tick later what only it
// drew gives its upload back, and what something else holds stays uploaded.
TEST_F(GameBaseStateTest, AFinalisedModuleUnloadsTheTexturesOnlyItDrew) {
    start("Scene", {{"AModule", ModuleLevel::FREE_LEVEL, ModuleLayer::UI_3_LAYER, false, NONE}});
    testsupport::writePng(testsupport::solidImage(2, 2, {0, 0, 255, 255}), temp.file("old.png"));
    testsupport::writePng(testsupport::solidImage(2, 2, {0, 255, 0, 255}), temp.file("kept.png"));
    setup.modules["AModule"] = [this](const std::string& state) {
        return engine::RefPtr<framework::BasicModule>(
            engine::make<PictureModule>(state, temp.file("old.png")));
    };
    step(1.25);  // past the state's first tick, which unloads for the scene it replaced
    open("AModule");
    engine::TextureCache& textures = stage.graphics.textures();
    engine::RefPtr<engine::Texture> kept = textures.addImage(temp.file("kept.png"));
    engine::RecordingBackend backend;
    // Looks the texture up without loading it, so the assert below also proves that the module
    // brought it in. The plain pointer keeps the test from counting as a holder.
    engine::Texture* old = textures.getTextureForKey(temp.file("old.png")).get();
    ASSERT_TRUE(old);
    for (engine::Texture* t : {old, kept.get()}) ASSERT_NE(t->bind(backend), 0u);

    send(AppEvent::MODULE_EVENT, AppEvent::MODULE_FINALIZE_EVENT, Value::map({{"moduleName", "AModule"}}));
    step(1.25);
    for (engine::Texture* t : {old, kept.get()}) ASSERT_NE(t->bind(backend), 0u);
    // Two uploads before the finalize and one after it, for the texture that had lost its own.
    EXPECT_EQ(backend.texturesCreated(), 3) << "only the module's texture uploaded anew";
    EXPECT_EQ(textures.count(), 2u);
}

// The uploads go two frames after the drop, before the next screen's own
// come in, not at the state's next once-a-second tick.
TEST_F(GameBaseStateTest, AFinalisedModulesUploadsGoTwoFramesLater) {
    start("Scene", {{"AModule", ModuleLevel::FREE_LEVEL, ModuleLayer::UI_3_LAYER, false, NONE}});
    testsupport::writePng(testsupport::solidImage(2, 2, {0, 0, 255, 255}), temp.file("old.png"));
    setup.modules["AModule"] = [this](const std::string& state) {
        return engine::RefPtr<framework::BasicModule>(
            engine::make<PictureModule>(state, temp.file("old.png")));
    };
    // Past the first tick and well before the next, so no regular tick can fall into the two short
    // frames below and do the unloading instead.
    step(1.25);
    open("AModule");
    engine::Texture* old = stage.graphics.textures().getTextureForKey(temp.file("old.png")).get();
    ASSERT_TRUE(old);
    engine::RecordingBackend backend;
    ASSERT_NE(old->bind(backend), 0u);

    send(AppEvent::MODULE_EVENT, AppEvent::MODULE_FINALIZE_EVENT, Value::map({{"moduleName", "AModule"}}));
    // Two frames of 0.01 s are 0.02 s in all, far from a whole second; an upload gone by then went
    // because of the finalize.
    for (int frame = 0; frame < 2; ++frame) stage.director.stepFrame(0.01);
    EXPECT_FALSE(old->isUploaded());
}

// A sub-package check that refuses group 1 and passes every other, writing
// what it is asked into the journal.
class CheckStandIn : public game::SubPackageCheck {
public:
    // Keeps a reference to the journal, which has to outlive the check, because finalize still
    // writes to it at the state change.
    explicit CheckStandIn(std::vector<std::string>& journal) : _journal(journal) {}
    // Answers before it returns, so the test sees the module opened or refused right after the
    // open event, without a step. Key 1 yields false and any other key true.
    void checkModule(const std::string& moduleName, const engine::Callback& done, int key) override {
        _journal.push_back("check " + moduleName + " " + std::to_string(key));
        done(Value(key != 1));
    }
    void finalize() override { _journal.push_back("check finalize"); }

private:
    std::vector<std::string>& _journal;
};

TEST_F(GameBaseStateTest, ASubPackageModuleOpensOnlyWhenTheCheckPassesAndOnlyPhonesWithoutTheFullPackageAsk) {
    host.setPlatform(engine::Platform::Android);
    int made = 0;
    setup.downloader = [this, &made](game::GameBaseState&) {
        ++made;
        return std::unique_ptr<game::SubPackageCheck>(std::make_unique<CheckStandIn>(journal));
    };
    // Keys 1 and 2 show a refusal and a pass. BagModule has none, and 15 and 16 belong to the
    // modules opened with the full package and on the desktop, where no check may be asked.
    extras = {{"LegionModule", 1}, {"PartsModule", 2}, {"MailModule", 15}, {"HeroPokedexModule", 16}};
    std::vector<Spec> specs;
    for (const char* m : {"LegionModule", "PartsModule", "BagModule", "MailModule", "HeroPokedexModule"}) {
        specs.push_back({m, ModuleLevel::FREE_LEVEL, ModuleLayer::UI_3_LAYER, false, NONE});
    }
    start("", specs);
    addModule("LoginModule");
    // This flag and the platform are changed between the opens below, which shows that they are
    // read at each open and not once at the start.
    services->gameConfig().isFullPackage = false;
    testsupport::LogCapture log;
    for (const char* m : {"LegionModule", "PartsModule", "BagModule"}) open(m);
    services->gameConfig().isFullPackage = true;
    open("MailModule");
    services->gameConfig().isFullPackage = false;
    host.setPlatform(engine::Platform::Desktop);
    open("HeroPokedexModule");
    // The refused module is missing from the stack and leaves one error line; the other four are
    // open in the order they were asked for.
    EXPECT_EQ(state()->getShowModuleStack(),
              (std::vector<std::string>{"PartsModule", "BagModule", "MailModule", "HeroPokedexModule"}));
    EXPECT_EQ(log.at(engine::LogLevel::Error),
              std::vector<std::string>{"=============模块：LegionModule  分包出现错误=========="});
    // The journal also holds the modules' own lines, so the check's lines are picked out before
    // comparing.
    std::vector<std::string> checks;
    std::copy_if(journal.begin(), journal.end(), std::back_inserter(checks),
                 [](const std::string& line) { return line.starts_with("check"); });
    EXPECT_EQ(checks, (std::vector<std::string>{"check LegionModule 1", "check PartsModule 2"}));
    EXPECT_EQ(made, 1) << "one check per state";
    send(AppEvent::STATE_EVENT, AppEvent::STATE_CHANGE_EVENT, Value::map({{"stateName", "Login"}}));
    // Login's module is the last entry, so the old state's check was finalized before the new
    // state built its screen.
    EXPECT_EQ(journal.back(), "create LoginModule in (unnamed)");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "check finalize"), journal.end());
}

// The "Role" proxy as the design data sees it: attribute 114 at level 5.
class RoleStandIn : public framework::BasicProxy, public testsupport::FakeRole {
public:
    // proxyName is what the lookup for "Role" goes by; the name given to the base class differs
    // from it.
    RoleStandIn() : BasicProxy("RoleStandIn") {
        proxyName = "Role";
        attributes[114] = 5;
    }
};

TEST_F(GameBaseStateTest, ThePerStateServicesServeTheRunningStateAndDieWithIt) {
    setup.proxies["Role"] = [] { return engine::RefPtr<framework::BasicProxy>(engine::make<RoleStandIn>()); };
    start("Scene", {});
    // Choice 1 offers one alternative locked behind attribute 114 at level 3.
    EXPECT_EQ(game->rewardManager().getAddedRewardById(Value(1))["cannotGets"].size(), 0u)
        << "the rewards are checked against the Role proxy";
    send(AppEvent::STATE_EVENT, AppEvent::STATE_CHANGE_EVENT, Value::map({{"stateName", "Login"}}));
    // With charging switched off, the charge request ends in a toast, which gives the test
    // something to find on the Login state.
    services->gameConfig().isOpenCharge = false;
    game->sdkManager().charge(Value(6));
    auto* login = dynamic_cast<game::GameBaseState*>(game->getState("Login"));
    EXPECT_NE(login->getSysMessage(), nullptr) << "the SDK's toast shows on the state that runs now";

    int answers = 0;
    // One counter serves the request's two callbacks and the queued effect, so any of them running
    // late would show.
    auto answered = engine::Callback::lambda([&answers] { ++answers; });
    game->httpRequestManager().send("http://127.0.0.1:9/qmar/", Value::map(), answered, answered);
    game->effectQueueManager().addEffect(game::EffectQueueType::LEVEL_UP, answered);
    // No step lies between the send and this call, so the request is still open and the effect
    // still queued when the game ends.
    game->finalize();
    EXPECT_EQ(game->httpRequestManager().pendingCount(), 0u);
    EXPECT_EQ(game->httpClient().openCount(), 0u) << "the open request is cancelled";
    EXPECT_EQ(game->effectQueueManager().waiting(), 0u);
    // Gives a late answer a second to arrive; a cancelled callback must not run after the game has
    // been finalized.
    step(1);
    EXPECT_EQ(answers, 0);
}

TEST_F(GameBaseStateTest, TheLoadingOverlayStaysAtLeastOnePointTwoSeconds) {
    struct Case {
        double hideAfter;  // seconds after the show, on a whole second
        double hiddenAfterMore;
    };
    start("Scene", {});
    // The overlay is up for at least 1.2 s from its show: hidden at once it stays 1.2 s more,
    // hidden after 1 s it stays 0.2 s, and after 2 s it goes during the call.
    for (const Case& c : {Case{0, 1.2}, Case{1, 0.2}, Case{2, 0}}) {
        // Start on a whole second of the wall clock.
        step(1);
        int calls = 0;
        state()->showLoading("", Value("heart"));
        EXPECT_EQ(state()->getLoadingType(), Value("heart"));
        step(c.hideAfter);
        // The callback tells when the overlay is really gone, not when the hide was asked for, so
        // `calls` stays 0 during the wait.
        state()->hideLoading(engine::Callback::lambda([&calls] { ++calls; }));
        if (c.hiddenAfterMore > 0) {
            // Stops 0.125 s before the limit, for the first case at 1.075 s, where the overlay
            // must still be up; the next step reaches 1.2 s.
            step(c.hiddenAfterMore - 0.125);
            EXPECT_TRUE(loadingShown()) << c.hideAfter;
            EXPECT_EQ(calls, 0);
            step(0.125);
        }
        EXPECT_FALSE(loadingShown()) << c.hideAfter;
        EXPECT_EQ(calls, 1) << c.hideAfter;
    }
}

TEST_F(GameBaseStateTest, HideLoadingWithoutAnOverlayIsIgnoredAndTwoHidesBothRun) {
    start("Scene", {});
    int calls = 0;
    auto count = engine::Callback::lambda([&calls] { ++calls; });
    // With no overlay the callback is dropped, not kept for later: it has not run two seconds on.
    state()->hideLoading(count);
    step(2);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(state()->getLoadingType().isNull());
    state()->showLoading("", Value());
    // Both hides are asked for within the shortest showing time, so both wait; the second must not
    // replace the first one's callback.
    state()->hideLoading(engine::Callback::lambda([&calls] { ++calls; }));
    state()->hideLoading(engine::Callback::lambda([&calls] { ++calls; }));
    step(2);
    EXPECT_EQ(calls, 2);
}

TEST_F(GameBaseStateTest, EventLogsAndLogoutGoThroughTheCentre) {
    start("Scene", {});
    std::vector<Value> sent;
    // One listener on both events, so `sent` collects whatever the state sends and closes through
    // the centre.
    auto listener = engine::Callback::lambda([&sent](const Value& v) { sent.push_back(v); });
    game->getMsgCenter().addEventListener(std::string(AppEvent::NET_EVENT), std::string(AppEvent::NET_SEND_DATA), listener);
    game->getMsgCenter().addEventListener(std::string(AppEvent::NET_EVENT),
                                          std::string(AppEvent::NET_HAND_CLOSE_CONNECT), listener);
    state()->gameEventLog(105);
    ASSERT_EQ(sent.size(), 1u);
    // The event id travels as the body of command 10002 of module 1; the comparison is on the
    // whole JSON text, key order included.
    EXPECT_EQ(sent[0].toJson(), R"({"moduleId":1,"cmdId":10002,"obj":{"eventId":105}})");
    services->gameConfig().accountName = "acc_1";
    // Clears the account name and adds one event to the log entry's, which makes two.
    state()->gameLogout();
    EXPECT_EQ(services->gameConfig().accountName, "");
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(GameBaseStateTest, ResetInitStateKeepsTheRoleBarAndToolbarAndClosesTheOtherFreeScreens) {
    start("Scene", {{"RoleInfoModule", ModuleLevel::FREE_LEVEL, ModuleLayer::UI_2_LAYER, false, NONE},
                    {"ToolbarModule", ModuleLevel::FREE_LEVEL, ModuleLayer::UI_2_LAYER, false, NONE},
                    {"MainSceneModule", ModuleLevel::FREE_LEVEL, ModuleLayer::UI_2_LAYER, false, NONE},
                    {"BagModule", ModuleLevel::FREE_LEVEL, ModuleLayer::UI_3_LAYER, false, NONE}});
    for (const char* m : {"RoleInfoModule", "ToolbarModule", "MainSceneModule", "BagModule"}) open(m);
    // MainSceneModule shares layer and level with the two that stay, so what is kept depends on
    // the module's name and not on its settings.
    state()->resetInitState();
    auto shown = state()->getShowModuleNameList();
    EXPECT_EQ(shown, (std::vector<std::string>{"RoleInfoModule", "ToolbarModule"}));
}

TEST_F(GameBaseStateTest, OverlaysAndBoxesDrawAboveTheScreens) {
    start("Scene", {});
    step(0.125);
    const engine::Color4B screen{40, 90, 160, 255};
    // An opaque colour over the full 640 by 960 frame, so a change in a pixel later on comes from
    // something drawn above ui3.
    state()->getLayer("ui3Layer")->addChild(engine::LayerColor::create(screen, 640, 960));
    // Checks the bare screen first; without that, the corner and middle comparisons below would
    // prove nothing.
    EXPECT_TRUE(testsupport::pixelNear(stage.render("GameBaseState-screen"), 5, 5, screen));
    component::UIMessageBox* first = state()->showMessageBox("确定要离开吗？", engine::Callback::lambda([] {}), {}, "", "");
    component::UIMessageBox* second = state()->showMessageBox("第二个", {}, {}, "", "");
    EXPECT_NE(first, second) << "every request opens a box of its own";
    state()->showSysMessage("已保存", Value(), 0);
    state()->showLoading("加载中", Value());
    // The boxes and the overlay get their frames before their skins are looked at and the picture
    // is taken.
    step(0.25);
    EXPECT_TRUE(first->isBuilt());
    EXPECT_TRUE(second->isBuilt());
    engine::Node* top = state()->getLayer("uiTopLayer");
    // Just the two boxes lie on this layer; the toast and the loading overlay are drawn elsewhere.
    ASSERT_EQ(top->getChildrenCount(), 2u);
    EXPECT_EQ(top->getChildren()[1].get(), second->skin()->getRootNode()) << "the second box lies over the first";
    engine::Image frame = stage.render("GameBaseState-overlays");
    const std::uint8_t* corner = frame.pixel(5, 5);  // RGBA
    // The screen's corner is 40 red and 160 blue. Dimming lowers both but leaves blue above red,
    // while an opaque black or grey cover would make them equal.
    EXPECT_LT(corner[2], screen.b) << "the box's frame dims the screen under it";
    EXPECT_GT(corner[2], corner[0]) << "and the screen still shows through";
    // 320, 480 is the centre of the frame, and a colour within 20 of the screen's would mean
    // nothing covers it.
    EXPECT_FALSE(testsupport::pixelNear(frame, 320, 480, screen, 20)) << "the box and the overlay cover the middle";

    game->finalize();
    // Finalizing lets go of the boxes and the sweep destroys them, so `first` and `second` must
    // not be used from here on.
    engine::Graveyard::sweep();
    EXPECT_EQ(engine::live::count("UIMessageBox"), 0u) << "boxes left open die with the state";
}

}  // namespace
}  // namespace shelltest
