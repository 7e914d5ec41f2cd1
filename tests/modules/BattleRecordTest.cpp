// The battle reply read for the replay: what a well-formed record gives, and
// what a hostile one is cut down to, each fault logged once.
#include <gtest/gtest.h>

#include <limits>

#include "BattleFixture.h"
#include "modules/battle/core/BattleRecord.h"
#include "support/LogCapture.h"

namespace {

using battleCore::BattleRecord;
using engine::Value;
using modulestest::battleReply;
using modulestest::blood;
using modulestest::puppetEntry;
using modulestest::round;
using modulestest::target;

// The id 7, type 1 and background 102 expected below are not passed in here; they are what
// battleReply fills in by itself.
TEST(BattleRecordTest, AWellFormedRecordIsReadAsItCame) {
    testsupport::LogCapture log;
    // The arguments of puppetEntry come back as index 11, hp 700, num 70, modelList 101, the two
    // buffs and heroId 5, so a swapped pair in the reader fails on a distinct number.
    const Value reply = battleReply({puppetEntry(11, 700, 70, 101, {1031, 1041}, 5)},
                                    {round(11, 401, {target(21, 60, {blood(100, 3), blood(-20, 5)})})});
    const BattleRecord record = BattleRecord::read(reply);
    EXPECT_EQ(record.id, 7);
    EXPECT_EQ(record.type, 1);
    EXPECT_EQ(record.background(), 102);
    ASSERT_EQ(record.puppets.size(), 1u);
    EXPECT_EQ(record.puppets[0].index, 11);
    EXPECT_EQ(record.puppets[0].hp, 700);
    EXPECT_EQ(record.puppets[0].num, 70);
    EXPECT_EQ(record.puppets[0].heroId, 5);
    EXPECT_EQ(record.puppets[0].modelList, 101);
    EXPECT_EQ(record.puppets[0].buffs, (std::vector<int>{1031, 1041}));
    ASSERT_EQ(record.rounds.size(), 1u);
    // The sizes are asserted before the elements are indexed, so a short list ends the test
    // instead of reading past its end.
    ASSERT_EQ(record.rounds[0].targets.size(), 1u);
    const auto& hits = record.rounds[0].targets[0].bloods;
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].delta, -20);
    EXPECT_EQ(hits[1].state, 5);
    // The record keeps the very reply it was read from, not a copy of it.
    EXPECT_TRUE(record.battleData.sameStorage(reply));
    EXPECT_TRUE(log.at(engine::LogLevel::Error).empty());
}

TEST(BattleRecordTest, HostileEntriesAreCutDownAndEachFaultIsLoggedOnce) {
    // kept is the number of puppets left per entry sent, 0 or 1. hp and num are compared only
    // where the entry is kept: a count of -5 becomes 0 while the health of 100 stays.
    const struct {
        const char* name;
        Value puppet;
        std::size_t kept;
        int64_t hp;
        int num;
        const char* fault;
    } cases[] = {
        {"no attr", Value::map({{"x", 1}}), 0, 0, 0, "puppet without attr left out"},
        {"unknown slot 17", puppetEntry(17, 100, 1, 101), 0, 0, 0, "puppet on an unknown slot left out"},
        {"unknown slot 30", puppetEntry(30, 100, 1, 101), 0, 0, 0, "puppet on an unknown slot left out"},
        {"negative count", puppetEntry(12, 100, -5, 101), 1, 100, 0, "negative num"},
        {"negative health", puppetEntry(12, -100, 5, 101), 1, 0, 5, "negative hp"},
        {"missing model", Value::map({{"attr", Value::map({{"index", 22}, {"hp", 9}, {"num", 1}})}}), 1,
         9, 1, "missing modelList"},
    };
    for (const auto& c : cases) {
        testsupport::LogCapture log;
        // The same bad entry goes in twice, so every row holds its fault two times. This is what
        // makes the single log line below mean something.
        const BattleRecord record = BattleRecord::read(battleReply({c.puppet, c.puppet}, {}));
        EXPECT_EQ(record.puppets.size(), c.kept * 2) << c.name;
        // An entry left out leaves no puppet to index, so its figures are skipped.
        if (c.kept) {
            EXPECT_EQ(record.puppets[0].hp, c.hp) << c.name;
            EXPECT_EQ(record.puppets[0].num, c.num) << c.name;
        }
        EXPECT_EQ(log.count(c.fault), 1u) << c.name;
    }
}

// The first row sits exactly on the caps and must pass without a log line; the second is one over
// on all three lists at once.
TEST(BattleRecordTest, ListsAreCutAtTheirCaps) {
    const struct {
        std::size_t targets;
        std::size_t bloods;
        std::size_t rounds;
    } cases[] = {{BattleRecord::MAX_TARGETS, BattleRecord::MAX_BLOODS, BattleRecord::MAX_ROUNDS},
                 {BattleRecord::MAX_TARGETS + 1, BattleRecord::MAX_BLOODS + 1, BattleRecord::MAX_ROUNDS + 1}};
    for (const auto& c : cases) {
        testsupport::LogCapture log;
        // The lists are nested copies: the same bloods go into each target and the same targets
        // into each round, so in the second row the inner caps are passed again in round after
        // round.
        std::vector<Value> bloods(c.bloods, blood(1));
        std::vector<Value> targets(c.targets, target(21, 1, bloods));
        std::vector<Value> rounds(c.rounds, round(11, 401, targets));
        const BattleRecord record = BattleRecord::read(battleReply({}, rounds));
        EXPECT_EQ(record.rounds.size(), BattleRecord::MAX_ROUNDS);
        EXPECT_EQ(record.rounds[0].targets.size(), BattleRecord::MAX_TARGETS);
        EXPECT_EQ(record.rounds[0].targets[0].bloods.size(), BattleRecord::MAX_BLOODS);
        const bool over = c.rounds > BattleRecord::MAX_ROUNDS;
        // Three lines, one for each kind of list, however many rounds and targets ran over.
        EXPECT_EQ(log.count("past"), over ? 3u : 0u);
    }
}

// Health and count are held at an upper limit, a blood's delta at MAX_HP in both directions.
// Values exactly on a limit stay as they are.
TEST(BattleRecordTest, FiguresPastTheirMaximaAreHeldAtThemWithOneLine) {
    constexpr int64_t most = std::numeric_limits<int64_t>::max();
    // The least int64_t has no positive counterpart, so negating it overflows. Its row covers a
    // limit check that would take the absolute value first.
    constexpr int64_t least = std::numeric_limits<int64_t>::min();
    const struct {
        int64_t hp;
        int num;
        int64_t delta;
        int64_t heldHp;
        int heldNum;
        int64_t heldDelta;
    } cases[] = {
        {int64_t{1} << 62, 70, 5, BattleRecord::MAX_HP, 70, 5},
        {most, std::numeric_limits<int>::max(), most, BattleRecord::MAX_HP, BattleRecord::MAX_NUM,
         BattleRecord::MAX_HP},
        {BattleRecord::MAX_HP, BattleRecord::MAX_NUM, -most, BattleRecord::MAX_HP,
         BattleRecord::MAX_NUM, -BattleRecord::MAX_HP},
        {100, 10, least, 100, 10, -BattleRecord::MAX_HP},
        {100, 10, BattleRecord::MAX_HP + 1, 100, 10, BattleRecord::MAX_HP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + " / " + std::to_string(c.delta));
        testsupport::LogCapture log;
        // A figure is sent in several places to show that the log line is shared. In the row with
        // everything at its most, two puppets pass both limits, the target passes one and two
        // bloods pass theirs: seven figures held, one line.
        const BattleRecord record = BattleRecord::read(battleReply(
            {puppetEntry(11, c.hp, c.num, 101), puppetEntry(21, c.hp, c.num, 101)},
            {round(11, 401, {target(21, c.num, {blood(c.delta), blood(c.delta, 5)})})}));
        ASSERT_EQ(record.puppets.size(), 2u);
        EXPECT_EQ(record.puppets[1].hp, c.heldHp);
        EXPECT_EQ(record.puppets[1].num, c.heldNum);
        // With at(0) a missing round or target throws and fails the test rather than reading past
        // the list.
        const battleCore::TargetRecord& hit = record.rounds.at(0).targets.at(0);
        EXPECT_EQ(hit.num, c.heldNum);
        EXPECT_EQ(hit.bloods.at(0).delta, c.heldDelta);
        EXPECT_EQ(hit.bloods.at(1).delta, c.heldDelta);
        // One error in total and one with this text together mean that nothing else was logged as
        // an error.
        EXPECT_EQ(log.at(engine::LogLevel::Error).size(), 1u);
        EXPECT_EQ(log.count("figure past its maximum held"), 1u);
    }
}

// Slots are judged differently here than for puppets: a puppet on an unknown slot is dropped,
// while a target on slot 27 keeps its index and only its count of -3 becomes 0. The second round
// has no index and no targets; it is still kept, with index 0.
TEST(BattleRecordTest, ARoundTargetLosesNegativeCountsAndKeepsUnknownSlots) {
    testsupport::LogCapture log;
    const BattleRecord record =
        BattleRecord::read(battleReply({}, {round(11, 401, {target(27, -3, {blood(5)})}),
                                            Value::map({{"skillId", 401}})}));
    ASSERT_EQ(record.rounds.size(), 2u);
    EXPECT_EQ(record.rounds[0].targets[0].index, 27);
    EXPECT_EQ(record.rounds[0].targets[0].num, 0);
    EXPECT_EQ(record.rounds[1].index, 0);
    EXPECT_TRUE(record.rounds[1].targets.empty());
    EXPECT_EQ(log.count("negative num"), 1u);
    EXPECT_EQ(log.count("missing index"), 1u);
}

TEST(BattleRecordTest, BackgroundAndAcknowledgementFollowTheReply) {
    // Icons 101 and 104 come back unchanged; 100, 105 and 0 fall back to 101.
    const struct {
        int bgIcon;
        int background;
    } backgrounds[] = {{100, 101}, {101, 101}, {104, 104}, {105, 101}, {0, 101}};
    for (const auto& c : backgrounds) {
        BattleRecord record;
        record.bgIcon = c.bgIcon;
        EXPECT_EQ(record.background(), c.background) << c.bgIcon;
    }
    // Of these codes only 2 and 3 give a record that is not to be acknowledged.
    const struct {
        int rc;
        bool acknowledged;
    } codes[] = {{0, true}, {1, true}, {2, false}, {3, false}, {4, true}};
    for (const auto& c : codes) {
        BattleRecord record = BattleRecord::read(battleReply({}, {}, c.rc));
        EXPECT_EQ(record.isReqBattleEnd(), c.acknowledged) << c.rc;
    }
    // The capture starts after the loops, so lines logged by their replies cannot add to the
    // count. A reply without a battle still gives a usable, empty record.
    testsupport::LogCapture log;
    EXPECT_TRUE(BattleRecord::read(Value::map({{"rc", 0}})).puppets.empty());
    EXPECT_EQ(log.count("no battle"), 1u);
}

}  // namespace
