/*
 * Starts a whole game whose Test state offers previewers and routines that are run by name, then
 * checks what each one leaves behind. A test sets its options and search paths, calls startIn,
 * runs a routine and steps frames by hand, because timers and actions move only with those frames.
 * Results are read from the scene, the host's console lines, the log file or written files.
 * Console and log keep growing, so a test notes their length first and looks only at what follows.
 * The last suite runs the complete registry, one test for each routine.
 */
#include "game/states/test/TestState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "ShellFixture.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/core/Value.h"
#include "engine/draw/TileMap.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/text/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/StringUtils.h"
#include "game/const/ModuleConfig.h"
#include "game/events/AppEvent.h"
#include "game/manager/TextureManager.h"
#include "game/states/test/EffectSampleLayer.h"
#include "support/FramePump.h"
#include "support/LoopbackSocket.h"
#include "support/TestPaths.h"

namespace shelltest {
namespace {

// Holds what a running Test state needs around it. Tests change options, files and setup before
// startIn, which builds the game from them.
class TestStateTest : public ShellFixture {
protected:
    // Takes the assets from the source tree. Tests that need a socket port, an output folder or
    // other assets change a copy of these options.
    static game::TestState::Options devOptions() {
        game::TestState::Options options;
        options.assetFolder = testsupport::sourceDir() + "/res/dev";
        return options;
    }
    // Registers the state, sets the switch and starts the game, in that order, because makeGame()
    // comes after the setup it is to use. The game owns the returned state, so the reference must
    // not be used once the game has been finalized and released.
    game::TestState& startIn(bool testState, game::TestState::Options options = devOptions()) {
        // The options are captured by value, since the factory stays in the setup after this call
        // has returned.
        setup.extraStates[std::string(game::GameStates::Test)] = [options] {
            return engine::RefPtr<framework::BaseState>(engine::make<game::TestState>(options));
        };
        setup.isOpenTestState = testState;
        addModule("LoaderModule");
        makeGame().startGame();
        return *dynamic_cast<game::TestState*>(game->getState("Test"));
    }
    // Error lines the services' logger wrote after `from`.
    std::vector<std::string> errorsSince(std::size_t from) const {
        // The argument is a length of the log text taken earlier and must not exceed the present
        // length, or substr throws. Each hit skips the 7 characters of " ERROR " and runs to the
        // end of the line: "x ERROR boom" gives "boom". A last line without a line break is taken
        // to the end of the text.
        std::vector<std::string> lines;
        std::string text = logFileText().substr(from);
        for (std::size_t at = 0; (at = text.find(" ERROR ", at)) != std::string::npos; ++at)
            lines.push_back(text.substr(at + 7, text.find('\n', at) - at - 7));
        return lines;
    }
    // Lets a test wait for a condition, such as bytes on a socket, while the director's frames go
    // on.
    testsupport::FramePump pump{[this](double dt) { stage.director.stepFrame(dt); }};
    // The skeleton and armature caches the client makes beside its director.
    engine::SkeletonCache skeletons{files};
    engine::ArmatureDataManager armatures{files, stage.director.getMainQueue()};
};

// Runs the game twice, with the switch off and on. The Test state is registered both times, but
// its scene may exist only when it is the current state.
TEST_F(TestStateTest, TheSwitchChoosesTheFirstStateAndOnlyThenDoesTheTestStateBuildItsScene) {
    struct Case {
        bool on;
        const char* current;
        bool built;
        bool reportsLoaded;  // to the phone's native layer
    };
    for (const Case& c :
         {Case{false, "UpdateState", false, true}, Case{true, "Test", true, false}}) {
        host.setPlatform(engine::Platform::Android);
        // The host keeps its calls over both passes, so each pass searches only from this index
        // on.
        const std::size_t callsBefore = host.calls().size();
        game::TestState& state = startIn(c.on);
        step(5);
        EXPECT_EQ(game->getCurBaseState(), game->getState(c.current)) << c.on;
        EXPECT_EQ(state.getGameScene() != nullptr, c.built) << c.on;
        // With the switch on, an empty journal shows that no module was opened. With it off, the
        // loader has written to it.
        EXPECT_EQ(journal.empty(), c.on) << "the loader opens only in the update state";
        bool loaded = false;
        for (std::size_t i = callsBefore; i < host.calls().size(); ++i)
            loaded = loaded || host.calls()[i].method == "loadGameComplete";
        EXPECT_EQ(loaded, c.reportsLoaded) << c.on;
        // The game is ended and released, and its dead objects swept, before the services go.
        // Clearing the setup takes away the state factory and the loader module, so the next pass
        // starts from nothing.
        game->finalize();
        game = nullptr;
        engine::Graveyard::sweep();
        services.reset();
        journal.clear();
        setup = {};
    }
}

// Goes through both ways to play an effect, the button and the direct call, and then through the
// empty name, which must leave nothing on the stage.
TEST_F(TestStateTest, ThePreviewerPlaysOneEffectByNameAndAnEmptyNamePlaysNothing) {
    game::TestState& state = startIn(true);
    ASSERT_NE(state.getEffectNameBox(), nullptr);
    EXPECT_EQ(state.getEffectNameBox()->getMaxLength(), 40u);
    state.getEffectNameBox()->setText("rgb-guochangyun");
    step(0.125);
    // The point lies on the play button. The child counted after the next step can only come from
    // this tap, as playPreviewEffect() has not yet been called directly.
    stage.director.getTouchDispatcher().tap({420, 200});  // "播放"
    step(0.125);
    ASSERT_EQ(state.getEffectHolder()->getChildrenCount(), 1u) << "the button takes the tap";
    // A second play must replace the first effect, so the holder still has one child and not two.
    state.playPreviewEffect();
    EXPECT_EQ(state.getEffectHolder()->getChildrenCount(), 1u) << "emptied before each play";
    // The effect is scaled by the inverse of the adaptive scale, so the two cancel out and it
    // shows at its design size.
    EXPECT_DOUBLE_EQ(state.getEffectHolder()->getChildren()[0]->getScaleX(),
                     1 / framework::NodeUtils::getAdaptiveScale());
    step(0.5);
    stage.render("TestState-effect-preview");

    state.getEffectNameBox()->setText("");
    std::size_t from = logFileText().size();
    // The empty name ends in a thrown GameError. The holder is emptied before that, so the earlier
    // effect does not stay behind.
    EXPECT_THROW(state.playPreviewEffect(), engine::GameError);
    EXPECT_EQ(state.getEffectHolder()->getChildrenCount(), 0u);

    // BagModule is not registered in this setup. Opening it must only log that the module does not
    // exist.
    send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT,
         engine::Value::map({{"moduleName", "BagModule"}}));
    EXPECT_NE(logFileText().find("BagModule--模块不存在---", from), std::string::npos)
        << "nothing opens";
}

// Where the visible width differs from the window's (a phone's screen, which
// the no-border policy fills), the effect keeps its design size.
TEST_F(TestStateTest, ThePreviewedEffectKeepsItsDesignSizeOnEveryScreen) {
    struct Case {
        engine::Size frame;
        double scale;
    };
    // NoBorder takes the larger of the two ratios. For 720 x 1280 these are 720 / 640 = 1.125 and
    // 1280 / 960 = 1.333, so the visible width is 720 / 1.333 = 540 and the scale 540 / 640. For
    // 640 x 960 both ratios are 1.
    for (const Case& c : {Case{{640, 960}, 1.0}, Case{{720, 1280}, 540.0 / 640}}) {
        stage.director.setFrameSize(c.frame);
        game::TestState& state = startIn(true);
        stage.director.setDesignResolutionSize(engine::Size(640, 960),
                                               engine::ResolutionPolicy::NoBorder);
        state.getEffectNameBox()->setText("rgb-guochangyun");
        state.playPreviewEffect();
        ASSERT_EQ(state.getEffectHolder()->getChildrenCount(), 1u);
        EXPECT_DOUBLE_EQ(state.getEffectHolder()->getChildren()[0]->getScaleX(), c.scale)
            << c.frame.width << " x " << c.frame.height;
        // Each pass starts a new game, so the old one is released and swept before its services
        // are dropped.
        game->finalize();
        game = nullptr;
        engine::Graveyard::sweep();
        services.reset();
    }
}

// The result of runRoutine says whether the name is known, not whether the routine succeeded. A
// routine that fails is logged and still gives true.
TEST_F(TestStateTest, AnUnknownRoutineIsRefusedAndAFailingOneLeavesTheStateRunning) {
    game::TestState& state = startIn(true);
    EXPECT_FALSE(state.runRoutine("testNothing"));
    EXPECT_TRUE(state.runRoutine("testTiledSprite"))
        << "its atlas image is missing: reported, not fatal";
    EXPECT_EQ(game->getCurBaseState(), &state);
}

TEST_F(TestStateTest, TheSocketProbeSendsItsMessageOnceAndAFailedConnectIsOneError) {
    // The port goes in as 0 and comes back as the one the listener got, so the test needs no fixed
    // port to be free.
    std::uint16_t port = 0;
    testsupport::SocketFd listener = testsupport::listenOnLoopback(port);
    game::TestState::Options options = devOptions();
    options.socketPort = port;
    game::TestState& state = startIn(true, options);
    ASSERT_TRUE(state.runRoutine("testNewSocket"));
    testsupport::SocketFd peer;
    std::string received;
    // Accepting and reading are tried again on each turn of the wait, because both ends of the
    // connection are served from this one thread.
    pump.pumpUntil(
        [&] {
            if (!peer.valid()) peer = testsupport::acceptPending(listener.get());
            if (peer.valid()) testsupport::readAvailable(peer.get(), received);
            return received.size() >= 10;
        },
        300);
    // The wait ends as soon as ten bytes are there. These further frames would bring in a second
    // copy of the message, and the comparison with ten digits would then fail.
    pump.pumpFrames(10);
    testsupport::readAvailable(peer.get(), received);
    EXPECT_EQ(received, "1111111111");

    listener.reset();  // nothing listens there now
    std::size_t from = logFileText().size();
    ASSERT_TRUE(state.runRoutine("testNewSocket"));
    // The wait stops at the first error, and the ten frames after it leave time for a second one
    // to be logged before the count.
    pump.pumpUntil([&] { return !errorsSince(from).empty(); }, 300);
    pump.pumpFrames(10);
    auto errors = errorsSince(from);
    ASSERT_EQ(errors.size(), 1u);
    // Only the beginning is compared, so the rest of the line may carry any reason.
    EXPECT_EQ(
        errors[0].rfind("testNewSocket: no connection to 127.0.0.1:" + std::to_string(port), 0), 0u)
        << errors[0];
    EXPECT_EQ(game->getCurBaseState(), &state);
}

// Searches depth first and gives the first tile map in child order, or null when there is none. A
// null node is accepted, so the result of getGameScene() can be passed straight in.
engine::Node* findTileMap(engine::Node* node) {
    if (!node) return nullptr;
    if (dynamic_cast<engine::TileMap*>(node)) return node;
    for (const auto& child : node->getChildren())
        if (engine::Node* found = findTileMap(child.get())) return found;
    return nullptr;
}

// The names a routine's needs quote.
std::vector<std::string> quotedNames(const std::string& needs) {
    std::vector<std::string> names;
    // Takes the quotes in pairs: a text with "a.png" and later "b" in quotes gives a.png and b.
    // The next search starts behind the closing quote, or that quote would be read as an opening
    // one. A quote without a partner ends the loop.
    for (std::size_t open = needs.find('"'); open != std::string::npos;) {
        std::size_t close = needs.find('"', open + 1);
        if (close == std::string::npos) break;
        names.push_back(needs.substr(open + 1, close - open - 1));
        open = needs.find('"', close + 1);
    }
    return names;
}

// A 20 x 10 map of 32-point tiles: its objects place a wood button and paint a 2 x 2 square
// blue, and a tap picks the tile under it and applies the colour table.
TEST_F(TestStateTest, TheTiledMapPicksTheTileUnderATapAndColoursItFromItsTable) {
    game::TestState& state = startIn(true);
    ASSERT_TRUE(state.runRoutine("testTiledMap"));
    stage.director.stepFrame(0.016);
    const auto& console = host.consoleLines();
    // The routine prints this line when it comes upon the wood object, so the object was read from
    // the map.
    EXPECT_NE(std::find(console.begin(), console.end(), "00 ··· 发现木头对象 0"), console.end());
    auto* map = dynamic_cast<engine::TileMap*>(findTileMap(state.getGameScene()));
    ASSERT_NE(map, nullptr);
    // getTileAt counts rows from the top. The square's lower row starts at y 96, which is row 3
    // from the bottom, and 10 - 3 - 1 = 6 from the top. Tile (9, 6) is its left neighbour and must
    // keep its white.
    engine::TileMapLayer* layer = map->getLayer("layer");
    // "color" covers x 320..384, y 96..160 in tiles (10, 3)-(11, 4), rows counted from the top.
    EXPECT_EQ(layer->getTileAt(10, 10 - 3 - 1)->getColor(), framework::ColorUtils::wordBlueColor);
    EXPECT_EQ(layer->getTileAt(9, 6)->getColor(), engine::Color3B::white());

    // The wood object's button, at the object's place on the map.
    stage.director.getTouchDispatcher().tap({96, 64});
    stage.director.stepFrame(0.016);
    EXPECT_EQ(host.consoleLines().back(), "=== onSpriteBtnTouch ended");

    struct Case {
        engine::Vec2 tap;
        const char* line;
        engine::Color3B colour;
    };
    // A tap at (40, 270) is in column 40 / 32 = 1 and row (320 - 270) / 32 = 1, which prints as
    // "001_001". The other two give column 1, row 0 and column 0, row 2 in the same way.
    for (const Case& c : {Case{{40, 300}, "001_000 1", engine::Color3B::white()},
                          Case{{40, 270}, "001_001 1", framework::ColorUtils::wordGreenColor},
                          Case{{10, 250}, "000_002 2", framework::ColorUtils::wordBlueColor}}) {
        stage.director.getTouchDispatcher().tap(c.tap);
        stage.director.stepFrame(0.016);
        EXPECT_EQ(host.consoleLines().back(), c.line);
        // The map is 10 rows of 32 points, 320 high. Subtracting from 320 turns the tap's height
        // into a row counted from the top, and the cast drops the fraction.
        const int column = static_cast<int>(c.tap.x / 32),
                  row = static_cast<int>((320 - c.tap.y) / 32);
        EXPECT_EQ(layer->getTileAt(column, row)->getColor(), c.colour) << c.line;
    }
    stage.render("TestState-tiled-map");
}

TEST_F(TestStateTest, TheDataProbesPrintWhatTheirUtilitiesGive) {
    game::TestState& state = startIn(true);
    struct Case {
        const char* routine;
        std::vector<std::string> lines;
    };
    // The lines must match exactly and in full, so an empty list means that the routine has to run
    // without printing anything.
    const Case cases[] = {
        {"testSortList", {"43#41#21#15#13#12"}},
        {"testGetStringSize", {"2 0"}},
        {"testutf8strlen", {"5"}},
        {"testGsub", {"尔萨等待"}},
        {"testFullName", {"s999.我的名字"}},
        {"testSplite", {"9"}},
        {"testCompress", {"======usrc===============-----!!---!!-------------!XX"}},
        {"testWriteProto", {"xxxxxxxxxxxxxxxxxxxxxxxxx1"}},
        // The bar is a character of the text searched for, so the chat text holds no match.
        {"testPattern", {"set {a,b=1}", "nil"}},
        {"testTimerManger", {"pop keys 2", "one pop function true"}},
        {"testColor16", {}},
        {"testCamera", {}},
        {"testBase64", {}},
        {"testInt64", {}},
    };
    for (const Case& c : cases) {
        // The host's console lines are never cleared, so each case cuts off what was there before
        // it.
        std::size_t before = host.consoleLines().size();
        ASSERT_TRUE(state.runRoutine(c.routine));
        std::vector<std::string> printed(
            host.consoleLines().begin() + static_cast<std::ptrdiff_t>(before),
            host.consoleLines().end());
        EXPECT_EQ(printed, c.lines) << c.routine;
    }
    std::size_t timed = host.consoleLines().size();
    // The routine prints how long it took, which differs from run to run. The test therefore asks
    // for one line that reads as a number not below zero.
    ASSERT_TRUE(state.runRoutine("testJson"));
    ASSERT_EQ(host.consoleLines().size(), timed + 1);
    EXPECT_GE(std::stod(host.consoleLines().back()), 0.0) << "the seconds taken";

    ASSERT_TRUE(state.runRoutine("testSocket"));
    // This probe prints nothing to compare. Its effect is the address it leaves in the game's
    // configuration.
    EXPECT_EQ(services->gameConfig().server + ":" + std::to_string(services->gameConfig().port),
              "127.0.0.1:8080");

    std::size_t before = host.consoleLines().size();
    ASSERT_TRUE(state.runRoutine("testCountDown"));
    // Steps past the end of the countdown, so the last line printed must be the tick for 0.
    step(12);
    std::vector<std::string> ticks(
        host.consoleLines().begin() + static_cast<std::ptrdiff_t>(before),
        host.consoleLines().end());
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.back(), "===========TestState:onTick========0");
}

// Checks the recorded calls of the audio backend instead of any sound.
TEST_F(TestStateTest, TheRecordingPlaysOnlyWhileEffectsAreOn) {
    std::filesystem::create_directories(temp.path() / "dev" / "sounds");
    std::ofstream(temp.path() / "dev" / "sounds" / "8_8.10.39.54.pcm") << "pcm";
    game::TestState::Options options = devOptions();
    options.assetFolder = (temp.path() / "dev").string();
    game::TestState& state = startIn(true, options);
    // Counts the plays since the game started, not those of one pass.
    auto played = [this] {
        std::size_t n = 0;
        for (const std::string& call : audioBackend->calls())
            n += call.find("playEffect") == 0 && call.find("sounds/8_8.10.39.54.pcm") != std::string::npos;
        return n;
    };
    // Off must come before on. The count runs on over both passes, so after a play with effects
    // on, a pass with effects off would still see 1.
    for (bool on : {false, true}) {
        game->audioManager().effectEnable(on);
        ASSERT_TRUE(state.runRoutine("testPlayPcm"));
        EXPECT_EQ(played(), on ? 1u : 0u) << on;
    }
}

// Runs the routine once with its output folder in place and once without it. The second run must
// neither write anything nor create the folder.
TEST_F(TestStateTest, TheFormationTableIsWrittenWholeToTheOutputFolderOrNotAtAll) {
    files.addSearchPath(testsupport::sourceDir() + "/tests/data/ui");
    const std::string out = temp.file("out");
    std::filesystem::create_directories(out);
    game::TestState::Options options = devOptions();
    options.outputFolder = out;
    game::TestState& state = startIn(true, options);
    ASSERT_TRUE(state.runRoutine("makeZhenfa"));
    engine::Value table =
        engine::parseJson(files.readText(out + "/ZhenfaConfig.json").value_or(""));
    // There are five columns but six values in each row, because a row starts with its number. The
    // first row reads as number 1, type 1, eye 11, camp 1, x 100.5 and y 200.25.
    EXPECT_EQ(table["columns"], engine::Value::list({"type", "eye", "camp", "x", "y"}));
    const engine::Value& rows = table["rows"];
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows.at(0), engine::parseJson("[1, 1, 11, 1, 100.5, 200.25]"));
    EXPECT_EQ(rows.at(2), engine::parseJson("[3, 1, 21, 2, 400.125, 200]")) << "R is camp 2";
    EXPECT_EQ(rows.at(3), engine::parseJson("[4, 2, 11, 1, 90, 210]"))
        << "row numbers run on unbroken";
    // The raw text is searched here, since parsing hides how a number was written: 100.5 and
    // 100.500000 give the same value.
    const std::string text = files.readText(out + "/ZhenfaConfig.json").value_or("");
    EXPECT_NE(text.find("100.500000, 200.250000"), std::string::npos) << "six decimals";

    // With the folder gone, the routine still counts as run. One error names the folder, and the
    // folder is not made.
    std::filesystem::remove_all(out);
    std::size_t from = logFileText().size();
    ASSERT_TRUE(state.runRoutine("makeZhenfa"));
    EXPECT_EQ(errorsSince(from), std::vector<std::string>{"test state: no output folder " + out});
    EXPECT_FALSE(std::filesystem::exists(out));
}

// The table is written beside its place and renamed over it, so a write cut
// short (here the temporary lands on a full device) leaves the earlier table.
TEST_F(TestStateTest, AFailedFormationTableWriteLeavesTheEarlierTableWhole) {
    // The device that is always full exists on Linux. Without it there is no way here to make the
    // write fail, so the test is skipped.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no full device";
    files.addSearchPath(testsupport::sourceDir() + "/tests/data/ui");
    const std::filesystem::path out = temp.path() / "out";
    std::filesystem::create_directories(out);
    // The stream is a temporary that closes at the end of the statement, so the earlier table is
    // on disk before the routine starts.
    std::ofstream(out / "ZhenfaConfig.json") << "earlier";
    // The link stands at the name the routine uses for its temporary file, so opening it works and
    // the data goes to the full device. The name has to stay the same as the routine's.
    std::filesystem::create_symlink("/dev/full", out / "ZhenfaConfig.json.tmp");
    game::TestState::Options options = devOptions();
    options.outputFolder = out.string();
    game::TestState& state = startIn(true, options);
    std::size_t from = logFileText().size();
    ASSERT_TRUE(state.runRoutine("makeZhenfa"));
    EXPECT_EQ(errorsSince(from),
              std::vector<std::string>{"test state: cannot write " + (out / "ZhenfaConfig.json.tmp").string()});
    // The rename must not happen after a failed write, or the link would take the place of the
    // earlier table.
    EXPECT_EQ(files.readText((out / "ZhenfaConfig.json").string()).value_or(""), "earlier");
    EXPECT_FALSE(std::filesystem::is_symlink(out / "ZhenfaConfig.json.tmp")) << "the temporary is removed";
}

TEST_F(TestStateTest, TheWarMapsGraphGoesToMapXmlInTheOutputFolder) {
    const std::string out = temp.file("out");
    std::filesystem::create_directories(out);
    game::TestState::Options options = devOptions();
    options.outputFolder = out;
    game::TestState& state = startIn(true, options);
    ASSERT_TRUE(state.runRoutine("testWarMap"));
    // The start of the file is compared as text, line breaks and tabs included, so the writer's
    // layout counts as well as its values.
    const std::string xml = files.readText(out + "/map.xml").value_or("");
    EXPECT_EQ(xml.rfind("<map>\n<objectgroup name='node0'>\n\t<object x='0' y='0' id='3'/>", 0), 0u)
        << xml;
    EXPECT_NE(xml.find("\t<object x1='2' y1='0' x2='2' y2='2'/>"), std::string::npos);

    // The map is the view's content: scrolled to the right edge of its 1280 points, it moves.
    auto* map = dynamic_cast<engine::TileMap*>(findTileMap(state.getGameScene()));
    ASSERT_NE(map, nullptr);
    engine::ScrollView* scroll = nullptr;
    // Climbs from the map to the nearest scroll view above it. The loop ends with null if the map
    // is not inside one.
    for (engine::Node* n = map->getParent(); n && !scroll; n = n->getParent())
        scroll = dynamic_cast<engine::ScrollView*>(n);
    ASSERT_NE(scroll, nullptr);
    // The position is taken in world space, because scrolling moves the container and not the map
    // within it.
    const double before = map->convertToWorldSpace({0, 0}).x;
    scroll->jumpToRight();
    // The content is 1280 wide in a view of 640, so the right edge is reached after a shift of
    // 1280 - 640 = 640 to the left.
    EXPECT_DOUBLE_EQ(map->convertToWorldSpace({0, 0}).x, before - (1280 - 640));
}

// The lookup prints the first chapter of sort 1 with the seconds it took, then every chapter of
// sort 1 in the table's order.
TEST_F(TestStateTest, TheConfigProbePrintsTheFirstAndThenEveryRowOfTheSort) {
    // The table is written to a temporary folder that goes to the front of the search path, so it
    // is found before any other table of that name.
    std::filesystem::create_directories(temp.file("tables/excelConfig"));
    // Each row starts with its key, followed by the values of the three columns. The first row has
    // sort 2 and must be passed over, which leaves rows 102 and 103 for sort 1.
    std::ofstream(temp.file("tables/excelConfig/ChapterConfig.json"))
        << R"({"columns": ["ID", "sort", "name"], "rows": [)"
        << R"([101, 101, 2, "黄巾之乱"], [102, 102, 1, "讨伐董卓"], [103, 103, 1, "群雄割据"]]})";
    files.addSearchPath(temp.file("tables"), true);
    game::TestState& state = startIn(true);
    std::size_t before = host.consoleLines().size();
    ASSERT_TRUE(state.runRoutine("testConfig"));
    std::vector<std::string> printed(
        host.consoleLines().begin() + static_cast<std::ptrdiff_t>(before),
        host.consoleLines().end());
    // One line comes from the lookup of the first chapter and two from the listing of the sort.
    ASSERT_EQ(printed.size(), 3u);
    // The time taken follows the name and varies, so only the beginning of the line is compared.
    EXPECT_EQ(printed[0].rfind("讨伐董卓 ", 0), 0u) << printed[0];
    EXPECT_EQ(std::vector<std::string>(printed.begin() + 1, printed.end()),
              (std::vector<std::string>{"讨伐董卓", "群雄割据"}));
}

// The mining map stands in the layout's panel: a green view of 613 x 570 whose scroll area is
// the map of 255 tiles of 101 points plus the header on its top edge.
TEST_F(TestStateTest, TheMiningMapSizesItsScrollAreaAndCountsTouches) {
    files.addSearchPath(testsupport::sourceDir() + "/tests/data/ui");
    game::TestState& state = startIn(true);
    ASSERT_TRUE(state.runRoutine("testTouch"));
    engine::Node* panel = state.getGameScene()->getChildByName("root");
    ASSERT_NE(panel, nullptr);
    // The map hangs in the layout's own panel and is that panel's only child.
    panel = panel->getChildByName("bgPanel")->getChildByName("miningPanel");
    ASSERT_EQ(panel->getChildrenCount(), 1u);
    auto* scroll = dynamic_cast<engine::ScrollView*>(panel->getChildren()[0].get());
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getContentSize(), engine::Size(613, 570));
    EXPECT_EQ(scroll->getBackGroundColor(), engine::Color3B(0, 255, 0));
    EXPECT_EQ(scroll->getBackGroundColorType(), engine::BackGroundColorType::Solid);
    engine::Node* head = scroll->getInnerContainer()->getChildByName("headImg");
    ASSERT_NE(head, nullptr);
    // The map is 255 x 101 = 25755 points on each side. The header sits on its top edge at y
    // 25755, and with its height of 80 the scroll area becomes 25835 high.
    const double side = 255 * 101;
    EXPECT_EQ(head->getPosition(), engine::Vec2(0, side));
    EXPECT_EQ(scroll->getInnerContainerSize(),
              engine::Size(side, side + head->getContentSize().height));
    EXPECT_EQ(head->getContentSize().height, 80) << "the header's own height";

    auto* map = dynamic_cast<engine::TileMap*>(findTileMap(scroll));
    ASSERT_NE(map, nullptr);
    engine::TileMapLayer* ground = map->getLayer("backgroud");
    ASSERT_NE(ground, nullptr);
    // A tile carries the address of its picture as a property. The texture comparison that follows
    // shows that the picture really replaced the tile's first texture.
    EXPECT_EQ(ground->getTileAt(1, 1)->getProperty(game::TextureManager::URL_PROPERTY).asText(),
              "images/mining/t2401.png");
    EXPECT_NE(ground->getTileAt(1, 1)->getTexture(), ground->getTileAt(0, 1)->getTexture())
        << "the tile shows the atlas image, not the tile set";

    // Runs one frame before the taps, so that the scene is up to date when they arrive.
    stage.director.stepFrame(0.016);
    // The view takes the touches on it for itself; the counter hears the others.
    struct Case {
        engine::Vec2 tap;
        std::vector<std::string> printed;
    };
    // The tap at (300, 400) falls on the view, which prints its own line. The tap at (5, 100) lies
    // beside it and reaches the counter. That the counter then says 1 and not 2 shows that the
    // first tap never got to it.
    for (const Case& c : {Case{{300, 400}, {"==="}}, Case{{5, 100}, {"Number of touches: 1"}}}) {
        std::size_t before = host.consoleLines().size();
        stage.director.getTouchDispatcher().tap(c.tap);
        stage.director.stepFrame(0.016);
        EXPECT_EQ(std::vector<std::string>(
                      host.consoleLines().begin() + static_cast<std::ptrdiff_t>(before),
                      host.consoleLines().end()),
                  c.printed)
            << c.tap.x << ", " << c.tap.y;
    }
}

// The pictures show only through the stencil: from x 10 to 630, from 10 points up (the clipping
// node's place) to 910.
TEST_F(TestStateTest, TheClippedSceneShowsItsPicturesOnlyInsideTheStencil) {
    game::TestState& state = startIn(true);
    step(0.125);
    // This picture of the scene without the routine is the reference. A pixel that still matches
    // it afterwards shows nothing new.
    engine::Image bare = stage.render("TestState-clipped-scene-bare");
    ASSERT_TRUE(state.runRoutine("testScene"));
    step(0.125);
    engine::Image scene = stage.render("TestState-clipped-scene");
    ASSERT_EQ(scene.height, 960);
    // Points are given from the bottom up while image rows run from the top down, so in 960 rows
    // the point at height 0 is row 959. All four bytes of the pixel have to match.
    auto same = [&](int x, int yUp) {
        const int row = scene.height - 1 - yUp;
        return std::equal(scene.pixel(x, row), scene.pixel(x, row) + 4, bare.pixel(x, row));
    };
    struct Case {
        int x, y;
        bool shown;
    };
    // The points sit just inside and just outside each edge: x 12 and 627 against 5 and 635, y 12
    // and 907 against 5 and 915. The point in the middle makes sure that pictures are drawn at
    // all.
    for (const Case& c :
         {Case{320, 500, true}, Case{12, 12, true}, Case{627, 907, true}, Case{5, 500, false},
          Case{635, 500, false}, Case{320, 5, false}, Case{320, 915, false}})
        EXPECT_EQ(!same(c.x, c.y), c.shown) << c.x << ", " << c.y;
}

// A record already defined keeps its keys; either way the seven handlers are set and do nothing.
TEST(EffectSampleLayerTest, TheStateDefinesTheSevenHandlersOnTheRecordThatIsThere) {
    // Starts once from a null record and once from a map with an entry of its own.
    for (engine::Value before : {engine::Value(), engine::Value::map({{"mine", 7}})}) {
        // The record is global and is set before the state is made, because making the state is
        // what puts the handlers on it.
        game::EffectSampleLayer::global() = before;
        auto state = engine::make<game::TestState>();
        engine::Value& record = game::EffectSampleLayer::global();
        ASSERT_TRUE(record.isMap());
        if (before.isMap()) {
            EXPECT_EQ(record["mine"], engine::Value(7));
            // The local value sees the handler that was added through the global one, so both
            // refer to the same map.
            EXPECT_TRUE(before.has("onMenuTestClicked")) << "the same record, not a copy";
        }
        // Seven handlers, plus the entry "mine" when the record was there before.
        EXPECT_EQ(record.size(), before.isMap() ? 8u : 7u);
        for (std::string_view name : game::EffectSampleLayer::HANDLERS) {
            ASSERT_TRUE(record[name].isFunction()) << name;
            EXPECT_TRUE(record[name].asFunction()().isNull());
        }
    }
    // Puts the global record back to null, so the tests after this one do not find its handlers.
    game::EffectSampleLayer::global() = engine::Value();
}

// Whether a text or label under the node shows that string.
bool showsText(const engine::Node* node, const std::string& text) {
    // Text and Label are tried separately at each node before its children are searched. The whole
    // string has to match, not a part of it, and the node must not be null.
    if (auto* shown = dynamic_cast<const engine::Text*>(node); shown && shown->getString() == text)
        return true;
    if (auto* shown = dynamic_cast<const engine::Label*>(node); shown && shown->getString() == text)
        return true;
    for (const auto& child : node->getChildren())
        if (showsText(child.get(), text)) return true;
    return false;
}

// The layout a routine put on the scene last.
engine::Widget* layoutRoot(game::TestState& state) {
    // Goes over the scene's direct children and keeps the last widget named "root". When several
    // routines have each put up a layout, this gives the newest. The result is null if there is
    // none.
    engine::Widget* root = nullptr;
    for (const auto& child : state.getGameScene()->getChildren())
        if (auto* widget = dynamic_cast<engine::Widget*>(child.get());
            widget && widget->getName() == "root")
            root = widget;
    return root;
}

// The clock belongs to the director, which all states share. Leaving the state has to reset its
// speed, or the next state would run 3.6 times too fast.
TEST_F(TestStateTest, TheSkeletonProbeSpeedsTheEngineUpOnlyWhileTheStateIsCurrent) {
    game::TestState& state = startIn(true);
    ASSERT_TRUE(state.runRoutine("testSpine"));
    step(1);
    EXPECT_DOUBLE_EQ(stage.director.getClock().timeScale(), 3.6);
    EXPECT_TRUE(state.getGameScene()->isVisible());
    // The change to the update state is the only thing that happens between the two readings of
    // the time scale.
    game->changeState(game->getState("UpdateState"));
    ASSERT_NE(game->getCurBaseState(), &state);
    EXPECT_DOUBLE_EQ(stage.director.getClock().timeScale(), 1) << "the next state runs at pace";
}

// Ids read as a family (hundreds) and a variant: families 0 to 4, variants 1 to 9.
TEST_F(TestStateTest, TheModelViewerShowsOnlyIdsOfItsRanges) {
    game::TestState& state = startIn(true);
    const std::string refused = "= 输入的模型id 有误 =";
    struct Case {
        const char* input;
        // Id 409 is family 4 with variant 9, the highest that is allowed, and "1" is family 0 with
        // variant 1. 410 has variant 10, 499 variant 99, 100 variant 0 and 500 family 5, so all
        // four are refused, as is "x1", which is not a number.
        bool shown;
    } cases[] = {{"1", true},    {"409", true},  {"101", true},  {"410", false},
                 {"499", false}, {"500", false}, {"100", false}, {"x1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // An accepted id must put a new model in place, so the pointer changes. A refused one
        // leaves the earlier model standing.
        component::SpineModel* before = state.getTestModel();
        state.showInputModel(c.input);
        step(0.25);
        EXPECT_EQ(state.getTestModel() != before, c.shown);
        EXPECT_EQ(showsText(state.getGameScene(), refused), !c.shown);
        if (c.shown) {
            EXPECT_DOUBLE_EQ(state.getTestModel()->getScaleX(), 3);
        }
        // Without this pause the message could still be on the scene when the next case looks for
        // it.
        step(5);  // the refusal's message goes
    }
    component::SpineModel* last = state.getTestModel();
    state.showInputModel("");
    EXPECT_EQ(state.getTestModel(), last) << "an empty box does nothing";
}

// The flip has no end of its own, so the test watches it for seven seconds and checks that the two
// callbacks took turns.
TEST_F(TestStateTest, TheCardFlipsBackAndForthWithoutEnd) {
    game::TestState& state = startIn(true);
    const std::size_t before = host.consoleLines().size();
    ASSERT_TRUE(state.runRoutine("testOrbitCamera"));
    // This step stops the card partway for the picture. Together with the next step it makes the
    // seven seconds in which each callback runs once.
    step(0.75);
    stage.render("TestState-card-flip");
    step(6.25);  // two flips of two half flips each
    std::vector<std::string> printed;
    // Only lines that begin with five equals signs are kept, which leaves out anything else
    // printed during the flips.
    for (std::size_t i = before; i < host.consoleLines().size(); ++i)
        if (host.consoleLines()[i].rfind("=====", 0) == 0)
            printed.push_back(host.consoleLines()[i]);
    EXPECT_EQ(printed, (std::vector<std::string>{"==============callback=================",
                                                 "==============f2bcallback================="}));
}

// The gift panel's list scrolled to its end and back, a frame at a time.
TEST_F(TestStateTest, TheHandBuiltRecyclingListStaysWithinItsTwentyRows) {
    files.addSearchPath(testsupport::sourceDir() + "/tests/data/ui");
    game::TestState& state = startIn(true);
    ASSERT_TRUE(state.runRoutine("testListViewN"));
    auto* list =
        dynamic_cast<engine::ListView*>(engine::findWidgetByPath(layoutRoot(state), "ListView"));
    ASSERT_NE(list, nullptr);
    // Six widgets serve all twenty rows. Each one notes in "index" the row it shows at the moment.
    ASSERT_EQ(list->getItemCount(), 6u);
    // Both start at 0 and only move outwards, so an index below 0 or above 19 in any frame would
    // remain visible at the end.
    int64_t lowest = 0, highest = 0;
    // Moves the list by the given distance in each of 400 frames, 25 x 400 = 10000 points in all.
    // It goes in small steps because the widgets are given new rows as frames pass, and a single
    // jump would skip the rows between.
    auto scroll = [&](double by) {
        for (int frame = 0; frame < 400; ++frame) {
            // At y 0 the end of the list is in view, and at this negative value its top is. It is
            // worked out anew in each frame from the list's current sizes, and the clamp keeps the
            // position between the two.
            const double minY =
                list->getContentSize().height - list->getInnerContainerSize().height;
            list->setInnerContainerPosition(
                {0, std::clamp(list->getInnerContainerPosition().y + by, minY, 0.0)});
            stage.director.stepFrame(0.016);
            for (const auto& item : list->getItems()) {
                lowest = std::min(lowest, item->getProperty("index").asInt());
                highest = std::max(highest, item->getProperty("index").asInt());
            }
        }
    };
    scroll(25);
    EXPECT_EQ(highest, 19) << "the last row is reached";
    EXPECT_EQ(list->getItems().back()->getProperty("index").asInt(), 19);
    // Scrolling back has to bring the indexes down to 0 without running past either end on the
    // way.
    scroll(-25);
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 19);
    EXPECT_EQ(list->getItems().front()->getProperty("index").asInt(), 0) << "back at the top";
}

TEST_F(TestStateTest, TheTableViewReusesItsTaggedCellsOverTwoHundredFiftyRows) {
    files.addSearchPath(testsupport::sourceDir() + "/tests/data/ui");
    game::TestState& state = startIn(true);
    ASSERT_TRUE(state.runRoutine("testTableView"));
    engine::TableView* table = nullptr;
    // Takes the last table view among the scene's direct children, which is where the routine puts
    // it.
    for (const auto& child : state.getGameScene()->getChildren())
        if (auto* found = dynamic_cast<engine::TableView*>(child.get())) table = found;
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getCellCount(), 250u);
    std::set<engine::Node*> cells;
    // Starts at the lowest offset and climbs to 0 by 120, half a cell, so no row is passed over
    // without having been in view.
    for (double offset = table->minContainerOffset().y; offset < 0; offset += 120) {
        table->setContentOffset({0, offset});
        stage.director.stepFrame(0.016);
        for (const auto& child : table->getInnerContainer()->getChildren()) {
            cells.insert(child.get());
            // A reused cell has to keep its one tagged child. If the routine added a child each
            // time it filled a cell, the count would grow with the scrolling.
            ASSERT_EQ(child->getChildrenCount(), 1u);
            EXPECT_EQ(child->getChildren()[0]->getTag(), 123);
        }
    }
    // A view of 600 can touch four cells, as in 60 + 240 + 240 + 60. The limit of five distinct
    // cells leaves one to spare and stays far below the 250 rows.
    EXPECT_LE(cells.size(), 5u) << "a view of 600 holds at most four cells of 240 at once";
    EXPECT_EQ(host.consoleLines().back().rfind("+=================", 0), 0u);
}

TEST_F(TestStateTest, TheGroupedListPrintsATitleBeforeEachGroupsTwoRows) {
    files.addSearchPath(testsupport::sourceDir() + "/tests/data/ui");
    game::TestState& state = startIn(true);
    const std::size_t before = host.consoleLines().size();
    ASSERT_TRUE(state.runRoutine("testRenderTableListView"));
    const std::vector<std::string> printed(
        host.consoleLines().begin() + static_cast<std::ptrdiff_t>(before),
        host.consoleLines().end());
    // Three groups, each with a title (true) and two rows (false), give nine lines in a fixed
    // order.
    std::vector<std::string> expected;
    for (int group = 0; group < 3; ++group)
        for (const char* flag : {"true", "false", "false"})
            expected.push_back(std::string("listTypetitle: ") + flag);
    EXPECT_EQ(printed, expected);
}

TEST_F(TestStateTest, TappingTheThirdRecruitRowScrollsItToTheTop) {
    // Rows of a known height, in place of the shipped layout's.
    files.addSearchPath(testsupport::sourceDir() + "/tests/data/ui", true);
    game::TestState& state = startIn(true);
    ASSERT_TRUE(state.runRoutine("testTopListView"));
    // The list is looked up by its path under the layout the routine put on the scene last.
    auto* list =
        dynamic_cast<engine::ListView*>(engine::findWidgetByPath(layoutRoot(state), "listView1"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), 3u);
    EXPECT_TRUE(showsText(list, "11111111111111111"));
    // Halfway down only the third row's top shows; a tap there lifts it as high as the list
    // goes, which for the last row is the list's end.
    list->setInnerContainerPosition({0, -250});
    step(0.25);
    engine::Widget* third = list->getItem(2);
    // The point is given in the row's own coordinates, close to its top, and turned into a place
    // on the screen where the row now stands. The tap therefore hits the row wherever the list has
    // scrolled to.
    stage.director.getTouchDispatcher().tap(third->convertToWorldSpace({300, 280}));
    step(0.25);
    EXPECT_EQ(list->getInnerContainerPosition().y, 0);
    // Back to the same halfway position, so that a list that stays put can be told from one that
    // scrolls.
    list->setInnerContainerPosition({0, -250});
    stage.director.getTouchDispatcher().tap(list->getItem(1)->convertToWorldSpace({300, 20}));
    step(0.25);
    EXPECT_EQ(list->getInnerContainerPosition().y, -250) << "only the third row scrolls";
}

// Frames of 10 ms.
void stepMs(engine::Director& director, int ms) {
    // Time is rounded up to whole frames, so 25 ms would run three. Frames this short let a test
    // look just before and just after a moment that longer ones would step over.
    for (int done = 0; done < ms; done += 10) director.stepFrame(0.010);
}

std::size_t printedCount(const std::vector<std::string>& lines, const std::string& prefix) {
    // Counts the lines that begin with the prefix. Searching backwards from position 0 can match
    // only at the start of a line.
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const auto& l) { return l.rfind(prefix, 0) == 0; }));
}

// Line breaks included.
std::size_t characters(const std::string& text) {
    // Counts whole UTF-8 characters and not bytes, as one Chinese character takes three bytes. The
    // split gives one piece more than there are characters, which the subtraction takes off.
    return framework::StringUtils::splitUtf8String(text, "").size() - 1;
}

// The characters come 100 ms apart, so the 48th is due at 48 x 100 = 4800 ms. The test looks at
// 4790 ms, where 47 are shown, and again at 4810 ms.
TEST_F(TestStateTest, TheTypewriterShowsItsLastCharacterAt4800msAndCompletesOnce) {
    game::TestState& state = startIn(true);
    ASSERT_TRUE(state.runRoutine("testRunText"));
    // The routine adds its text to the scene last, so it is the last child.
    auto* text = dynamic_cast<engine::Text*>(state.getGameScene()->getChildren().back().get());
    ASSERT_NE(text, nullptr);
    const std::string complete = "~~~~~~~~~~~~~~complete~~~~~~~~~~~~~~";
    stepMs(stage.director, 4790);
    EXPECT_EQ(characters(text->getString()), 47u);
    EXPECT_EQ(printedCount(host.consoleLines(), complete), 0u);
    stepMs(stage.director, 20);
    EXPECT_EQ(characters(text->getString()), 48u);
    // One more second passes after the end, in which a timer still running would print the line
    // again.
    stepMs(stage.director, 1000);
    EXPECT_EQ(printedCount(host.consoleLines(), complete), 1u);
}

TEST_F(TestStateTest, TheLoginFlyPopsFourEffectsInAndLandsThemAtTheOrigin) {
    game::TestState& state = startIn(true);
    engine::Node* scene = state.getGameScene();
    // The number of children from before marks where the four new sprites begin, and the loops
    // below start from it.
    const std::size_t before = scene->getChildrenCount();
    game::TimerManager& timers = game->services().timerManager();
    // Timers from the rest of the game are running too, so the test compares with this number and
    // not with zero.
    const std::size_t timersBefore = timers.count();
    ASSERT_TRUE(state.runRoutine("onLoginBtnTouch"));
    stepMs(stage.director, 250);
    ASSERT_EQ(scene->getChildrenCount(), before + 4);
    std::vector<double> xs;
    for (std::size_t i = before; i < scene->getChildrenCount(); ++i)
        xs.push_back(scene->getChildren()[i]->getPositionX());
    // By 250 ms the four sprites exist and stand 125 points apart, the first at 125.
    EXPECT_EQ(xs, (std::vector<double>{125, 250, 375, 500}));
    stepMs(stage.director, 2000);
    EXPECT_EQ(timers.count(), timersBefore) << "the step timer is gone after the fourth";
    for (std::size_t i = before; i < scene->getChildrenCount(); ++i) {
        const engine::Node* sprite = scene->getChildren()[i].get();
        // All four end at the origin with a scale of 0. They are still children of the scene, but
        // no longer to be seen.
        EXPECT_EQ(sprite->getPosition(), engine::Vec2(0, 0));
        EXPECT_EQ(sprite->getScaleX(), 0);
    }
}

TEST_F(TestStateTest, TheRichTextFloatMakesItsTwelveHoldersOnceAndReusesThem) {
    game::TestState& state = startIn(true);
    ASSERT_TRUE(state.runRoutine("testTextAction"));
    // By this time all twelve holders have been made, each with a printed line of its own.
    stepMs(stage.director, 3700);
    EXPECT_EQ(printedCount(host.consoleLines(), "创建新的sprite "), 12u);
    stepMs(stage.director, 10000);
    // The animation must have started at least twice by now. The count of twelve holders staying
    // the same then means that the later run used the old ones.
    EXPECT_GE(printedCount(host.consoleLines(), "测试富文本动画"), 2u) << "it ran again";
    EXPECT_EQ(printedCount(host.consoleLines(), "创建新的sprite "), 12u);
}

TEST_F(TestStateTest, NearestFilteringGoesToTheWholeAtlasPage) {
    game::TestState& state = startIn(true);
    game::TextureManager& textures = game->textureManager();
    // Any other image of the same page will do. It shares the page's texture, so a change of the
    // filter shows on it although the routine never names it.
    auto other = textures.getUITexture("images/gui/Progress.png");
    ASSERT_TRUE(other);
    // The test proves something only if the page starts out linear.
    ASSERT_EQ(other->texture->sampling(), engine::Sampling::Linear);
    ASSERT_TRUE(state.runRoutine("testAliasTexParameters"));
    EXPECT_EQ(other->texture->sampling(), engine::Sampling::Nearest)
        << "another image of the same page";
    other->texture->setSampling(engine::Sampling::Linear);
}

// The routines over screens' layouts, given stand-ins of those layouts: each runs without an
// error and leaves its mark on the layout.
TEST_F(TestStateTest, TheLayoutRoutinesRunCleanOverTheirScreensLayouts) {
    // In front: a screen that ships its own layout of the name must not stand in for the stand-in.
    files.addSearchPath(testsupport::sourceDir() + "/tests/data/ui", true);
    game::TestState& state = startIn(true);
    // Paths are looked up when the lambda is called, under the layout put up last. All the
    // routines run in one state, so each check has to see the layout of its own routine.
    auto at = [&](const char* path) {
        engine::Widget* widget = engine::findWidgetByPath(layoutRoot(state), path);
        EXPECT_NE(widget, nullptr) << path;
        return widget;
    };
    struct Case {
        const char* routine;
        std::function<void()> check;
    };
    // An empty check means that for this routine only the clean run counts, with no error in the
    // log over thirty frames.
    const Case cases[] = {
        {"testAnimation", [] {}},
        {"testPanelAction",
         [&] {
             EXPECT_FALSE(at("mainPanel/vImg")->isVisible()) << "the action waits a second";
             // The picture stays hidden for a second. This step takes the time well past it.
             step(1.5);
             EXPECT_TRUE(at("mainPanel/vImg")->isVisible());
         }},
        {"testGLCall", [] {}},
        {"testUIAdapt",
         [&] {
             EXPECT_EQ(at("mainPanel/bigBg")->getContentSize().height, 600);
             EXPECT_EQ(at("mainPanel/downPanel")->getPositionY(), 70);
             EXPECT_FALSE(at("mainPanel/midBg/iconPanel4")->isVisible());
             EXPECT_FALSE(at("mainPanel/midBg/iconPanel5")->isVisible());
             EXPECT_TRUE(at("mainPanel/midBg/iconPanel1")->isVisible());
         }},
        {"testCsb", [] {}},
        {"testListView",
         [&] {
             // The size and the positions checked on the first row come from the routine, which
             // reshapes every row template it fills the list with.
             auto* list = dynamic_cast<engine::ListView*>(at("Panel_down/ListView_equip"));
             ASSERT_EQ(list->getItemCount(), 5u);
             engine::Widget* first = list->getItem(0);
             EXPECT_EQ(first->getContentSize().height, 100);
             EXPECT_FALSE(engine::findWidgetByPath(first, "Panel_330")->isVisible());
             EXPECT_EQ(engine::findWidgetByPath(first, "Image_238")->getPositionY(), -10);
             EXPECT_EQ(engine::findWidgetByPath(first, "nameTxt")->getPositionY(), 0);
             EXPECT_TRUE(list->getItem(4)->isVisible());
             EXPECT_TRUE(at("Panel_choose")->isVisible());
         }},
        {"testExpandPageView", [&] { EXPECT_EQ(at("Panel10")->getOpacity(), 128); }},
        {"testIconN", [] {}},
        {"testUIListViewN", [] {}},
        {"testNewListView", [] {}},
        {"testExpandScrollView",
         [&] {
             auto* list = dynamic_cast<engine::ListView*>(at("Panel10/listView"));
             EXPECT_GE(list->getItemCount(), 5u) << "the rows in view and the loader's extra";
         }},
        {"testLayerTouch", [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.routine);
        const std::size_t from = logFileText().size();
        ASSERT_TRUE(state.runRoutine(c.routine));
        // The thirty frames let work that starts after the call show its errors before the log is
        // read and the check runs.
        pump.pumpFrames(30);
        for (const std::string& line : errorsSince(from))
            EXPECT_TRUE(line.rfind("#", 0) == 0 || line.rfind("---", 0) == 0) << line;
        c.check();
    }
}

// A screen module of a later subsystem, as the module factory would give it: it notes the
// record it is opened with.
class OpenedModule : public framework::BasicModule {
public:
    // Keeps a reference to the fixture's journal, so the journal has to outlive the module.
    OpenedModule(const std::string& state, std::vector<std::string>& journal)
        : BasicModule(state, "OpenedModule"), _journal(journal) {}
    void onOpenModule(const engine::Value& data) override {
        BasicModule::onOpenModule(data);
        // The name written here is the one the module was registered under, not the "OpenedModule"
        // passed by the constructor. The expected lines begin with c.module.
        _journal.push_back(name + " " + data.toJson());
    }

private:
    std::vector<std::string>& _journal;
};

// Once the client has those screens, the routines open them by name at the panel that hosts
// what the routine shows, with the records it needs.
TEST_F(TestStateTest, TheLaterSubsystemsScreensOpenByNameAtTheirPanel) {
    struct Case {
        const char* routine;
        const char* module;
        const char* opened;
    };
    const Case cases[] = {
        {"testMap", "MapModule", R"({"panelName":"MapPanel"})"},
        {"testUITeamMessPanel2", "TeamModule",
         R"({"list":[],"slot":1,"panelName":"UITeamMessPanel"})"},
    };
    for (const Case& c : cases)
        setup.modules[c.module] = [this](const std::string& state) {
            journal.push_back("create in " + state);
            return engine::RefPtr<framework::BasicModule>(
                engine::make<OpenedModule>(state, journal));
        };
    game::TestState& state = startIn(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.routine);
        journal.clear();
        const std::size_t from = logFileText().size();
        ASSERT_TRUE(state.runRoutine(c.routine));
        pump.pumpFrames(5);
        // The module is created first and then opened, once each. The record is compared as JSON
        // text, so a changed key or a second opening shows up as well.
        EXPECT_EQ(journal, (std::vector<std::string>{"create in Test",
                                                     std::string(c.module) + " " + c.opened}));
        EXPECT_TRUE(state.isModuleShow(c.module));
        EXPECT_TRUE(errorsSince(from).empty());
    }
}

TEST_F(TestStateTest, TheDragRoutineSwapsItsTwoPicturesAndTakesATapForAClick) {
    game::TestState& state = startIn(true);
    ASSERT_TRUE(state.runRoutine("testIDrag"));
    step(0.25);
    engine::Node* first = state.getGameScene()->getChildByName("TestDrag1");
    engine::Node* second = state.getGameScene()->getChildByName("TestDrag2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // These are copies of the places before the drag. The pictures' own positions change below.
    const engine::Vec2 a = first->getPosition(), b = second->getPosition();
    // Drags from the middle of one picture to the other, both given as places on the screen.
    stage.director.getTouchDispatcher().drag(first->convertToWorldSpaceAR({0, 0}),
                                             second->convertToWorldSpaceAR({0, 0}));
    step(0.5);
    // Each picture has to end exactly where the other one began. The property "pos" moves along
    // with it, so the first picture now holds place 2 and the second place 1.
    EXPECT_EQ(first->getPosition(), b);
    EXPECT_EQ(second->getPosition(), a);
    EXPECT_EQ(first->getProperty("pos").asInt(), 2);
    EXPECT_EQ(host.consoleLines().back(), "TestDrag TestDrag2 now 1");
    // A press without movement must count as a click and not as a drag. The second picture now
    // stands at place 1, and its place on the screen is asked for again after the swap.
    stage.director.getTouchDispatcher().tap(second->convertToWorldSpaceAR({0, 0}));
    step(0.25);
    EXPECT_EQ(host.consoleLines().back(), "TestDrag click 1");
}

// Uses the same fixture with the name of one routine as the parameter, so every routine gets a
// fresh game and a failure in one does not touch the others.
class TestStateRoutinesTest : public TestStateTest,
                              public ::testing::WithParamInterface<std::string> {};

// Each routine runs in the real state: no crash, and the errors it reports name what it needs.
TEST_P(TestStateRoutinesTest, RunsAndFailsOnlyForWhatItNeeds) {
    // The registry gives the entry of the routine, whose "needs" text tells which files or layouts
    // it may report as missing.
    const auto& table = game::TestState::routines();
    auto routine = std::find_if(table.begin(), table.end(),
                                [](const auto& r) { return GetParam() == r.name; });
    ASSERT_NE(routine, table.end());
    game::TestState& state = startIn(true);
    std::size_t from = logFileText().size();
    ASSERT_TRUE(state.runRoutine(GetParam()));
    pump.pumpFrames(30);
    for (const std::string& line : errorsSince(from)) {
        if (line.rfind("#", 0) == 0 || line.rfind("---", 0) == 0) continue;  // a report's frame
        // An error is accepted if it contains one of the names quoted in the routine's needs. If
        // they quote "a.png", a line about a.png passes and a line about b.png fails the test.
        // Needs without a quoted name allow no error at all.
        bool declared = false;
        for (const std::string& name : quotedNames(routine->needs))
            declared = declared || line.find(name) != std::string::npos;
        // The socket probe may also report that it found no connection, a message that names an
        // address and not a file.
        declared =
            declared || (GetParam() == "testNewSocket" && line.rfind("testNewSocket:", 0) == 0);
        EXPECT_TRUE(declared) << line;
    }
    // Whatever the routine reported, the game must still be in the Test state after thirty frames.
    EXPECT_EQ(game->getCurBaseState(), &state);
}

// Read from the registry itself, so a routine added there gets its test without a change here.
std::vector<std::string> routineNames() {
    std::vector<std::string> names;
    for (const auto& r : game::TestState::routines()) names.push_back(r.name);
    return names;
}

// The routine's name also becomes the name of its test. GoogleTest therefore needs it to be unique
// and made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Registry, TestStateRoutinesTest, ::testing::ValuesIn(routineNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace shelltest
