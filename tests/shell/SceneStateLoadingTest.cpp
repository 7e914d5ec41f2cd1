// The scene loading: the steps behind the progress bar with their shared
// progress timer, the models, effects and sounds preloaded, the first-login
// reports, and the entry into the city once both the preloading and the
// role data are done.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "SceneFixture.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/io/SqliteSyncHook.h"
#include "engine/render/RecordingBackend.h"
#include "support/LogCapture.h"
#include "support/NeutralSoldierAccess.h"
#include "support/TestPaths.h"

namespace shelltest {
namespace {

using engine::Value;
using Strings = std::vector<std::string>;

// The troops as the soldier proxy lists them: one entry a type owned.
class StandInSoldierProxy : public framework::BasicProxy, public testsupport::NeutralSoldierAccess {
public:
    // The handshake of names matters here: the factory is stored under "Soldier" and proxyName
    // carries the same word, although the object calls itself StandInSoldierProxy.
    StandInSoldierProxy() : BasicProxy("StandInSoldierProxy") { proxyName = "Soldier"; }
    // Both list getters hand out the same value, so a test fills `soldiers` once and need not care
    // which of the two the loading reads.
    engine::Value getRealSoldierList() const override { return soldiers; }
    engine::Value getTotalSoldierList() const override { return soldiers; }
    engine::Value soldiers = engine::Value::list();
};

struct SceneStateLoadingTest : SceneFixture {
    SceneStateLoadingTest() {
        // Set in the constructor because the factories have to be in place before start() makes
        // the game. soldierPtr stays null until this factory has run, so tests call start() before
        // they touch it.
        setup.proxies["Soldier"] = [this] {
            auto proxy = engine::make<StandInSoldierProxy>();
            soldierPtr = proxy.get();
            return engine::RefPtr<framework::BasicProxy>(proxy);
        };
    }
    // The first-login mark of the actor the role data names.
    void storeFirstLoginMark() {
        // enterScene() calls start() again, which returns at once when the game exists, so the ids
        // and the mark set here are still there at the entry.
        start();
        config().serverId = "120";
        // The level passed to roleData() is of no account, as only the playerId is read from the
        // record.
        config().actorid = roleData(1)["actorInfo"]["playerId"].asText();
        services->localDB().setValueForKey("firstLogin", true);
    }
    Strings eventReports() const {
        Strings out;
        // The prefix is matched against the noted text without its time, yet the strings returned
        // begin with the milliseconds, as in "160 send 10002 ...".
        for (const std::string& line : notedWith("send 10002")) out.push_back(line);
        return out;
    }
    StandInSoldierProxy* soldierPtr = nullptr;
};

TEST_F(SceneStateLoadingTest, StepsShareOneProgressTimerSoEachStepShowsOnlyTheNextValue) {
    struct Case {
        bool mail;
        Strings opens;
        Strings progress;
        int64_t end;  // when the end of the steps closes its five screens
    };
    // The steps share the 50 points from 30 to 80. Three steps take 16.67 each, giving 46.67,
    // 63.33 and 80.00; four take 12.50 each, giving 42.50, 55.00, 67.50 and 80.00. The 46.67 and
    // the 42.50 are missing from the lists on purpose. The Mail step also moves the end by 400 ms,
    // from 1410 to 1810.
    const Case cases[] = {
        {false,
         {"160 open RoleInfoModule preload", "560 open ToolbarModule preload",
          "960 open MainSceneModule preload"},
         {"0 progress 30.00 over 1", "660 progress 63.33", "1060 progress 80.00",
          "1360 progress 80.00 at once"},
         1410},
        {true,
         {"160 open RoleInfoModule preload", "560 open ToolbarModule preload",
          "960 open MainSceneModule preload", "1360 open MailModule preload"},
         {"0 progress 30.00 over 1", "660 progress 55.00", "1060 progress 67.50",
          "1460 progress 80.00", "1760 progress 80.00 at once"},
         1810},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mail ? "with the Mail sub-package" : "without it");
        noted.clear();
        start();
        // Nothing takes this setting out of the store again, so the case without Mail has to run
        // first.
        if (c.mail) services->store().setInteger("MailModule", 3);
        enterScene();
        // One frame past the end, so that everything asked for in the closing frame has been
        // noted. Without role data the city is not entered, and the loader's own close cannot get
        // among the five.
        stepTo(c.end + 10);
        Strings opens = notedWith("open");
        opens.erase(opens.begin());  // the loader
        EXPECT_EQ(opens, c.opens);
        EXPECT_EQ(notedWith("progress"), c.progress) << "the first step's value never shows";
        Strings closes = notedWith("close");
        ASSERT_EQ(closes.size(), 5u);
        EXPECT_EQ(closes.front(), std::to_string(c.end) + " close OpenServerGiftModule");
        EXPECT_EQ(closes.back(), std::to_string(c.end) + " close TaskModule");
        // Both cases run in one game, so the state is left here to make the next enterScene() a
        // real entry that starts the steps over.
        send(game::AppEvent::STATE_EVENT, game::AppEvent::STATE_CHANGE_EVENT,
             Value::map({{"stateName", "Login"}}));
    }
}

TEST_F(SceneStateLoadingTest,
       ModelListFollowsTheLevelBandAndTheSoldiersOrTheGuideThenTheSevenEffects) {
    const Strings effects = {"effect bu01_hit", "effect gong01_atk",  "effect gong01_hit",
                             "effect qi01_atk", "effect qiang01_atk", "effect qiang01_hit",
                             "effect xuli_blue"};
    struct Case {
        int64_t level;
        bool guide;
        std::vector<int64_t> soldierTypes;
        Strings models;
    };
    // Levels 15 and 16, 42 and 43, 80 and 81 stand on either side of a change of model, while 0
    // and 81 lie outside the bands and add none. Soldier types follow the band's model in list
    // order. With the guide on, five fixed models replace both: level 20 with type 302 gives
    // neither 102 nor 302.
    const Case cases[] = {
        {20, false, {}, {"model 102"}},
        {20, false, {302, 104}, {"model 102", "model 302", "model 104"}},
        {81, false, {}, {}},
        {81, false, {203}, {"model 203"}},
        {0, false, {}, {}},
        {1, false, {}, {"model 101"}},
        {15, false, {}, {"model 101"}},
        {16, false, {}, {"model 102"}},
        {42, false, {}, {"model 103"}},
        {43, false, {}, {"model 104"}},
        {53, false, {}, {"model 105"}},
        {80, false, {}, {"model 105"}},
        {20, true, {302}, {"model 204", "model 201", "model 301", "model 401", "model 101"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.guide ? " with a guide" : "") +
                     " and " + std::to_string(c.soldierTypes.size()) + " soldier types");
        noted.clear();
        start();
        // One proxy serves all the cases, so the troops of the case before must be dropped.
        soldierPtr->soldiers = engine::Value::list();
        for (int64_t type : c.soldierTypes) {
            soldierPtr->soldiers.push(engine::Value::map({{"typeid", type}, {"num", 40}}));
        }
        // The role data comes before the entry, so the level is known by the time the model list
        // is made.
        deliver(2, 20000, roleData(c.level));
        TestSceneState& scene = enterScene();
        // Early enough although the state is already entered, because the first model or effect is
        // handed over at 1440 ms.
        scene.guide = c.guide;
        // The state only ever appends to this list, so entries of an earlier case would shift
        // every index below.
        scene.preloaded.clear();
        // Reaches 1800 ms. The longest list, five models and seven effects, ends at 1410 + 12 * 30
        // = 1770, and the shortest, seven effects, completes the preloading only at 1620 + 300 =
        // 1920, so no case gets as far as the city.
        stepTo(1410 + 30 * 13);
        Strings expected = c.models;
        expected.insert(expected.end(), effects.begin(), effects.end());
        Strings loaded;
        for (std::size_t k = 0; k < scene.preloaded.size(); ++k) {
            EXPECT_EQ(scene.preloaded[k].first, 1410 + 30 * static_cast<int64_t>(k + 1))
                << "30 ms apart";
            loaded.push_back(scene.preloaded[k].second);
        }
        EXPECT_EQ(loaded, expected);
        Strings progress = notedWith("progress");
        const std::size_t n = expected.size();
        // The steps leave four progress notes, at indexes 0 to 3, and the n entries add one each,
        // at 4 to 3 + n. The check keeps both lookups below inside the list.
        ASSERT_GE(progress.size(), 4 + n);
        char first[32];
        // The entries share the 10 points from 80 to 90. With one model and seven effects n is 8,
        // so the first note reads "1440 progress 81.25" and the last "1650 progress 90.00".
        std::snprintf(first, sizeof first, "%lld progress %.2f", static_cast<long long>(1410 + 30),
                      80 + 10.0 / static_cast<double>(n));
        EXPECT_EQ(progress[4], first);
        EXPECT_EQ(progress[3 + n], std::to_string(1410 + 30 * n) + " progress 90.00");
        send(game::AppEvent::STATE_EVENT, game::AppEvent::STATE_CHANGE_EVENT,
             Value::map({{"stateName", "Login"}}));
    }
}

TEST_F(SceneStateLoadingTest, UnknownSoldierTypesAreNotPreloadedAndTheCityComesOnTime) {
    start();
    testsupport::LogCapture log(engine::LogLevel::Warn);
    soldierPtr->soldiers = Value::list();
    // Types 900000 to 901999. If each took a 30 ms slot, they would hold the city back by a full
    // minute.
    for (int64_t type = 900000; type < 902000; ++type)
        soldierPtr->soldiers.push(Value::map({{"typeid", type}, {"num", 40}}));
    // 102 is also the level band's model.
    for (int64_t type : {302, 102, 104})
        soldierPtr->soldiers.push(Value::map({{"typeid", type}, {"num", 40}}));
    deliver(2, 20000, roleData(20));
    TestSceneState& scene = enterScene();
    scene.preloaded.clear();
    stepTo(2100);
    Strings models;
    for (const auto& [at, what] : scene.preloaded)
        if (what.rfind("model ", 0) == 0) models.push_back(what);
    EXPECT_EQ(models, (Strings{"model 102", "model 302", "model 104"}));
    EXPECT_EQ(scene.preloaded.size(), 3u + 7u) << "and the seven effects";
    // Ten entries 30 ms apart from 1410, 300 ms more, then 30 ms.
    EXPECT_EQ(notedWith("scene enter"), (Strings{"2040 scene enter"}));
    // One warning sums up all the unknown types instead of one for each. The second 102 is not in
    // the number, since it is known and merely listed twice.
    EXPECT_EQ(log.count("2000 soldier types without a row"), 1u);
}

TEST_F(SceneStateLoadingTest, ThePoolsKeepWhatWasPreloadedAfterTheSkeletonCacheIsDropped) {
    namespace fs = std::filesystem;
    // Test skeletons are copied under the names the loading asks for, model 102 and effect
    // bu01_hit, so the two entries fetched at the end have files to be parsed from.
    const fs::path anim = testsupport::sourceDir() + "/tests/data/anim";
    fs::create_directories(temp.path() / "model");
    fs::create_directories(temp.path() / "effect/spine");
    fs::copy(anim / "model/10105", temp.path() / "model/102");
    fs::copy(anim / "effect/spine/test_burst", temp.path() / "effect/spine/bu01_hit");
    files.addSearchPath(temp.path().string(), true);
    engine::SkeletonCache skeletons{files};

    start();
    soldierPtr->soldiers = Value::list();
    soldierPtr->soldiers.push(Value::map({{"typeid", 302}, {"num", 40}}));  // a shipped battle model
    deliver(2, 20000, roleData(20));
    enterScene();
    stepTo(1410 + 30 * 9);
    EXPECT_EQ(notedWith("progress").back(), "1680 progress 90.00")
        << "entries without files count as done";
    // Every preloaded model and effect ships, and each is parsed once.
    const std::size_t parsed = skeletons.parseCount();
    // Two models, 102 for the level and 302 for the troops, and the seven effects.
    EXPECT_EQ(parsed, 9u);

    // If the pools leaned on the cache, the two fetches below would have to parse again and push
    // the count past 9.
    skeletons.clear();  // as a state's end does
    auto model = game->spineModelPool().getSpineModel(102);
    auto effect = game->spineEffectPool().getSpineEffect("bu01_hit");
    EXPECT_TRUE(model);
    EXPECT_TRUE(effect);
    EXPECT_EQ(skeletons.parseCount(), parsed) << "the pools hand out the data they preloaded";
}

TEST_F(SceneStateLoadingTest, APhonePreloadsTheEightBattleSoundsWhileTheDesktopSkipsThem) {
    host.setPlatform(engine::Platform::Android);
    enterScene();
    audioBackend->clearCalls();
    // Without role data or troops there are only the seven effects, done at 1620 ms. Eight sounds
    // 30 ms apart then end at 1860, and one more frame is run.
    stepTo(1410 + 7 * 30 + 8 * 30 + 10);
    Strings preloads;
    for (const std::string& call : audioBackend->calls()) {
        if (call.rfind("preloadEffect", 0) == 0)
            preloads.push_back(call.substr(call.rfind('/') + 1));
    }
    EXPECT_EQ(preloads,
              (Strings{"battlle_daoatk.mp3", "battlle_daohit.mp3", "battlle_gongatk.mp3",
                       "battlle_gonghit.mp3", "battlle_qiangatk.mp3", "battlle_qianghit.mp3",
                       "battlle_qiatk.mp3", "battlle_qihit.mp3"}));
    Strings progress = notedWith("progress");
    // The eight sounds share the last 10 points, 1.25 each. Every tick notes the value reached
    // before its own sound, from 90.00 to 98.75, and the eighth adds 100.00 in the same frame,
    // which makes nine notes. The effects' own 90.00 at 1620 falls just outside.
    const Strings sounds(progress.end() - 9, progress.end());
    EXPECT_EQ(sounds,
              (Strings{"1650 progress 90.00", "1680 progress 91.25", "1710 progress 92.50",
                       "1740 progress 93.75", "1770 progress 95.00", "1800 progress 96.25",
                       "1830 progress 97.50", "1860 progress 98.75", "1860 progress 100.00"}));
    stepTo(2150);
    EXPECT_FALSE(scenePtr->isPreLoadComplete());
    stepTo(2160);
    EXPECT_TRUE(scenePtr->isPreLoadComplete()) << "300 ms after the last sound";
}

TEST_F(SceneStateLoadingTest, TheDesktopEndsThePreloading300MsAfterTheModels) {
    enterScene();
    // 1910 ms, one frame before the end at 1620 + 300 = 1920, so the two checks around the next
    // step pin the exact frame.
    stepTo(1410 + 7 * 30 + 290);
    EXPECT_EQ(notedWith("progress").back(), "1620 progress 90.00");
    EXPECT_FALSE(scenePtr->isPreLoadComplete());
    stepMs(10);
    EXPECT_TRUE(scenePtr->isPreLoadComplete());
    EXPECT_TRUE(notedWith("scene enter").empty()) << "no role data: the loader stays";
    EXPECT_TRUE(audioBackend->calls().empty() ||
                audioBackend->calls().back().rfind("preloadEffect", 0) != 0);
}

TEST_F(SceneStateLoadingTest, FirstLoginReportsTheStepsAndTheEntryOnceThenStoresTheMark) {
    start();
    config().serverId = "120";
    enterScene();
    stepTo(1420);
    // The first three reports go out in the frames that open the three screens, and the last in
    // the frame that ends the steps.
    EXPECT_EQ(eventReports(),
              (Strings{"160 send 10002 {\"eventId\":102}", "560 send 10002 {\"eventId\":103}",
                       "960 send 10002 {\"eventId\":104}", "1410 send 10002 {\"eventId\":105}"}));
    EXPECT_EQ(services->localDB().getValueForKey("firstLogin"), "true");
}

// The mark is saved while the loader's frames run: a disk that takes 200 ms
// to sync would freeze one of them if the save waited for it. The hook
// stands in for such a disk and counts the syncs the main thread would wait for.
TEST_F(SceneStateLoadingTest, StoringTheFirstLoginMarkNeverWaitsForTheDisk) {
    // The game is made before the hook is set, so syncs made while it starts up are not counted.
    start();
    config().serverId = "120";
    const std::thread::id main = std::this_thread::get_id();
    std::atomic<int> mainSyncs{0};
    // The hook may run on another thread, hence the atomic counter and the comparison of thread
    // ids.
    engine::sqlitesync::setHook([&] {
        if (std::this_thread::get_id() == main) ++mainSyncs;
    });
    enterScene();
    stepTo(1420);
    // Taken out before the test ends, because the hook holds references to the local `main` and
    // `mainSyncs`.
    engine::sqlitesync::setHook({});
    EXPECT_EQ(services->localDB().getValueForKey("firstLogin"), "true");
    EXPECT_EQ(mainSyncs.load(), 0);
}

TEST_F(SceneStateLoadingTest, AStoredMarkSilencesTheReports) {
    storeFirstLoginMark();
    enterScene();
    stepTo(1420);
    EXPECT_TRUE(eventReports().empty());
}

TEST_F(SceneStateLoadingTest, RoleDataAfterThePreloadingWaitsForTheStartupImagesPolling300Ms) {
    enterScene();
    // Just past 1920 ms, when the preloading completes, so the role data is the last thing
    // missing. Its arrival at 1930 starts the polls, which fall at 2230 and 2530.
    stepTo(1930);
    ASSERT_TRUE(scenePtr->isPreLoadComplete());
    game->textureManager().preLoadStartupImages();
    ASSERT_FALSE(game->textureManager().preLoadComplete());
    deliver(2, 20000, roleData(20));
    stepTo(2400);
    EXPECT_TRUE(notedWith("scene enter").empty())
        << "the poll at 2230 ms finds the images still loading";
    // Waits for the loading itself; the frame run next lets the game take in the result, still
    // ahead of the poll at 2530.
    stage.graphics.textures().waitForPending();
    stepTo(2410);
    ASSERT_TRUE(game->textureManager().preLoadComplete());
    stepTo(3000);
    EXPECT_EQ(notedWith("scene enter"), (Strings{"2560 scene enter"}))
        << "30 ms after the poll at 2530 ms";
    EXPECT_EQ(notedWith("close LoaderModule"), (Strings{"2590 close LoaderModule"}));
    // The last opening is meant, since the loading already opened this module at 960 with the
    // preload mark.
    EXPECT_EQ(notedWith("open MainSceneModule").back(), "2560 open MainSceneModule");
}

TEST_F(SceneStateLoadingTest, RoleDataBeforeThePreloadingEntersTheCity30MsAfterIt) {
    enterScene();
    // The level adds model 102 to the seven effects, so the preloading ends one slot later than
    // without role data: 1410 + 8 * 30 + 300 = 1950.
    deliver(2, 20000, roleData(20));
    stepTo(2050);
    EXPECT_EQ(notedWith("scene enter"), (Strings{"1980 scene enter"}))
        << "30 ms after the preloading ended";
    EXPECT_EQ(notedWith("close LoaderModule"), (Strings{"2010 close LoaderModule"}));
}

// Nothing shows the loader again in the state, so its closing at the entry
// releases it too: a tick later the pictures only it drew give their uploads
// back, and what the city holds stays uploaded.
TEST_F(SceneStateLoadingTest, TheLoaderClosedAtTheEntryIsReleasedWithThePicturesOnlyItDrew) {
    testsupport::writePng(testsupport::solidImage(2, 2, {0, 0, 255, 255}), temp.file("film.png"));
    testsupport::writePng(testsupport::solidImage(2, 2, {0, 255, 0, 255}), temp.file("city.png"));
    setup.modules["LoaderModule"] = [this](const std::string& state) {
        return engine::RefPtr<framework::BasicModule>(
            engine::make<PictureModule>(state, temp.file("film.png")));
    };
    enterScene();
    stepTo(100);
    engine::TextureCache& textures = stage.graphics.textures();
    // A plain pointer, so the test holds no reference that could keep the loader's picture in use.
    // The reference to `city` below plays the part of the city's hold.
    engine::Texture* film = textures.getTextureForKey(temp.file("film.png")).get();
    ASSERT_TRUE(film) << "the loader shows its picture";
    engine::RefPtr<engine::Texture> city = textures.addImage(temp.file("city.png"));
    engine::RecordingBackend backend;
    // Binding uploads both textures. Without it the film would count as not uploaded from the
    // start, and the check at the end would prove nothing.
    for (engine::Texture* t : {film, city.get()}) ASSERT_NE(t->bind(backend), 0u);

    deliver(2, 20000, roleData(20));
    stepTo(3100);  // past the state's next tick
    ASSERT_EQ(notedWith("close LoaderModule"), (Strings{"2010 close LoaderModule"}));
    EXPECT_FALSE(scenePtr->getModule("LoaderModule"));
    EXPECT_FALSE(film->isUploaded());
    EXPECT_TRUE(city->isUploaded());
}

TEST_F(SceneStateLoadingTest, LeavingTheStateEndsTheLoadingAndTheNextEntryStartsAfresh) {
    enterScene();
    // Between the second opening at 560 and the progress due at 660, so a step's timer is still
    // pending when the state is left.
    stepTo(600);
    send(game::AppEvent::STATE_EVENT, game::AppEvent::STATE_CHANGE_EVENT,
         Value::map({{"stateName", "Login"}}));
    noted.clear();
    // Longer than a whole loading, so any timer that outlived the state would have left a note.
    stepMs(3000);
    EXPECT_TRUE(notedWith("progress").empty());
    EXPECT_TRUE(notedWith("open").empty());
    enterScene();
    EXPECT_FALSE(scenePtr->isPreLoadComplete());
    stepTo(170);
    EXPECT_EQ(notedWith("open RoleInfoModule"), (Strings{"160 open RoleInfoModule preload"}));
}

}  // namespace
}  // namespace shelltest
