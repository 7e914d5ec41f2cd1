/*
 * Checks how a tiled city map is laid out, dragged, flung, pinched, tapped, centred and zoomed in
 * on entry. The fixture draws plain tiles into a temporary folder, builds the map from them and
 * puts it on the stage, and buildings are added as children of its ground. Touches go through the
 * stage's dispatcher, and time moves only when a test steps frames, so speeds, delays and slide
 * lengths come out exactly. Tests that run several cases on one map set its position again before
 * each, since a drag or slide leaves the ground where it ended.
 */
#include "component/SceneMap.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "UiKitFixture.h"
#include "engine/render/Image.h"
#include "engine/ui/Layout.h"
#include "support/TempFolder.h"

namespace frameworktest {
namespace {

using engine::TouchPhase;
using engine::Vec2;

class Owner : public component::SceneMapOwner {
public:
    bool isModuleVisible() const override { return visible; }
    void setAllBuildingNameVisible(bool shown) override { nameCalls.push_back(shown); }
    bool visible = true;
    std::vector<bool> nameCalls;
};

// Taps arrive with a list holding the tinted widget.
class Taps : public engine::Ref {
public:
    Taps() : Ref("Taps") {}
    // Keeps plain pointers, which are good for as long as the test holds its buildings.
    void onTap(const engine::Value& args) { widgets.push_back(args.at(0).asObject()); }
    std::vector<engine::Ref*> widgets;
};

// A city map of test tiles: two rows of `columns` tiles of `tile` points.
class TestMap : public component::SceneMap {
public:
    TestMap(component::UiServices& services, component::SceneMapOwner& owner,
            const std::string& pattern, int columns)
        : SceneMap(services, owner) {
        // Set once the base constructor has finished, so the base can use these values only after
        // construction.
        url = pattern;
        maxCol = columns;
    }
};

class SceneMapTest : public UiKitFixture {
protected:
    // Tiles 256 x 480, five a row: a 1280 x 960 ground under the 640 x 800 view.
    void makeMap(int columns = 5, int width = 256, int height = 480) {
        // Two rows need 2 * columns tiles, numbered from 1 with two digits to match the map's name
        // pattern.
        for (int n = 1; n <= 2 * columns; ++n) {
            char name[64];
            std::snprintf(name, sizeof name, "tile_%02d.png", n);
            std::string why;
            // A failed ASSERT returns from this helper only, not from the test that called it, and
            // it requires the helper to return void.
            ASSERT_TRUE(engine::savePng(testsupport::solidImage(width, height, {40, 80, 40, 255}),
                                        folder.file(name), &why))
                << why;
        }
        stage.files.setSearchPaths({folder.path().string()});
        map = engine::RefPtr<TestMap>(new TestMap(services, owner, "tile_%02d.png", columns));
        stage.scene->addChild(map);
    }
    engine::RefPtr<engine::Widget> building(const Vec2& at, const engine::Size& size = {100, 100}) {
        auto w = engine::Layout::create();
        w->setContentSize(size);
        w->setPosition(at);
        // Turned on so that a test can see the map turn it off on registration.
        w->setTouchEnabled(true);
        map->addChildToMap(w);
        return w;
    }
    void touch(TouchPhase phase, const Vec2& at, int id = 0) {
        // Every phase gets a frame of its own, 10 ms long; tests that time a touch have to count
        // these frames.
        stage.director.getTouchDispatcher().queueTouches(phase, {engine::TouchPoint{id, at}});
        stage.director.stepFrame(0.010);
    }

    testsupport::TempFolder folder;
    Owner owner;
    engine::RefPtr<TestMap> map;
    engine::RefPtr<Taps> taps = engine::make<Taps>();
};

TEST_F(SceneMapTest, TheTilesMakeTheGroundAndTheLimitsKeepItUnderTheView) {
    makeMap();
    // Five tiles of 256 make 1280, two rows of 480 make 960.
    EXPECT_EQ(map->getMapSize(), engine::Size(1280, 960));
    EXPECT_EQ(map->getViewSize(), engine::Size(640, 800));
    // The ground must cover the view both ways: 640 / 1280 is 0.5, 800 / 960 is about 0.83, and
    // the larger one decides.
    EXPECT_DOUBLE_EQ(map->getMinScale(), 800.0 / 960);
    const auto& limits = map->getLimits();
    // The lowest position brings the far edge of the ground to the edge of the view: 640 - 1280 =
    // -640 across and 800 - 960 = -160 up.
    EXPECT_DOUBLE_EQ(limits.minX, -640);
    EXPECT_DOUBLE_EQ(limits.maxX, 0);
    EXPECT_DOUBLE_EQ(limits.minY, -160);
    EXPECT_DOUBLE_EQ(limits.maxY, 0);
    // Bottom row (tiles 6..10) from the 60-point margin, the top row above it.
    const auto& tiles = map->getRootNode()->getChildren();
    ASSERT_EQ(tiles.size(), 10u);
    // Tiles are placed by their centres, half of 256 across and half of 480 up. The last one is
    // four tiles further right, 4 * 256 + 128 = 1152, and one row higher.
    EXPECT_EQ(tiles[0]->getPosition(), Vec2(128, 60 + 240));
    EXPECT_EQ(tiles[9]->getPosition(), Vec2(1152, 540 + 240));

    struct Case {
        Vec2 asked, placed;
    };
    // One position within the limits, one above both maxima and one below both minima; the last
    // two are clamped on each axis.
    for (const Case& c : {Case{{-100, -100}, {-100, -100}}, Case{{50, 20}, {0, 0}},
                          Case{{-900, -300}, {-640, -160}}})
        EXPECT_EQ(map->adjustPosition(c.asked), c.placed);
}

TEST_F(SceneMapTest, AGroundNarrowerThanTheViewSitsAtItsMaximum) {
    makeMap(1, 200, 200);  // 200 x 400: narrower and lower than the view
    // The lower limit lies above the upper one, so no position can meet both, and the maximum has
    // to win.
    EXPECT_GT(map->getLimits().minX, map->getLimits().maxX);
    EXPECT_EQ(map->adjustPosition({-300, -300}),
              Vec2(map->getLimits().maxX, map->getLimits().maxY));
}

TEST_F(SceneMapTest, ATapIsATouchThatEndsWithinTenPointsOfWhereItBegan) {
    makeMap();
    auto b = building({100, 100});
    // The building covers 100 to 200 both ways, so a touch at 150, 150 lands in its middle.
    map->addSceneTouchEvent(b.get(), taps.get(), engine::Callback::of<&Taps::onTap>(taps.get()));
    EXPECT_FALSE(b->isTouchEnabled()) << "the map alone hit-tests it";
    struct Case {
        Vec2 wander, up;
        bool tap;
    };
    // Only the distance at release counts, not the furthest point reached: 159 is 9 away and a
    // tap, 160 is exactly 10 away and no longer one.
    const Case cases[] = {
        {{150, 150}, {150, 150}, true},  // never moved
        {{190, 150}, {159, 150}, true},  // wandered 40 points, came back to 9
        {{190, 150}, {160, 150}, false},
    };
    for (const Case& c : cases) {
        taps->widgets.clear();
        // The drag in the case before moved the ground and the building with it.
        map->setMapPosition({0, 0});
        touch(TouchPhase::Began, {150, 150});
        if (c.wander != Vec2(150, 150)) touch(TouchPhase::Moved, c.wander);
        if (c.up != c.wander) touch(TouchPhase::Moved, c.up);
        touch(TouchPhase::Ended, c.up);
        // The callback comes some time after the release, so the wait has to outlast that delay.
        stepMs(300);
        EXPECT_EQ(taps->widgets.size(), c.tap ? 1u : 0u) << c.up.x;
    }
    // The owner is asked to show the building names first and to hide them in the end.
    EXPECT_EQ(owner.nameCalls.front(), true);
    EXPECT_EQ(owner.nameCalls.back(), false);
}

TEST_F(SceneMapTest, TheFirstRegisteredEnabledWidgetTakesTheTapAndTwoQuickTapsCallOnce) {
    makeMap();
    auto under = building({100, 100});
    auto over = building({100, 100});
    auto other = building({300, 100});
    auto cb = engine::Callback::of<&Taps::onTap>(taps.get());
    map->addSceneTouchEvent(under.get(), taps.get(), cb);
    map->addSceneTouchEvent(over.get(), taps.get(), cb);
    map->addSceneTouchEvent(other.get(), taps.get(), cb);
    stage.director.getTouchDispatcher().tap({150, 150});
    stepMs(300);
    ASSERT_EQ(taps->widgets.size(), 1u);
    EXPECT_EQ(taps->widgets[0], under.get()) << "registration order, not drawing order";

    // A disabled widget is passed over and the tap goes to the next one registered at that point.
    // This is not the touch flag, which registration has already turned off.
    under->setEnabled(false);
    stage.director.getTouchDispatcher().tap({150, 150});
    stepMs(300);
    EXPECT_EQ(taps->widgets.back(), over.get());

    taps->widgets.clear();
    stage.director.getTouchDispatcher().tap({150, 150});
    // After 100 ms the first tap is still waiting to be delivered, so the second can take its
    // place.
    stepMs(100);
    stage.director.getTouchDispatcher().tap({350, 150});
    stepMs(300);
    EXPECT_EQ(taps->widgets, std::vector<engine::Ref*>{other.get()})
        << "the later tap replaces the first";
}

TEST_F(SceneMapTest, AFlingFollowsOnlyTouchesShorterThanOnePointTwoSeconds) {
    makeMap();
    struct Case {
        int heldMs;
        bool flings;
    };
    for (const Case& c : {Case{200, true}, Case{1300, false}}) {
        map->setMapPosition({-300, -80});
        touch(TouchPhase::Began, {400, 400});
        // The Moved and Ended frames add 10 ms each, so the touch lasts heldMs in all: 200 and
        // 1300 ms lie on either side of the 1.2 second limit.
        stepMs(c.heldMs - 20);
        touch(TouchPhase::Moved, {350, 400});
        double afterDrag = map->getMapPosition().x;
        // The ground follows the finger one to one: 50 points left takes -300 to -350.
        EXPECT_DOUBLE_EQ(afterDrag, -350);
        touch(TouchPhase::Ended, {350, 400});
        stepMs(1000);
        if (c.flings)
            EXPECT_LT(map->getMapPosition().x, afterDrag - 1) << c.heldMs;
        else
            EXPECT_DOUBLE_EQ(map->getMapPosition().x, afterDrag) << c.heldMs;
    }
    // Down and up in one frame: no time has passed, so no fling either.
    map->setMapPosition({-300, -80});
    // The drag alone moves the ground by its 100 points, -300 to -400, and a second later it is
    // still there.
    stage.director.getTouchDispatcher().drag({400, 400}, {300, 400});
    stepMs(1000);
    EXPECT_DOUBLE_EQ(map->getMapPosition().x, -400);
}

TEST_F(SceneMapTest, AFlingCarriesTheGroundOnBySpeedSquaredOverTwiceTheDeceleration) {
    makeMap();
    struct Case {
        Vec2 travel;
        int heldMs;
        // Speed is travel over time, and the way carried on is its square over 8000. 100 points in
        // 0.25 s is 400 a second, and 160000 / 8000 = 20; 200 points give 80, and 50 points in
        // half a second give 1.25.
        Vec2 carried;  // beyond the drag
    };
    // Speeds 400, 800 and 100 points a second under 4000 points per second squared.
    const Case cases[] = {
        {{-100, 0}, 250, {-20, 0}},
        {{200, 0}, 250, {80, 0}},
        {{0, -50}, 500, {0, -1.25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.carried.x + c.carried.y);
        // Leaves room on every side: the longest case ends at -300 + 200 + 80 = -20, short of the
        // limit at 0, so no clamping disturbs the result.
        map->setMapPosition({-300, -80});
        const Vec2 from{400, 400};
        touch(TouchPhase::Began, from);
        stepMs(c.heldMs - 20);
        touch(TouchPhase::Moved, from + c.travel);
        const Vec2 afterDrag = map->getMapPosition();
        touch(TouchPhase::Ended, from + c.travel);
        stepMs(1000);
        EXPECT_NEAR(map->getMapPosition().x, afterDrag.x + c.carried.x, 1e-6);
        EXPECT_NEAR(map->getMapPosition().y, afterDrag.y + c.carried.y, 1e-6);
    }
}

TEST_F(SceneMapTest, APinchStepsTheZoomAboutItsCentreWithinTheRange) {
    makeMap();
    map->setMapPosition({-300, -80});
    Vec2 centre(320, 500);
    // The point of the ground under the fingers before the pinch; it has to be there afterwards
    // too.
    Vec2 groundUnder = map->getRootNode()->convertToNodeSpace(centre);
    stage.director.getTouchDispatcher().pinch(centre, 200, 100, 5);  // five moves inwards
    stage.director.stepFrame(0.010);
    // The fingers close to half their distance, but the scale drops by only 0.05 over five moves.
    // It goes in steps and doesn't follow the ratio of the distances.
    EXPECT_NEAR(map->getMapScale(), 0.95, 1e-9);
    EXPECT_TRUE(map->getRootNode()->convertToNodeSpace(centre).fuzzyEquals(groundUnder, 1e-6));

    map->setMapScale(0.93, centre, false);  // 0.02 away: dropped
    EXPECT_NEAR(map->getMapScale(), 0.95, 1e-9);
    // With true even a large change is taken, then clamped to the range: 0.1 ends at the minimum
    // scale and 3 at 1.
    map->setMapScale(0.1, centre, true);
    EXPECT_DOUBLE_EQ(map->getMapScale(), map->getMinScale());
    map->setMapScale(3, centre, true);
    EXPECT_DOUBLE_EQ(map->getMapScale(), 1);
}

TEST_F(SceneMapTest, ALoneThirdFingerNeverTakesOverThePinch) {
    makeMap();
    map->setMapScale(0.9, {320, 480}, true);
    // Id 2 arrives with neither of the first two fingers down, so its move of 100 points must
    // leave the scale as it was.
    touch(TouchPhase::Began, {300, 400}, 2);
    touch(TouchPhase::Moved, {200, 400}, 2);
    touch(TouchPhase::Ended, {200, 400}, 2);
    EXPECT_DOUBLE_EQ(map->getMapScale(), 0.9);
}

TEST_F(SceneMapTest, TheCentringSlideTakesATenthOfASecondPerHundredPointsUpToPointEight) {
    // With six tiles the lowest x is 640 - 1536 = -896, so -750 can be reached; five tiles would
    // stop the slide at -640.
    makeMap(6);  // 1536 points wide: room for a 750-point slide
    struct Case {
        double childX;  // the child's x in the root; the slide runs 320 - childX across
        double seconds;
    };
    // The slides are 750 and 50 points long and take 0.8 and 0.1 seconds, so a part of a hundred
    // counts as a whole one.
    for (const Case& c : {Case{1070, 0.8}, Case{370, 0.1}}) {
        map->setMapPosition({0, 0});
        auto child = building({c.childX, 400});
        bool done = false;
        map->moveToChild(child.get(), engine::Callback::lambda([&done] { done = true; }));
        // Looks 20 ms before the expected end and 20 ms after it, which pins the length without
        // relying on an exact frame.
        stepMs(static_cast<int>(c.seconds * 1000) - 20);
        EXPECT_FALSE(done) << c.childX;
        stepMs(40);
        EXPECT_TRUE(done) << c.childX;
        EXPECT_DOUBLE_EQ(map->getMapPosition().x, 320 - c.childX);
    }
}

TEST_F(SceneMapTest, TheEntryZoomShiftsTheChildrenOnceAndZoomsDownFromTwo) {
    makeMap();
    auto placed = building({500, 500});
    // A child marked this way is taken to stand at its shifted place already, so the entry leaves
    // it at 500, 500 while the tiles move by the offset.
    map->markPlacedShifted(placed.get());
    Vec2 tileBefore = map->getRootNode()->getChildren()[0]->getPosition();
    map->runEnterAction(Vec2(270, 380));
    // The scale jumps to 2 at once; the zoom down runs over the following frames.
    EXPECT_DOUBLE_EQ(map->getRootNode()->getScaleX(), 2);
    EXPECT_EQ(map->getRootNode()->getChildren()[0]->getPosition(), tileBefore - Vec2(270, 380));
    EXPECT_EQ(placed->getPosition(), Vec2(500, 500));
    stepMs(600);
    EXPECT_DOUBLE_EQ(map->getRootNode()->getScaleX(), map->getMinScale())
        << "0.5 clamped to the minimum";
    // A second entry may zoom again but must not shift the children again, or the ground would
    // drift further with each visit.
    map->runEnterAction(Vec2(270, 380));
    EXPECT_EQ(map->getRootNode()->getChildren()[0]->getPosition(), tileBefore - Vec2(270, 380))
        << "the children move once";
}

TEST_F(SceneMapTest, TheFirstEntryZoomLeavesTheGroundWithinTheLimitsOfItsShift) {
    makeMap();
    map->runEnterAction(Vec2(270, 380));
    // Taken before any frame has run, so it is the position the entry itself sets.
    const Vec2 at = map->getMapPosition();
    // Clamping a position that is within the limits changes nothing, so equality shows it is in
    // range without naming the limits.
    EXPECT_EQ(at, map->adjustPosition(at)) << "the ground must cover the view once the shift moved the limits";
    stepMs(600);
    // The zoom changes the scale only; the ground ends where it started.
    EXPECT_EQ(map->getMapPosition(), at);
}

}  // namespace
}  // namespace frameworktest
