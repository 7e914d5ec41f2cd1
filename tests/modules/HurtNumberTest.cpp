// The hurt numbers: the look of every hurt type, the pop and the captions
// of a critical hit over the parts of one change.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "engine/text/LabelAtlas.h"
#include "modules/battle/core/blood/effect/BloodEffect.h"
#include "modules/battle/core/blood/factories/NumFactory.h"
#include "modules/battle/core/const/BattleConstants.h"

namespace {

using battleCore::BloodEffect;
using battleCore::NumFactory;
namespace HurtType = battleCore::HurtType;

// Checks the number nodes that NumFactory builds and the pops that BloodEffect plays on them. A
// node is made for a hurt type and a value, hung on the battle map and handed to play with its
// seconds, part, part count and callback; the tests then advance frames and read scales, positions
// and callback counts. Parts are numbered from 2, so a change in three parts plays 2, 3 and 4 on
// the same node.
class HurtNumberTest : public modulestest::BattleFixture {};

TEST_F(HurtNumberTest, EveryHurtTypeHasItsLook) {
    const struct {
        int hurtType;
        const char* digits;  // null: no digits
        double glyphHeight;
        std::vector<std::string> caption;
    } cases[] = {
        {HurtType::NormalHurt, "150", 46, {}},
        {HurtType::MagicHurt, "150", 46, {}},
        {HurtType::CritHurt, "150", 46, {"bg_eff", "bao_eff", "ji_eff"}},
        {HurtType::DodgeHurt, nullptr, 0, {}},
        {HurtType::AddHpHurt, "150", 39, {}},
        {HurtType::OtherHurt, "150", 46, {}},
        {HurtType::RefrainHurt, "150", 46, {"bg_eff", "kz_eff"}},
        {9, "150", 46, {}},
    };
    for (const auto& c : cases) {
        // The value is negative on purpose: the digits must read "150", so the sign is dropped
        // before the text is set.
        engine::RefPtr<engine::Node> node = NumFactory::getNumByType(textures, c.hurtType, -150);
        // The cast passes a null from digitsOf through as null, which lets the dodge case share
        // this line with the types that have digits.
        auto* digits = dynamic_cast<engine::LabelAtlas*>(NumFactory::digitsOf(node.get(), c.hurtType));
        if (!c.digits) {
            EXPECT_EQ(digits, nullptr);
            EXPECT_NE(dynamic_cast<engine::Sprite*>(node.get()), nullptr);
            // Setting a value on a node without digits must be harmless; the call has no
            // expectation because returning normally is the check.
            NumFactory::setValue(node.get(), c.hurtType, 5);
            continue;
        }
        ASSERT_NE(digits, nullptr) << c.hurtType;
        EXPECT_EQ(digits->getString(), c.digits) << c.hurtType;
        EXPECT_EQ(digits->getContentSize().height, c.glyphHeight) << c.hurtType;
        std::vector<std::string> caption;
        // Unnamed children are skipped, so the list holds the caption sprites alone, in child
        // order; a changed order fails the comparison as much as a missing sprite.
        for (const auto& child : node->getChildren())
            if (!child->getName().empty()) caption.push_back(child->getName());
        EXPECT_EQ(caption, c.caption) << c.hurtType;
        NumFactory::setValue(node.get(), c.hurtType, 42);
        EXPECT_EQ(digits->getString(), "42");
    }
}

TEST_F(HurtNumberTest, ANumberPopsFromHalfSizeAndCallsBackAtItsEnd) {
    for (int hurtType : {HurtType::NormalHurt, HurtType::DodgeHurt, 9}) {
        engine::RefPtr<engine::Node> node = NumFactory::getNumByType(textures, hurtType, 100);
        field.map->addChild(node);
        int done = 0;
        // The callback holds a reference to the loop's own counter, so the pop has to end before
        // this iteration does; the 25 frames below see to that.
        BloodEffect::play({node.get(), hurtType, 0.4, 2, 1, engine::Callback::lambda([&] { ++done; })});
        // Read before any frame has run: play itself must set the half size, or the number would
        // flash at full size first.
        EXPECT_EQ(node->getScale(), 0.5);
        frames(6);
        EXPECT_NEAR(node->getScale(), 0.9, 0.02) << hurtType;
        EXPECT_EQ(node->getPosition(), engine::Vec2{});
        // With the 6 frames above this makes 25, enough to outlast the 0.4 s pop, so the callback
        // has run once and the scale is exactly 1.
        frames(19);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(node->getScale(), 1.0);
        node->removeFromParent();
    }
}

TEST_F(HurtNumberTest, ACriticalHitInThreePartsCaptionsItOnceOverTheWhole) {
    engine::RefPtr<engine::Node> node = NumFactory::getNumByType(textures, HurtType::CritHurt, 300);
    field.map->addChild(node);
    engine::Node* ji = node->getChildByName("ji_eff");
    int done = 0;
    const engine::Callback count = engine::Callback::lambda([&] { ++done; });
    // Part 2 of 3 starts the caption over 3 x 0.5 s; "ji_eff" waits T / 1.5 = 1 s.
    BloodEffect::play({node.get(), HurtType::CritHurt, 0.5, 2, 3, count});
    EXPECT_EQ(ji->getPosition(), (engine::Vec2{12, 44}));
    // These frames finish the first 0.5 s part and its callback, while "ji_eff" is still inside
    // its 1 s wait and keeps scale 1.
    frames(30);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ji->getScale(), 1);
    // Later parts pop the digits alone: the caption swells on its first schedule.
    BloodEffect::play({node.get(), HurtType::CritHurt, 0.5, 3, 3, count});
    // After 60 frames in all the wait is just ending, hence a tolerance here instead of an exact
    // 1.
    frames(30);
    EXPECT_NEAR(ji->getScale(), 1, 0.05);
    BloodEffect::play({node.get(), HurtType::CritHurt, 0.5, 4, 3, count});
    // Frame 82 falls inside the swell that part 2 scheduled. Had part 3 or 4 started the caption
    // again, the sprite would still be waiting at scale 1.
    frames(22);
    EXPECT_GT(ji->getScale(), 1.9);
    // Runs to frame 122, past the 1.5 s of the whole caption; the count of 3 shows one callback
    // for each part.
    frames(40);
    EXPECT_EQ(done, 3);
    EXPECT_NEAR(ji->getScale(), 1, 0.01);

    testsupport::LogCapture missing;
    BloodEffect::play({nullptr, HurtType::CritHurt, 0.5, 2, 1, count});
    EXPECT_TRUE(missing.has("-----blood-effect---item---------nil--------"));
}

TEST_F(HurtNumberTest, EveryKindOfNumberIsDrawn) {
    useShippedArt();
    const struct {
        int hurtType;
        int64_t value;
    } shown[] = {{HurtType::NormalHurt, 128}, {HurtType::CritHurt, 356}, {HurtType::DodgeHurt, 0},
                 {HurtType::AddHpHurt, -75}, {HurtType::RefrainHurt, 240}};
    std::vector<engine::RefPtr<engine::Node>> numbers;
    for (std::size_t i = 0; i < std::size(shown); ++i) {
        engine::RefPtr<engine::Node> node = NumFactory::getNumByType(textures, shown[i].hurtType, shown[i].value);
        // The rows stand 150 apart going down, from y 820 for the first to 220 for the fifth, so
        // the numbers do not overlap in the picture.
        node->setPosition(320, 820 - 150.0 * static_cast<double>(i));
        field.map->addChild(node);
        BloodEffect::play({node.get(), shown[i].hurtType, 0.5, 2, 1, {}});
        numbers.push_back(node);
    }
    // Stops short of the 30 frames that end a 0.5 s part, so the picture shows the numbers while
    // they are still popping.
    frames(20);
    stage.render("Battle-hurt-numbers");
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(log.at(engine::LogLevel::Error).empty()) << log.at(engine::LogLevel::Error).front();
}

}  // namespace
