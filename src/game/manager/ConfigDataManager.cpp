/*
 * Serves design tables by name and answers game questions from their rows. Every table access
 * passes through load, which fetches and parses the text on first use and then keeps the table in
 * _tables as long as the manager lives. A lookup either goes straight to a row by key or turns its
 * columns and values into a list of conditions, which findFirst or filterAll checks row by row.
 * findMemoised puts a per-table memo of row indexes in front of findFirst for the one-column and
 * two-column finds. Reward display, module opening and charge products are built on these lookups.
 */
#include "game/manager/ConfigDataManager.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "framework/utils/PlainText.h"
#include "framework/utils/StringUtils.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigTableReader.h"
#include "game/manager/access/RoleAccess.h"

namespace game {

using engine::Value;

// A table together with its memos, so that a remembered row index can only be used with the table
// it came from. Indexes stay valid because the table is filled once in load and handed out as
// const afterwards.
struct ConfigDataManager::Loaded {
    explicit Loaded(std::string name) : table(std::move(name)) {}
    ConfigTable table;
    // Found rows by memo key; a find that found nothing is not kept.
    std::unordered_map<std::string, uint32_t> oneKey;
    // Kept apart from oneKey; findMemoised picks the map by its twoKey flag, not by how many
    // conditions are left after nulls are dropped.
    std::unordered_map<std::string, uint32_t> twoKey;
};

namespace {

// Used as the url when a subject has no icon value.
constexpr std::string_view FALLBACK_ICON_URL = "images/itemIcon/101.png";

// A memo key part that keeps the value's type, so 5 and "5" never share an entry.
void appendTyped(std::string& key, const Value& v) {
    // The leading letter marks the type: the integer 5 gives "i5" and the text "5" gives "t1:5".
    switch (v.kind()) {
        case Value::Kind::Int: key += 'i' + std::to_string(v.asInt()); break;
        case Value::Kind::UInt: key += 'u' + std::to_string(v.asUInt()); break;
        case Value::Kind::Real: {
            char buf[32];
            // Seventeen significant digits are enough to tell any two different doubles apart, so
            // close values do not share an entry. The longest result, with sign, point and
            // exponent, fits well within 32 characters.
            std::snprintf(buf, sizeof buf, "r%.17g", v.asReal());
            key += buf;
            break;
        }
        case Value::Kind::Text:
            // The length goes first because the text may itself contain '#' or digits that would
            // read as the next part of the key.
            key += 't' + std::to_string(v.textRef().size()) + ':';
            key += v.textRef();
            break;
        case Value::Kind::Bool: key += v.asBool() ? "b1" : "b0"; break;
        default: key += 'j' + v.toJson(); break;
    }
}

// Where a reward subject's row is found and which folder under images/ holds its picture.
struct PowerSource {
    std::string_view table;  // empty: no table, the type id is the icon
    std::string_view folder;
};

// Maps a reward's kind to its source. Several kinds can share a table and differ in folder:
// Soldier and SoldierBarrack both read ArmKindsConfig but show different pictures. An unlisted
// kind is treated as an item.
PowerSource sourceOfPower(int64_t power) {
    namespace P = GamePowerConfig;
    switch (power) {
        case P::General: return {"WarriorsConfig", "generalSmall"};
        case P::Ordnance: return {"OrdnanceConfig", "partsIcon"};
        case P::OrdnanceFragment: return {"OrdnancePieceConfig", "partsIcon"};
        case P::Counsellor: return {"CounsellorConfig", "counsellorIcon"};
        case P::Soldier: return {"ArmKindsConfig", "barrack2Icon"};
        case P::Resource: return {"ResourceConfig", "resourceIcon"};
        case P::Hero: return {"HeroConfig", "heroIcon"};
        case P::Command: return {"", "building2Icon"};
        case P::Skill: return {"SkillConfig", "skillIcon"};
        case P::SoldierBarrack: return {"ArmKindsConfig", "barrackIcon"};
        case P::Building: return {"", "building2Icon"};
        case P::Collection: return {"", "collection"};
        default: return {"ItemConfig", "itemIcon"};
    }
}

// The row under the table's sequence length, if the table has a sequence.
ConfigRow lastInSequence(const ConfigTable& table) {
    // The length itself is used as an integer key, so a sequence of 12 rows yields the row with
    // key 12. Zero means no sequence and gives an empty row.
    std::size_t n = table.sequenceLength();
    return n ? table.find(static_cast<int64_t>(n)) : ConfigRow();
}

}  // namespace

// The returned function holds a reference to files, so files must outlive the source and any
// manager built with it.
ConfigTableSource tablesOnSearchPath(const engine::FileUtils& files) {
    return [&files](std::string_view name) {
        return files.readText("excelConfig/" + std::string(name) + ".json");
    };
}

ConfigDataManager::ConfigDataManager(ConfigTableSource source) : _source(std::move(source)) {}

// Defined here, where Loaded is a complete type; the unique_ptrs in _tables could not delete it
// from the header, which only declares it.
ConfigDataManager::~ConfigDataManager() = default;

// Returns the stored table or reads it now. References to it stay valid while the manager lives,
// because each Loaded has its own heap allocation and no entry is ever removed.
ConfigDataManager::Loaded& ConfigDataManager::load(std::string_view name) {
    auto it = _tables.find(name);
    if (it != _tables.end()) return *it->second;
    std::optional<std::string> text = _source ? _source(name) : std::nullopt;
    // Thrown before anything is stored, so a later request for the same name asks the source
    // again.
    if (!text) throw engine::GameError("design table " + std::string(name) + " has no file");
    auto loaded = std::make_unique<Loaded>(std::string(name));
    ConfigTableReadResult read = readConfigTable(*text, loaded->table);
    if (!read.ok) {
        // A row of 0 means the error has no row to name, and that part of the message is left out.
        std::string where = read.row ? ", row " + std::to_string(read.row) : std::string();
        engine::logError("design table " + std::string(name) + where + ": " + read.error +
                         "; the table is served empty");
    }
    // Taken before the move, which leaves loaded null. The table is stored even when reading
    // failed, so the error is logged once and the file is not parsed again.
    Loaded& result = *loaded;
    _tables.emplace(std::string(name), std::move(loaded));
    return result;
}

const ConfigTable& ConfigDataManager::getConfigData(std::string_view name) {
    return load(name).table;
}

const ConfigTable& ConfigDataManager::getItemConfig() {
    return getConfigData("ItemConfig");
}

ConfigRow ConfigDataManager::getConfigById(std::string_view name, const Value& key) {
    return load(name).table.find(key);
}

std::pair<ConfigRow, std::size_t> ConfigDataManager::getConfigById2(std::string_view name,
                                                                    const Value& key) {
    const ConfigTable& table = load(name).table;
    return {table.find(key), table.sequenceLength()};
}

std::vector<ConfigRow> ConfigDataManager::getConfigDataBySortId(std::string_view name) {
    const ConfigTable& table = load(name).table;
    std::vector<ConfigRow> rows(table.begin(), table.end());
    // Sorts row handles in a new vector, so the table keeps its own order.
    std::stable_sort(rows.begin(), rows.end(), [&](const ConfigRow& a, const ConfigRow& b) {
        return table.keyLess(a.index(), b.index());
    });
    return rows;
}

std::vector<ConfigRow> ConfigDataManager::getConfigDataBySortKey(std::string_view name,
                                                                 std::string_view column) {
    const ConfigTable& table = load(name).table;
    int c = table.columnIndex(column);
    // A column the table does not know has a negative index and goes straight to the ID order. One
    // row without the cell is enough to do the same, so cellLess is only asked about cells that
    // exist.
    bool everyRowHasIt = c >= 0;
    for (std::size_t r = 0; everyRowHasIt && r < table.size(); ++r) {
        everyRowHasIt = table.hasCell(r, c);
    }
    if (!everyRowHasIt) return getConfigDataBySortId(name);
    std::vector<ConfigRow> rows(table.begin(), table.end());
    // Stable, so rows with equal cells stay in table order.
    std::stable_sort(rows.begin(), rows.end(), [&](const ConfigRow& a, const ConfigRow& b) {
        return table.cellLess(c, a.index(), b.index());
    });
    return rows;
}

void ConfigDataManager::addCondition(Conditions& conditions, std::string_view column,
                                     const Value& value) {
    auto same = std::find_if(conditions.begin(), conditions.end(),
                             [&](const Condition& c) { return c.column == column; });
    // The earlier condition goes even when the new value is null, so naming a column again with
    // null lifts the condition on it. A replaced condition moves to the end of the list.
    if (same != conditions.end()) conditions.erase(same);
    if (!value.isNull()) conditions.push_back({std::string(column), value});
}

ConfigDataManager::Conditions ConfigDataManager::conditionsOf(const Value& record) {
    Conditions conditions;
    for (const auto& [column, value] : record.entries()) addCondition(conditions, column, value);
    return conditions;
}

// Joins column and value of each condition: limit 6 and type 1, both signed integers, give
// "5:limiti6#4:typei1#". Order counts, so the same pair asked the other way round gets its own
// entry, though it finds the same row.
std::string ConfigDataManager::memoKey(const Conditions& conditions) {
    std::string key;
    for (const Condition& c : conditions) {
        key += std::to_string(c.column.size()) + ':' + c.column;
        appendTyped(key, c.value);
        key += '#';
    }
    return key;
}

// Returns the first match in table order, or an empty row. With no conditions left, as when every
// value was null, the first row of the table matches.
ConfigRow ConfigDataManager::findFirst(const ConfigTable& table,
                                       const Conditions& conditions) const {
    // Counted per walk, not per row; _scans is mutable so that this const method can update it.
    ++_scans;
    std::vector<int> columns;
    // Columns are resolved once up front, leaving only cell comparisons in the row loop.
    // columns[i] belongs to conditions[i].
    for (const Condition& c : conditions) columns.push_back(table.columnIndex(c.column));
    for (std::size_t r = 0; r < table.size(); ++r) {
        bool all = true;
        for (std::size_t i = 0; all && i < conditions.size(); ++i) {
            all = table.cellEquals(r, columns[i], conditions[i].value);
        }
        if (all) return table.row(r);
    }
    return ConfigRow();
}

// Same matching as findFirst, but collects each matching row in table order. No conditions means
// the whole table.
std::vector<ConfigRow> ConfigDataManager::filterAll(const ConfigTable& table,
                                                    const Conditions& conditions) const {
    ++_scans;
    std::vector<int> columns;
    for (const Condition& c : conditions) columns.push_back(table.columnIndex(c.column));
    std::vector<ConfigRow> found;
    for (std::size_t r = 0; r < table.size(); ++r) {
        bool all = true;
        for (std::size_t i = 0; all && i < conditions.size(); ++i) {
            all = table.cellEquals(r, columns[i], conditions[i].value);
        }
        if (all) found.push_back(table.row(r));
    }
    return found;
}

ConfigRow ConfigDataManager::findMemoised(std::string_view name, const Conditions& conditions,
                                          bool twoKey) {
    Loaded& loaded = load(name);
    auto& memo = twoKey ? loaded.twoKey : loaded.oneKey;
    std::string key = memoKey(conditions);
    auto hit = memo.find(key);
    if (hit != memo.end()) return loaded.table.row(hit->second);
    ConfigRow row = findFirst(loaded.table, conditions);
    // Only the index is stored, and the row is made again from the table on a hit. A miss is
    // walked again on each call.
    if (row) memo.emplace(std::move(key), static_cast<uint32_t>(row.index()));
    return row;
}

ConfigRow ConfigDataManager::getInfoFindByOneKey(std::string_view name, std::string_view column,
                                                 const Value& value) {
    // The key lookup needs neither a walk nor a memo entry.
    if (column == "ID") return getConfigById(name, value);
    Conditions conditions;
    addCondition(conditions, column, value);
    return findMemoised(name, conditions, false);
}

std::pair<ConfigRow, ConfigRow> ConfigDataManager::getInfoFindByOneKey2(std::string_view name,
                                                                        std::string_view column,
                                                                        const Value& value) {
    Conditions conditions;
    addCondition(conditions, column, value);
    const ConfigTable& table = load(name).table;
    // Here "ID" is treated like other columns and costs a walk. The second row does not depend on
    // the conditions and may be present when the first is empty.
    return {findFirst(table, conditions), lastInSequence(table)};
}

ConfigRow ConfigDataManager::getInfoFindByTwoKey(std::string_view name, std::string_view column1,
                                                 const Value& value1, std::string_view column2,
                                                 const Value& value2) {
    Conditions conditions;
    addCondition(conditions, column1, value1);
    addCondition(conditions, column2, value2);
    return findMemoised(name, conditions, true);
}

ConfigRow ConfigDataManager::getInfoFindByThreeKey(std::string_view name, std::string_view column1,
                                                   const Value& value1, std::string_view column2,
                                                   const Value& value2, std::string_view column3,
                                                   const Value& value3) {
    Conditions conditions;
    addCondition(conditions, column1, value1);
    addCondition(conditions, column2, value2);
    addCondition(conditions, column3, value3);
    // Not memoised, so each call walks the table until it finds a match.
    return findFirst(load(name).table, conditions);
}

ConfigRow ConfigDataManager::getInfoFindByField(std::string_view name, const Value& conditions) {
    return findFirst(load(name).table, conditionsOf(conditions));
}

std::pair<ConfigRow, ConfigRow> ConfigDataManager::getInfoFindByField2(std::string_view name,
                                                                       const Value& conditions) {
    const ConfigTable& table = load(name).table;
    return {findFirst(table, conditionsOf(conditions)), lastInSequence(table)};
}

std::vector<ConfigRow> ConfigDataManager::getInfoFilterByField(std::string_view name,
                                                               const Value& conditions) {
    return filterAll(load(name).table, conditionsOf(conditions));
}

std::vector<ConfigRow> ConfigDataManager::getInfosFilterByOneKey(std::string_view name,
                                                                 std::string_view column,
                                                                 const Value& value) {
    Conditions conditions;
    addCondition(conditions, column, value);
    return filterAll(load(name).table, conditions);
}

std::vector<ConfigRow> ConfigDataManager::getInfosFilterByTwoKey(std::string_view name,
                                                                 std::string_view column1,
                                                                 const Value& value1,
                                                                 std::string_view column2,
                                                                 const Value& value2) {
    Conditions conditions;
    addCondition(conditions, column1, value1);
    addCondition(conditions, column2, value2);
    return filterAll(load(name).table, conditions);
}

Value ConfigDataManager::getConfigByPowerAndID(int64_t power, const Value& typeId) {
    PowerSource source = sourceOfPower(power);
    Value record;
    if (source.table.empty()) {
        // These kinds have no row: type id 5 under Command gives icon 5, color 1 and
        // "images/building2Icon/5.png".
        record = Value::map({{"icon", typeId}, {"color", 1}});
    } else {
        ConfigRow row = getConfigById(source.table, typeId);
        record = row.toValue();
    }
    // Must come before icon is read below. A hero's picture is named by its ID, so the hero with
    // ID 7 gets "images/heroIcon/7.png" whatever its icon column says; without an ID the icon is
    // dropped and the fallback applies.
    if (power == GamePowerConfig::Hero) {
        if (record.has("ID")) {
            record.set("icon", record["ID"]);
        } else {
            record.erase("icon");
        }
    }
    Value icon = record["icon"];
    record.set("url", icon.isNull() ? std::string(FALLBACK_ICON_URL)
                                    : "images/" + std::string(source.folder) + "/" +
                                          framework::plainText(icon) + ".png");
    record.set("iconFolder", std::string(source.folder));
    // Set after the url, which needs to know whether the icon was missing; from here on a missing
    // icon reads as 0.
    record.set("icon", icon.isNull() ? Value(0) : icon);
    // For these two kinds the color comes from quality alone. A color column of their own is
    // erased when quality is absent, so the default of 1 below takes over.
    if (power == GamePowerConfig::General || power == GamePowerConfig::OrdnanceFragment) {
        if (record.has("quality")) {
            record.set("color", record["quality"]);
        } else {
            record.erase("color");
        }
    }
    if (record["color"].isNull()) record.set("color", 1);
    return record;
}

Value ConfigDataManager::getRewardConfigByJson(std::string_view rewardJson) {
    // The text is a list of triples [[power, type id, count], ...], and only the first is used.
    // Elements after the third are ignored.
    Value triple = framework::StringUtils::jsonDecode(rewardJson).at(0);
    if (!triple.isList() || triple.size() < 3) return Value();
    Value power = triple.at(0), typeId = triple.at(1), num = triple.at(2);
    // The integer form is needed only to choose the source; the record returned below carries
    // power as it was given.
    Value subject = getConfigByPowerAndID(power.asInt(), typeId);
    return Value::map({
        {"name", subject["name"]},
        {"num", num},
        {"picId", subject["icon"]},
        {"iconFolder", subject["iconFolder"]},
        {"url", subject["url"]},
        {"color", subject["color"]},
        {"typeid", typeId},
        {"power", power},
    });
}

Value ConfigDataManager::getRewardConfigById(const Value& fixRewardId) {
    ConfigRow row = getConfigById("FixRewardConfig", fixRewardId);
    if (!row) return Value();
    return getRewardConfigByJson(row.getText("reward"));
}

// A module without a row counts as open. The level has to be below openlevel to be refused: with
// openlevel 20, level 19 is closed and level 20 is open.
bool ConfigDataManager::isFuncOpen(RoleAccess& role, std::string_view moduleName, bool tellPlayer) {
    int64_t level = role.getRoleAttrValue(PlayerPowerDefine::POWER_level);
    ConfigRow row = getInfoFindByOneKey("FunctionOpenConfig", "moduleName", Value(moduleName));
    if (row && level < row.getInt("openlevel")) {
        if (tellPlayer) role.showSysMessage(row.getText("info"));
        return false;
    }
    return true;
}

std::string ConfigDataManager::getChargeProductName(const Value& price, const Value& chargeType) {
    ConfigRow row = getInfoFindByTwoKey("ChargeGoodsConfig", "limit", price, "type", chargeType);
    // With no matching goods row, the name is ten times the price followed by the currency word,
    // so a price of 6 counts as 60.
    if (!row) return framework::plainNumberText(price.asReal() * 10) + "元宝";
    Value name = row["name"], gift = row["giftGold"];
    // The name column is read as a number here and the gift is added to it: 60 and 30 give 90,
    // followed by the row's unit. If either is a Real the sum is done in floating point, which
    // keeps a fraction that asInt would not carry.
    Value sum = name.kind() == Value::Kind::Real || gift.kind() == Value::Kind::Real
                    ? Value(name.asReal() + gift.asReal())
                    : Value(name.asInt() + gift.asInt());
    return framework::plainNumberText(sum) + row.getText("unit");
}

std::optional<std::string> ConfigDataManager::getChargeProductId(const Value& price,
                                                                 const Value& chargeType,
                                                                 const Value& platform) {
    // A null argument puts no condition on its column, so a null platform accepts the first row
    // that fits the price and type.
    ConfigRow row = getInfoFindByThreeKey("ChargeGoodsConfig", "limit", price, "type", chargeType,
                                          "platform", platform);
    if (!row || !row.has("code")) return std::nullopt;
    return framework::plainText(row["code"]);
}

std::optional<std::string> ConfigDataManager::getChargeProductGroup(const Value& platform,
                                                                    std::string_view codePrefix) {
    std::string codes;
    for (ConfigRow row : getInfosFilterByOneKey("ChargeGoodsConfig", "platform", platform)) {
        std::string code = framework::plainText(row["code"]);
        // A code counts when it contains codePrefix at any position, and an empty codePrefix
        // accepts every row that has a code.
        if (!row.has("code") || code.find(codePrefix) == std::string::npos) continue;
        // The comma goes in front of each code but the first, giving "a,b" with none at the end.
        if (!codes.empty()) codes += ',';
        codes += code;
    }
    if (codes.empty()) return std::nullopt;
    return codes;
}

}  // namespace game
