// The toolbar's skeleton: the bottom buttons, the scene button and the
// groups it shows per scene and per player, and stepping aside while a
// finger is held on the city.
#include "modules/toolbar/panel/ToolbarPanel.h"

#include <gtest/gtest.h>

#include "ToolbarFixture.h"
#include "engine/ui/ListView.h"
#include "modules/toolbar/panel/QueuePanel.h"
#include "support/NodeBounds.h"

namespace entrytest {
namespace {

using game::AppEvent;
using Strings = std::vector<std::string>;

struct ToolbarPanelTest : ToolbarFixture {
    std::vector<std::string> webPages() {
        std::vector<std::string> pages;
        for (const auto& call : host.calls())
            if (call.method == "showWebHtmlView") pages.push_back(call.args[0].asText());
        return pages;
    }
    void guideReward(int64_t rs) {
        game->getMsgCenter().sendNotification(Value(int64_t{AppEvent::NET_M2}),
                                              Value(int64_t{AppEvent::NET_M2_C20301}),
                                              Value::map({{"rs", rs}}));
    }
    std::string bottomPath(int item) {
        return "mainPanel/btnListView/btnItem" + std::to_string(item) + "/btn";
    }
};

TEST_F(ToolbarPanelTest, BottomButtonsOpenTheirScreensAndTheHelpPage) {
    start();
    for (int i = 1; i <= 10; ++i) press(bottomPath(i));
    EXPECT_EQ(opened,
              (Strings{"RegionModule", "TeamModule", "TaskModule", "MailModule", "BagModule",
                       "FriendModule", "GainModule", "HeroModule", "RankModule", "SettingModule"}));
    press(bottomPath(11));
    EXPECT_EQ(webPages(), Strings{"file:///android_asset/html/help.html"});
}

TEST_F(ToolbarPanelTest, WithRanksOffTheBarHasTenButtonsThatKeepTheirTargets) {
    start();
    ASSERT_FALSE(game->versionManager().loadServerVersion("{isShowRank = false}").isNull());
    module()->getToolbarView()->isShowRankItem();
    module()->getToolbarView()->isShowRankItem();  // a second ask removes nothing more
    auto* list = dynamic_cast<engine::ListView*>(node("mainPanel/btnListView"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getItems().size(), 10u);
    EXPECT_EQ(node(bottomPath(9)), nullptr);
    press(bottomPath(10));
    press(bottomPath(11));
    EXPECT_EQ(opened, Strings{"SettingModule"});
    EXPECT_EQ(webPages().size(), 1u);
}

TEST_F(ToolbarPanelTest, TheTutorialFlagOnTheFirstButtonGoesToTheNewestDungeon) {
    start();
    component::ComponentUtils::touch(dynamic_cast<engine::Widget*>(node(bottomPath(1))),
                                     engine::TouchEventType::Ended, Value(true));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(calls, Strings{"Dungeon.onExterInstanceSender 0"});
}

TEST_F(ToolbarPanelTest, TheTutorialPressesTheButtonsItFindsByName) {
    start();
    open("MainSceneModule");
    attrs({{P::POWER_level, 30}});  // past the screens' opening levels
    role().initOpenServerData(
        Value::map({{"type", 1}, {"allDay", 3}, {"canGet", Value::list()}}));
    // The scene button last: the map it opens changes the button's scene.
    for (const auto& [published, screen] :
         std::vector<std::pair<std::string, std::string>>{{"btnItem8", "HeroModule"},
                                                          {"treasureBtn", "TreasureModule"},
                                                          {"activBtn", "ActivityModule"},
                                                          {"openServerGiftBtn", "OpenServerGiftModule"},
                                                          {"sceneBtn", "MapModule"}}) {
        SCOPED_TRACE(published);
        opened.clear();
        auto* widget = dynamic_cast<engine::Widget*>(panel().getStoredWidget(published));
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(component::ComponentUtils::touch(widget, engine::TouchEventType::Ended));
        seconds(0.5);
        EXPECT_EQ(opened, Strings{screen});
    }
}

TEST_F(ToolbarPanelTest, TheSceneButtonToastsAtOnceAndItsLabelWaitsForTheModule) {
    start();
    open("MainSceneModule");
    opened.clear();
    // The map opens at level 1: the module refuses, the toast still shows.
    press("mainPanel/sceneBtn");
    EXPECT_TRUE(toast("前往世界地图"));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(label("mainPanel/sceneBtn/nameTxt"), "主城");
    attrs({{P::POWER_level, 1}});
    press("mainPanel/sceneBtn");
    EXPECT_EQ(opened, Strings{"MapModule"});
    EXPECT_EQ(label("mainPanel/sceneBtn/nameTxt"), "世界") << "as the map opened";

    module()->getToolbarView()->setCurSceneState("LegionSceneModule");
    EXPECT_EQ(label("mainPanel/sceneBtn/nameTxt"), "军团");
    EXPECT_EQ(groups(), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(shown("mainPanel/sceneBtn/campTxt"));
    EXPECT_FALSE(shown("mainPanel/sceneBtn/worldTxt"));
    opened.clear();
    press("mainPanel/sceneBtn");
    EXPECT_TRUE(toast("返回主城"));
    EXPECT_EQ(opened, Strings{"MainSceneModule"});
    EXPECT_EQ(label("mainPanel/sceneBtn/nameTxt"), "主城");
    EXPECT_TRUE(shown("mainPanel/sceneBtn/worldTxt"));
}

TEST_F(ToolbarPanelTest, ANewPlayerSeesNoGroupsUntilTheTutorialRewardArrivesOverTheCity) {
    start("赵云", true);
    open("MainSceneModule");
    EXPECT_EQ(groups(), (std::vector<bool>{false, false, false, true}));
    guideReward(3);
    EXPECT_EQ(groups(), (std::vector<bool>{false, false, false, true})) << "a refusal";
    guideReward(0);
    EXPECT_EQ(groups(), (std::vector<bool>{true, true, true, true}));
    EXPECT_FALSE(services->gameConfig().isNewPlayer);
}

TEST_F(ToolbarPanelTest, TheHelperGroupShowsOnlyOverTheCityUpToLevelTwenty) {
    struct Case {
        int64_t level;
        const char* scene;
        bool helper;
    };
    start();
    for (const Case& c : {Case{20, "MainSceneModule", true}, Case{21, "MainSceneModule", false},
                          Case{20, "MapModule", false}}) {
        SCOPED_TRACE(c.level);
        module()->getToolbarView()->setCurSceneState(c.scene);
        attrs({{P::POWER_level, c.level}});
        EXPECT_EQ(shown("funcPanel2"), c.helper);
        module()->getToolbarView()->setCurSceneState(c.scene);
        EXPECT_EQ(shown("funcPanel2"), c.helper);
    }
}

TEST_F(ToolbarPanelTest, AHeldFingerFadesTheGroupsAwayAndLiftingItBringsThemBack) {
    start();
    open("MainSceneModule");
    const double sideX = node("funcPanel4")->getPositionX();
    // As the city reports a touch beginning and ending.
    send(AppEvent::SCENE_EVENT, AppEvent::HIDE_MAIN_BTN, Value(true));
    seconds(1);
    EXPECT_EQ(groups(), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(shown("mainPanel/queueBtnBg"));
    send(AppEvent::SCENE_EVENT, AppEvent::HIDE_MAIN_BTN, Value(false));
    seconds(1);
    EXPECT_EQ(groups(), (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(shown("mainPanel/queueBtnBg"));
    EXPECT_EQ(node("funcPanel1")->getOpacity(), 255);
    EXPECT_DOUBLE_EQ(node("funcPanel4")->getPositionX(), sideX);
}

TEST_F(ToolbarPanelTest, LiftingTheFingerBringsBackOnlyTheGroupsShownBefore) {
    auto stepAside = [this] {
        for (bool held : {true, true, false}) {  // a second touch begins before the first ends
            send(AppEvent::SCENE_EVENT, AppEvent::HIDE_MAIN_BTN, Value(held));
            seconds(1);
        }
    };
    start("赵云", true);
    open("MainSceneModule");
    const std::vector<bool> newPlayer{false, false, false, true};
    ASSERT_EQ(groups(), newPlayer);
    stepAside();
    EXPECT_EQ(groups(), newPlayer) << "a new player still sees no groups";

    guideReward(0);
    attrs({{P::POWER_level, 21}});
    const std::vector<bool> aboveTwenty{true, false, true, true};
    ASSERT_EQ(groups(), aboveTwenty);
    stepAside();
    EXPECT_EQ(groups(), aboveTwenty) << "no helper group above level 20";
}

TEST_F(ToolbarPanelTest, TheMarchQueueSlideRestoresTheFoldStateItFound) {
    for (bool foldFirst : {false, true}) {
        SCOPED_TRACE(foldFirst);
        start();
        open("MainSceneModule");
        const double columnX = node("funcPanel1")->getPositionX();
        if (foldFirst) press("funcPanel3/upBtn");
        seconds(1);
        press("mainPanel/queueBtnBg/queueBtn");
        seconds(1);
        EXPECT_FALSE(shown("mainPanel/queueBtnBg"));
        EXPECT_FALSE(shown("funcPanel3/shopBtn")) << "folded while the queue is out";
        auto* queue = module()->getToolbarView()->getQueuePanel();
        tap(queue->getChildByName("bgPanel/mainPanel/queueBtnBg/queueBtn"));
        seconds(1);
        EXPECT_TRUE(shown("mainPanel/queueBtnBg"));
        EXPECT_EQ(shown("funcPanel3/shopBtn"), !foldFirst);
        EXPECT_EQ(shown("funcPanel3/noticeBtn"), !foldFirst);
        EXPECT_DOUBLE_EQ(node("funcPanel1")->getPositionX(), columnX);
        endGame();
    }
}

// On the world map the prosperity group stands under the map's bar; the march
// queue's slide brings it back there, and the city brings back its own place.
TEST_F(ToolbarPanelTest, TheProsperityGroupKeepsThePlaceOfEachScene) {
    start();
    attrs({{P::POWER_level, 30}});
    open("MainSceneModule");
    const engine::Vec2 inTheCity = node("funcPanel4")->getPosition();
    open("MapModule");
    seconds(1);
    const engine::Vec2 onTheMap = node("funcPanel4")->getPosition();
    EXPECT_DOUBLE_EQ(onTheMap.x, inTheCity.x);
    EXPECT_DOUBLE_EQ(onTheMap.y, game::ToolbarPanel::MAP_SIDE_PANEL_Y);
    press("mainPanel/queueBtnBg/queueBtn");
    seconds(1);
    EXPECT_LT(node("funcPanel4")->getPositionX(), inTheCity.x) << "out of the queue's way";
    auto* queue = module()->getToolbarView()->getQueuePanel();
    tap(queue->getChildByName("bgPanel/mainPanel/queueBtnBg/queueBtn"));
    seconds(1);
    EXPECT_EQ(node("funcPanel4")->getPosition(), onTheMap);
    open("MainSceneModule");
    seconds(1);
    EXPECT_EQ(node("funcPanel4")->getPosition(), inTheCity);
}

TEST_F(ToolbarPanelTest, TheMapFrame) {
    start();
    attrs({{P::POWER_level, 30}});
    open("MapModule");
    EXPECT_EQ(groups(), (std::vector<bool>{false, false, false, true}));
    seconds(1);
    stage.render("ToolbarPanel-map");
}

// The frame-statistics line, once it reads its figures, covers neither a
// bottom button's caption nor the chat line, in the city and on the map.
TEST_F(ToolbarPanelTest, TheStatisticsLineStandsClearOfTheCaptionsAndTheChatLine) {
    start();
    attrs({{P::POWER_level, 30}});
    stage.host->renderer().setStatsOverlayVisible(true);
    engine::Node* stats = stage.host->statsLine();
    ASSERT_NE(stats, nullptr);
    std::vector<std::string> covered{"mainPanel/chatPanel"};
    for (int i = 1; i <= game::ToolbarPanel::MAX_BTN; ++i)
        covered.push_back("mainPanel/btnListView/btnItem" + std::to_string(i) + "/btn/nameTxt");
    for (const auto& [scene, frame] :
         {std::pair{"MainSceneModule", "city"}, std::pair{"MapModule", "map"}}) {
        SCOPED_TRACE(scene);
        open(scene);
        seconds(1);
        for (int i = 0; i <= 30; ++i) stage.director.renderFrame();
        ASSERT_GT(testsupport::worldBox(*stats).size.width, 200) << "the line reads its figures";
        for (const std::string& path : covered) {
            SCOPED_TRACE(path);
            engine::Node* caption = node(path);
            ASSERT_NE(caption, nullptr);
            EXPECT_TRUE(testsupport::apart(testsupport::worldBox(*stats), testsupport::worldBox(*caption)));
        }
        stage.render(std::string("ToolbarPanel-statistics-") + frame);
    }
}

TEST_F(ToolbarPanelTest, TheRoleProxyFindsTheBagButtonUntilThePanelEnds) {
    start();
    EXPECT_EQ(role().getToolbarPanel(), &panel());
    const engine::Vec2 bag = panel().getBtnItem5Pos();
    EXPECT_GT(bag.x, 0);
    module()->finalize();
    EXPECT_EQ(role().getToolbarPanel(), nullptr);
}

}  // namespace
}  // namespace entrytest
