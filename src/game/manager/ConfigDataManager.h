#pragma once
// Design data: read-only tables loaded once by name on first use and kept for
// the run, with lookups by key and by the values of one, two or three columns.
// Matching is exact (the number 5 does not match the text "5"); a row without
// the column matches no value; a null value puts no condition on its column.
// Rows handed out are the tables' own rows, read-only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Value.h"
#include "game/manager/ConfigTable.h"
#include "game/manager/TextKeyMap.h"

namespace engine {
class FileUtils;
}

namespace game {

class RoleAccess;

// The text of a table's file by table name, or nothing when it has no file.
using ConfigTableSource = std::function<std::optional<std::string>(std::string_view name)>;
// The shipped tables: "excelConfig/<name>.json" through the search path.
ConfigTableSource tablesOnSearchPath(const engine::FileUtils& files);

class ConfigDataManager {
public:
    explicit ConfigDataManager(ConfigTableSource source);
    ~ConfigDataManager();

    // Asking for a table without a file throws engine::GameError. A file that
    // cannot be read as a table is reported with its name and row and served empty.
    const ConfigTable& getConfigData(std::string_view name);
    const ConfigTable& getItemConfig();

    ConfigRow getConfigById(std::string_view name, const engine::Value& key);
    // The row and the table's sequence length.
    std::pair<ConfigRow, std::size_t> getConfigById2(std::string_view name,
                                                     const engine::Value& key);
    // New lists: ascending by ID, or by a column (by ID when any row lacks it).
    std::vector<ConfigRow> getConfigDataBySortId(std::string_view name);
    std::vector<ConfigRow> getConfigDataBySortKey(std::string_view name, std::string_view column);

    // Memoised by (column, value), the value keeping its type; "ID" goes to getConfigById.
    ConfigRow getInfoFindByOneKey(std::string_view name, std::string_view column,
                                  const engine::Value& value);
    // The matching row and the row at the table's sequence length; not memoised.
    std::pair<ConfigRow, ConfigRow> getInfoFindByOneKey2(std::string_view name,
                                                         std::string_view column,
                                                         const engine::Value& value);
    // Memoised; a column named twice keeps the second value.
    ConfigRow getInfoFindByTwoKey(std::string_view name, std::string_view column1,
                                  const engine::Value& value1, std::string_view column2,
                                  const engine::Value& value2);
    ConfigRow getInfoFindByThreeKey(std::string_view name, std::string_view column1,
                                    const engine::Value& value1, std::string_view column2,
                                    const engine::Value& value2, std::string_view column3,
                                    const engine::Value& value3);
    // `conditions` is a record of column -> value.
    ConfigRow getInfoFindByField(std::string_view name, const engine::Value& conditions);
    std::pair<ConfigRow, ConfigRow> getInfoFindByField2(std::string_view name,
                                                        const engine::Value& conditions);
    std::vector<ConfigRow> getInfoFilterByField(std::string_view name,
                                                const engine::Value& conditions);
    std::vector<ConfigRow> getInfosFilterByOneKey(std::string_view name, std::string_view column,
                                                  const engine::Value& value);
    std::vector<ConfigRow> getInfosFilterByTwoKey(std::string_view name, std::string_view column1,
                                                  const engine::Value& value1,
                                                  std::string_view column2,
                                                  const engine::Value& value2);

    // The display record of a reward triple's subject, never null: a new record
    // holding every column of the subject's row (if any) and `url`, `iconFolder`,
    // `icon` and `color`. The design row itself stays as it is.
    engine::Value getConfigByPowerAndID(int64_t power, const engine::Value& typeId);
    // {name, num, picId, iconFolder, url, color, typeid, power} of the first
    // triple of a reward list; null for a list without a triple.
    engine::Value getRewardConfigByJson(std::string_view rewardJson);
    // The same for a FixRewardConfig group; null when the group does not exist.
    engine::Value getRewardConfigById(const engine::Value& fixRewardId);

    // False when the player's level is below the module's opening level, then
    // (when told to) showing the row's `info` as a toast.
    bool isFuncOpen(RoleAccess& role, std::string_view moduleName, bool tellPlayer = true);

    std::string getChargeProductName(const engine::Value& price, const engine::Value& chargeType);
    std::optional<std::string> getChargeProductId(const engine::Value& price,
                                                  const engine::Value& chargeType,
                                                  const engine::Value& platform);
    std::optional<std::string> getChargeProductGroup(const engine::Value& platform,
                                                     std::string_view codePrefix);

    // How many lookups have walked a table's rows so far; a key lookup or a
    // memo hit walks none.
    std::size_t scanCount() const { return _scans; }

private:
    struct Loaded;
    struct Condition {
        std::string column;
        engine::Value value;
    };
    using Conditions = std::vector<Condition>;

    Loaded& load(std::string_view name);
    static void addCondition(Conditions& conditions, std::string_view column,
                             const engine::Value& value);
    static Conditions conditionsOf(const engine::Value& record);
    static std::string memoKey(const Conditions& conditions);
    ConfigRow findFirst(const ConfigTable& table, const Conditions& conditions) const;
    std::vector<ConfigRow> filterAll(const ConfigTable& table, const Conditions& conditions) const;
    ConfigRow findMemoised(std::string_view name, const Conditions& conditions, bool twoKey);

    ConfigTableSource _source;
    TextKeyMap<std::unique_ptr<Loaded>> _tables;
    mutable std::size_t _scans = 0;
};

}  // namespace game
