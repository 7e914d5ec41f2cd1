#pragma once
// The design tables the development server plays by, read from the shipped
// files under res/excelConfig with the engine's JSON reader (not the
// client's table code, so a fault there does not hide behind the server).
// Rows are records of column -> cell in file order; a table without a file
// has no rows. Lookups by column values are memoised, and a table's rows by
// id are indexed at its first such look-up: the tables never change while
// the server runs.
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Value.h"
#include "support/TestPaths.h"

namespace testsupport {

class DevTables {
public:
    explicit DevTables(std::string folder = testsupport::sourceDir() + "/res/excelConfig");

    const std::vector<engine::Value>& rows(const std::string& table);
    // The first row whose columns hold these values, or null.
    engine::Value find(const std::string& table,
                       const std::vector<std::pair<std::string, engine::Value>>& where);
    // find(table, {{"ID", id}}), through the table's index.
    engine::Value byId(std::string_view table, int64_t id);
    // The level row of a building type: BuildResourceConfig for 1 to 7, else BuildFunctionConfig.
    engine::Value level(int type, int64_t lv);
    // A JSON text cell ("[[202,20]]") decoded; an empty list for anything else.
    static engine::Value json(const engine::Value& cell);

private:
    std::string _folder;
    std::map<std::string, std::vector<engine::Value>> _tables;
    std::map<std::string, engine::Value> _found;
    std::map<std::string, std::unordered_map<int64_t, engine::Value>, std::less<>> _ids;
};

}  // namespace testsupport
