// The campaign's and the adventures' tables as shipped: the given rows
// exactly, the rest by their rules, and every id one table names for another
// present there (cities to enemy groups to monsters, boxes to rewards).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GivenRows.h"
#include "ShippedTables.h"

using engine::Value;
using testsupport::GivenTable;

namespace {

// gtest builds a fresh fixture for each test, so each one loads its own ConfigDataManager over the
// shipped tables and nothing cached by one test reaches another.
class DungeonTablesTest : public testing::Test {
protected:
    game::ConfigDataManager config{testsupport::shippedTables()};
};

// The full chapter list is built by rule in a loop, and a second, shorter list pins the reward
// columns of chosen chapters. The adventures are few enough to be written out in full.
TEST_F(DungeonTablesTest, ChaptersAndAdventuresAreShippedAsGiven) {
    const char* names[] = {"洛阳", "兖州", "冀州", "幽州", "青州", "徐州", "会稽", "扬州",
                           "豫州", "白帝", "荆州", "庐陵", "南海", "桂阳", "武陵", "南蛮",
                           "巴郡", "益州", "梁州", "汉中", "凉州", "雍州", "并州", "司州"};
    GivenTable chapters{
        "ChapterConfig",
        {"ID", "sort", "name", "bgicon", "rankneed", "starOne", "starTwo", "starThree", "starNum"},
        {}};
    for (int c = 101; c <= 124; ++c) {
        // Up to chapter 108 each chapter needs one rank more than the last. From 109 on two
        // chapters share a rank through integer division: 109 and 110 both give 9, 111 gives 10,
        // and 124 gives 15 / 2 + 9 = 16.
        const int rank = c <= 108 ? c - 100 : (c - 109) / 2 + 9;
        // names holds 24 entries for the ids 101 to 124, so c - 101 stays within 0 to 23. Widening
        // the loop needs a new name as well.
        chapters.rows.push_back({c, c - 100, names[c - 101], 1, rank, 12, 24, 36, 36});
    }
    testsupport::expectGivenRows(config, chapters);
    // Three of the 24 chapters stand here, and the list ends in false, unlike the complete list
    // above. They are the two ends of the range and chapter 102, the first that follows the reward
    // rule checked below.
    GivenTable telling{"ChapterConfig",
                       {"ID", "rankneedname", "rewardId1", "rewardId2", "rewardId3"},
                       {{101, "草民", "[99]", "[100]", "[101]"},
                        {102, "孝廉", "[102]", "[125]", "[148]"},
                        {124, "大夫", "[124]", "[147]", "[170]"}},
                       false};
    testsupport::expectGivenRows(config, telling);
    EXPECT_EQ(config.getConfigById("ChapterConfig", Value(101)).getInt("icon"), 301);
    // Starts at 102 because chapter 101 has the rewards 99, 100 and 101 instead. The other 23
    // chapters fill three bands without a gap, one per box: 102 to 124, 125 to 147 and 148 to 170.
    // For chapter 102 that gives 102, 125 and 148.
    for (int c = 102; c <= 124; ++c) {
        game::ConfigRow row = config.getConfigById("ChapterConfig", Value(c));
        EXPECT_EQ(row.getJson("rewardId1"), Value::list({c})) << c;
        EXPECT_EQ(row.getJson("rewardId2"), Value::list({c + 23})) << c;
        EXPECT_EQ(row.getJson("rewardId3"), Value::list({c + 46})) << c;
    }

    GivenTable adventures{
        "AdventureConfig",
        {"ID", "type", "name", "info", "level", "time", "icon", "bgicon", "starOne", "starTwo",
         "starThree", "rewardId1", "rewardId2", "rewardId3", "starNum"},
        {{1, 1, "匈奴远征", "可获得武将升级材料", 10, 5, 303, 1, 12, 24, 36, "[171]", "[172]",
          "[173]", 36},
         {2, 2, "鲜卑远征", "可获得军械和改造材料", 21, 5, 304, 1, 12, 24, 36, "[174,175]",
          "[176,177]", "[178]", 36},
         {4, 4, "西域远征", " ", 30, 5, 320, 1, 0, 0, 0, "[]", "[]", "[]", 0}}};
    testsupport::expectGivenRows(config, adventures);
    // A lookup that matches no row gives a ConfigRow that tests false, which is how the gap
    // between types 2 and 4 shows.
    EXPECT_FALSE(config.getInfoFindByOneKey("AdventureConfig", "type", Value(3)))
        << "the outer map has no adventure 3";
    // The cell is the text "[174,175]". getJson parses it to a list, so at(0) is the number 174.
    EXPECT_EQ(config.getConfigById("AdventureConfig", Value(2)).getJson("rewardId1").at(0),
              Value(174))
        << "a box shows the first of its rewards";
}

// The lookup goes by cityID alone although two chapters have rows for the same city, so the answer
// depends on the order of the rows. City 5 has row 5 for chapter 101 and row 17 for chapter 102,
// and row 5 must win. Moving chapter 102's rows to the front would change the result.
TEST_F(DungeonTablesTest, TheAttackEffectOfACityIsTheFirstRowOfItsPlace) {
    struct Row {
        int id, city, dungeon;
        const char* effect;
        int x, y, direction;
    };
    const Row rows[] = {
        {1, 1, 101, "youshang", 250, -50, -1},  {2, 2, 101, "youshang", -15, -30, 1},
        {3, 3, 101, "youshang", -60, -40, 1},   {4, 4, 101, "youxia", -25, 175, 1},
        {5, 5, 101, "youxia", -15, 165, 1},     {6, 6, 101, "youshang", -30, -30, 1},
        {7, 7, 101, "youshang", 250, -60, -1},  {8, 8, 101, "youshang", -60, -60, 1},
        {9, 9, 101, "youshang", -60, -60, 1},   {10, 10, 101, "youxia", 0, 150, 1},
        {11, 11, 101, "youshang", -30, -70, 0}, {12, 12, 101, "youshang", -120, -50, 0},
        {13, 1, 102, "youxia", 0, 0, 0},        {14, 2, 102, "youshang", 0, 0, 0},
        {15, 3, 102, "youshang", 0, 0, 0},      {16, 4, 102, "youxia", 0, 0, 0},
        {17, 5, 102, "youxia", 0, 0, 0},        {18, 6, 102, "youshang", 0, 0, 0},
        {19, 7, 102, "youxia", 0, 0, 0},        {20, 8, 102, "youshang", 0, 0, 0},
        {21, 9, 102, "youshang", 0, 0, 0},      {22, 10, 102, "youxia", 0, 0, 0},
        {23, 11, 102, "youshang", 0, 0, 0},     {24, 12, 102, "youshang", 0, 0, 0}};
    GivenTable attacks{"DungeonAttackConfig", {"ID", "cityID", "dungeonID", "name"}, {}};
    // The name column is a list of four: the prefixed effect name, x, y and direction. Row 1
    // becomes ["rgb-guanka-youshang", 250, -50, -1].
    for (const Row& r : rows)
        attacks.rows.push_back(
            {r.id, r.city, r.dungeon,
             Value::list({std::string("rgb-guanka-") + r.effect, r.x, r.y, r.direction})});
    testsupport::expectGivenRows(config, attacks);
    for (int city = 1; city <= 12; ++city)
        EXPECT_EQ(
            config.getInfoFindByOneKey("DungeonAttackConfig", "cityID", Value(city)).getInt("ID"),
            city)
            << "chapter 101's row serves every chapter, city " << city;
}

TEST_F(DungeonTablesTest, EveryChapterHasTwelveCitiesWithTheirOwnEnemyGroup) {
    GivenTable telling{"EventConfig",
                       {"ID", "chapter", "sort", "name", "monstergroup", "heroshowID", "exp"},
                       {{1111, 101, 6, "闻喜", 10106, 1, 95},
                        {2219, 112, 10, "庐陵", 11210, 0, 17710},
                        {2221, 112, 11, "建昌", 11211, 0, 17710},
                        {2421, 114, 11, "武宜", 11411, 0, 25380},
                        {2711, 117, 6, "南江", 11706, 0, 38490},
                        {3103, 121, 2, "天水", 12102, 0, 60150}},
                       false};
    testsupport::expectGivenRows(config, telling);
    // The total closes what the loop below leaves open: the loop asks for chapters 101 to 124 by
    // id, so a row filed under another chapter would show only in this count of 288.
    EXPECT_EQ(config.getConfigData("EventConfig").size(), 24u * 12u);
    for (int c = 101; c <= 124; ++c) {
        std::set<int64_t> places;
        for (game::ConfigRow city :
             config.getInfosFilterByOneKey("EventConfig", "chapter", Value(c))) {
            places.insert(city.getInt("sort"));
            // City ids are odd, two apart, in a block of 100 per chapter. Chapter 101's sixth city
            // is 1000 + 100 + 12 - 1 = 1111, and chapter 114's eleventh is 1000 + 1400 + 22 - 1 =
            // 2421, as in the rows above.
            EXPECT_EQ(city.getInt("ID"), 1000 + (c - 100) * 100 + 2 * city.getInt("sort") - 1);
            // The group id joins chapter and place: chapter 121, place 2 gives 12102.
            EXPECT_EQ(city.getInt("monstergroup"), c * 100 + city.getInt("sort"));
            const Value lines = city["info"];
            // An ASSERT, since the lines after it index into both entries. A wrong count ends the
            // test here instead of reading past the list.
            ASSERT_EQ(lines.size(), 2u) << city.getInt("ID");
            EXPECT_EQ(lines[0][0][0], Value("通关可获得经验"));
            // The experience is repeated as text inside the description, so a change to a city's
            // exp must be made in both columns.
            EXPECT_EQ(lines[0][1][0], Value(std::to_string(city.getInt("exp"))));
            EXPECT_EQ(lines[1][0][0], Value("还有几率获得"));
        }
        // The set swallows duplicates, so twelve entries mean twelve different places. With 1 as
        // the smallest and 12 as the largest, they can only be 1 to 12 without a gap.
        EXPECT_EQ(places.size(), 12u) << c;
        EXPECT_EQ(*places.begin(), 1);
        EXPECT_EQ(*places.rbegin(), 12);
    }
    // Adventure cities number from 5000 + a * 100 + 1, so adventure 1 begins at 5101 and adventure
    // 2 at 5201. Id 5204 below therefore belongs to adventure 2.
    for (int a : {1, 2}) {
        EXPECT_EQ(config.getInfosFilterByOneKey("AdventureEventConfig", "chapter", Value(a)).size(),
                  12u);
        EXPECT_EQ(
            config.getConfigById("AdventureEventConfig", Value(5000 + a * 100 + 1)).getInt("sort"),
            1);
    }
    EXPECT_EQ(config.getConfigById("AdventureEventConfig", Value(5204)).getInt("chapter"), 2);
}

// Follows the ids from table to table: city to monster group, group slot to monster, monster to
// model, and box to reward. A broken link is reported with the id of the row that names it or of
// the monster concerned.
TEST_F(DungeonTablesTest, GroupsNameMonstersThatExistAndBoxesRewardsThatExist) {
    GivenTable guards{"MonsterGroupConfig",
                      {"ID", "name", "lv", "force", "position1", "position2", "position3",
                       "position4", "position5", "position6"},
                      {{2048, "矿点守卫", 24, 197437, "[1024,61]", "[1184,61]", "[1104,61]",
                        "[1104,61]", "[1104,61]", "[1264,61]"},
                       {2052, "矿点守卫", 26, 301944, "[1105,82]", "[1105,82]", "[1025,82]",
                        "[1265,82]", "[1025,82]", "[1105,82]"}},
                      false};
    testsupport::expectGivenRows(config, guards);
    EXPECT_TRUE(
        config.getConfigById("MonsterGroupConfig", Value(10101)).getJson("position6").empty())
        << "the first city's group leaves its last slot empty";

    for (const char* cities : {"EventConfig", "AdventureEventConfig"}) {
        for (game::ConfigRow city : config.getConfigData(cities))
            EXPECT_TRUE(config.getConfigById("MonsterGroupConfig", city["monstergroup"]))
                << cities << " " << city.getInt("ID");
    }
    for (game::ConfigRow group : config.getConfigData("MonsterGroupConfig")) {
        for (int slot = 1; slot <= 6; ++slot) {
            const Value pair = group.getJson("position" + std::to_string(slot));
            // An empty slot names no monster, so there is no pair[0] to look up. Chapter 101's
            // first group, checked above, has such a slot.
            if (pair.empty()) continue;
            game::ConfigRow monster = config.getConfigById("MonsterConfig", pair[0]);
            EXPECT_TRUE(monster) << group.getInt("ID") << " names " << pair[0].toJson();
            EXPECT_TRUE(config.getConfigById("ModelGroConfig", monster["model"]))
                << "monster " << pair[0].toJson();
        }
    }

    struct Kind {
        int64_t id, color, model;
        const char* name;
    };
    // The ids sit on both sides of where the kind changes: 1012 and 1013, then 1024 and 1025. In
    // these rows the model is 100 plus the color.
    const Kind kinds[] = {{1001, 1, 101, "步兵"},
                          {1012, 1, 101, "步兵"},
                          {1013, 2, 102, "朴刀兵"},
                          {1024, 2, 102, "朴刀兵"},
                          {1025, 3, 103, "重刀兵"}};
    for (const Kind& k : kinds) {
        game::ConfigRow monster = config.getConfigById("MonsterConfig", Value(k.id));
        EXPECT_EQ(monster.getText("name"), k.name) << k.id;
        EXPECT_EQ(monster.getInt("color"), k.color) << k.id;
        EXPECT_EQ(monster.getInt("model"), k.model) << k.id;
    }

    // Checks all the ids of a box, not just the one shown: "[174,175]" leads to two lookups. The
    // "[]" boxes of adventure 4 lead to none and pass.
    for (const char* dungeons : {"ChapterConfig", "AdventureConfig"}) {
        for (game::ConfigRow dungeon : config.getConfigData(dungeons))
            for (const char* box : {"rewardId1", "rewardId2", "rewardId3"})
                for (const Value& id : dungeon.getJson(box).items())
                    EXPECT_TRUE(config.getConfigById("FixRewardConfig", id))
                        << dungeons << " " << dungeon.getInt("ID") << " " << box;
    }
}

}  // namespace
