// The loader screen: its first show (effects, version line, the bar in the
// layout bar's place, hidden status widgets), the bar's three ways of moving
// and the size line of the update loader; and the same screen as the scene
// state's loading screen.
#include "modules/loader/panel/LoaderPanel.h"

#include <gtest/gtest.h>

#include "EntryFixture.h"
#include "modules/loader/LoaderModule.h"
#include "modules/loader/view/LoaderView.h"

namespace entrytest {
namespace {

using Reply = testsupport::LoopbackHttpServer::Reply;

// The server holds back a reply when a route returns nullopt, and the tests use this to stop the
// update at a known point and look at the loader there.
struct LoaderPanelTest : EntryFixture {
    // The update state's loader, its version request held.
    game::LoaderModule& openUpdateLoader() {
        setDevice(0);
        // The route has to stand before the game starts, because starting it sends the version
        // request.
        server.route(std::string(UPDATE_FOLDER) + "version.json",
                     [](const testsupport::LoopbackHttpServer::Request&) -> std::optional<Reply> {
                         return std::nullopt;
                     });
        makeGame().startGame();
        // Once the request is held the loader is open and waiting, so the caller gets a screen
        // that no reply can change until the test releases one.
        EXPECT_TRUE(pumpUntil([this] { return server.heldCount() == 1; }));
        return *dynamic_cast<game::LoaderModule*>(state()->getModule("LoaderModule"));
    }
    static game::LoaderPanel& panelOf(game::LoaderModule& m) {
        return *m.getLoaderView()->getLoaderPanel();
    }
    // Gives null when the path is missing or names a node that is not a text; callers dereference
    // the result directly.
    static engine::Text* label(game::LoaderPanel& p, const char* path) {
        return dynamic_cast<engine::Text*>(p.getChildByName(path));
    }
};

TEST_F(LoaderPanelTest, TheFirstShowPutsABarInTheLayoutBarsPlaceAndShowsTheVersionBeforeTheFile) {
    game::LoaderModule& loader = openUpdateLoader();
    game::LoaderPanel& panel = panelOf(loader);
    EXPECT_EQ(label(panel, "versionTxt")->getString(), "1.0.0.0");
    engine::Node* mainPanel = panel.getChildByName("mainPanel");
    // The layout's own bar must be gone, otherwise two bars would lie in the same place. The new
    // one is reached through getBar and hangs under the same mainPanel.
    EXPECT_EQ(panel.getChildByName("mainPanel/stateBar"), nullptr)
        << "the layout's bar is released";
    engine::ProgressTimer* bar = panel.getBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getParent(), mainPanel);
    EXPECT_EQ(bar->getPosition().x, 250);
    EXPECT_EQ(bar->getPosition().y, 40);
    EXPECT_EQ(bar->getPercentage(), 0);
    EXPECT_EQ(bar->getMidpoint().x, 0) << "fills from the left";
    EXPECT_FALSE(panel.getChildByName("mainPanel/stateImg")->isVisible());
    EXPECT_FALSE(panel.getChildByName("mainPanel/stateTxt")->isVisible());
    EXPECT_EQ(panel.getChildByName("bgPanel")->getChildren().size(), 3u)
        << "the background and two effects";
    EXPECT_EQ(loader.uiLayerName, "uiTopLayer");
    EXPECT_FALSE(loader.isFullScreen);
}

TEST_F(LoaderPanelTest, TheUpdateLoaderRunsItsBarInTwoHundredthsAndKeepsTheSizeLineCurrent) {
    game::LoaderModule& loader = openUpdateLoader();
    game::LoaderPanel& panel = panelOf(loader);
    // The package's download is held, so the screen stays on it.
    update.publish(4, 7, {testsupport::UpdateFolderServer::Package{0, 7, {{"a.txt", "a"}}}});
    // Set before the version reply is released, since that reply leads straight to the package
    // request.
    server.route(std::string(UPDATE_FOLDER) + "package-0-7.zip",
                 [](const testsupport::LoopbackHttpServer::Request&) -> std::optional<Reply> {
                     return std::nullopt;
                 });
    // Answers the held version request. The wait below checks the version as well as the held
    // count, because a count of 1 alone could still mean the version request.
    ASSERT_TRUE(server.release(Reply{200, update.versionText()}));
    ASSERT_TRUE(pumpUntil(
        [this] { return server.heldCount() == 1 && services->gameConfig().version == "4.7"; }));
    // 3 * 1048576 + 524288 = 3670016 bytes, which is 3.5 times 1048576 and is shown as 3.50M.
    loader.setUpdateFileSize(engine::Value(int64_t(3) * 1024 * 1024 + 512 * 1024));
    EXPECT_EQ(label(panel, "mainPanel/stateTxt")->getString(),
              "正在热更新->1.0.3.7 文件：3.50M 进度: 0%");
    EXPECT_TRUE(panel.getChildByName("mainPanel/stateTxt")->isVisible());
    // The text follows at once while the bar still has to move. The two expected lines also differ
    // by a space before the percentage, and both are compared exactly.
    loader.setProgress(37);
    EXPECT_EQ(label(panel, "mainPanel/stateTxt")->getString(),
              "正在热更新->1.0.3.7 文件：3.50M 进度:37%");
    // Two frames of 0.01 s make up the bar's whole run: after the first it is still short of 37,
    // after the second it stands on it.
    stage.director.stepFrame(0.01);
    EXPECT_LT(panel.getBar()->getPercentage(), 37);
    stage.director.stepFrame(0.01);
    EXPECT_DOUBLE_EQ(panel.getBar()->getPercentage(), 37);
    stage.render("LoaderPanel-update");
}

TEST_F(LoaderPanelTest, InTheSceneStateItIsALoadingScreenOnThePopLayerWithoutSizeLine) {
    openUpdateLoader();
    // A second loader, registered under a name of its own beside the update loader, so opening it
    // goes through the same message as any module and leaves the first one registered.
    auto scene = engine::make<game::LoaderModule>("Scene");
    state()->registerModule("SceneLoader", scene);
    send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT,
         engine::Value::map({{"moduleName", "SceneLoader"}}));
    EXPECT_EQ(scene->uiLayerName, "popLayer");
    EXPECT_EQ(scene->getRootNode()->getLocalZOrder(), game::LoaderModule::SCENE_Z_ORDER);
    EXPECT_EQ(scene->getLoader(), nullptr) << "no checker";
    game::LoaderPanel& panel = panelOf(*scene);
    struct Case {
        engine::Value record;
        double afterTenth;  // the bar 0.1 s later
        double afterHalf;
    };
    // The rows share one bar and each starts where the last ended, so their order matters. From 0
    // to 40 the bar is at 20 after 0.1 s, half of a 0.2 s run. With noAction it jumps to 80. With
    // a delay of 0.4 it covers a quarter of the way from 80 to 100 in 0.1 s, which is 85.
    for (const Case& c : {Case{engine::Value::map({{"percent", 40}}), 20, 40},
                          Case{engine::Value::map({{"percent", 80}, {"noAction", true}}), 80, 80},
                          Case{engine::Value::map({{"percent", 100}, {"delay", 0.4}}), 85, 100}}) {
        send(game::AppEvent::LOADER_MAIN_EVENT, game::AppEvent::LOADER_UPDATE_PROGRESS, c.record);
        stage.director.stepFrame(0.1);
        // The tolerance of half a percent leaves room for rounding in the moving bar.
        EXPECT_NEAR(panel.getBar()->getPercentage(), c.afterTenth, 0.5)
            << c.record["percent"].asInt();
        stage.director.stepFrame(0.4);
        EXPECT_NEAR(panel.getBar()->getPercentage(), c.afterHalf, 0.5);
    }
    // A size is given, yet the text must stay hidden, unlike in the update loader.
    scene->setUpdateFileSize(engine::Value(1024));
    EXPECT_FALSE(panel.getChildByName("mainPanel/stateTxt")->isVisible()) << "no size line";
}

}  // namespace
}  // namespace entrytest
