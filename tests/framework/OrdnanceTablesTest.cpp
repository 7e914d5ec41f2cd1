// The ordnance tables as shipped: the rows the design gives, the rules the
// other rows follow, and the links the ordnance screens follow (a piece to
// the part it compounds into, a part to its evolve target and materials,
// the forging prizes to their fixed rewards).
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "GivenRows.h"
#include "ShippedTables.h"

using engine::Value;
using game::ConfigRow;
using testsupport::GivenTable;

namespace {

// The attribute column groups in the order life, attack, protection, puncture.
const char* const GROUPS[] = {"hpRate", "atkRate", "def", "wreck"};

// Which of the four attributes each slot 1-8 adds.
constexpr bool SLOT_ADDS[9][4] = {{},
                                  {true, false, false, false}, {false, true, false, false},
                                  {false, false, true, false}, {false, false, false, true},
                                  {true, false, true, false},  {false, true, false, true},
                                  {true, true, false, false},  {false, false, true, true}};

// googletest builds a new fixture for each test, so every test reads its own freshly loaded copy
// of the tables.
class OrdnanceTablesTest : public testing::Test {
protected:
    game::ConfigDataManager config{testsupport::shippedTables()};

    // The count of the first triple of a JSON list cell.
    static int64_t firstCount(const ConfigRow& row, const char* column) {
        // "[[407,201,20500]]" gives 20500. The cell must hold at least one triple, so the cost
        // columns of the last level, which are "[]", cannot be read this way.
        return row.getJson(column).at(0).at(2).asInt();
    }
};

TEST_F(OrdnanceTablesTest, PartsKeepTheGivenRowsAndEveryKindSlotAndQualityHasOneRow) {
    // The closing false lets the table hold more rows than the two listed; where it is left out,
    // the listed rows are the whole table.
    GivenTable given{"OrdnanceConfig",
                     {"ID", "type", "part", "quality", "hpRateIni", "hpRateStr", "hpRateRem",
                      "atkRateIni", "atkRateStr", "atkRateRem", "defIni", "defStr", "defRem",
                      "wreckIni", "wreckStr", "wreckRem", "isadvance", "advancetarget", "advanceitem"},
                     {{4101, 1, 1, 5, 175, 175, 1500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "[]"},
                      {4105, 1, 5, 5, 150, 150, 1200, 0, 0, 0, 90, 90, 720, 0, 0, 0, 0, 0, "[]"}},
                     false};
    testsupport::expectGivenRows(config, given);

    // Filled across all qualities, so a part name may not repeat anywhere in the table.
    std::set<std::string> names;
    for (int quality = 2; quality <= 5; ++quality) {
        for (int kind = 1; kind <= 4; ++kind) {
            for (int slot = 1; slot <= 8; ++slot) {
                SCOPED_TRACE(testing::Message() << quality << "/" << kind << "/" << slot);
                ConfigRow row = config.getInfoFindByThreeKey("OrdnanceConfig", "part", Value(slot),
                                                             "quality", Value(quality), "type", Value(kind));
                ASSERT_TRUE(row);
                // The id spells out the part: quality 5, kind 1, slot 5 gives 4000 + 100 + 5 =
                // 4105, one of the given rows above.
                EXPECT_EQ(row.key(), Value((quality - 1) * 1000 + kind * 100 + slot));
                EXPECT_EQ(row.getInt("color"), quality);
                EXPECT_TRUE(names.insert(row.getText("name")).second);
                EXPECT_FALSE(row.getText("info").empty());
                // What the slot does not add stays 0; what it adds scales with quality.
                const bool two = slot >= 5;
                for (int g = 0; g < 4; ++g) {
                    const std::string group = GROUPS[g];
                    const int64_t ini = row.getInt(group + "Ini");
                    if (!SLOT_ADDS[slot][g]) {
                        EXPECT_EQ(ini + row.getInt(group + "Str") + row.getInt(group + "Rem"), 0) << group;
                        continue;
                    }
                    // The values of a quality-5 part. Slots 5 to 8 add two attributes, each a
                    // little lower than the single one of slots 1 to 4: 150 against 175 for life
                    // and attack, 90 against 105 for the other two.
                    const int64_t full = g < 2 ? (two ? 150 : 175) : (two ? 90 : 105);
                    // All four full values divide by 5, so nothing is lost to rounding: 175 at
                    // quality 2 gives 70.
                    EXPECT_EQ(ini, full * quality / 5) << group;
                    EXPECT_EQ(row.getInt(group + "Str"), ini) << group;
                    // 175 * 60 / 7 = 1500 for a one-attribute slot and 150 * 8 = 1200 for a
                    // two-attribute slot, as in the given rows. The one-attribute starting values
                    // are multiples of 7 at every quality, so this division is exact too.
                    EXPECT_EQ(row.getInt(group + "Rem"), ini * (two ? 8 : 60) / (two ? 1 : 7)) << group;
                }
                EXPECT_EQ(row.getInt("isadvance"), quality == 4 ? 1 : 0);
                // Only quality 4 evolves. The others must carry an empty target and an empty list,
                // and the continue keeps them away from the target lookup below.
                if (quality != 4) {
                    EXPECT_EQ(row.getInt("advancetarget"), 0);
                    EXPECT_EQ(row.getText("advanceitem"), "[]");
                    continue;
                }
                // A quality-4 part evolves into its kind's and slot's quality-5
                // part, paid for first with two kinds of evolve pieces.
                ConfigRow target = config.getConfigById("OrdnanceConfig", row["advancetarget"]);
                ASSERT_TRUE(target);
                EXPECT_EQ(target.getInt("quality"), 5);
                EXPECT_EQ(target.getInt("type"), kind);
                EXPECT_EQ(target.getInt("part"), slot);
                const Value items = row.getJson("advanceitem");
                // Two entries are the minimum. Further materials may follow and are not checked
                // here.
                ASSERT_GE(items.size(), 2u);
                for (std::size_t i = 0; i < 2; ++i) {
                    // A triple starting with 404 is followed by an id of the piece table. Both
                    // pieces must be of type 2, the type that compounds into no part.
                    EXPECT_EQ(items.at(i).at(0), Value(404));
                    ConfigRow piece = config.getConfigById("OrdnancePieceConfig", items.at(i).at(1));
                    ASSERT_TRUE(piece) << items.at(i).toJson();
                    EXPECT_EQ(piece.getInt("type"), 2);
                }
            }
        }
    }
    // 4 qualities * 4 kinds * 8 slots. Since the loops found each combination under its own id,
    // this count leaves no room for an extra row.
    EXPECT_EQ(config.getConfigData("OrdnanceConfig").size(), 128u);
    // The old placeholder parts are gone.
    EXPECT_FALSE(config.getConfigById("OrdnanceConfig", Value(3001)));
    // Neither id fits the numbering, in which quality-4 parts start at 3101.
    EXPECT_FALSE(config.getConfigById("OrdnanceConfig", Value(3002)));
}

TEST_F(OrdnanceTablesTest, PiecesKeepTheGivenRowsAndCompoundIntoAPartOfTheirQuality) {
    GivenTable given{"OrdnancePieceConfig",
                     {"ID", "quality", "type", "compound", "num", "remouldItemFour"},
                     {{131, 3, 1, 2401, 3, 100}, {135, 3, 1, 2405, 5, 100}, {235, 4, 1, 3405, 8, 200}},
                     false};
    testsupport::expectGivenRows(config, given);

    // 301 is of type 2, and the missing 302 shows that the ids do not simply run on after it.
    ConfigRow universal = config.getConfigById("OrdnancePieceConfig", Value(301));
    ASSERT_TRUE(universal);
    EXPECT_EQ(universal.getInt("type"), 2);
    EXPECT_FALSE(config.getConfigById("OrdnancePieceConfig", Value(302)));

    std::size_t compoundable = 0;
    for (ConfigRow piece : config.getConfigData("OrdnancePieceConfig")) {
        SCOPED_TRACE(piece.key().toJson());
        EXPECT_FALSE(piece.getText("name").empty());
        EXPECT_FALSE(piece.getText("desc").empty());
        EXPECT_GT(piece.getInt("remouldItemFour"), 0);
        // Type 2 has no part behind it, so only the text and remould checks above apply. Any type
        // other than 1 or 2 stops the test at the next line.
        if (piece.getInt("type") == 2) continue;
        ASSERT_EQ(piece.getInt("type"), 1);
        ++compoundable;
        ConfigRow part = config.getConfigById("OrdnanceConfig", piece["compound"]);
        ASSERT_TRUE(part);
        EXPECT_EQ(part.getInt("quality"), piece.getInt("quality"));
        // A piece shows the same icon as the part it makes, so changing one cell means changing
        // the other.
        EXPECT_EQ(part["icon"], piece["icon"]);
        const int64_t quality = piece.getInt("quality");
        const bool two = part.getInt("part") >= 5;
        // Parts with two attributes take more pieces: 5 instead of 3 at quality 3, and 8 instead
        // of 5 at quality 4.
        EXPECT_EQ(piece.getInt("num"), quality == 3 ? (two ? 5 : 3) : (two ? 8 : 5));
        EXPECT_EQ(piece.getInt("remouldItemFour"), 100 * (quality - 2));
        // Piece 235 compounds into part 3405, of quality 4, kind 4 and slot 5: 200 + 30 + 5 = 235.
        // Kind counts from 0 in the tens here, unlike in the part ids.
        EXPECT_EQ(piece.key(), Value((quality - 2) * 100 + (part.getInt("type") - 1) * 10 +
                                     part.getInt("part")));
    }
    // Two qualities * 4 kinds * 8 slots. Without this count a missing piece would go unnoticed,
    // since the loop only visits rows that exist.
    EXPECT_EQ(compoundable, 64u);
}

TEST_F(OrdnanceTablesTest, PagesAndSlotsAreTheWholeGivenTables) {
    // Page and ID are separate numbers: row 1 sits on page 2 and row 2 on page 1, while rows 3 and
    // 4 match.
    testsupport::expectGivenRows(
        config, GivenTable{"OrdnancePageConfig",
                           {"ID", "page", "tankType", "tankName", "tankModel"},
                           {{1, 2, 1, "骑兵", 2}, {2, 1, 2, "步兵", 1}, {3, 3, 3, "枪兵", 3}, {4, 4, 4, "弓兵", 4}}});
    GivenTable slots{"OrdnancePartConfig", {"ID", "openlv"}, {}};
    const int openLevels[] = {18, 18, 20, 25, 30, 40, 55, 60};
    // Slots count from 1 and the array from 0, so slot 3 opens at openLevels[2], level 20.
    for (int slot = 1; slot <= 8; ++slot) slots.rows.push_back({slot, openLevels[slot - 1]});
    testsupport::expectGivenRows(config, slots);
}

TEST_F(OrdnanceTablesTest, StrengtheningKeepsTheGivenLevelsAndResolvesForSeventyPercent) {
    // These three arrays are indexed by the current level, 0 to 9, and describe quality 2, the
    // base that the other qualities are derived from further down.
    const int64_t rates[] = {1000, 1000, 1000, 950, 950, 950, 900, 900, 900, 850};
    const int64_t low[] = {20500, 22500, 24800, 27300, 30000, 33000, 36300, 40000, 44000, 48300};
    const int64_t high[] = {30800, 33800, 37200, 41000, 45000, 49500, 54500, 60000, 66000, 72500};
    for (int level = 0; level <= 9; ++level) {
        SCOPED_TRACE(level);
        ConfigRow row = config.getInfoFindByTwoKey("OrdnanceStrConfig", "level", Value(level), "quality", Value(2));
        ASSERT_TRUE(row);
        EXPECT_EQ(row.getInt("rate"), rates[level]);
        // Compares the raw cell text, so spacing counts as well as the numbers.
        EXPECT_EQ(row.getText("onetofourneed"), "[[407,201," + std::to_string(low[level]) + "]]");
        EXPECT_EQ(row.getText("fivetoreightneed"), "[[407,201," + std::to_string(high[level]) + "]]");
    }
    // A part at level 1 has paid only the level 0 cost: 20500 * 7 / 10 = 14350.
    EXPECT_EQ(firstCount(config.getInfoFindByTwoKey("OrdnanceStrConfig", "level", Value(1), "quality", Value(2)),
                         "onetofourresolve"),
              14350);

    // Levels 0 to 80 make 81 rows per quality; the row for level 80 exists only for what it
    // returns.
    EXPECT_EQ(config.getConfigData("OrdnanceStrConfig").size(), 4u * 81u);
    for (int quality = 2; quality <= 5; ++quality) {
        // Running totals for one quality, reset for the next. They are compared before the level's
        // own cost is added, so a row returns 70% of what the earlier levels cost: level 2 of
        // quality 2 gives (20500 + 22500) * 7 / 10 = 30100.
        int64_t spentLow = 0, spentHigh = 0;
        for (int level = 0; level <= 80; ++level) {
            SCOPED_TRACE(testing::Message() << quality << "/" << level);
            ConfigRow row = config.getInfoFindByTwoKey("OrdnanceStrConfig", "level", Value(level),
                                                       "quality", Value(quality));
            ASSERT_TRUE(row);
            EXPECT_EQ(firstCount(row, "onetofourresolve"), spentLow * 7 / 10);
            EXPECT_EQ(firstCount(row, "fivetoreightresolve"), spentHigh * 7 / 10);
            // The top level has nothing left to buy. Leaving the loop body here also avoids
            // reading the first triple of an empty list.
            if (level == 80) {
                EXPECT_EQ(row.getText("onetofourneed"), "[]");
                EXPECT_EQ(row.getText("fivetoreightneed"), "[]");
                continue;
            }
            EXPECT_GE(row.getInt("rate"), 300);
            EXPECT_LE(row.getInt("rate"), 1000);
            const Value cost = row.getJson("onetofourneed").at(0);
            EXPECT_EQ(cost.at(0), Value(407));
            EXPECT_EQ(cost.at(1), Value(201));
            ConfigRow base = config.getInfoFindByTwoKey("OrdnanceStrConfig", "level", Value(level), "quality", Value(2));
            // Costs grow linearly with quality: level 0 costs 20500 at quality 2 and four times
            // that, 82000, at quality 5. For quality 2 the row is compared with itself.
            EXPECT_EQ(cost.at(2).asInt(), firstCount(base, "onetofourneed") * (quality - 1));
            spentLow += cost.at(2).asInt();
            // Only the sum is kept for slots 5 to 8. A wrong cost there shows up as a wrong return
            // in the next level's row.
            spentHigh += firstCount(row, "fivetoreightneed");
        }
    }
}

TEST_F(OrdnanceTablesTest, RemouldingKeepsTheGivenLevelsAndResolvesForSixtyPercentAndFifty) {
    // One line per level from 0 to 9, one column per entry of items below. The numbers are checked
    // directly for quality 2 and slot 1.
    const int64_t given[10][4] = {{5, 10, 50, 2500},         {10, 20, 100, 5000},       {15, 30, 150, 7500},
                                  {20, 40, 200, 10000},      {30, 60, 300, 15000},      {50, 100, 500, 25000},
                                  {80, 160, 800, 40000},     {130, 260, 1300, 65000},   {210, 420, 2100, 105000},
                                  {340, 680, 3400, 170000}};
    const int items[] = {4015, 4016, 4017, 4018};
    // Takes level, quality and slot in that order, the order of the table's own columns in the
    // lookup.
    auto row = [&](int level, int quality, int slot) {
        return config.getInfoFindByThreeKey("OrdnanceRemConfig", "remouldLv", Value(level), "quality",
                                            Value(quality), "part", Value(slot));
    };
    for (int level = 0; level <= 9; ++level) {
        const Value need = row(level, 2, 1).getJson("need");
        ASSERT_EQ(need.size(), 4u) << level;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(need.at(i).toJson(), Value::list({401, items[i], given[level][i]}).toJson()) << level;
        }
    }
    // At level 0 nothing has been spent, so only the flat 50 of the last item comes back.
    EXPECT_EQ(row(0, 2, 1)["remould"], Value("[[401,4015,0],[401,4016,0],[401,4017,0],[401,4018,50]]"));
    // At level 10 the first item has cost 890 in total, and 890 * 6 / 10 = 534. The last has cost
    // 445000, which gives 267000 plus the flat 50.
    EXPECT_EQ(row(10, 2, 1)["remould"], Value("[[401,4015,534],[401,4016,1068],[401,4017,5340],[401,4018,267050]]"));

    // 4 qualities * 8 slots * 11 levels, with level 10 included for its return alone.
    EXPECT_EQ(config.getConfigData("OrdnanceRemConfig").size(), 4u * 8u * 11u);
    for (int quality = 2; quality <= 5; ++quality) {
        for (int slot = 1; slot <= 8; ++slot) {
            // Starts again at 0 for each quality and slot, because the returns of one part depend
            // only on its own earlier levels.
            int64_t spent[4] = {};
            for (int level = 0; level <= 10; ++level) {
                SCOPED_TRACE(testing::Message() << quality << "/" << slot << "/" << level);
                ConfigRow r = row(level, quality, slot);
                ASSERT_TRUE(r);
                const Value back = r.getJson("remould");
                ASSERT_EQ(back.size(), 4u);
                for (int i = 0; i < 4; ++i) {
                    EXPECT_EQ(back.at(i).at(1), Value(items[i]));
                    // Multiplying before dividing keeps whole numbers: 5 spent gives 30 / 10 = 3,
                    // whereas 6 / 10 taken first would be 0.
                    EXPECT_EQ(back.at(i).at(2).asInt(), spent[i] * 6 / 10 + (i == 3 ? 50 : 0));
                }
                // The last level has no further cost, so the four-item check below must be skipped
                // for it.
                if (level == 10) {
                    EXPECT_EQ(r.getText("need"), "[]");
                    continue;
                }
                const Value need = r.getJson("need");
                ASSERT_EQ(need.size(), 4u);
                for (int i = 0; i < 4; ++i) spent[i] += need.at(i).at(2).asInt();
            }
        }
    }
}

TEST_F(OrdnanceTablesTest, EvolveReturnsAreTheWholeGivenTableOfQualityFour) {
    // The first line belongs to level 4, hence the index level - 4 below.
    const int64_t low[7][4] = {{155, 300, 1500, 76000},     {245, 480, 2400, 121000},   {395, 780, 3900, 196000},
                               {635, 1260, 6300, 316000},   {1025, 2040, 10200, 511000}, {1655, 3300, 16500, 826000},
                               {2675, 5340, 26700, 1336000}};
    GivenTable table{"AdvanceRemouldConfig", {"ID", "quality", "part", "remouldLv", "reback"}, {}};
    int id = 0;
    for (int slot = 1; slot <= 8; ++slot) {
        for (int level = 4; level <= 10; ++level) {
            const int64_t* c = low[level - 4];
            // Slots 5-8 return 2 more of the first item and 600 more of the last.
            const int64_t extra = slot >= 5 ? 1 : 0;
            const std::string reback = "[[401,4015," + std::to_string(c[0] + 2 * extra) + "],[401,4016," +
                                       std::to_string(c[1]) + "],[401,4017," + std::to_string(c[2]) +
                                       "],[401,4018," + std::to_string(c[3] + 600 * extra) + "]]";
            // Ids run on through the levels of one slot before the next slot begins: slot 1 takes
            // 1 to 7, and slot 5 starts at 29. The 56 rows must be the entire table.
            table.rows.push_back({++id, 4, slot, level, reback});
        }
    }
    testsupport::expectGivenRows(config, table);
    // Level 4 is the lowest with a row, so a lookup for level 3 must come back empty.
    EXPECT_FALSE(config.getInfoFindByThreeKey("AdvanceRemouldConfig", "quality", Value(4), "part", Value(1),
                                              "remouldLv", Value(3)));
}

TEST_F(OrdnanceTablesTest, TheForgingEventShowsTwentyPrizesAndRanksTenPlaces) {
    // The reward group 3001 and ranking id 1 in this row are the keys that the rest of the test
    // follows into the other tables.
    testsupport::expectGivenRows(
        config, GivenTable{"OrdnanceForgingConfig",
                           {"ID", "price", "tenprice", "rewardgroup", "rankingID", "freetime", "effectgroup"},
                           {{1, 65, 575, 3001, 1, 1, 1}}});
    // Rows 1 to 20 of the prize pool, each naming its fixed reward 533 to 552.
    GivenTable pool{"CurrentRewardConfig", {"ID", "item", "ntegral", "rate", "rewardgroup"}, {}, false};
    for (int64_t id = 1; id <= 20; ++id) {
        // Five prizes share a band. Row 6 is the first of band 1: it names reward 538, gives 16
        // points and has rate 51. Over all twenty rows the rates add up to 5 * (102 + 51 + 34 +
        // 13) = 1000.
        const int64_t band = (id - 1) / 5;
        pool.rows.push_back({id, "[" + std::to_string(532 + id) + "]", 8 * (band + 1),
                             std::array<int64_t, 4>{102, 51, 34, 13}[band], 3001});
    }
    testsupport::expectGivenRows(config, pool);
    const std::vector<ConfigRow> prizes =
        config.getInfosFilterByOneKey("CurrentRewardConfig", "rewardgroup", Value(3001));
    // The pool check allows other rows in the table, so this count is what proves that group 3001
    // holds no prize beyond the twenty.
    ASSERT_EQ(prizes.size(), 20u);
    std::map<int64_t, int> byPoints;
    for (const ConfigRow& prize : prizes) {
        SCOPED_TRACE(prize.key().toJson());
        ++byPoints[prize.getInt("ntegral")];
        // The prize is the first reward triple of the fixed reward it names.
        ConfigRow fixed = config.getConfigById("FixRewardConfig", prize.getJson("item").at(0));
        ASSERT_TRUE(fixed);
        // An empty name would mean that the reward text does not lead to an item that can be
        // shown.
        EXPECT_FALSE(config.getRewardConfigByJson(fixed.getText("reward"))["name"].asText().empty());
    }
    EXPECT_EQ(byPoints, (std::map<int64_t, int>{{8, 5}, {16, 5}, {24, 5}, {32, 5}}));

    // Row 1 is the one that rankingID of the forging row points to.
    ConfigRow ranking = config.getConfigById("CurrentRankingConfig", Value(1));
    ASSERT_TRUE(ranking);
    EXPECT_EQ(ranking.getInt("ntegralcondition"), 500);
    EXPECT_EQ(ranking.getInt("levelcondition"), 10);
    EXPECT_EQ(ranking.getInt("number"), 20);
    testsupport::expectGivenRows(
        config, GivenTable{"CRankingRewardConfig",
                           {"ID", "ranking", "rankingii", "rankingreward", "reward"},
                           {{1, 1, 1, 1, "[[404,301,3],[401,2014,2]]"},
                            {2, 2, 2, 1, "[[404,301,3],[401,2014,1]]"},
                            {3, 3, 3, 1, "[[404,301,1],[401,2014,1]]"},
                            {4, 4, 5, 1, "[[404,301,1],[401,2013,2]]"},
                            {5, 6, 10, 1, "[[401,4019,5],[401,2013,2]]"}},
                           false});
    // Follows the link stored in the ranking row instead of repeating its value, so the reward
    // rows and the ranking must agree on it.
    const std::vector<ConfigRow> rewards =
        config.getInfosFilterByOneKey("CRankingRewardConfig", "rankingreward", ranking["rankingreward"]);
    // The spans join without gap or overlap, so each place from 1 to 10 has one reward row: place
    // 7 falls in 6 to 10. They are compared by index, so the filter must return the rows in this
    // order.
    const std::pair<int64_t, int64_t> spans[] = {{1, 1}, {2, 2}, {3, 3}, {4, 5}, {6, 10}};
    ASSERT_EQ(rewards.size(), std::size(spans));
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        EXPECT_EQ(rewards[i].getInt("ranking"), spans[i].first);
        EXPECT_EQ(rewards[i].getInt("rankingii"), spans[i].second);
        EXPECT_GT(rewards[i].getJson("reward").size(), 0u);
    }
}

}  // namespace
