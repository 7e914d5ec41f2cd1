/*
 * Checks design-table lookups against tables written as JSON text in memory and against the
 * shipped tables. The in-memory tests lean on two counters: file reads show that a table is loaded
 * once, and scanCount shows which finds walk the rows and which are answered from a memo or by the
 * key. Each test gets its own manager, so nothing memoized carries over to the next. In the JSON,
 * a row's first cell is its key and the named columns begin with the second cell. The shipped
 * tables supply the expected display records, rewards, opening levels and charge products, and the
 * last test reaches tables through the services and their search path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "FakeRole.h"
#include "ServicesFixture.h"
#include "ShippedTables.h"
#include "engine/core/ErrorBoundary.h"
#include "game/manager/ConfigDataManager.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

using engine::Value;
using game::ConfigDataManager;
using game::ConfigRow;

namespace {

// Tables held in memory, counting how often each file is read.
struct MemoryTables {
    // The transparent comparator lets find take the string_view directly, without building a
    // string.
    std::map<std::string, std::string, std::less<>> files;
    // Counts requests, including those for a name that has no file, because the increment comes
    // before the lookup.
    std::map<std::string, int, std::less<>> reads;

    game::ConfigTableSource source() {
        // The function keeps a pointer to this object, so the object must stay in place for as
        // long as a manager uses it. Files are looked up at call time, which lets a test add a
        // table after the manager has been built.
        return [this](std::string_view name) -> std::optional<std::string> {
            ++reads[std::string(name)];
            auto it = files.find(name);
            if (it == files.end()) return std::nullopt;
            return it->second;
        };
    }
};

using testsupport::FakeRole;

class ConfigDataManagerLookups : public testing::Test {
protected:
    ConfigDataManagerLookups() {
        // The first row reads as key 3, ID 3, kind 1, level 5, tag "5" and sort 30. Rows stand in
        // the order 3, 1, 2, 4, so table order and ID order give different answers, and the tag
        // column mixes text, a number and a null.
        tables.files["Unit"] = R"({"columns": ["ID", "kind", "level", "tag", "sort"],
            "rows": [[3, 3, 1, 5, "5", 30],
                     [1, 1, 1, 7, "x", 10],
                     [2, 2, 2, 5, 5, 20],
                     [4, 4, 2, 5, null, 40]]})";
        tables.files["Crossed"] = R"({"columns": ["ID", "other"],
            "rows": [[1, 1, 2], [2, 2, 1]]})";
    }

    // Declared before config, whose source points at it: members are built in this order and
    // destroyed in reverse.
    MemoryTables tables;
    ConfigDataManager config{tables.source()};
};

TEST_F(ConfigDataManagerLookups, LoadsATableOnceAndHandsOutItsOwnRows) {
    // Both lookups must give the same row of one table held by the manager. The address comparison
    // further down would fail if getConfigData handed out a copy.
    ConfigRow a = config.getConfigById("Unit", 2);
    ConfigRow b = config.getInfoFindByOneKey("Unit", "sort", 20);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(&config.getConfigData("Unit"), a.table());
    EXPECT_EQ(tables.reads["Unit"], 1);
    // An unknown id gives a row that tests false; it does not end the operation.
    EXPECT_FALSE(config.getConfigById("Unit", 99));
}

// A row of an id the tables do not know is asked for its JSON cells as often
// as a known one: that must cost no parse and no warning.
TEST_F(ConfigDataManagerLookups, JsonOfAnEmptyOrAbsentCellIsNullWithoutAParse) {
    tables.files["Sheet"] = R"({"columns": ["ID", "need"], "rows": [[1, 1, "[[1, 2]]"], [2, 2, ""]]})";
    testsupport::LogCapture log;
    for (int i = 0; i < 100; ++i) {
        EXPECT_TRUE(config.getConfigById("Sheet", 2).getJson("need").isNull());
        EXPECT_TRUE(config.getConfigById("Sheet", 99).getJson("need").isNull());
    }
    // The cell is a string that itself holds JSON, "[[1, 2]]", so the second number of its first
    // pair is 2.
    EXPECT_EQ(config.getConfigById("Sheet", 1).getJson("need")[0][1].asInt(), 2);
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.texts().empty()) << log.texts().front();
}

TEST_F(ConfigDataManagerLookups, OneKeyFindOfIdGoesStraightToTheKey) {
    // Row 1's "other" is 2 and row 2's is 1: the column ID means the key.
    EXPECT_EQ(config.getInfoFindByOneKey("Crossed", "ID", 2).key(), Value(2));
    EXPECT_EQ(config.getInfoFindByOneKey("Crossed", "other", 2).key(), Value(1));
}

TEST_F(ConfigDataManagerLookups, MatchingIsExactAndTheMemoKeepsTheValueType) {
    // The text "5" (row 3) and the number 5 (row 2) are different values; asking
    // in either order gives each its own row.
    EXPECT_EQ(config.getInfoFindByOneKey("Unit", "tag", Value("5")).key(), Value(3));
    EXPECT_EQ(config.getInfoFindByOneKey("Unit", "tag", 5).key(), Value(2));
    EXPECT_EQ(config.getInfoFindByOneKey("Unit", "tag", Value("5")).key(), Value(3));
    // Rows 3, 2 and 4 have level 5. Row 3 comes first but its tag is text, so the number 5 passes
    // over it and finds row 2.
    EXPECT_EQ(config.getInfoFindByTwoKey("Unit", "level", 5, "tag", 5).key(), Value(2));
    EXPECT_EQ(config.getInfoFindByTwoKey("Unit", "level", 5, "tag", Value("5")).key(), Value(3));
    // Row 1 is the only one at level 7 and its tag is "x".
    EXPECT_FALSE(config.getInfoFindByTwoKey("Unit", "level", 7, "tag", Value("5")));
    // 5 and 5.0 are the same number.
    EXPECT_EQ(config.getInfoFindByOneKey("Unit", "tag", 5.0).key(), Value(2));
}

TEST_F(ConfigDataManagerLookups, SecondOneKeyFindDoesNotScan) {
    // Each find, in order, and whether it walks the rows.
    struct Case {
        const char* what;
        std::function<ConfigRow()> find;
        bool scans;
    };
    // The order matters, because each expectation depends on what the earlier finds left in the
    // memo. One-key and two-key hits are remembered; a miss scans again each time, and so does a
    // three-key find. Looking up by ID never walks the rows.
    const Case cases[] = {
        {"first find", [&] { return config.getInfoFindByOneKey("Unit", "sort", 30); }, true},
        {"same find", [&] { return config.getInfoFindByOneKey("Unit", "sort", 30); }, false},
        {"other type, same text",
         [&] { return config.getInfoFindByOneKey("Unit", "tag", Value("5")); }, true},
        {"again", [&] { return config.getInfoFindByOneKey("Unit", "tag", Value("5")); }, false},
        {"a miss", [&] { return config.getInfoFindByOneKey("Unit", "sort", 99); }, true},
        {"the miss again", [&] { return config.getInfoFindByOneKey("Unit", "sort", 99); }, true},
        {"by ID", [&] { return config.getInfoFindByOneKey("Unit", "ID", 2); }, false},
        {"two keys", [&] { return config.getInfoFindByTwoKey("Unit", "level", 5, "kind", 2); },
         true},
        {"two keys again",
         [&] { return config.getInfoFindByTwoKey("Unit", "level", 5, "kind", 2); }, false},
        {"three keys",
         [&] { return config.getInfoFindByThreeKey("Unit", "level", 5, "kind", 2, "sort", 20); },
         true},
        {"three keys again",
         [&] { return config.getInfoFindByThreeKey("Unit", "level", 5, "kind", 2, "sort", 20); },
         true},
    };
    for (const Case& c : cases) {
        // Taking the difference around a single find isolates its cost. The first find also loads
        // the table, and since it must add exactly 1, loading does not count as a scan.
        std::size_t before = config.scanCount();
        c.find();
        EXPECT_EQ(config.scanCount() - before, c.scans ? 1u : 0u) << c.what;
    }
    // The remembered answer must still be the right row, and the whole run must have read the file
    // once.
    EXPECT_EQ(config.getInfoFindByOneKey("Unit", "sort", 30).key(), Value(3));
    EXPECT_EQ(tables.reads["Unit"], 1);
}

TEST_F(ConfigDataManagerLookups, UnmatchedFindsGiveNothingAndAColumnNamedTwiceKeepsItsSecondValue) {
    EXPECT_FALSE(config.getInfoFindByOneKey("Unit", "nothing", 1));
    EXPECT_FALSE(config.getInfoFindByOneKey("Unit", "tag", 8));
    // The second kind replaces the first, so this asks for kind 2 alone and row 2 is the first to
    // match.
    EXPECT_EQ(config.getInfoFindByTwoKey("Unit", "kind", 1, "kind", 2).key(), Value(2));
    // The last kind wins here too, leaving kind 1 with level 5. Row 3 meets both; row 1 has kind 1
    // but level 7.
    EXPECT_EQ(config.getInfoFindByThreeKey("Unit", "kind", 2, "level", 5, "kind", 1).key(),
              Value(3));
    // A null value puts no condition on its column.
    EXPECT_EQ(config.getInfoFindByTwoKey("Unit", "kind", 2, "level", Value()).key(), Value(2));
}

TEST_F(ConfigDataManagerLookups, FiltersVisitRowsInTableOrder) {
    auto keysOf = [](const std::vector<ConfigRow>& rows) {
        std::vector<int64_t> keys;
        for (const ConfigRow& r : rows) keys.push_back(r.key().asInt());
        return keys;
    };
    // The expected order is that of the file, 3 before 2, and not that of the IDs. Row 1 drops out
    // with level 7.
    EXPECT_EQ(keysOf(config.getInfosFilterByOneKey("Unit", "level", 5)),
              (std::vector<int64_t>{3, 2, 4}));
    EXPECT_EQ(keysOf(config.getInfosFilterByTwoKey("Unit", "level", 5, "kind", 2)),
              (std::vector<int64_t>{2, 4}));
    // All fields of the map must match: rows 3 and 1 have kind 1, and only row 1 has the tag "x".
    EXPECT_EQ(keysOf(config.getInfoFilterByField("Unit", Value::map({{"kind", 1}, {"tag", "x"}}))),
              (std::vector<int64_t>{1}));
    EXPECT_TRUE(config.getInfoFilterByField("Unit", Value::map({{"kind", 9}})).empty());
    // Rows 2 and 4 both have kind 2; the find form gives the first in table order.
    EXPECT_EQ(config.getInfoFindByField("Unit", Value::map({{"kind", 2}})).key(), Value(2));
}

TEST_F(ConfigDataManagerLookups, SortsByAColumnOrByIdWhenARowLacksIt) {
    auto keysOf = [](const std::vector<ConfigRow>& rows) {
        std::vector<int64_t> keys;
        for (const ConfigRow& r : rows) keys.push_back(r.key().asInt());
        return keys;
    };
    EXPECT_EQ(keysOf(config.getConfigDataBySortId("Unit")), (std::vector<int64_t>{1, 2, 3, 4}));
    // The manager already exists at this point; the table is found because files are read on first
    // request. Weights 10, 20 and 30 belong to rows 2, 3 and 1.
    tables.files["Sorted"] =
        R"({"columns": ["ID", "w"], "rows": [[1, 1, 30], [2, 2, 10], [3, 3, 20]]})";
    EXPECT_EQ(keysOf(config.getConfigDataBySortKey("Sorted", "w")),
              (std::vector<int64_t>{2, 3, 1}));
    // Row 4 has no "tag": the whole list is sorted by ID.
    EXPECT_EQ(keysOf(config.getConfigDataBySortKey("Unit", "tag")),
              (std::vector<int64_t>{1, 2, 3, 4}));
}

TEST_F(ConfigDataManagerLookups, SecondFormsAlsoGiveTheSequenceEnd) {
    // The ID form pairs the row with the number of rows, here 4.
    auto [row, length] = config.getConfigById2("Unit", 3);
    EXPECT_EQ(row.key(), Value(3));
    EXPECT_EQ(length, 4u);
    // The find forms pair the match with another row instead of a count: the one with key 4, which
    // is both the last in the table and the highest ID.
    auto [found, last] = config.getInfoFindByOneKey2("Unit", "sort", 10);
    EXPECT_EQ(found.key(), Value(1));
    EXPECT_EQ(last.key(), Value(4));
    auto [byField, lastByField] = config.getInfoFindByField2("Unit", Value::map({{"sort", 30}}));
    EXPECT_EQ(byField.key(), Value(3));
    EXPECT_EQ(lastByField.key(), Value(4));
}

TEST(ConfigDataManager, ATableWithoutAFileEndsTheOperationAndTheClientGoesOn) {
    MemoryTables tables;
    ConfigDataManager config(tables.source());
    testsupport::LogCapture log;
    std::string reported;
    // The reporter writes into a local string by reference, so the previous one is put back before
    // the test ends.
    auto previous = engine::setErrorReporter(
        [&](std::string_view, std::string_view message, std::string_view) { reported = message; });
    bool after = false;
    // The lookup must leave the guarded function at once: guarded returns false and the assignment
    // after the lookup is not reached.
    EXPECT_FALSE(engine::guarded("test", [&] {
        config.getConfigById("NoSuchConfig", 1);
        after = true;
    }));
    engine::setErrorReporter(previous);
    EXPECT_FALSE(after);
    EXPECT_NE(reported.find("NoSuchConfig"), std::string::npos);
    // A missing file is not remembered as a failure, so the same manager finds the table once it
    // exists. A row holding nothing but its key, under no columns, still counts as found.
    tables.files["NoSuchConfig"] = R"({"columns": [], "rows": [[1]]})";
    EXPECT_TRUE(config.getConfigById("NoSuchConfig", 1));
}

// One parameter set: name becomes the suffix of the test's name, text is the file's content and
// line is what the error log must contain.
struct BrokenFile {
    const char* name;
    const char* text;
    const char* line;
};

class ConfigDataManagerBrokenFiles : public testing::TestWithParam<BrokenFile> {};

TEST_P(ConfigDataManagerBrokenFiles, AreReportedWithNameAndRowAndServedEmpty) {
    MemoryTables tables;
    tables.files["BadConfig"] = GetParam().text;
    ConfigDataManager config(tables.source());
    testsupport::LogCapture log;
    // Unlike a missing file, a broken one does not end the operation: every lookup answers as for
    // an empty table. That result is kept, so these three lookups cause one read and one error
    // between them.
    EXPECT_TRUE(config.getConfigData("BadConfig").empty());
    EXPECT_FALSE(config.getConfigById("BadConfig", 1));
    EXPECT_FALSE(config.getInfoFindByOneKey("BadConfig", "a", 2));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, GetParam().line)) << GetParam().line;
    EXPECT_EQ(log.at(engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(tables.reads["BadConfig"], 1);
}

// Row numbers in the messages count positions from 1: the repeated key 1 is reported at row 2. A
// single bad row empties the whole table, even though the row before it is sound. In the short
// row, key 2 is followed by one value for two columns.
INSTANTIATE_TEST_SUITE_P(
    ConfigDataManager, ConfigDataManagerBrokenFiles,
    testing::Values(
        BrokenFile{"Malformed", R"({"columns": ["a"], "rows": [[1, 2]})", "design table BadConfig"},
        BrokenFile{"DuplicateKey", R"({"columns": ["a"], "rows": [[1, 2], [1, 3]]})",
                   "design table BadConfig, row 2: key 1 repeated"},
        BrokenFile{"ShortRow", R"({"columns": ["a", "b"], "rows": [[1, 2, 3], [2, 3]]})",
                   "design table BadConfig, row 2: row shorter than its columns"}),
    [](const testing::TestParamInfo<BrokenFile>& info) { return info.param.name; });

// ---- reward subjects, on the shipped tables ----

class ConfigDataManagerShipped : public testing::Test {
protected:
    ConfigDataManager config{testsupport::shippedTables()};
};

struct SubjectCase {
    int64_t power;
    int64_t typeId;
    const char* url;
    const char* folder;
    int64_t icon;
    int64_t color;
};

TEST_F(ConfigDataManagerShipped, ResolvesEachPowerToItsTableFolderIconAndColour) {
    // The power selects the table and the folder, typeId the row. The icon may differ from the
    // typeId: item 3073 shows picture 3071. An unknown typeId falls back to
    // images/itemIcon/101.png with icon 0 and color 1, yet iconFolder keeps the folder of its
    // power, as 409 with 999 shows.
    const SubjectCase cases[] = {
        {401, 3073, "images/itemIcon/3071.png", "itemIcon", 3071, 3},
        {401, 999999, "images/itemIcon/101.png", "itemIcon", 0, 1},
        {402, 51, "images/generalSmall/51.png", "generalSmall", 51, 5},
        {403, 4101, "images/partsIcon/51.png", "partsIcon", 51, 5},
        {404, 235, "images/partsIcon/45.png", "partsIcon", 45, 4},
        {405, 501, "images/counsellorIcon/501.png", "counsellorIcon", 501, 1},
        {406, 201, "images/barrack2Icon/201.png", "barrack2Icon", 201, 2},
        {407, 206, "images/resourceIcon/206.png", "resourceIcon", 206, 1},
        {409, 22, "images/heroIcon/22.png", "heroIcon", 22, 5},
        {409, 999, "images/itemIcon/101.png", "heroIcon", 0, 1},
        {4060, 1, "images/building2Icon/1.png", "building2Icon", 1, 1},
        {4061, 2, "images/skillIcon/10302.png", "skillIcon", 10302, 1},
        {4062, 201, "images/barrackIcon/201.png", "barrackIcon", 201, 2},
        {4063, 7, "images/building2Icon/7.png", "building2Icon", 7, 1},
        {4064, 9, "images/collection/9.png", "collection", 9, 1},
        {666, 2048, "images/itemIcon/2048.png", "itemIcon", 2048, 3},
    };
    for (const SubjectCase& c : cases) {
        // Adds the pair, such as "401/3073", to a failure message, since all cases share the same
        // four expectations.
        SCOPED_TRACE(std::to_string(c.power) + "/" + std::to_string(c.typeId));
        Value record = config.getConfigByPowerAndID(c.power, c.typeId);
        EXPECT_EQ(record["url"], Value(c.url));
        EXPECT_EQ(record["iconFolder"], Value(c.folder));
        EXPECT_EQ(record["icon"], Value(c.icon));
        EXPECT_EQ(record["color"], Value(c.color));
    }
}

TEST_F(ConfigDataManagerShipped, DisplayRecordsAreSeparateAndCarryEveryColumnOfTheRow) {
    // One typeId under two powers: both records concern 201, but each carries its own picture path
    // and they must not share storage.
    Value asSoldier = config.getConfigByPowerAndID(406, 201);
    Value asBarrack = config.getConfigByPowerAndID(4062, 201);
    EXPECT_EQ(asSoldier["url"], Value("images/barrack2Icon/201.png"));
    EXPECT_EQ(asBarrack["url"], Value("images/barrackIcon/201.png"));
    EXPECT_FALSE(asSoldier.sameStorage(asBarrack));
    EXPECT_EQ(asSoldier["name"], Value("骑兵"));
    ConfigRow row = config.getConfigById("ArmKindsConfig", 201);
    // The path and folder are added to the record alone; the table's row must stay without them.
    EXPECT_FALSE(row.has("url"));
    EXPECT_FALSE(row.has("iconFolder"));
    Value item = config.getConfigByPowerAndID(401, 2048);
    // Walking the table's own column list means that a column added to the table later is checked
    // without a change here.
    for (const std::string& column : config.getItemConfig().columns()) {
        EXPECT_EQ(item[column], config.getConfigById("ItemConfig", 2048)[column]) << column;
    }
}

TEST_F(ConfigDataManagerShipped, RewardRecordShowsOnlyTheFirstTripleOfAGroup) {
    Value first = config.getRewardConfigById(133);
    // The whole map is compared, so a surplus key fails the test just as a missing or wrong one
    // does.
    EXPECT_EQ(first, Value::map({{"name", "战争宝箱"},
                                 {"num", 1},
                                 {"picId", 2048},
                                 {"iconFolder", "itemIcon"},
                                 {"url", "images/itemIcon/2048.png"},
                                 {"color", 3},
                                 {"typeid", 2048},
                                 {"power", 401}}));
    Value gold = config.getRewardConfigById(101);
    EXPECT_EQ(gold["name"], Value("元宝"));
    EXPECT_EQ(gold["num"], Value(5));
    // An unknown reward id gives null, as does an empty list in the JSON form below.
    EXPECT_TRUE(config.getRewardConfigById(999).isNull());
    EXPECT_EQ(config.getRewardConfigByJson("[[404,131,3]]")["color"], Value(3));
    EXPECT_TRUE(config.getRewardConfigByJson("[]").isNull());
}

TEST_F(ConfigDataManagerShipped, IsFuncOpenBelowAtAndAboveTheOpeningLevel) {
    struct Case {
        int64_t level;
        bool open;
    };
    // The limit is inclusive: 20 is refused, 21 is already open.
    for (Case c : {Case{20, false}, Case{21, true}, Case{22, true}}) {
        FakeRole role;
        // The level is read from attribute 110 of the role.
        role.attributes[110] = c.level;
        EXPECT_EQ(config.isFuncOpen(role, "PartsModule"), c.open) << c.level;
        // The full list is compared, so a refusal must give exactly one toast and an open function
        // none.
        EXPECT_EQ(role.toasts, c.open ? std::vector<std::string>{}
                                      : std::vector<std::string>{"主公等级达到21级开放"});
    }
    // This role has no level set and is refused, but the false argument suppresses the toast. A
    // module without a row counts as open even for this role.
    FakeRole quiet;
    EXPECT_FALSE(config.isFuncOpen(quiet, "PartsModule", false));
    EXPECT_TRUE(quiet.toasts.empty());
    EXPECT_TRUE(config.isFuncOpen(quiet, "NoRowModule"));
    EXPECT_TRUE(quiet.toasts.empty());
}

TEST_F(ConfigDataManagerShipped, NamesAndCodesChargeProducts) {
    // The second argument changes the amount: 6 gives 66 with 0 and 60 with 1. The extra does not
    // come with every price, as 12 with 0 gives a plain 120.
    EXPECT_EQ(config.getChargeProductName(98, 0), "1087元宝");
    EXPECT_EQ(config.getChargeProductName(6, 0), "66元宝");
    EXPECT_EQ(config.getChargeProductName(6, 1), "60元宝");
    EXPECT_EQ(config.getChargeProductName(12, 0), "120元宝");
    // The number in the code is ten times the price: 98 gives QMAR980 and 648 gives QMAR6480. A
    // second argument of 1, or platform 188, gives no value at all rather than an empty string.
    EXPECT_EQ(config.getChargeProductId(98, 0, 187), "QMAR980");
    EXPECT_EQ(config.getChargeProductId(648, 0, 187), "QMAR6480");
    EXPECT_EQ(config.getChargeProductId(98, 1, 187), std::nullopt);
    EXPECT_EQ(config.getChargeProductId(98, 0, 188), std::nullopt);
}

TEST_F(ConfigDataManagerShipped, ChargeGroupOfPlatform187) {
    // The codes stand in text order, not by number: QMAR1980 comes before QMAR300 because "1"
    // sorts before "3".
    EXPECT_EQ(config.getChargeProductGroup(187, "QMAR"),
              "QMAR1980,QMAR300,QMAR3280,QMAR60,QMAR6480,QMAR980");
    // The match is on characters, so "QMAR6" takes both QMAR60 and QMAR6480.
    EXPECT_EQ(config.getChargeProductGroup(187, "QMAR6"), "QMAR60,QMAR6480");
    // The prefix may stand anywhere in the code.
    EXPECT_EQ(config.getChargeProductGroup(187, "AR98"), "QMAR980");
    EXPECT_EQ(config.getChargeProductGroup(187, "IOS"), std::nullopt);
    EXPECT_EQ(config.getChargeProductGroup(188, "QMAR"), std::nullopt);
    // The platform is a number in the rows: its text matches nothing.
    EXPECT_EQ(config.getChargeProductGroup(Value("187"), "QMAR"), std::nullopt);
}

// ---- the services context's design data, through the search path ----

class ConfigDataManagerServices : public frameworktest::ServicesFixture {};

TEST_F(ConfigDataManagerServices, ReadsTablesThroughTheSearchPathPatchFolderFirst) {
    std::filesystem::create_directories(temp.path() / "patch/excelConfig");
    // The stream is a temporary that is destroyed at the end of the statement, so the file is
    // written out and closed before any table is read.
    std::ofstream(temp.file("patch/excelConfig/ChatFaceConfig.json"))
        << R"({"columns": ["ID", "faceinstead"], "rows": [[1, 1, "#补丁"]]})";
    files.addSearchPath(testsupport::sourceDir() + "/res");
    // The true argument puts this folder ahead of the one added before it, so its ChatFaceConfig
    // is the one served. ItemConfig is not in the patch folder and still comes from the shipped
    // resources.
    files.addSearchPath(temp.file("patch"), true);
    game::Services& services = makeServices();
    EXPECT_EQ(services.configData().getConfigById("ChatFaceConfig", 1)["faceinstead"],
              Value("#补丁"));
    EXPECT_EQ(services.configData().getConfigById("ItemConfig", 2048)["name"], Value("战争宝箱"));
}

}  // namespace
