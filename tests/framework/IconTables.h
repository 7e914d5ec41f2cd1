/*
 * Serves fixed design tables as JSON text, looked up by table name, in the form a
 * ConfigTableSource hands to the config manager. Tests built on it do not depend on the shipped
 * tables.
 */
#pragma once
// Small design tables for the icon suites, one row per case they draw.
#include <map>
#include <optional>
#include <string>

#include "game/manager/ConfigDataManager.h"

namespace frameworktest {

// Each row has one cell more than its column list: the row key comes first, then a cell per
// column, so a new column needs a new cell in every row of that table. Piece 302 reads as key 302,
// ID 302, its name, icon 3001 and quality 2. Some rows lean on others: arm kind 101 names model
// 11, whose ModelGroConfig row gives 10105, and hero 22 has a HeroShowConfig row while 110 has
// none.
inline game::ConfigTableSource iconTables() {
    static const std::map<std::string, std::string> tables = {
        {"ItemConfig",
         R"({"columns": ["ID", "name", "info", "icon", "color", "text", "effectframe"], "rows": [
            [4045, 4045, "加速1分钟", "减少1分钟", 4045, 2, null, null],
            [3073, 3073, "银币开采", "产量提高", 3071, 3, "12H", null],
            [2048, 2048, "战争宝箱", "随机奖励", 2048, 3, null, "Item_blue"],
            [1034, 1034, "招募令", "招募武将", 1034, 4, null, "Item_purple"]]})"},
        {"WarriorsConfig",
         R"({"columns": ["ID", "name", "icon", "quality"], "rows": [[1001, 1001, "赵云", 1001, 5]]})"},
        {"OrdnanceConfig",
         R"({"columns": ["ID", "name", "icon", "quality", "info", "effectframe"], "rows": [
            [3001, 3001, "精铁战刀", 3001, 2, "攻击", null]]})"},
        {"OrdnancePieceConfig",
         R"({"columns": ["ID", "name", "icon", "quality", "desc", "type"], "rows": [
            [301, 301, "万能碎片", 301, 4, "万能", 1], [302, 302, "战刀碎片", 3001, 2, "合成战刀", 1],
            [303, 303, "图纸", 3002, 3, "合成", 2]]})"},
        {"CounsellorConfig", R"({"columns": ["ID", "name", "icon", "color", "getinfo"], "rows": [
            [501, 501, "诸葛亮", 501, 5, "卧龙"]]})"},
        {"ArmKindsConfig",
         R"({"columns": ["ID", "name", "color", "model", "info", "effectframe"], "rows": [
            [101, 101, "步兵", 2, 11, "前排", "Item_orange"]]})"},
        {"ModelGroConfig", R"({"columns": ["ID", "modelID"], "rows": [[11, 11, 10105]]})"},
        {"ResourceConfig",
         R"({"columns": ["ID", "name", "info", "icon", "quality"], "rows": [[206, 206, "银两", "货币", 206, 2]]})"},
        {"HeroConfig",
         R"({"columns": ["ID", "name", "color", "type"], "rows": [[22, 22, "关羽", 5, 0], [110, 110, "经验卡", 3, 1]]})"},
        {"HeroShowConfig",
         R"({"columns": ["ID", "effectframe", "getinfo"], "rows": [[22, 22, "Item_orange", "武圣"]]})"},
        {"SkillConfig", R"({"columns": ["ID", "name", "icon"], "rows": [[1, 1, "急行军", 11]]})"},
    };
    // The lambda uses the static map without capturing it, so the source stays usable after this
    // function returns. An unknown name gives nullopt, not an empty table.
    return [](std::string_view name) -> std::optional<std::string> {
        auto it = tables.find(std::string(name));
        if (it == tables.end()) return std::nullopt;
        return it->second;
    };
}

}  // namespace frameworktest
