// The sub-package check: which record a module is compared by, when it
// downloads, what a failure resets, the overlay's progress text, and that
// the module opens once its package is in.
#include "modules/loader/UIDownloading.h"

#include <gtest/gtest.h>

#include "EntryFixture.h"
#include "support/LogCapture.h"

namespace entrytest {
namespace {

using engine::Value;
using testsupport::UpdateFolderServer;
using Sub = UpdateFolderServer::SubPackage;

// The three Parts names share one version key, PartsModule, so a download for one of them can
// serve the others. HeroPokedexModule gets no record in these tests and stands for a module that
// has to be refused.
const std::vector<std::string> SUB_PACKAGE_MODULES = {"MailModule", "PartsModule",
                                                      "PartsWarehouseModule",
                                                      "PartsStrengthenModule", "HeroPokedexModule"};

struct UIDownloadingTest : EntryFixture {
    // A phone without the full package, whose version file lists `subPackages`.
    void start(const std::vector<Sub>& subPackages,
               const std::map<std::string, int64_t>& stored = {}) {
        setDevice(0, ", \"isFullPackage\": false");
        // Publishing has to come before versionText() is read below, since that text is what tells
        // the game which sub-packages exist. The stored versions are written before it is loaded
        // as well, so a check already finds both sides of the comparison in place.
        update.publish(4, 0, {}, subPackages);
        enterScreens(SUB_PACKAGE_MODULES);
        for (const auto& [key, version] : stored) services->store().setInteger(key, version);
        game->versionManager().loadServerVersion(update.versionText());
    }
    // Asks for the module the ordinary way and pumps until it exists. False means the limit of 120
    // ran out, so a case that expects a refusal uses up the whole limit.
    bool opens(const std::string& module) {
        open(module);
        return pumpUntil([&] { return state()->getModule(module) != nullptr; }, 120);
    }
    // Counts the requests the server has seen for a path with "/sub-" in it, each match adding 1.
    // The count runs on through a test, so a test that starts several games has to compare it with
    // an earlier reading.
    int downloads() const {
        int n = 0;
        for (const auto& r : server.requests()) n += r.path.find("/sub-") != std::string::npos;
        return n;
    }
    // A key that was never written reads as ABSENT_VERSION, which keeps it distinct from a real
    // version and from FAILED_VERSION.
    int64_t stored(const std::string& key) {
        return services->store().getInteger(key, game::UIDownloading::ABSENT_VERSION);
    }
    std::string subFolder() const { return (temp.path() / "download" / "tmpres4").string(); }
    // The cast result is dereferenced directly, so call this only while a game set up by start()
    // is running.
    game::UIDownloading& check() {
        return *dynamic_cast<game::UIDownloading*>(state()->getUIDownloading());
    }
};

TEST_F(UIDownloadingTest,
       TheRecordComparedIsTheModulesOwnElseItsGroupsAndOnlyADifferenceDownloads) {
    struct Case {
        const char* what;
        std::vector<Sub> records;
        std::map<std::string, int64_t> stored;
        const char* module;
        bool opens;
        int downloads;
        const char* storedKey;  // where the new version lands, "" for none
        int64_t storedVersion;
    };
    // The fourth case is the one that tells the two records apart. PartsModule is stored at 5, as
    // published, so a comparison by the group would download nothing. PartsWarehouseModule's own
    // version 1 has no stored counterpart, and that difference gives the one download expected.
    const Case cases[] = {
        {"never downloaded: -100 differs",
         {{"MailModule", 3, {{"res/mail.txt", "m"}}}},
         {},
         "MailModule",
         true,
         1,
         "MailModule",
         3},
        {"current",
         {{"MailModule", 3, {{"res/mail.txt", "m"}}}},
         {{"MailModule", 3}},
         "MailModule",
         true,
         0,
         "",
         0},
        {"by the group's version key",
         {{"PartsModule", 5, {{"res/parts.txt", "p"}}}},
         {},
         "PartsWarehouseModule",
         true,
         1,
         "PartsModule",
         5},
        {"its own record wins over its group's",
         {{"PartsModule", 5, {{"res/parts.txt", "p"}}},
          {"PartsWarehouseModule", 1, {{"res/ware.txt", "w"}}}},
         {{"PartsModule", 5}},
         "PartsWarehouseModule",
         true,
         1,
         "PartsWarehouseModule",
         1},
        {"a group's module without any record", {}, {}, "HeroPokedexModule", false, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read before the case starts, so that requests made by earlier cases do not count towards
        // this one.
        const int before = downloads();
        start(c.records, c.stored);
        EXPECT_EQ(opens(c.module), c.opens);
        EXPECT_EQ(downloads() - before, c.downloads);
        // Cases without a storedKey expect no new version, so the store is not looked at for them.
        if (*c.storedKey) {
            EXPECT_EQ(stored(c.storedKey), c.storedVersion);
        }
        // The next case calls start() again, with other records, so this case's game has to end
        // first.
        endGame();
    }
}

TEST_F(UIDownloadingTest, AModuleOutsideItsKeysGroupIsRefusedAndTheManagerLogsIt) {
    start({{"PartsModule", 5, {{"res/parts.txt", "p"}}}});
    testsupport::LogCapture log;
    const std::pair<const char*, int> refused[] = {
        {"MailModule", 2},   // the parts group does not list it
        {"MailModule", 99},  // no group under the key
    };
    for (const auto& [module, key] : refused) {
        SCOPED_TRACE(key);
        // A refusal adds 1 and an acceptance 10, so a sum of 1 proves exactly one answer, a
        // refusal. Two refusals would give 2 and an acceptance at least 10. Nothing is pumped
        // before the sum is read, so the answer has to come during the call itself.
        int answers = 0;
        check().checkModule(module, engine::Callback::lambda([&](const Value& ok) {
                                answers += ok.asBool() ? 10 : 1;
                            }),
                            key);
        EXPECT_EQ(answers, 1);
    }
    // This one goes through an ordinary open instead of a direct check, because the error line
    // expected next comes from the caller that receives the refusal.
    EXPECT_FALSE(opens("HeroPokedexModule"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "=============模块：HeroPokedexModule  分包出现错误=========="));
    EXPECT_EQ(downloads(), 0);
}

TEST_F(UIDownloadingTest, ASecondModuleOfAGroupDownloadedInThisRunOpensAtOnce) {
    start({{"PartsModule", 5, {{"res/parts.txt", "p"}}}});
    ASSERT_TRUE(opens("PartsModule"));
    EXPECT_EQ(downloads(), 1);
    // The first opening stored version 5 under PartsModule, the key this module is compared by
    // too, so the count has to stay at 1.
    EXPECT_TRUE(opens("PartsStrengthenModule"));
    EXPECT_EQ(downloads(), 1);
    EXPECT_TRUE(services->files().exists("res/parts.txt")) << "the folder is on the search path";
}

TEST_F(UIDownloadingTest, TheOverlayShowsTheProgressAndTheDownloaderHavingItOpensWithoutOne) {
    start({{"MailModule", 3, {{"res/mail.txt", "m"}}}});
    // Called directly, so the text can be checked without a download in progress. The overlay may
    // stand on either of two layers, and the test accepts both.
    check().onProgress(37);
    EXPECT_TRUE(onLayer("uiTopLayer", "加载中 (37%)") || onLayer("popLayer", "加载中 (37%)"));
    step(0.125);
    stage.render("UIDownloading-progress");
    ASSERT_TRUE(opens("MailModule"));
    // The store forgets the version, the downloader's record still has it.
    services->store().setInteger("MailModule", game::UIDownloading::ABSENT_VERSION);
    send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
         Value::map({{"moduleName", "MailModule"}}));
    // With these marks cleared and the stored version absent, the downloader's own record is the
    // one thing left that can spare a second download.
    game->subcontractFinish().clear();
    // Only an acceptance raises this count, so a refusal would let the pump below run out and fail
    // the test.
    int answers = 0;
    check().checkModule("MailModule",
                        engine::Callback::lambda([&](const Value& ok) { answers += ok.asBool(); }),
                        15);
    ASSERT_TRUE(pumpUntil([&] { return answers == 1; }, 120));
    // The one download is from the first opening. The direct check added none.
    EXPECT_EQ(downloads(), 1);
}

TEST_F(UIDownloadingTest, ACheckWhileOneDownloadsWaitsAndEachOpensWithItsOwnPackage) {
    start(
        {{"MailModule", 3, {{"res/mail.txt", "m"}}}, {"PartsModule", 5, {{"res/parts.txt", "p"}}}});
    std::vector<std::string> answers;
    auto answerAs = [&](const std::string& name) {
        // The name is captured by value because the callback is run after answerAs has returned
        // and its parameter is gone. The answers vector belongs to the test and outlives the pump,
        // so a reference is enough.
        return engine::Callback::lambda([&answers, name](const Value& ok) {
            answers.push_back(name + (ok.asBool() ? " opens" : " refused"));
        });
    };
    // Nothing is pumped between the three checks, so the second and third arrive while the first
    // is still unanswered. The keys 15 and 2 are those of the mail and parts groups.
    check().checkModule("MailModule", answerAs("mail"), 15);
    check().checkModule("PartsModule", answerAs("parts"), 2);
    check().checkModule("MailModule", answerAs("mail again"), 15);
    ASSERT_TRUE(pumpUntil([&] { return answers.size() == 3; }, 240));
    // Answers come in the order of the checks. The repeated mail check waits behind the parts
    // package instead of joining the first one.
    EXPECT_EQ(answers, (std::vector<std::string>{"mail opens", "parts opens", "mail again opens"}));
    // Three checks make two downloads, since version 3 of the mail package is already in when its
    // second check has its turn.
    EXPECT_EQ(downloads(), 2);
    EXPECT_EQ(stored("MailModule"), 3);
    EXPECT_EQ(stored("PartsModule"), 5);
    EXPECT_TRUE(services->files().exists("res/mail.txt"));
    EXPECT_TRUE(services->files().exists("res/parts.txt"));
}

TEST_F(UIDownloadingTest, AFailureResetsEveryGroupDeletesTheFolderAndABoxButtonTriesAgain) {
    start(
        {{"MailModule", 3, {{"res/mail.txt", "m"}}}, {"PartsModule", 5, {{"res/parts.txt", "p"}}}},
        {{"LegionModule", 9}});
    // Parts succeeds first and LegionModule starts at 9, so the resets checked below also cover
    // groups that had nothing to do with the failed package.
    ASSERT_TRUE(opens("PartsModule"));
    // The path has to match the published name, built from module and version. If the version in
    // the record above changes, change it here too, or the 500 reply hits nothing.
    const std::string mailPath = std::string(UPDATE_FOLDER) + "sub-MailModule-3.zip";
    server.route(mailPath, testsupport::LoopbackHttpServer::Reply{500, "down"});
    open("MailModule");
    // The module is not expected to appear, so the wait is for the host's delete call, which marks
    // the failure as handled.
    ASSERT_TRUE(pumpUntil([&] { return hostCalls("deleteDownloadDir") == 1; }, 120));
    for (const char* key : {"LegionModule", "PartsModule", "ConsigliereModule",
                            "ActivityCenterModule", "MailModule", "HeroModule"}) {
        EXPECT_EQ(stored(key), game::UIDownloading::FAILED_VERSION) << key;
    }
    // Key 2 is the parts group. It was downloaded in this run, and the failure of the mail package
    // takes that mark away as well.
    EXPECT_FALSE(game->subcontractFinish()[2]);
    EXPECT_EQ(state()->getModule("MailModule"), nullptr);
    // The package is back; a button of the box asks again 300 ms later.
    update.publish(4, 0, {}, {{"MailModule", 3, {{"res/mail.txt", "m"}}}});
    game->versionManager().loadServerVersion(update.versionText());
    step(0.125);  // the box builds
    tapBox("okBtn");
    step(0.125);
    // Only 125 ms have been stepped since the tap, less than the 300 ms delay, so the module must
    // not be there yet.
    EXPECT_EQ(state()->getModule("MailModule"), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return state()->getModule("MailModule") != nullptr; }, 120));
    EXPECT_EQ(stored("MailModule"), 3);
}

TEST_F(UIDownloadingTest, APackageWhoseDigestDiffersFromItsRecordIsRefusedAndNothingOfItIsKept) {
    Sub mail{"MailModule", 3, {{"res/mail.txt", "m"}}};
    // The download itself succeeds here. Only the digest in the record is wrong, so the refusal
    // has to come from comparing the two.
    mail.wrongMd5 = true;
    start({mail});
    testsupport::LogCapture log;
    open("MailModule");
    ASSERT_TRUE(pumpUntil([&] { return hostCalls("deleteDownloadDir") == 1; }, 120));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "未知错误：4"));
    EXPECT_EQ(state()->getModule("MailModule"), nullptr);
    // A bad digest ends like a failed request, with the version reset and the folder deleted, so
    // the next check sees a difference again.
    EXPECT_EQ(stored("MailModule"), game::UIDownloading::FAILED_VERSION);
    EXPECT_FALSE(services->files().exists("res/mail.txt"));
}

}  // namespace
}  // namespace entrytest
