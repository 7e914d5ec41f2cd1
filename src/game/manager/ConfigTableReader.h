#pragma once
// Reads a design table file (the columnar JSON form of docs/design-tables.md)
// in one streaming pass straight into the table's typed columns.
#include <string>
#include <string_view>

#include "game/manager/ConfigTable.h"

namespace game {

struct ConfigTableReadResult {
    bool ok = true;
    std::size_t row = 0;  // 1-based row the fault was found in; 0 outside the rows
    std::string error;    // what was wrong, empty when ok
};

// Fills `table` (which must be empty) from the file's text. On a fault the
// table is left empty and the result says where and what.
ConfigTableReadResult readConfigTable(std::string_view text, ConfigTable& table);

}  // namespace game
