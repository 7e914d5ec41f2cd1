// Any file either reads as a table whose every row and cell can be read back,
// or is refused with a reason and leaves the table empty; nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "game/manager/ConfigTableReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::addLogSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    game::ConfigTable table("Fuzzed");
    game::ConfigTableReadResult result = game::readConfigTable(text, table);
    if (!result.ok) {
        if (result.error.empty() || !table.empty() || !table.columns().empty()) std::abort();
        return 0;
    }
    for (game::ConfigRow row : table) {
        if (!(table.find(row.key()) == row)) std::abort();
        for (std::size_t c = 0; c < table.columns().size(); ++c) {
            int column = static_cast<int>(c);
            engine::Value cell = table.cell(row.index(), column);
            if (table.hasCell(row.index(), column) == cell.isNull()) std::abort();
            if (!cell.isNull() && !table.cellEquals(row.index(), column, cell)) std::abort();
        }
    }
    return 0;
}
