// The hot-update checker: when it asks for the version file at all, which
// package it fetches for which versions, how it answers replies, a failed
// check and silence, and the store page for a newer main version.
#include "modules/loader/GameLoader.h"

#include <gtest/gtest.h>

#include "EntryFixture.h"
#include "modules/loader/LoaderModule.h"
#include "support/LogCapture.h"

namespace entrytest {
namespace {

using Reply = testsupport::LoopbackHttpServer::Reply;
using Package = testsupport::UpdateFolderServer::Package;

struct GameLoaderTest : EntryFixture {
    game::GameLoader* loader() {
        auto* module = dynamic_cast<game::LoaderModule*>(state()->getModule("LoaderModule"));
        return module ? module->getLoader() : nullptr;
    }
    // Gives 0 when nothing is stored, so a stored 0 and a missing entry look the same to the
    // tests.
    int64_t storedPatch() { return services->store().getInteger("localVersion-14", 0); }
    int deletes() { return hostCalls("deleteDownloadDir"); }
    // Among the requests from the `since`-th on.
    bool packageRequested(const std::string& name, std::size_t since = 0) {
        // The server's request list runs on across the games of one test, so a case passes its
        // starting index to leave out earlier downloads.
        const auto& requests = server.requests();
        for (std::size_t i = since; i < requests.size(); ++i) {
            if (requests[i].path == std::string(UPDATE_FOLDER) + name + ".zip") return true;
        }
        return false;
    }
};

TEST_F(GameLoaderTest, TheDevelopmentPlatformOrAHostWithoutFoldersGoesStraightToLogin) {
    // Each pass removes one condition only: first a desktop host that has the folder function,
    // then an Android host without it. Either one alone must skip the check.
    for (bool development : {true, false}) {
        SCOPED_TRACE(development ? "development platform" : "no download folders");
        host.setPlatform(development ? engine::Platform::Desktop : engine::Platform::Android);
        host.setFunction(engine::HostFunction::CreateDownloadDir, development);
        makeGame().startGame();
        ASSERT_TRUE(pumpUntil([this] { return inState("LoginState"); }, 5));
        EXPECT_EQ(versionRequests(), 0);
        EXPECT_EQ(hostCalls("createDownloadDir"), 0);
        endGame();
    }
}

TEST_F(GameLoaderTest,
       NoPatchAboveTheInstalledOneEntersTheGameAndDeletesTheFolderOnlyAtOrBelowThePackagePatch) {
    // The installed patch is the stored one, or the package's own when nothing is stored. No
    // download is due while the server's patch does not exceed it.
    struct Case {
        int packagePatch;
        int stored;  // 0: nothing stored
        int server;
        bool deleted;
    };
    // The folder goes only when the server's patch is at or below the package's. With 3/5/4, 4 is
    // not above the installed 5, so the game starts, but 4 is above 3 and the folder stays; with
    // 3/5/3 it is deleted. In 3/0/0 the package patch 3 counts as installed.
    for (const Case& c : {Case{0, 0, 0, true}, Case{3, 5, 4, false}, Case{3, 5, 3, true},
                          Case{3, 0, 0, true}, Case{2, 6, 6, false}}) {
        SCOPED_TRACE(std::to_string(c.packagePatch) + "/" + std::to_string(c.stored) + "/" +
                     std::to_string(c.server));
        setDevice(c.packagePatch);
        update.publish(4, c.server, {});
        makeGame();
        // The store exists once the game is made, and the checker reads it after the start, so the
        // value has to be set between the two.
        services->store().setInteger("localVersion-14", c.stored);
        // Drops the calls of earlier cases so that deletes() counts this start alone.
        host.clearCalls();
        game->startGame();
        ASSERT_TRUE(pumpUntil([this] { return inState("LoginState"); }));
        EXPECT_EQ(deletes(), c.deleted ? 1 : 0);
        // version follows the server and clientVersion the installed patch: 3/5/4 ends with 4.4
        // and 4.5.
        EXPECT_EQ(services->gameConfig().version, "4." + std::to_string(c.server));
        EXPECT_EQ(services->gameConfig().clientVersion,
                  "4." + std::to_string(c.stored ? c.stored : c.packagePatch));
        EXPECT_EQ(storedPatch(), c.stored ? c.stored : c.packagePatch)
            << "the package patch is stored when none was";
        endGame();
    }
}

TEST_F(GameLoaderTest, APatchWithinFiveOfTheInstalledOneIsIncrementalAndAFartherOneFull) {
    struct Case {
        int installed;
        const char* package;
    };
    // From 2 to 7 is a distance of 5, still incremental, so the name starts at the installed
    // patch. From 1 to 7 is 6, so the full package, named from 0, is fetched.
    for (const Case& c : {Case{2, "package-2-7"}, Case{1, "package-0-7"}}) {
        SCOPED_TRACE(c.package);
        setDevice(c.installed);
        // A folder of its own: the first case's install would answer "no new version".
        host.setDownloadRoot((temp.path() / c.package).string());
        // Only the other package is offered: the chosen name must be the one fetched.
        update.publish(4, 7, {Package{2, 7, {{"a.txt", "a"}}}, Package{0, 7, {{"a.txt", "a"}}}});
        makeGame();
        // 0 makes the device's patch count as the installed one, whatever an earlier case has
        // stored.
        services->store().setInteger("localVersion-14", 0);
        const std::size_t since = server.requests().size();
        game->startGame();
        ASSERT_TRUE(pumpUntil([&] { return packageRequested(c.package, since); }));
        EXPECT_FALSE(packageRequested(
            std::string(c.package) == "package-2-7" ? "package-0-7" : "package-2-7", since));
        endGame();
    }
}

TEST_F(GameLoaderTest, TheFirstGoodReplyWinsAndLaterRepliesAreIgnored) {
    setDevice(0);
    // Returning no reply leaves the request open; the test answers it later through release().
    server.route(std::string(UPDATE_FOLDER) + "version.json",
                 [](const testsupport::LoopbackHttpServer::Request&) -> std::optional<Reply> {
                     return std::nullopt;
                 });
    makeGame().startGame();
    ASSERT_TRUE(pumpUntil([this] { return server.heldCount() == 1; }));
    step(10);  // the watchdog asks again
    ASSERT_TRUE(pumpUntil([this] { return server.heldCount() == 2; }));
    // The first request is answered, then the second one.
    ASSERT_TRUE(server.release(Reply{200, "return { mainVersion = 4, subVersion = 0 }"}));
    ASSERT_TRUE(pumpUntil([this] { return inState("LoginState"); }));
    ASSERT_TRUE(server.release(Reply{200, "return { mainVersion = 9, subVersion = 3 }"}));
    // Gives the late reply time to arrive. Had it been taken, the main version would now be 9.
    pump.pumpFrames(10);
    EXPECT_EQ(services->gameConfig().version, "4.0");
    EXPECT_EQ(game->versionManager().getMainVersion(), 4);
}

TEST_F(GameLoaderTest, AFailedOrUnreadableReplyIsAskedForAgainAfterTwoSeconds) {
    // An HTTP error and a 200 whose text breaks off in the middle must lead to the same retry.
    for (const Reply& reply : {Reply{500, "down"}, Reply{200, "return { mainVersion = "}}) {
        SCOPED_TRACE(reply.status);
        setDevice(0);
        update.setVersionReply(reply);
        // Requests of the earlier case are already counted, so each case measures from its own
        // start.
        const int before = versionRequests();
        makeGame().startGame();
        ASSERT_TRUE(pumpUntil([&] { return versionRequests() == before + 1; }));
        pump.pumpFrames(60);  // one second: no second request yet
        EXPECT_EQ(versionRequests(), before + 1);
        // The message ends with the HTTP status, so the unreadable reply shows 200 although it
        // counts as a failure.
        EXPECT_TRUE(
            onLayer("popLayer", "获取版本信息异常，重新获取版本" + std::to_string(reply.status)));
        EXPECT_TRUE(pumpUntil([&] { return versionRequests() == before + 2; }, 90));
        EXPECT_FALSE(inState("LoginState"));
        endGame();
    }
}

TEST_F(GameLoaderTest, AFailedCountCheckForgetsThePatchAndStartsAgainAfterAButton) {
    setDevice(1);
    // The package holds one file while its record speaks of 99, so the count check cannot pass.
    update.publish(4, 3, {Package{1, 3, {{"a.txt", "a"}}, false, 99}});
    makeGame().startGame();
    ASSERT_TRUE(pumpUntil([this] { return onLayer("uiTopLayer", "更新异常，请检测网络"); }));
    EXPECT_EQ(storedPatch(), 1) << "key reset to the package patch";
    EXPECT_EQ(deletes(), 1);
    EXPECT_FALSE(std::filesystem::exists(patchFolder() + "/.patch-version"))
        << "the downloader's record is forgotten";
    // The failure leaves the player in the update state; nothing goes on until the button is
    // tapped.
    EXPECT_EQ(game->getCurBaseState()->liveKind(), "UpdateState");
    const int before = versionRequests();
    tapBox("okBtn");
    // The restart is delayed: 2.625 seconds after the tap no request has gone out, and it follows
    // shortly after.
    step(2.625);
    EXPECT_EQ(versionRequests(), before);
    ASSERT_TRUE(pumpUntil([&] { return versionRequests() == before + 1; }, 30));
    // The package is still the bad one, so seeing the same box again proves that the whole check
    // ran a second time.
    ASSERT_TRUE(pumpUntil([this] { return onLayer("uiTopLayer", "更新异常，请检测网络"); }));
}

TEST_F(GameLoaderTest, APackageWhoseDigestDiffersFromItsRecordIsRefusedAndNothingOfItIsKept) {
    setDevice(0);
    // The flag after the file list makes the recorded digest differ from the package's real one.
    update.publish(4, 2, {Package{0, 2, {{"excelConfig/Patched.json", "{}"}}, true}});
    makeGame().startGame();
    ASSERT_TRUE(pumpUntil([this] { return onLayer("uiTopLayer", "更新异常，请检测网络"); }));
    // The player sees the general network text; the particular error number goes to the log.
    EXPECT_NE(logFileText().find("未知错误：4"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(patchFolder() + "/excelConfig/Patched.json"));
    // A refused package must neither count as installed nor cause a reload, or the next check
    // would start from a patch that is not there.
    EXPECT_EQ(storedPatch(), 0);
    EXPECT_EQ(reloads, 0);
}

TEST_F(GameLoaderTest, SilenceRetriesEveryTenSecondsWithTheBoxOnEveryThirdRetryAcrossRestarts) {
    setDevice(0);
    server.route(std::string(UPDATE_FOLDER) + "version.json",
                 [](const testsupport::LoopbackHttpServer::Request&) -> std::optional<Reply> {
                     return std::nullopt;
                 });
    makeGame().startGame();
    ASSERT_TRUE(pumpUntil([this] { return versionRequests() == 1; }));
    // The loader itself is on that layer too.
    auto boxes = [this] { return state()->getLayer("uiTopLayer")->getChildren().size() - 1; };
    for (int retry = 1; retry <= 4; ++retry) {
        // Steps to just under the deadline: 9.875 seconds and two frames are about 9.91. The 0.125
        // below then crosses ten seconds, which pins the interval from both sides.
        step(9.875);
        pump.pumpFrames(2);
        EXPECT_EQ(versionRequests(), retry) << "not before ten seconds";
        step(0.125);
        ASSERT_TRUE(pumpUntil([&] { return versionRequests() == retry + 1; }, 30));
        // The box opens at retry 3. Retry 4 opens no further one, so the count stays at 1.
        EXPECT_EQ(boxes(), retry >= 3 ? 1u : 0u) << "retry " << retry;
    }
    // The count is kept by the game and not by the loader, which is why the restart below does not
    // clear it.
    EXPECT_EQ(game->versionRetryNumber(), 4);
    // A restart of the check keeps the count: the next box comes at retry 6.
    loader()->startCheckVersion();
    // This is retry 5, not a multiple of three, so no box is added.
    step(10);
    EXPECT_EQ(boxes(), 1u);
    step(10.5);
    EXPECT_EQ(boxes(), 2u) << "the sixth retry";
}

TEST_F(GameLoaderTest, AHigherServerMainVersionOpensTheStorePageAndStays) {
    host.setPlatform(engine::Platform::Ios);
    setDevice(0);
    // Main version 5 stands against the client's 4. No package is offered, because a new main
    // version is not installed as a patch.
    update.publish(5, 0, {});
    makeGame().startGame();
    ASSERT_TRUE(
        pumpUntil([this] { return !host.callsOf("class").empty() && versionRequests() == 1; }));
    // Further frames give the loader the chance to move on, so the state check below shows that it
    // really stays.
    pump.pumpFrames(30);
    bool opened = false;
    for (const auto& call : host.callsOf("class")) {
        // Other host calls are passed over; what counts is that the store call carries the
        // configured page address.
        if (call.method == "openAppStore")
            opened = call.args.asText() == "https://store.example/app";
    }
    EXPECT_TRUE(opened);
    EXPECT_TRUE(inState("UpdateState"));
}

}  // namespace
}  // namespace entrytest
