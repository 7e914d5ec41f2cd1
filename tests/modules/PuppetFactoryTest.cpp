// The stacks of a running battle by slot: lookups, camps, a slot taken
// twice, and the release that hands every model back.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "modules/battle/core/PuppetFactory.h"
#include "modules/battle/core/const/BattleConstants.h"

namespace {

using modulestest::stackRecord;

class PuppetFactoryTest : public modulestest::BattleFixture {};

TEST_F(PuppetFactoryTest, StacksAreFoundBySlotAndByCamp) {
    battleCore::PuppetFactory& factory = makeBattle().puppets();
    // The tens digit of a slot is its camp: 11 and 14 stand left, 21 and 26 right.
    for (int slot : {11, 14, 21, 26}) factory.create(*battle, stackRecord(slot, 101, 100), field.anchor(slot));
    EXPECT_EQ(factory.getEntity(14)->getIndex(), 14);
    EXPECT_EQ(factory.getEntity(15), nullptr);
    EXPECT_EQ(factory.getEntitysByCamp(battleCore::BattleCamp::Left).size(), 2u);
    EXPECT_EQ(factory.getEntitysByCamp(battleCore::BattleCamp::Right).size(), 2u);
    // The anchor carries its stack as a property, so a stack can also be reached from its place on
    // the field.
    EXPECT_EQ(field.anchor(21)->getProperty("puppet").asObject(), factory.getEntity(21));
}

TEST_F(PuppetFactoryTest, ASlotTakenTwiceKeepsTheLaterStackAndReleasesTheEarlier) {
    battleCore::PuppetFactory& factory = makeBattle().puppets();
    battleCore::Puppet* first = factory.create(*battle, stackRecord(12, 101, 100), field.anchor(12));
    // This reference keeps the replaced stack alive, so that its root node can still be read after
    // the factory has let go of it.
    engine::RefPtr<battleCore::Puppet> held(first);
    factory.create(*battle, stackRecord(12, 401, 100), field.anchor(12));
    EXPECT_EQ(factory.getEntity(12)->getModelType(), 401);
    EXPECT_EQ(first->getRootNode(), nullptr);
    EXPECT_EQ(factory.getEntitys().size(), 1u);
}

TEST_F(PuppetFactoryTest, FinalizeHandsEveryModelBackToItsPool) {
    battleCore::PuppetFactory& factory = makeBattle().puppets();
    for (int slot : {11, 12, 13}) factory.create(*battle, stackRecord(slot, 101, 100), field.anchor(slot));
    // Counted after the stacks have taken their models, so the later difference is what finalize()
    // returned.
    const std::size_t idle = spineModels->idleCount("101");
    factory.finalize();
    EXPECT_TRUE(factory.getEntitys().empty());
    EXPECT_FALSE(field.anchor(11)->hasProperty("puppet"));
    // The count is read only after this wait.
    seconds(2.1);
    // Three stacks of seven models give 21 back; the new stack below takes seven again, which
    // leaves 14.
    EXPECT_EQ(spineModels->idleCount("101"), idle + 21);
    factory.create(*battle, stackRecord(11, 101, 100), field.anchor(11));
    EXPECT_EQ(spineModels->idleCount("101"), idle + 14);
}

}  // namespace
