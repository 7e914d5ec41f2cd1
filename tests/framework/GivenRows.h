#pragma once
// Rows given for a design table, checked cell by cell against the shipped
// table: a null cell is one the row lacks. A complete table has exactly the
// given rows; otherwise the given rows are some of its rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "game/manager/ConfigDataManager.h"

namespace testsupport {

struct GivenTable {
    const char* name;
    std::vector<std::string> columns;
    std::vector<std::vector<engine::Value>> rows;  // the first cell is the ID
    bool complete = true;
};

inline void expectGivenRows(game::ConfigDataManager& config, const GivenTable& table) {
    SCOPED_TRACE(table.name);
    const game::ConfigTable& shipped = config.getConfigData(table.name);
    if (table.complete) {
        EXPECT_EQ(shipped.size(), table.rows.size());
    }
    for (const std::vector<engine::Value>& cells : table.rows) {
        game::ConfigRow row = shipped.find(cells[0]);
        ASSERT_TRUE(row) << "no row " << cells[0].toJson();
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            EXPECT_EQ(row[table.columns[c]], cells[c])
                << "row " << cells[0].toJson() << ", " << table.columns[c];
            EXPECT_EQ(row.has(table.columns[c]), !cells[c].isNull());
        }
    }
}

}  // namespace testsupport
