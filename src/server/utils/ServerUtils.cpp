/*
 * Reads lists, numbers and item costs out of design cells and shortens durations by a percentage,
 * keeping no state between calls.
 */
#include "server/utils/ServerUtils.h"

#include "framework/log/Logger.h"

namespace server::ServerUtils {

namespace logger = framework::logger;
using engine::Value;

Value jsonList(const game::ConfigRow& row, std::string_view column) {
    const std::string text = row.getText(column);
    std::size_t start = text.find_first_not_of(" \t\r\n");
    // The text is checked before parsing, so an empty or plain number cell gets the error line
    // with its column and table.
    if (start == std::string::npos || text[start] != '[') {
        logger::error("design cell %s of %s is not a JSON list: %s", std::string(column),
                      row.table() ? row.table()->name() : std::string("?"), text);
        return Value::list();
    }
    // A malformed list is reported by the JSON reader itself.
    Value list = row.getJson(column);
    return list.isList() ? list : Value::list();
}

int64_t firstNumber(const Value& value) {
    if (value.isNumber()) return value.asInt();
    for (const Value& item : value.items()) {
        if (item.isNumber()) return item.asInt();
        if (item.isList()) return firstNumber(item);
    }
    return 0;
}

ItemNeed itemNeed(const Value& entry) {
    if (entry.size() >= 3) return {entry[1].asInt32(), entry[2].asInt()};
    return {entry[0].asInt32(), entry[1].asInt()};
}

int64_t reducedTime(int64_t seconds, int64_t bonusPercent) {
    const int64_t divisor = 100 + bonusPercent;
    if (divisor <= 0) return seconds;
    // Adding divisor - 1 rounds up: 100 s at 30 % is (10000 + 129) / 130 = 77, where plain
    // division gives 76.
    return (seconds * 100 + divisor - 1) / divisor;
}

}  // namespace server::ServerUtils
