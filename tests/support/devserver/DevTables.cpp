/*
 * Reads each JSON table once, at its first use, and keeps its rows for the life of the object. The
 * row cache feeds two look-up caches: find() scans the rows and remembers its result, and byId()
 * builds an index over the whole table. A table that cannot be read goes through the same path as
 * an empty one, so look-ups in it give null.
 */
#include "support/devserver/DevTables.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

namespace testsupport {

DevTables::DevTables(std::string folder) : _folder(std::move(folder)) {}

const std::vector<engine::Value>& DevTables::rows(const std::string& table) {
    auto it = _tables.find(table);
    if (it != _tables.end()) return it->second;
    // The entry is made before the file is read, so a missing table is logged once and not read
    // again. References into a std::map stay valid as other tables are added.
    std::vector<engine::Value>& rows = _tables[table];
    engine::Value file = engine::parseJson(
        engine::FileUtils::readPath(_folder + "/" + table + ".json", 16u << 20).value_or(""));
    const engine::Value columns = file["columns"];
    for (const engine::Value& cells : file["rows"].items()) {
        // A row holds its key first, then one cell per column.
        engine::Value row = engine::Value::map();
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // Columns [a, b] with cells [9, null, 4] give {b: 4}: a null cell leaves its column
            // out, so has() is false for it.
            if (!cells[c + 1].isNull()) row.set(columns[c].asText(), cells[c + 1]);
        }
        rows.push_back(row);
    }
    if (rows.empty()) engine::logWarn("devserver: no rows in table " + table);
    return rows;
}

engine::Value DevTables::find(const std::string& table,
                              const std::vector<std::pair<std::string, engine::Value>>& where) {
    std::string key = table;
    for (const auto& [column, value] : where) key += "|" + column + "=" + value.toJson();
    auto memo = _found.find(key);
    if (memo != _found.end()) return memo->second;
    engine::Value found;
    for (const engine::Value& row : rows(table)) {
        bool match = true;
        for (const auto& [column, value] : where)
            match = match && row.has(column) && row[column] == value;
        if (match) {
            found = row;
            break;
        }
    }
    // Misses are remembered too, as null.
    _found[key] = found;
    return found;
}

engine::Value DevTables::byId(std::string_view table, int64_t id) {
    auto index = _ids.find(table);
    if (index == _ids.end()) {
        index = _ids.emplace(std::string(table), std::unordered_map<int64_t, engine::Value>()).first;
        for (const engine::Value& row : rows(index->first)) {
            // Only a number equal to an integer equals an integer id; the first row of an id wins.
            const engine::Value cell = row["ID"];
            // A cell of 3.5 is left out, so it cannot answer for id 3.
            if (cell.isInteger() && cell == engine::Value(cell.asInt()))
                index->second.try_emplace(cell.asInt(), row);
        }
    }
    auto found = index->second.find(id);
    return found == index->second.end() ? engine::Value() : found->second;
}

engine::Value DevTables::level(int type, int64_t lv) {
    return find(type <= 7 ? "BuildResourceConfig" : "BuildFunctionConfig",
                {{"type", type}, {"lv", lv}});
}

engine::Value DevTables::json(const engine::Value& cell) {
    engine::Value decoded = cell.isText() ? engine::parseJson(cell.asText()) : engine::Value();
    return decoded.isList() ? decoded : engine::Value::list();
}

}  // namespace testsupport
