// Bullets: flight time by the tuple's speed, the turn by the plain arc
// tangent times the attacker's facing, the arrival calling back once and
// taking the bullet off, and the degenerate flights that arrive at once.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "modules/battle/core/Bullet.h"

namespace {

using battleCore::Bullet;
using engine::Value;

// The speed is the fourth entry and the one that varies. It is a Value because the tests pass
// numbers, digit strings, words and null; the other entries stay fixed.
Value tuple(Value speed) {
    return Value::list({"bullet", "images", "default", speed, 6, Value::list({25, 30}), 2, 1.5, 0.5});
}

class BulletTest : public modulestest::BattleFixture {
protected:
    // Shoots at target 24 and notes the index the arrival reports. The returned reference keeps
    // the bullet alive, so a test can still question it after it has left the map.
    engine::RefPtr<Bullet> shoot(engine::Vec2 from, engine::Vec2 to, Value speed, int atkDir) {
        Bullet::Record record;
        record.startPos = from;
        record.endPos = to;
        record.parent = field.map.get();
        record.target.index = 24;
        record.atkDir = atkDir;
        record.info = tuple(speed);
        record.callback = [this](const battleCore::TargetRecord& target) { arrivals.push_back(target.index); };
        return Bullet::create(*battle, std::move(record));
    }
    std::vector<int> arrivals;
};

TEST_F(BulletTest, FlightTimeAndTurnFollowTheTuple) {
    makeBattle();
    // From (100, 100) to (400, 200) the way is 316.23 long: at 400 that takes 0.7906 s, at "1600"
    // 0.1976 s. The slope 100/300 gives 18.43 degrees, negated when atkDir is 1. A vertical flight
    // turns by 90, and the one downwards with atkDir 1 comes out at +90 because both signs flip.
    const struct {
        engine::Vec2 to;
        Value speed;
        int atkDir;
        double seconds;
        double turn;
    } cases[] = {
        {{400, 200}, 400, -1, 0.7906, 18.43},   {{400, 200}, 400, 1, 0.7906, -18.43},
        {{400, 200}, "400", -1, 0.7906, 18.43}, {{400, 200}, "1600", 1, 0.1976, -18.43},
        {{-200, 0}, 400, 1, 0.7906, -18.43},    {{100, 200}, 400, -1, 0.25, 90},
        {{100, 0}, 400, 1, 0.25, 90},
    };
    for (const auto& c : cases) {
        // From (100, 100): (-dx, -dy) turns like (dx, dy).
        const engine::Vec2 to = c.to.x == -200 ? engine::Vec2{-200, 0} : c.to;
        engine::RefPtr<Bullet> bullet = shoot({100, 100}, to, c.speed, c.atkDir);
        EXPECT_NEAR(bullet->getFlightSeconds(), c.seconds, 0.001) << c.speed.describe();
        EXPECT_NEAR(bullet->getTurn(), c.turn, 0.01) << to.x << "," << to.y;
        EXPECT_NEAR(bullet->getVisual()->getRotation(), c.turn, 0.01);
        // No frame runs in this loop, so the empty arrivals below prove that ending a bullet early
        // does not count as an arrival.
        bullet->finalize();
    }
    EXPECT_TRUE(arrivals.empty());
}

TEST_F(BulletTest, ABulletArrivesOnceAtTheEndOfItsFlight) {
    makeBattle();
    const std::size_t before = field.map->getChildrenCount();
    engine::RefPtr<Bullet> bullet = shoot({100, 100}, {400, 200}, 400, -1);
    EXPECT_EQ(field.map->getChildrenCount(), before + 1);
    // At sixty frames a second 47 frames make 0.783 s, just short of the 0.7906 s flight, and two
    // more make 0.817 s, just past it.
    frames(47);
    EXPECT_TRUE(arrivals.empty());
    const engine::Vec2 midway = bullet->getRootNode()->getPosition();
    EXPECT_GT(midway.x, 290);
    frames(2);
    EXPECT_EQ(arrivals, std::vector<int>{24});
    EXPECT_EQ(field.map->getChildrenCount(), before);
    // A further second of frames must not add a second 24.
    frames(60);
    EXPECT_EQ(arrivals, std::vector<int>{24});
}

TEST_F(BulletTest, ABulletWithNowhereToGoArrivesAtOnceUnturned) {
    makeBattle();
    // No distance, a word for a speed, speed 0 and no speed. No frame runs after shoot(), so the
    // arrival has to happen within create(), leaving turn 0 and no root node even where the line
    // to the target slopes.
    const struct {
        engine::Vec2 to;
        Value speed;
    } cases[] = {{{100, 100}, 400}, {{400, 200}, "fast"}, {{400, 200}, 0}, {{400, 200}, Value()}};
    for (const auto& c : cases) {
        arrivals.clear();
        engine::RefPtr<Bullet> bullet = shoot({100, 100}, c.to, c.speed, -1);
        EXPECT_EQ(arrivals, std::vector<int>{24}) << c.speed.describe();
        EXPECT_EQ(bullet->getTurn(), 0);
        EXPECT_EQ(bullet->getRootNode(), nullptr);
    }
}

}  // namespace
