/*
 * Drives the scrolling and zooming ground of the scene with direct calls and with touches queued
 * at the director's dispatcher. The fixture creates the scene from the game's texture manager and
 * adds it to the stage; queued touches reach it when a frame is stepped. Zoom and position are
 * then read back from the scene, and the log file shows whether an odd move was reported.
 */
#include "game/states/test/MainScene.h"

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/input/TouchDispatcher.h"
#include "game/Game.h"
#include "game/const/ModuleConfig.h"
#include "game/states/GameBaseState.h"

namespace shelltest {
namespace {

// Eight 320 x 720 pieces: a 1280 x 1440 ground, zoomed from 960 / 1440 to 1.5.
class MainSceneTest : public ShellFixture {
protected:
    // The game comes first because the scene is created from its texture manager.
    MainSceneTest() {
        makeGame();
        scene = game::MainScene::create(game->textureManager());
        stage.scene->addChild(scene);
    }
    // Fingers 0 and 1 at `spread` apart about (320, 480), as one event.
    void pinchEvent(engine::TouchPhase phase, double spread, std::vector<int> ids = {0, 1}) {
        std::vector<engine::TouchPoint> points;
        // Finger 0 goes left and finger 1 right by half the spread: 100 puts them at x 270 and
        // 370.
        for (int id : ids)
            points.push_back({id, {320 + (id == 0 ? -spread / 2 : spread / 2), 480}});
        stage.director.getTouchDispatcher().queueTouches(phase, points);
        stage.director.stepFrame(0.016);
    }
    engine::RefPtr<game::MainScene> scene;
};

TEST_F(MainSceneTest, ThePiecesMakeTheGroundAndPositionsStayWithinTheBounds) {
    EXPECT_EQ(scene->getMapSize(), engine::Size(1280, 1440));
    EXPECT_DOUBLE_EQ(scene->getMinScale(), 960.0 / 1440);
    struct Case {
        engine::Vec2 asked, placed;
    };
    // The stage is 640 x 960, so at zoom 1 the lowest position is 640 - 1280 = -640 across and 960
    // - 1440 = -480 up; the highest is 0. Beyond that the ground would no longer cover the stage.
    for (const Case& c : {Case{{-100, -100}, {-100, -100}}, Case{{50, 50}, {0, 0}},
                          Case{{-900, -900}, {-640, -480}}}) {
        scene->setMapPosition(c.asked);
        EXPECT_EQ(scene->getRootNode()->getPosition(), c.placed);
    }
}

TEST_F(MainSceneTest, APinchFollowsTheFingersRatioWithinTheZoomRange) {
    scene->setMapScale(0.7);
    pinchEvent(engine::TouchPhase::Began, 100);
    pinchEvent(engine::TouchPhase::Moved, 200);
    EXPECT_NEAR(scene->getMapScale(), 1.4, 1e-9) << "twice the distance, twice the zoom";
    // 400 against 200 would double 1.4 to 2.8, so the upper limit of 1.5 applies.
    pinchEvent(engine::TouchPhase::Moved, 400);
    EXPECT_DOUBLE_EQ(scene->getMapScale(), 1.5);
    pinchEvent(engine::TouchPhase::Moved, 10);
    EXPECT_DOUBLE_EQ(scene->getMapScale(), scene->getMinScale());

    // A third finger going down and up alone ends a single touch: the pinch keeps its base.
    stage.director.getTouchDispatcher().queueTouches(engine::TouchPhase::Began, {{2, {100, 100}}});
    stage.director.stepFrame(0.016);
    stage.director.getTouchDispatcher().queueTouches(engine::TouchPhase::Ended, {{2, {100, 100}}});
    stage.director.stepFrame(0.016);
    pinchEvent(engine::TouchPhase::Moved, 20);
    // The base is the last move, 10 apart at the smallest zoom, not the 100 the pinch began with:
    // 20 / 10 times 2/3 gives 4/3, still under 1.5. Measured from the beginning, the zoom would
    // stay at its minimum.
    EXPECT_NEAR(scene->getMapScale(), 2 * scene->getMinScale(), 1e-9);
}

// A third finger farther out takes over as the second pinch touch (id 2); a move listing only
// two touches has no entry at position 2.
TEST_F(MainSceneTest, AMoveWithoutBothPinchTouchesLeavesTheZoomWithOneReport) {
    auto touches = [&](engine::TouchPhase phase, std::vector<engine::TouchPoint> points) {
        stage.director.getTouchDispatcher().queueTouches(phase, std::move(points));
        stage.director.stepFrame(0.016);
    };
    scene->setMapScale(1);
    touches(engine::TouchPhase::Began, {{0, {300, 480}}, {1, {340, 480}}, {2, {500, 480}}});
    const std::string report =
        "MainScene: a pinch move without both of its touches: the zoom stays";
    // The log may already hold text, so only what is written after this point is searched.
    const std::size_t from = logFileText().size();
    touches(engine::TouchPhase::Moved, {{0, {290, 480}}, {2, {520, 480}}});
    EXPECT_DOUBLE_EQ(scene->getMapScale(), 1);
    const std::string log = logFileText().substr(from);
    EXPECT_NE(log.find(report), std::string::npos);
    // The first and the last match being the same place means the line occurs once.
    EXPECT_EQ(log.find(report), log.rfind(report)) << "one report";
}

}  // namespace
}  // namespace shelltest
