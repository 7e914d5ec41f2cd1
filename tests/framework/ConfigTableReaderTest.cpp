/*
 * Gives small JSON texts to readConfigTable and checks the table that comes back. The good texts
 * cover row order, cell types, keys and the sequence length; the bad ones share one parameterized
 * body, which gets a text, the row to be reported and a piece of the message. A fresh ConfigTable
 * is filled in each test, so no state passes between them.
 */
#include <gtest/gtest.h>

#include "game/manager/ConfigTableReader.h"

using engine::Value;
using game::ConfigTable;
using game::readConfigTable;

namespace {

TEST(ConfigTableReader, ReadsKeysAndTypedCellsInFileOrder) {
    // A row's first value is its key and the rest fill the columns in order, so five columns need
    // six values here.
    ConfigTable table("T");
    auto result = readConfigTable(R"({"columns": ["ID", "name", "rate", "list", "maybe"],
        "rows": [[512, 512, "五百", 1.5, [1, [2, 3]], null],
                 [1, 1, "一", 2, {"txt": "a", "font": 20}, 7],
                 ["5", 5, "text key", -3, [], null]]})",
                                  table);
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(table.size(), 3u);
    // Key 512 stands first in the text and must come first in the iteration, though 1 is smaller:
    // rows are not sorted by key.
    EXPECT_EQ((*table.begin()).key(), Value(512));
    EXPECT_EQ(table.find(1)["name"], Value("一"));
    EXPECT_EQ(table.find(512)["rate"], Value(1.5));
    EXPECT_EQ(table.find(1)["rate"], Value(2));
    EXPECT_EQ(table.find(512)["list"], Value::list({1, Value::list({2, 3})}));
    EXPECT_EQ(table.find(1)["list"]["font"], Value(20));
    EXPECT_TRUE(table.find(1)["list"].isFrozen());
    // A null cell counts as absent, so has() is false although the column exists.
    EXPECT_FALSE(table.find(512).has("maybe"));
    EXPECT_EQ(table.find(1)["maybe"], Value(7));
    // The text key "5" and the number key 5 are different keys.
    EXPECT_EQ(table.find(Value("5"))["name"], Value("text key"));
    EXPECT_FALSE(table.find(5));
}

TEST(ConfigTableReader, RowsWithoutColumnsHoldOnlyTheirKey) {
    ConfigTable table("T");
    ASSERT_TRUE(readConfigTable(R"({"columns": [], "rows": [[1], [2]]})", table).ok);
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(table.sequenceLength(), 2u);
}

TEST(ConfigTableReader, SequenceLengthStopsAtTheFirstGap) {
    ConfigTable table("T");
    ASSERT_TRUE(readConfigTable(R"({"columns": [], "rows": [[3], [1], [2], [5]]})", table).ok);
    // Keys 1, 2 and 3 are there in mixed order and 4 is missing, so the count stops at 3 and key 5
    // adds nothing.
    EXPECT_EQ(table.sequenceLength(), 3u);
}

struct BadTable {
    const char* name;
    const char* text;
    // Counted from 1; 0 stands for a fault outside the rows.
    std::size_t row;
    // Only a part of the message, looked up with find.
    const char* error;
};

class ConfigTableReaderFaults : public testing::TestWithParam<BadTable> {};

// Rows read before the fault must go too: DuplicateKey has two good rows before its third, yet
// find(1) has to fail.
TEST_P(ConfigTableReaderFaults, AreReportedWithTheRowAndLeaveTheTableEmpty) {
    ConfigTable table("T");
    auto result = readConfigTable(GetParam().text, table);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.row, GetParam().row);
    EXPECT_NE(result.error.find(GetParam().error), std::string::npos) << result.error;
    EXPECT_TRUE(table.empty());
    EXPECT_TRUE(table.columns().empty());
    EXPECT_FALSE(table.find(1));
}

// The lambda at the end turns each name into the test's suffix, so names must be unique and purely
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    ConfigTableReader, ConfigTableReaderFaults,
    testing::Values(
        BadTable{"NotJson", R"({"columns": ["a"], "rows": [[1, 2],)", 2, "not JSON"},
        BadTable{"DuplicateKey", R"({"columns": ["a"], "rows": [[1, 2], [2, 3], [1, 4]]})", 3,
                 "key 1 repeated"},
        BadTable{"DuplicateTextKey", R"({"columns": [], "rows": [["傻"], ["傻"]]})", 2, "repeated"},
        BadTable{"ShortRow", R"({"columns": ["a", "b"], "rows": [[1, 2, 3], [2, 3]]})", 2,
                 "row shorter than its columns (1 of 2 cells)"},
        BadTable{"LongRow", R"({"columns": ["a"], "rows": [[1, 2, 3]]})", 1, "row longer"},
        BadTable{"RealKey", R"({"columns": ["a"], "rows": [[1.5, 2]]})", 1, "key"},
        BadTable{"RowsBeforeColumns", R"({"rows": [], "columns": []})", 0, "before"},
        BadTable{"RepeatedColumn", R"({"columns": ["a", "a"], "rows": []})", 0, "named twice"},
        BadTable{"UnknownMember", R"({"columns": [], "rows": [], "extra": 1})", 0, "extra"},
        BadTable{"NotAnObject", R"([1, 2])", 0, "unexpected"},
        BadTable{
            "DeepCell",
            R"({"columns": ["a"], "rows": [[1, [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})",
            1, "nested too deeply"}),
    [](const testing::TestParamInfo<BadTable>& info) { return info.param.name; });

}  // namespace
