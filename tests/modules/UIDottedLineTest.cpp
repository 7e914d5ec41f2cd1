// One march line: the direction table, the arrow mirrored for the left
// half, the dots along the line, the marker's one-second steps with the time
// left, a march without a total time, a line of zero length and an arrival
// countdown, and what finalize takes away; times and routes at their
// extremes, and dots only in view.
#include "component/UIDottedLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "WorldMapFixture.h"
#include "support/LogCapture.h"

namespace modulestest {
namespace {

using component::UIDottedLine;

// Lines are made on an empty floor node and share one clock, so a test can count the floor's
// children and the running timers to see what a line has added and what finalize has removed.
struct UIDottedLineTest : WorldMapFixture {
    UIDottedLineTest() { stage.scene->addChild(floor); }
    // Without a view the dots are not limited to a rectangle, and the cap on their number is what
    // bounds them.
    engine::RefPtr<UIDottedLine> line(const Vec2& start, const Vec2& end,
                                      std::optional<engine::Rect> view = std::nullopt) {
        return UIDottedLine::create(services, *clock, start, end, floor.get(),
                                    services.textures.createSprite("images/map/bg_Selected.png"), view);
    }
    static double distance(const Vec2& a, const Vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }
    // A line without an effect layer gives (-1, -1), a place where none of these tests expects the
    // marker.
    Vec2 marker(const UIDottedLine& l) {
        const auto* layer = l.getDirNode()->getLayer();
        return layer ? layer->getPosition() : Vec2(-1, -1);
    }
    engine::RefPtr<engine::Node> floor = engine::Node::create();
    engine::RefPtr<component::UIDottedLineClock> clock = component::UIDottedLineClock::create(timers);
};

// Neighbouring ranges share their end values, so the order of the table decides them. This is why
// 120 is the plain upward effect while -120 is already the mirrored diagonal one.
TEST_F(UIDottedLineTest, TheAngleTablesRangesIncludeBothEndsAndTheFirstWins) {
    struct Case {
        double degrees;
        const char* effect;
        bool mirrored;
    };
    // Angles to the left reuse the effect of the right side: 140 takes the one of 45 and sets
    // mirrored.
    for (const Case& c : {Case{0, "rgb-chubing-you", false}, Case{30, "rgb-chubing-you", false},
                          Case{45, "rgb-chubing-youshang", false},
                          Case{60, "rgb-chubing-youshang", false}, Case{90, "rgb-chubing-shang", false},
                          Case{120, "rgb-chubing-shang", false}, Case{140, "rgb-chubing-youshang", true},
                          Case{160, "rgb-chubing-youshang", true}, Case{170, "rgb-chubing-you", true},
                          Case{180, "rgb-chubing-you", true}, Case{-150, "rgb-chubing-you", true},
                          Case{-140, "rgb-chubing-youxia", true}, Case{-120, "rgb-chubing-youxia", true},
                          Case{-90, "rgb-chubing-xia", false}, Case{-60, "rgb-chubing-youxia", false},
                          Case{-30, "rgb-chubing-you", false}}) {
        SCOPED_TRACE(c.degrees);
        const UIDottedLine::Direction d = UIDottedLine::directionFor(c.degrees);
        EXPECT_EQ(d.effect, c.effect);
        EXPECT_EQ(d.mirrored, c.mirrored);
    }
}

// The angle is taken from start to end with y pointing up. For (-230, 190) it is about 140
// degrees, which gives the diagonal effect with a horizontal scale of -1.
TEST_F(UIDottedLineTest, AnArrowPointingLeftIsTheRightArrowMirrored) {
    struct Case {
        const char* what;
        Vec2 end;
        const char* effect;
        double scaleX;
    };
    for (const Case& c : {Case{"right", {300, 0}, "rgb-chubing-you", 1},
                          Case{"left", {-300, 0}, "rgb-chubing-you", -1},
                          Case{"up and left", {-230, 190}, "rgb-chubing-youshang", -1},
                          Case{"down and left", {-200, -270}, "rgb-chubing-youxia", -1},
                          Case{"down and right", {200, -270}, "rgb-chubing-youxia", 1}}) {
        SCOPED_TRACE(c.what);
        auto l = line({0, 0}, c.end);
        EXPECT_EQ(l->getDirection().effect, c.effect);
        ASSERT_NE(l->getDirNode()->getLayer(), nullptr);
        EXPECT_DOUBLE_EQ(l->getDirNode()->getLayer()->getScaleX(), c.scaleX);
        l->finalize();
    }
}

// Places lie every 25 points from the start. A line of 301.87 has its last place at 300; leaving
// out 25 and 50 as well as 275 and 300 gives dots from 75 to 250, eight in number.
TEST_F(UIDottedLineTest, DotsStandEveryTwentyFivePointsLeavingTwoPlacesEmptyAtEachEnd) {
    const Vec2 s = game::MapDef::worldTileToScreen(10, 10), e = game::MapDef::worldTileToScreen(12, 10);
    auto route = line(s, e);
    EXPECT_NEAR(distance(s, e), 301.87, 0.01);
    EXPECT_EQ(route->getDirection().effect, "rgb-chubing-you");
    EXPECT_FALSE(route->getDirection().mirrored);
    ASSERT_EQ(route->getDots().size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_NEAR(distance(s, route->getDots()[i].position), 75 + 25.0 * i, 1e-9);
        // The line climbs or falls half as much as it runs sideways, and the angle with a tangent
        // of one half is 26.565 degrees.
        EXPECT_NEAR(route->getDots()[i].rotation, -26.565, 0.001) << "turned to follow the line";
    }
    EXPECT_EQ(route->getTargetNode()->getPosition(), e);
    EXPECT_EQ(route->getTargetNode()->getLocalZOrder(), UIDottedLine::LINE_Z_ORDER);
    EXPECT_EQ(route->getDotNode()->getLocalZOrder(), UIDottedLine::LINE_Z_ORDER);
    route->finalize();

    struct Case {
        double length;
        std::size_t dots;
    };
    // A length of 124.9 has its last place at 100, so dots could reach 50 at most and none is
    // made. At 125 the last place is 125 and the dot at 75 appears; at 150 the one at 100 joins
    // it.
    for (const Case& c : {Case{120, 0}, Case{124.9, 0}, Case{125, 1}, Case{150, 2}}) {
        auto l = line({0, 0}, {0, -c.length});
        EXPECT_EQ(l->getDots().size(), c.dots) << c.length;
        if (c.dots) {
            EXPECT_EQ(l->getDots()[0].position, Vec2(0, -75));
        }
        EXPECT_EQ(l->getDirection().effect, "rgb-chubing-xia");
        l->finalize();
    }
}

// The marker stands at the share already / total of the way. Minutes are not turned into hours, so
// 3665 seconds read 61:05, and one second later the marker is at 400 / 3665, about 0.11.
TEST_F(UIDottedLineTest, TheMarkerStepsOnceASecondWithTheTimeLeftAndWithoutATotalItHasArrived) {
    auto l = line({0, 0}, {400, 0});
    l->setMoveData(0, 3665);
    EXPECT_EQ(marker(*l), Vec2(0, 0));
    EXPECT_EQ(l->getTimeText()->getString(), "61:05");
    stepMs(1000);
    EXPECT_NEAR(marker(*l).x, 400.0 / 3665, 1e-9);
    EXPECT_EQ(l->getTimeText()->getString(), "61:04");

    // At 10 of 10 the marker is on the target. Two more seconds make 12 of 10, which puts it at
    // 480, while the time left stops at zero.
    l->setMoveData(10, 10);
    EXPECT_EQ(marker(*l), Vec2(400, 0));
    EXPECT_EQ(l->getTimeText()->getString(), "00:00");
    stepMs(2000);
    EXPECT_NEAR(marker(*l).x, 480, 1e-9) << "it is not stopped at the target";
    EXPECT_EQ(l->getTimeText()->getString(), "00:00");

    l->setMoveData(5, 0);
    EXPECT_EQ(marker(*l), Vec2(400, 0)) << "no total time: shown as arrived";
    EXPECT_EQ(l->getTimeText()->getString(), "00:00");
    // Without a total there is no share to work out, so later seconds must not move the marker on
    // from the target.
    stepMs(3000);
    EXPECT_EQ(marker(*l), Vec2(400, 0));

    const std::size_t before = floor->getChildrenCount();
    EXPECT_GT(before, 0u);
    l->finalize();
    EXPECT_EQ(floor->getChildrenCount(), 0u);
    EXPECT_EQ(l->getDirNode(), nullptr);
    EXPECT_EQ(timers.count(), 0u) << "the second timer is gone";
}

// Three lines start together and a fourth half a second later. Ticks follow the time each line was
// made, so the early ones change on whole seconds and the late one on the halves.
TEST_F(UIDottedLineTest, EachLineTicksASecondAfterItWasMadeAndADroppedOneLeavesTheOthersTicking) {
    auto timeOf = [](const engine::RefPtr<UIDottedLine>& l) { return l->getTimeText()->getString(); };
    std::vector<engine::RefPtr<UIDottedLine>> early;
    for (int i = 0; i < 3; ++i) {
        early.push_back(line({0, 0}, {400, 0}));
        early.back()->setMoveData(0, 100);
    }
    stepMs(500);
    auto late = line({0, 0}, {0, 400});
    late->setMoveData(0, 100);
    // Removing a line between two ticks must neither skip nor delay the next tick of the two made
    // with it.
    early[0]->finalize();  // mid-second
    stepMs(500);
    EXPECT_EQ(timeOf(early[1]), "01:39");
    EXPECT_EQ(timeOf(early[2]), "01:39");
    EXPECT_EQ(timeOf(late), "01:40") << "a line made half a second later ticks half a second later";
    stepMs(500);
    EXPECT_EQ(timeOf(late), "01:39");
    EXPECT_EQ(timeOf(early[1]), "01:39");

    early[2]->finalize();
    stepMs(500);
    EXPECT_EQ(timeOf(early[1]), "01:38") << "the line left of its frame ticks on";
    early[1]->finalize();
    // The late line has now ticked at 1.5 and 2.5 seconds, so 100 is down to 98.
    stepMs(1000);
    EXPECT_EQ(timeOf(late), "01:38");
    // The early lines are finalized, and the one group left belongs to the late line. When that
    // goes too, the timer count must fall to zero.
    EXPECT_EQ(clock->groupCount(), 1u);
    late->finalize();
    EXPECT_EQ(clock->groupCount(), 0u);
    EXPECT_EQ(timers.count(), 0u);
}

TEST_F(UIDottedLineTest, AMarchWithoutATotalTimeWarnsOnceHoweverOftenItIsGiven) {
    testsupport::LogCapture log(engine::LogLevel::Warn);
    auto l = line({0, 0}, {400, 0});
    // The three calls differ in the time already spent, so the warning is held back per line and
    // not per value.
    for (int64_t already : {0, 5, 9}) l->setMoveData(already, 0);
    EXPECT_EQ(marker(*l), Vec2(400, 0));
    EXPECT_EQ(log.count("数值除数为0: totalTime"), 1u);
    l->finalize();
}

// With start and end equal there is no direction, so no dots, effect or timer are made.
// setMoveData changes nothing here; setArrivalTime is the call that adds the time text and starts
// the countdown.
TEST_F(UIDottedLineTest, ALineOfZeroLengthIsOnlyItsTargetUnlessItCountsAnArrivalDown) {
    auto l = line({50, 60}, {50, 60});
    EXPECT_EQ(floor->getChildrenCount(), 1u);
    EXPECT_EQ(l->getTargetNode()->getPosition(), Vec2(50, 60));
    EXPECT_EQ(l->getDirNode(), nullptr);
    l->setMoveData(0, 100);
    EXPECT_EQ(l->getTimeText(), nullptr) << "a collection's amounts are not a time";
    EXPECT_EQ(timers.count(), 0u);

    l->setArrivalTime(65);
    ASSERT_NE(l->getTimeText(), nullptr);
    EXPECT_EQ(l->getTimeText()->getString(), "01:05");
    stepMs(1000);
    EXPECT_EQ(l->getTimeText()->getString(), "01:04");
    l->finalize();
    EXPECT_EQ(floor->getChildrenCount(), 0u);
}

// The label is capped at 43200 minutes, which is 2592000 seconds or 30 days, and never drops below
// 00:00. Counting goes on from the cap, so two seconds later it reads 43199:58.
TEST_F(UIDottedLineTest, TimesAtTheirExtremesGiveBoundedLabelsAndKeepCounting) {
    constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
    constexpr int64_t MIN = std::numeric_limits<int64_t>::min();
    struct Case {
        int64_t already, total;
        const char* shown;
        const char* later;  // two seconds on
    };
    // A negative time already spent counts as none: the smallest value with a total of 100 shows
    // the full 01:40. A negative total is treated like a missing one and shows 00:00.
    for (const Case& c : {Case{0, MAX, "43200:00", "43199:58"}, Case{MAX, MAX, "00:00", "00:00"},
                          Case{MAX - 1, MAX, "00:00", "00:00"}, Case{MIN, 100, "01:40", "01:38"},
                          Case{MAX, 100, "00:00", "00:00"}, Case{-5, MIN, "00:00", "00:00"},
                          Case{MIN, MIN, "00:00", "00:00"}, Case{MAX, MIN, "00:00", "00:00"}}) {
        SCOPED_TRACE(std::to_string(c.already) + " of " + std::to_string(c.total));
        auto l = line({0, 0}, {400, 0});
        l->setMoveData(c.already, c.total);
        EXPECT_EQ(l->getTimeText()->getString(), c.shown);
        const Vec2 at = marker(*l);
        // The marker is read before the clock steps, because a later tick may carry it past the
        // target.
        EXPECT_TRUE(at.x >= 0 && at.x <= 400 && at.y == 0) << at.x;
        stepMs(2000);
        EXPECT_EQ(l->getTimeText()->getString(), c.later);
        l->finalize();
    }
    struct Arrival {
        int64_t seconds;
        const char* shown;
    };
    for (const Arrival& c : {Arrival{MAX, "43200:00"}, Arrival{MIN, "00:00"}, Arrival{-1, "00:00"}}) {
        auto l = line({5, 5}, {5, 5});
        l->setArrivalTime(c.seconds);
        EXPECT_EQ(l->getTimeText()->getString(), c.shown) << c.seconds;
        // One tick is run at each extreme as well, so that counting on from these values is
        // exercised before the line is removed.
        stepMs(1000);
        l->finalize();
    }
}

TEST_F(UIDottedLineTest, ARouteOfAnyLengthMakesItsDotsOnlyInItsViewAndNeverPastTheCap) {
    constexpr double INF = std::numeric_limits<double>::infinity();
    // The view reaches from -100 to 740 in x, which is why the dots of the first case end at 725:
    // 75 to 725 in steps of 25 makes 27.
    const engine::Rect screen{-100, -100, 840, 1160};
    struct Case {
        Vec2 start, end;
        std::optional<engine::Rect> view;
        std::size_t dots;
    };
    for (const Case& c : {
             Case{{0, 0}, {5e6, 0}, screen, 27},  // dots at 75 ... 725
             Case{{-5e6, 0}, {0, 0}, screen, 3},  // -100 ... -50, before the two empty places
             Case{{5e6, 3e6}, {6e6, 3e6}, screen, 0},
             Case{{0, 0}, {1e12, 0}, std::nullopt, std::size_t(UIDottedLine::MAX_DOTS)},
             Case{{0, 0}, {INF, 0}, screen, 0},
             Case{{0, 0}, {0, std::nan("")}, std::nullopt, 0},
         }) {
        SCOPED_TRACE(std::to_string(c.start.x) + " to " + std::to_string(c.end.x));
        auto l = line(c.start, c.end, c.view);
        EXPECT_EQ(l->getDots().size(), c.dots);
        // Four children stay the same for no dots, for the capped number and for lengths that are
        // not finite, so the dots share one node on the floor.
        EXPECT_EQ(floor->getChildrenCount(), 4u) << "the dots, the target, the effect and the time";
        for (const auto& dot : l->getDots()) {
            if (c.view) {
                EXPECT_TRUE(c.view->containsPoint(dot.position));
            }
        }
        l->finalize();
        EXPECT_EQ(floor->getChildrenCount(), 0u);
    }
}

TEST_F(UIDottedLineTest, MovingTheViewKeepsTheDotsInItAndFinalizeEndsIt) {
    auto l = line({0, 0}, {100000, 0}, engine::Rect{0, -10, 1000, 20});
    // Both edges of the view count as inside: the dots from 75 to 1000 are 38, and the last stands
    // exactly on the right edge.
    ASSERT_EQ(l->getDots().size(), 38u);  // 75 ... 1000
    const Vec2 kept = l->getDots().back().position;
    l->setView(engine::Rect{900, -10, 1000, 20});
    ASSERT_EQ(l->getDots().size(), 41u);  // 900 ... 1900
    EXPECT_EQ(l->getDots().front().position, Vec2(900, 0));
    // The new view starts at 900, so index 4 is 900 + 4 * 25 = 1000, the dot that was last before.
    // Places are counted from the start of the line and not from the edge of the view.
    EXPECT_EQ(l->getDots()[4].position, kept) << "a dot still in view stands where it stood";
    l->setView(engine::Rect{0, 500, 1000, 20});
    EXPECT_TRUE(l->getDots().empty());
    EXPECT_EQ(floor->getChildrenCount(), 4u);
    l->finalize();
    // Removing the view from a live line this long would ask for dots along its whole length.
    // After finalize it must make none and leave the floor empty.
    l->setView(std::nullopt);
    EXPECT_TRUE(l->getDots().empty());
    EXPECT_EQ(floor->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace modulestest
