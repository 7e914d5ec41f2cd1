// Every shipped design table loads cleanly, its keys are its ID (or id)
// column, and every reference one table makes into another finds its row.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "GivenRows.h"
#include "ShippedTables.h"
#include "engine/core/Log.h"
#include "game/const/ErrorCodeDefine.h"
#include "game/const/GamePowerConfig.h"
#include "game/manager/ErrorCodeText.h"
#include "support/LogCapture.h"

using engine::Value;
using game::ConfigRow;
using game::ConfigTable;

namespace {

std::vector<std::string> shippedTableNames() {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(GC_SOURCE_DIR) + "/res/excelConfig")) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class DesignTableFiles : public testing::Test {
protected:
    game::ConfigDataManager config{testsupport::shippedTables()};

    // The table a reward triple's type id indexes, for the powers rewards use.
    void expectSubjectRow(const Value& triple, const std::string& where) {
        ASSERT_TRUE(triple.isList() && triple.size() == 3) << where << " " << triple.toJson();
        static const std::map<int64_t, std::string> TABLES = {
            {401, "ItemConfig"},          {402, "WarriorsConfig"},   {403, "OrdnanceConfig"},
            {404, "OrdnancePieceConfig"}, {405, "CounsellorConfig"}, {406, "ArmKindsConfig"},
            {407, "ResourceConfig"},      {409, "HeroConfig"}};
        auto table = TABLES.find(triple[0].asInt());
        ASSERT_NE(table, TABLES.end()) << where << ": power " << triple[0].asInt();
        EXPECT_TRUE(config.getConfigById(table->second, triple[1]))
            << where << ": " << table->second << " has no row " << triple[1].toJson();
        EXPECT_GT(triple[2].asInt(), 0) << where;
    }
};

TEST_F(DesignTableFiles, EachLoadsWithoutFaultAndIsKeyedByItsIdColumn) {
    std::vector<std::string> names = shippedTableNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        testsupport::LogCapture log;
        const ConfigTable& table = config.getConfigData(name);
        EXPECT_TRUE(log.at(engine::LogLevel::Error).empty());
        EXPECT_FALSE(table.empty());
        int id = table.columnIndex("ID") >= 0 ? table.columnIndex("ID") : table.columnIndex("id");
        for (ConfigRow row : table) {
            if (id >= 0) {
                EXPECT_EQ(row.key(), table.cell(row.index(), id)) << row.key().toJson();
            }
            for (std::string_view column : {"reward", "effect", "openneed"}) {
                if (row.has(column)) {
                    EXPECT_TRUE(row.getJson(column).isList())
                        << column << " of " << row.key().toJson();
                }
            }
        }
    }
}

TEST_F(DesignTableFiles, RewardTriplesNameExistingRows) {
    for (ConfigRow group : config.getConfigData("FixRewardConfig")) {
        Value triples = group.getJson("reward");
        EXPECT_GE(triples.size(), 1u) << group.key().toJson();
        for (const Value& triple : triples.items()) {
            expectSubjectRow(triple, "FixRewardConfig " + group.key().toJson());
        }
    }
    for (ConfigRow content : config.getConfigData("ChoiceContentConfig")) {
        expectSubjectRow(Value::list({content["type"], content["contentID"], content["num"]}),
                         "ChoiceContentConfig " + content.key().toJson());
    }
    for (ConfigRow choice : config.getConfigData("ChoiceRewardConfig")) {
        EXPECT_FALSE(
            config.getInfosFilterByOneKey("ChoiceContentConfig", "group", choice["rewardID"])
                .empty())
            << "ChoiceRewardConfig " << choice.key().toJson();
    }
}

TEST_F(DesignTableFiles, GivenRows) {
    const Value none;
    const testsupport::GivenTable given[] = {
        {"ChoiceRewardConfig",
         {"ID", "choicenum", "color", "icon", "rewardID"},
         {{1, 1, 4, 10001, 1}, {2, 1, 4, 10002, 2}, {3, 1, 4, 10003, 3}}},
        {"ChoiceContentConfig",
         {"ID", "group", "type", "contentID", "num", "contype", "condition", "color"},
         {{1, 1, 402, 42, 1, 0, 0, 4},
          {2, 1, 402, 52, 1, 0, 0, 4},
          {3, 1, 402, 62, 1, 0, 0, 4},
          {4, 1, 402, 41, 1, 114, 3, 4},
          {5, 1, 402, 51, 1, 114, 3, 4},
          {6, 1, 402, 61, 1, 114, 3, 4},
          {7, 2, 402, 45, 1, 0, 0, 4},
          {8, 2, 402, 55, 1, 0, 0, 4},
          {9, 2, 402, 65, 1, 0, 0, 4},
          {10, 2, 402, 43, 1, 114, 5, 4},
          {11, 2, 402, 53, 1, 114, 5, 4},
          {12, 2, 402, 63, 1, 114, 5, 4},
          {13, 3, 405, 302, 1, 0, 0, none},
          {14, 3, 405, 303, 1, 0, 0, none},
          {15, 3, 405, 304, 1, 0, 0, none},
          {16, 3, 405, 306, 1, 114, 6, none},
          {17, 3, 405, 307, 1, 114, 6, none},
          {18, 3, 405, 308, 1, 114, 6, none}}},
        {"ChargeGoodsConfig",
         {"ID", "code", "name", "limit", "giftGold", "saleStatus", "platform", "type", "unit"},
         {{1, "QMAR1980", 1980, 198, 218, 0, 187, 0, "元宝"},
          {2, "QMAR300", 300, 30, 30, 0, 187, 0, "元宝"},
          {3, "QMAR3280", 3280, 328, 370, 2, 187, 0, "元宝"},
          {4, "QMAR60", 60, 6, 6, 0, 187, 0, "元宝"},
          {5, "QMAR6480", 6480, 648, 745, 1, 187, 0, "元宝"},
          {6, "QMAR980", 980, 98, 107, 0, 187, 0, "元宝"}}},
    };
    for (const testsupport::GivenTable& table : given) testsupport::expectGivenRows(config, table);
}

TEST_F(DesignTableFiles, ErrorTextsAreUniqueByCodeAndCoverEveryNamedResult) {
    std::set<std::string> codes;
    for (ConfigRow row : config.getConfigData("ErrorCodeConfig")) {
        EXPECT_TRUE(codes.insert(row.getText("code")).second) << row.getText("code");
        EXPECT_FALSE(row.getText("info").empty());
    }
    for (const auto& e : game::ErrorCodeDefine::ALL) {
        std::string command(e.name.substr(1, e.name.find('_') - 1));
        EXPECT_TRUE(codes.count(game::ErrorCodeText::getKey(std::stoll(command), e.code)))
            << e.name;
    }
    for (const char* precheck :
         {"280001-2", "280001-3", "280001-4", "280001-5", "280001-8", "280006-4"}) {
        EXPECT_TRUE(codes.count(precheck)) << precheck;
    }
}

TEST_F(DesignTableFiles, ChatFacesAreTheTwentyOneGivenRows) {
    const ConfigTable& faces = config.getConfigData("ChatFaceConfig");
    ASSERT_EQ(faces.size(), 21u);
    EXPECT_EQ(faces.sequenceLength(), 21u);
    for (ConfigRow face : faces) {
        EXPECT_EQ(face["iconID"], face["ID"]);
        EXPECT_EQ(face["rank"], face["ID"]);
        EXPECT_EQ(face.getText("faceinstead").rfind('#', 0), 0u);
    }
    EXPECT_EQ(faces.find(1)["faceinstead"], Value("#笑"));
    EXPECT_EQ(faces.find(21)["faceinstead"], Value("#喜大普奔"));
}

TEST_F(DesignTableFiles, ItemsOfShowTypeFourStayOutOfTheBag) {
    // The bag's tabs list ShowType 1 to 3; its first tab lists all of those.
    std::vector<ConfigRow> all = config.getConfigDataBySortKey("ItemConfig", "sequence");
    std::size_t inBag = 0;
    for (ConfigRow item : all) {
        if (item.getInt("ShowType") != 4) ++inBag;
    }
    std::size_t inTabs = 0;
    for (int tab : {1, 2, 3})
        inTabs += config.getInfosFilterByOneKey("ItemConfig", "ShowType", tab).size();
    EXPECT_EQ(inBag, inTabs);
    EXPECT_FALSE(config.getInfosFilterByOneKey("ItemConfig", "ShowType", 4).empty());
}

}  // namespace
