// The battle constants: camps by slot, the hurt-number effect of every hurt
// type and the area anchors of the skills' area effects.
#include <gtest/gtest.h>

#include "modules/battle/core/const/BattleConstants.h"

namespace {

using namespace battleCore;

// Pins the battle core's lookups with tables of rows: a key goes in, the expected value is
// compared, and the key is streamed so a failing row names itself. Edges sit in the tables, such
// as 19 against 20 here, and keys without an entry must give nullopt, not a default.
TEST(BattleConstantsTest, SlotsBelowTwentyAreTheLeftCamp) {
    const struct {
        int slot;
        int camp;
    } cases[] = {{11, BattleCamp::Left},  {16, BattleCamp::Left},  {19, BattleCamp::Left},
                 {20, BattleCamp::Right}, {21, BattleCamp::Right}, {29, BattleCamp::Right}};
    for (const auto& c : cases) EXPECT_EQ(BattleCamp::ofSlot(c.slot), c.camp) << c.slot;
}

TEST(BattleConstantsTest, EveryHurtTypeHasItsNumberEffect) {
    const struct {
        int hurtType;
        std::optional<std::string_view> effect;
    } cases[] = {{HurtType::NormalHurt, "BloodMinusEffect"}, {HurtType::MagicHurt, "BloodMinusEffect"},
                 {HurtType::CritHurt, "BloodCritEffect"},    {HurtType::DodgeHurt, "BloodMinusEffect"},
                 {HurtType::AddHpHurt, "BloodMinusEffect"},  {HurtType::OtherHurt, "BloodMinusEffect"},
                 {HurtType::RefrainHurt, "BloodRefrainEffect"}, {0, std::nullopt}, {8, std::nullopt}};
    // Only critical and refrain hits have an effect of their own; a heal shares the plain hit's.
    for (const auto& c : cases) EXPECT_EQ(HurtEffectType::of(c.hurtType), c.effect) << c.hurtType;
}

TEST(BattleConstantsTest, AreaAnchorsTakeTheFirstRangeHoldingTheSlotNumber) {
    const struct {
        int showType;
        int slotNumber;
        std::optional<std::string> letter;
    } cases[] = {{1, 1, "A"}, {1, 3, "A"}, {1, 4, "B"}, {1, 6, "B"}, {2, 1, "C"}, {2, 6, "C"},
                 {3, 1, "D"}, {3, 4, "D"}, {3, 2, "E"}, {3, 5, "E"}, {3, 3, "F"}, {3, 6, "F"},
                 {4, 1, "G"}, {4, 4, "J"}, {4, 6, "L"}, {1, 7, std::nullopt}, {1, 0, std::nullopt},
                 {5, 1, std::nullopt}, {0, 1, std::nullopt}};
    // Type 1 splits the six numbers into 1-3 and 4-6, type 2 takes them whole, type 3 pairs n with
    // n+3, so 2 and 5 both give E, and type 4 gives 1, 4 and 6 letters of their own.
    for (const auto& c : cases)
        EXPECT_EQ(HurtSkillConf::letterOf(c.showType, c.slotNumber), c.letter)
            << c.showType << " " << c.slotNumber;
}

TEST(BattleConstantsTest, ModelsFaceByTheSignOfTheirScale) {
    EXPECT_EQ(ModelDirection::Left, 1);
    EXPECT_EQ(ModelDirection::Right, -1);
    EXPECT_EQ(ModelAnimation::Attack, "attack");
    EXPECT_EQ(ModelAnimation::HitEvent, "hit");
}

}  // namespace
