// Every shipped design table loads cleanly, its keys are its ID (or id)
// column, and every reference one table makes into another finds its row.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "GivenRows.h"
#include "ShippedTables.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "game/const/ErrorCodeDefine.h"
#include "game/const/FirstRechargeRewards.h"
#include "game/const/GamePowerConfig.h"
#include "game/manager/AtlasIndex.h"
#include "game/manager/ErrorCodeText.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

using engine::Value;
using game::ConfigRow;
using game::ConfigTable;

namespace {

// Returns the file names without ".json", which are the names getConfigData takes. A directory
// iterator promises no order, so the sort keeps the order of checks the same on every run.
std::vector<std::string> shippedTableNames() {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(testsupport::sourceDir() + "/res/excelConfig")) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Holds what the table tests share: the shipped tables, the index of drawn images and two helpers
// that follow a reference to its row. The helpers take a text saying where the reference stands,
// since one call site checks many rows and a failure would otherwise not tell which.
class DesignTableFiles : public testing::Test {
protected:
    DesignTableFiles() {
        // Runs after atlases has been made from files, so the paths are in place before the first
        // lookup, not before the index exists.
        files.setSearchPaths(
            {testsupport::binaryDir() + "/generated-res", testsupport::sourceDir() + "/res"});
    }

    game::ConfigDataManager config{testsupport::shippedTables()};
    // Must stay above atlases, which is built from it: members are initialized in the order of
    // their declaration.
    engine::FileUtils files;
    game::AtlasIndex atlases{files};

    // An item a table sells or gives: its row names and describes it, and its
    // icon is drawn, so the shop, the rewards and the bag can show it.
    void expectShownItem(const Value& typeId, const std::string& where) {
        const ConfigRow item = config.getConfigById("ItemConfig", typeId);
        // A failed ASSERT leaves only this helper. The calling test goes on to its next reference,
        // so one run can report several broken items.
        ASSERT_TRUE(item) << where << ": ItemConfig has no row " << typeId.toJson();
        EXPECT_FALSE(item.getText("name").empty()) << where << ": item " << typeId.toJson() << " has no name";
        EXPECT_FALSE(item.getText("info").empty())
            << where << ": item " << typeId.toJson() << " has no description";
        // The icon's path is asked for by power and id, not read from the item row, and then
        // looked up in the atlas index.
        const std::string icon =
            config.getConfigByPowerAndID(game::GamePowerConfig::Item, typeId.asInt())["url"].asText();
        EXPECT_TRUE(atlases.find(icon)) << where << ": item " << typeId.toJson() << " shows the fallback for " << icon;
    }

    // The table a reward triple's type id indexes, for the powers rewards use.
    void expectSubjectRow(const Value& triple, const std::string& where) {
        // Guards the three index accesses below; a malformed triple is reported with its JSON and
        // checked no further.
        ASSERT_TRUE(triple.isList() && triple.size() == 3) << where << " " << triple.toJson();
        // Maps the first number of a triple to the table its second number points into. A power
        // that is not listed here, such as 408, fails the test, so a table that starts using a new
        // one needs an entry.
        static const std::map<int64_t, std::string> TABLES = {
            {401, "ItemConfig"},          {402, "WarriorsConfig"},   {403, "OrdnanceConfig"},
            {404, "OrdnancePieceConfig"}, {405, "CounsellorConfig"}, {406, "ArmKindsConfig"},
            {407, "ResourceConfig"},      {409, "HeroConfig"}};
        auto table = TABLES.find(triple[0].asInt());
        ASSERT_NE(table, TABLES.end()) << where << ": power " << triple[0].asInt();
        // Items get the stricter check, which includes the row lookup: they also need a name, a
        // description and an icon. For the other powers an existing row is enough.
        if (triple[0].asInt() == game::GamePowerConfig::Item) {
            expectShownItem(triple[1], where);
        } else {
            EXPECT_TRUE(config.getConfigById(table->second, triple[1]))
                << where << ": " << table->second << " has no row " << triple[1].toJson();
        }
        // The amount comes third; [401,2010,0] would name a good item and still fail here.
        EXPECT_GT(triple[2].asInt(), 0) << where;
    }
};

TEST_F(DesignTableFiles, EachLoadsWithoutFaultAndIsKeyedByItsIdColumn) {
    std::vector<std::string> names = shippedTableNames();
    // With no names the loop below would check nothing and the test would pass.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        // Adds the table's name to every failure reported in this pass of the loop.
        SCOPED_TRACE(name);
        // Made before the table is asked for, so that errors logged by that call are caught, and
        // made anew in each pass, so that they count against this table alone.
        testsupport::LogCapture log;
        const ConfigTable& table = config.getConfigData(name);
        EXPECT_TRUE(log.at(engine::LogLevel::Error).empty());
        // A text with a fault leaves its table empty, so this also catches a failed load.
        EXPECT_FALSE(table.empty());
        // "ID" wins over "id", the spelling HeadPortraitConfig uses. A negative index means that
        // there is no such column; if both are missing, the key check below is skipped.
        int id = table.columnIndex("ID") >= 0 ? table.columnIndex("ID") : table.columnIndex("id");
        for (ConfigRow row : table) {
            if (id >= 0) {
                // Compares the row's key with its own id cell, so a row filed under another number
                // than the one it shows is found.
                EXPECT_EQ(row.key(), table.cell(row.index(), id)) << row.key().toJson();
            }
            // Cells in columns of these names hold JSON text that must parse to a list, apart from
            // the tables excepted below.
            for (std::string_view column : {"reward", "effect", "openneed"}) {
                // The presentation table's effect column is a plain 0/1 switch,
                // a legion mission's reward the activity points it gives and an
                // exploit quest's the exploit points.
                bool flag = (name == "ControlshowConfig" && column == "effect") ||
                            ((name == "LegActMissionConfig" || name == "ActiveMissionConfig") &&
                             column == "reward");
                // A null cell counts as absent and is passed over. An empty list "[]" is still a
                // list and is accepted here.
                if (row.has(column) && !flag) {
                    EXPECT_TRUE(row.getJson(column).isList())
                        << column << " of " << row.key().toJson();
                }
            }
        }
    }
}

// Follows rewards from table to table. Some columns hold whole triples of power, id and amount,
// some hold ids of FixRewardConfig rows and one names a group, so each table is read in its own
// way before the shared helper checks the triple.
TEST_F(DesignTableFiles, RewardTriplesNameExistingRows) {
    for (ConfigRow group : config.getConfigData("FixRewardConfig")) {
        // The cell is text such as "[[401,2010,1]]"; getJson parses it into a list of triples.
        Value triples = group.getJson("reward");
        // Without this, a group with an empty list would pass, as the loop below would have
        // nothing to check.
        EXPECT_GE(triples.size(), 1u) << group.key().toJson();
        for (const Value& triple : triples.items()) {
            expectSubjectRow(triple, "FixRewardConfig " + group.key().toJson());
        }
    }
    for (ConfigRow box : config.getConfigData("VipBoxConfig")) {
        // The column showreward holds triples, while the same table's reward column holds ids and
        // is checked in the next loop.
        for (const Value& triple : box.getJson("showreward").items())
            expectSubjectRow(triple, "VipBoxConfig " + box.key().toJson());
    }
    // Each number in these lists is a key of FixRewardConfig: "[519,520]" in row 3 of VipGoConfig
    // names two rows, and both must exist.
    for (std::string_view table : {"VipBoxConfig", "VipGoConfig"}) {
        for (ConfigRow row : config.getConfigData(table)) {
            for (const Value& id : row.getJson("reward").items())
                EXPECT_TRUE(config.getConfigById("FixRewardConfig", id))
                    << table << " " << row.key().toJson() << " names " << id.toJson();
        }
    }
    // The triple is spread over three columns here. Row 1 gives [402,42,1], so WarriorsConfig must
    // have a row 42.
    for (ConfigRow content : config.getConfigData("ChoiceContentConfig")) {
        expectSubjectRow(Value::list({content["type"], content["contentID"], content["num"]}),
                         "ChoiceContentConfig " + content.key().toJson());
    }
    // A rewardID names a group of contents, not a content's ID: the value 1 stands for the content
    // rows 1 to 6, whose group is 1. A group without rows would leave the player nothing to choose
    // from.
    for (ConfigRow choice : config.getConfigData("ChoiceRewardConfig")) {
        EXPECT_FALSE(
            config.getInfosFilterByOneKey("ChoiceContentConfig", "group", choice["rewardID"])
                .empty())
            << "ChoiceRewardConfig " << choice.key().toJson();
    }
    // What the two shops sell and a first recharge gives.
    for (std::string_view table : {"ShopConfig", "FillListConfig"}) {
        // These two tables are read as selling items only, so the power is filled in here and just
        // the id and the amount come from the row.
        for (ConfigRow goods : config.getConfigData(table))
            expectSubjectRow(Value::list({game::GamePowerConfig::Item, goods["itemID"], goods["num"]}),
                             std::string(table) + " " + goods.key().toJson());
    }
    // These two name the power themselves in their type column, so goods of any power known to
    // expectSubjectRow may appear.
    for (std::string_view table : {"LegionFixShopConfig", "LegionRandShopConfig"}) {
        for (ConfigRow goods : config.getConfigData(table))
            expectSubjectRow(Value::list({goods["type"], goods["typeID"], goods["num"]}),
                             std::string(table) + " " + goods.key().toJson());
    }
    // These rewards stand in code, not in a table. Only the items among them are checked; other
    // powers are passed over.
    for (const game::FirstRechargeReward& reward : game::FIRST_RECHARGE_REWARDS) {
        if (reward.power == game::GamePowerConfig::Item)
            expectShownItem(Value(reward.typeId), "the first recharge");
    }
}

TEST_F(DesignTableFiles, TheResourceListsSellTheirOwnResourceInTheSizeOfThePrice) {
    // Lists 1 to 5, and again 6 to 10: tael, iron, stones, wood, food.
    const int64_t resources[] = {201, 202, 204, 203, 205};
    // Pack sizes by price: a pack at 45 must hold 10000 of its resource, whichever of the five it
    // is.
    const std::map<int64_t, int64_t> amountByPrice = {{5, 1000}, {45, 10000}, {198, 50000}, {998, 300000}};
    int checked = 0;
    for (ConfigRow goods : config.getConfigData("FillListConfig")) {
        // The type column is used as the number of the list the goods stand in.
        const int64_t list = goods.getInt("type");
        const auto amount = amountByPrice.find(goods.getInt("price"));
        // Lists above 10 and goods at other prices are not resource packs of this kind and are
        // left out without a failure, which is why the rows are counted.
        if (list > 10 || amount == amountByPrice.end()) continue;
        ++checked;
        // List 8 at a price of 45 gives (8 - 1) % 5 = 2, so resource 204 and an amount of 10000.
        // The outer list is there because an effect is a list of triples, even with a single one
        // in it.
        const Value given = Value::list({Value::list(
            {game::GamePowerConfig::Resource, resources[(list - 1) % 5], amount->second})});
        // The cell is parsed and written out again before the comparison, so spacing in the
        // shipped text makes no difference.
        EXPECT_EQ(config.getConfigById("ItemConfig", goods["itemID"]).getJson("effect").toJson(),
                  given.toJson())
            << "FillListConfig " << goods.key().toJson() << ": item " << goods["itemID"].toJson();
    }
    // Ten lists at four prices. If a price in the table changed, its rows would be skipped above,
    // and only this count would show it.
    EXPECT_EQ(checked, 40);
}

// Pins tables whose content is laid down by the design. A wanted change to one of them has to be
// made in the shipped file and here alike.
TEST_F(DesignTableFiles, GivenRows) {
    // A null value for cells that are left empty, such as the color of rows 13 to 18 in
    // ChoiceContentConfig.
    const Value none;
    // Each entry gives a table's name, the columns looked at and the rows, with values in the
    // order of those columns; a value out of place would be compared with the wrong column. Lists
    // such as "[514]" are given as text, as the cells hold them. Amounts beyond 32 bits are
    // written as int64_t because the type of such a plain literal is long on one platform and long
    // long on another.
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
        {"VipBoxConfig",
         {"ID", "effectgroup", "type", "price", "info", "showreward", "reward", "sort"},
         {{1, 1, 101, 20, "购买黄铜宝箱，有几率开出军械箱和珍贵道具",
           "[[401,2010,1],[401,3074,1],[401,4015,1],[401,4020,1]]", "[514]", 1},
          {2, 1, 102, 50, "购买白银宝箱，有几率开出军械箱和珍贵道具",
           "[[401,2013,1],[401,1038,1],[401,4020,1],[401,3311,1]]", "[515]", 2},
          {3, 1, 103, 100, "购买黄金宝箱，有几率开出军械箱和万能碎片",
           "[[401,2013,1],[401,2014,1],[404,301,1],[401,3085,1]]", "[516]", 3},
          {4, 2, 101, 50, "购买黄铜宝箱，有几率开出军械箱和珍贵道具",
           "[[401,2010,2],[401,3074,1],[401,4015,1],[401,4020,1]]", "[514]", 1},
          {5, 2, 102, 100, "购买白银宝箱，有几率开出军械箱和珍贵道具",
           "[[401,2013,2],[401,1038,1],[401,4020,1],[401,3311,1]]", "[515]", 2},
          {6, 2, 103, 150, "购买黄金宝箱，有几率开出军械箱和万能碎片",
           "[[401,2013,2],[401,2014,1],[404,301,1],[401,3085,1]]", "[516]", 3}}},
        {"VipBoxLimitConfig",
         {"ID", "type", "vip0times", "vip1times", "vip2times", "vip3times", "vip4times",
          "vip5times", "vip6times", "vip7times", "vip8times", "vip9times", "vip10times",
          "vip11times", "vip12times"},
         {{1, 101, 0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60},
          {2, 102, 0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60},
          {3, 103, 0, 1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22}}},
        {"VipBoxTipsConfig",
         {"ID", "effectgroup", "info"},
         {{1, 2, "VIP1：  黄铜宝箱*5、  白银宝箱*5、 黄金宝箱*1"},
          {2, 2, "VIP2：  黄铜宝箱*10、白银宝箱*10、黄金宝箱*2"},
          {3, 2, "VIP3：  黄铜宝箱*15、白银宝箱*15、黄金宝箱*4"},
          {4, 2, "VIP4：  黄铜宝箱*20、白银宝箱*20、黄金宝箱*6"},
          {5, 2, "VIP5：  黄铜宝箱*25、白银宝箱*25、黄金宝箱*8"},
          {6, 2, "VIP6：  黄铜宝箱*30、白银宝箱*30、黄金宝箱*10"},
          {7, 2, "VIP7：  黄铜宝箱*35、白银宝箱*35、黄金宝箱*12"},
          {8, 2, "VIP8：  黄铜宝箱*40、白银宝箱*40、黄金宝箱*14"},
          {9, 2, "VIP9：  黄铜宝箱*45、白银宝箱*45、黄金宝箱*16"},
          {10, 2, "VIP10：黄铜宝箱*50、白银宝箱*50、黄金宝箱*18"},
          {11, 2, "VIP11：黄铜宝箱*55、白银宝箱*55、黄金宝箱*20"},
          {12, 2, "VIP12：黄铜宝箱*60、白银宝箱*60、黄金宝箱*22"}}},
        {"VipGoConfig",
         {"ID", "type", "charge", "reward", "effectgroup", "restart", "times"},
         {{1, 101, 1, "[517]", 1, 1, 1},
          {2, 101, 1000, "[518]", 1, 1, 1},
          {3, 102, 12000, "[519,520]", 1, 0, 1},
          {4, 101, 1, "[517]", 2, 1, 1},
          {5, 101, 1000, "[518]", 2, 1, 1},
          {6, 102, 12000, "[519,520]", 2, 0, 1}}},
        {"FunctionOpenConfig",
         {"ID", "name", "moduleName", "openlevel", "order", "info"},
         {{1, "野外基地", "MapModule", 1, 1, "主公等级达到1级开放"},
          {2, "武将招募", "LotteryEquipModule", 3, 2, "主公等级达到3级开放"},
          {3, "探宝", "TreasureModule", 8, 3, "主公等级达到8级开放"},
          {4, "活动按钮", "ActivityModule", 1, 4, "主公等级达到3级开放"},
          {5, "30日登陆", "OpenServerGiftModule", 8, 5, "主公等级达到8级开放"},
          {6, "探宝", "TreasureModule", 8, 6, "主公等级达到8级开放"},
          {7, "军械", "PartsModule", 21, 7, "主公等级达到21级开放"}}},
        {"RoleFunctionOpenConfig",
         {"ID", "level", "name"},
         {{1, 6, "战法"},
          {2, 4, "统率"},
          {3, 12, "军团"},
          {4, 8, "奇兵探宝"},
          {5, 14, "神兵探宝"},
          {6, 20, "战将探宝"},
          {7, 8, "每日礼包"},
          {8, 16, "战功任务"}}},
        {"ControlshowConfig",
         {"ID", "nofly", "nopop", "effect"},
         {{6, 0, 1, 0},  {12, 0, 1, 0}, {15, 0, 0, 1}, {16, 0, 0, 1}, {17, 0, 0, 1}, {21, 1, 0, 0},
          {24, 0, 1, 0}, {32, 0, 0, 1}, {37, 0, 1, 0}, {38, 0, 1, 0}, {43, 0, 1, 0}, {48, 0, 1, 0},
          {52, 0, 1, 0}, {55, 1, 0, 0}, {58, 0, 0, 1}, {59, 0, 0, 0}, {61, 0, 1, 0}, {75, 0, 0, 0},
          {78, 0, 0, 1}, {87, 0, 0, 0}, {92, 0, 0, 1}, {93, 0, 0, 0}}},
        {"BoomLevelConfig",
         {"ID", "boomlv", "numneed", "command", "boomAddRate", "estExpAddRate", "BaseLook"},
         {{1, 0, 0, 0, 100, 0, 52},
          {2, 1, 600, 5, 110, 0, 52},
          {3, 2, 1200, 10, 120, 0, 52},
          {4, 3, 1800, 15, 130, 0, 52},
          {5, 4, 2400, 25, 140, 0, 53},
          {6, 5, 3000, 35, 150, 0, 53},
          {7, 6, 3600, 45, 160, 0, 53},
          {8, 7, 4200, 60, 170, 0, 53},
          {9, 8, 4800, 75, 180, 0, 54},
          {10, 9, 5400, 90, 190, 5, 54},
          {11, 10, 6000, 110, 200, 10, 54},
          {12, 11, 7000, 110, 210, 20, 54},
          {13, 12, 8000, 110, 220, 30, 54},
          {14, 13, 9000, 110, 229, 40, 55},
          {15, 14, 10000, 110, 240, 50, 55},
          {16, 15, 11500, 110, 250, 60, 55},
          {17, 16, 13000, 110, 260, 70, 55},
          {18, 17, 14500, 110, 270, 80, 55},
          {19, 18, 16000, 110, 280, 90, 55}}},
        {"MilitaryRankConfig",
         {"ID", "name", "icon", "quality", "prestige", "captainLv", "crysneed", "activeadd"},
         {{1, "草民", 10101, 1, 50, 5, 2000, "[[94,6]]"},
          {2, "孝廉", 10102, 1, 100, 10, 12000, "[[94,12]]"},
          {3, "里长", 10103, 1, 150, 15, 60000, "[[94,18]]"},
          {4, "亭长", 10104, 1, 200, 20, 240000, "[[94,24]]"},
          {5, "蔷夫", 10105, 2, 250, 25, 720000, "[[94,30]]"},
          {6, "县尉", 10106, 2, 300, 30, 1800000, "[[94,36]]"},
          {7, "郎中", 10107, 2, 350, 35, 3600000, "[[94,42]]"},
          {8, "侍郎", 10108, 2, 400, 40, 5400000, "[[94,48]]"},
          {9, "县丞", 10109, 3, 450, 45, 8100000, "[[94,54]]"},
          {10, "县长", 10110, 3, 500, 50, 12150000, "[[94,60]]"},
          {11, "博士", 10111, 3, 550, 55, 18000000, "[[94,66]]"},
          {12, "议郎", 10112, 4, 600, 60, 24000000, "[[94,72]]"},
          {13, "中郎", 10113, 4, 650, 65, 30000000, "[[94,78]]"},
          {14, "谒者", 10114, 4, 700, 70, 40000000, "[[94,84]]"},
          {15, "刺史", 10115, 5, 750, 75, 100000000, "[[94,90]]"},
          {16, "大夫", 10116, 5, 800, 80, 400000000, "[[94,96]]"},
          {17, "太守", 10117, 5, 850, 0, 800000000, "[[94,102]]"}}},
        {"HeadPortraitConfig",
         {"id", "icon", "gender", "type", "useneed"},
         {{101, 101, 1, 1, "[]"},
          {102, 102, 1, 1, "[]"},
          {103, 103, 1, 1, "[]"},
          {104, 104, 1, 2, "[114,5]"},
          {105, 105, 1, 2, "[114,5]"},
          {106, 106, 1, 2, "[114,5]"},
          {107, 107, 1, 2, "[114,5]"},
          {201, 201, 2, 1, "[]"},
          {202, 202, 2, 1, "[]"},
          {203, 203, 2, 1, "[]"}}},
        {"SkillConfig",
         {"ID", "name", "desc", "icon"},
         {{1, "命中诀窍", "每级增加所有部队1%命中", 10301},
          {2, "闪避诀窍", "每级增加所有部队1%闪避", 10302},
          {3, "暴击诀窍", "每级增加所有部队1%暴击", 10303},
          {4, "抗暴诀窍", "每级增加所有部队1%抗暴", 10304},
          {5, "步兵强攻", "每级增加步兵1%攻击", 10305},
          {6, "骑兵强攻", "每级增加骑兵1%攻击", 10306},
          {7, "枪兵强攻", "每级增加枪兵1%攻击", 10307},
          {8, "弓兵强攻", "每级增加弓兵1%攻击", 10308},
          {9, "步兵体格", "每级增加步兵1%生命", 10309},
          {10, "骑兵体格", "每级增加骑兵1%生命", 10310},
          {11, "枪兵体格", "每级增加枪兵1%生命", 10311},
          {12, "弓兵体格", "每级增加弓兵1%生命", 10312}}},
        {"InspireConfig",
         {"ID", "name", "info", "icon", "goldneed", "maxlv", "startlv", "inspiregroup", "property"},
         {{1, "急速穿刺", "每级增加己方25点穿刺", 10804, 20, 4, 0, 1, "[8,25]"},
          {2, "急速暴击", "每级增加己方25%暴击", 10602, 20, 4, 0, 1, "[6,2500]"},
          {3, "急速伤害", "每级增加己方25%伤害", 10601, 20, 4, 0, 1, "[28,2500]"}}},
        {"BossMonsterConfig",
         {"ID", "bossHp", "bossID", "mongroup", "resourceNum"},
         {{1, int64_t{4672620000}, 1, 5001, 100000000},
          {19, int64_t{27261000000}, 1, 5019, 1000000000},
          {20, int64_t{25408200000}, 1, 5020, 1500000000},
          {40, int64_t{61781160000}, 1, 5040, int64_t{11500000000}}},
         false},
    };
    // All tables go through the same check on the fixture's one manager.
    for (const testsupport::GivenTable& table : given) testsupport::expectGivenRows(config, table);
}

// Checks both directions that matter for a message: no code has two texts, and every result the
// code names has one. The set filled in the first loop is what the two later loops search, so the
// order of the loops counts.
TEST_F(DesignTableFiles, ErrorTextsAreUniqueByCodeAndCoverEveryNamedResult) {
    std::set<std::string> codes;
    for (ConfigRow row : config.getConfigData("ErrorCodeConfig")) {
        // insert gives false in second when the code is already in the set, so the later of two
        // equal codes is the one reported.
        EXPECT_TRUE(codes.insert(row.getText("code")).second) << row.getText("code");
        EXPECT_FALSE(row.getText("info").empty());
    }
    for (const auto& e : game::ErrorCodeDefine::ALL) {
        // Takes the digits between the name's first character and its first underscore. With the
        // underscore at position 7, as in X280001_A, six characters from position 1 are cut out:
        // 280001.
        std::string command(e.name.substr(1, e.name.find('_') - 1));
        // stoll throws on a name without digits there, which fails the test. getKey then joins
        // command and code into the form the table uses, like the codes listed below.
        EXPECT_TRUE(codes.count(game::ErrorCodeText::getKey(std::stoll(command), e.code)))
            << e.name;
    }
    // Looked up as plain text, without going through ErrorCodeDefine, so a change to one of these
    // codes has to be repeated here by hand.
    for (const char* precheck :
         {"280001-2", "280001-3", "280001-4", "280001-5", "280001-8", "280006-4"}) {
        EXPECT_TRUE(codes.count(precheck)) << precheck;
    }
}

TEST_F(DesignTableFiles, ChatFacesAreTheTwentyOneGivenRows) {
    const ConfigTable& faces = config.getConfigData("ChatFaceConfig");
    ASSERT_EQ(faces.size(), 21u);
    // With 21 rows in all, an unbroken sequence of 21 means that the keys are exactly 1 to 21,
    // without a gap or a stray key.
    EXPECT_EQ(faces.sequenceLength(), 21u);
    for (ConfigRow face : faces) {
        // A face's picture and its rank both equal its ID, so a row moved to another number must
        // have all three changed.
        EXPECT_EQ(face["iconID"], face["ID"]);
        EXPECT_EQ(face["rank"], face["ID"]);
        // A search backwards from position 0 can only match at the very start, so this asks
        // whether the text begins with '#'.
        EXPECT_EQ(face.getText("faceinstead").rfind('#', 0), 0u);
    }
    // The first and the last row are compared in full, which would show a list that has been
    // shifted by one.
    EXPECT_EQ(faces.find(1)["faceinstead"], Value("#笑"));
    EXPECT_EQ(faces.find(21)["faceinstead"], Value("#喜大普奔"));
}

TEST_F(DesignTableFiles, ItemsOfShowTypeFourStayOutOfTheBag) {
    // The bag's tabs list ShowType 1 to 3; its first tab lists all of those.
    std::vector<ConfigRow> all = config.getConfigDataBySortKey("ItemConfig", "sequence");
    std::size_t inBag = 0;
    for (ConfigRow item : all) {
        // Counts everything that is not of type 4, including values no tab lists, such as 0 or 5.
        if (item.getInt("ShowType") != 4) ++inBag;
    }
    std::size_t inTabs = 0;
    for (int tab : {1, 2, 3})
        inTabs += config.getInfosFilterByOneKey("ItemConfig", "ShowType", tab).size();
    // An item with a type outside 1 to 4 is counted in inBag but in no tab, so the two sums differ
    // and the item that no tab would show is noticed.
    EXPECT_EQ(inBag, inTabs);
    // Makes sure that there are items of type 4 at all; without them the comparison above would
    // say nothing about leaving them out.
    EXPECT_FALSE(config.getInfosFilterByOneKey("ItemConfig", "ShowType", 4).empty());
}

}  // namespace
