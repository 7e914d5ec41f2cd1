/*
 * Builds a lookup key from a command and its result, then picks the configured text, a generic
 * text with the key attached, or nothing.
 */
#include "game/manager/ErrorCodeText.h"

#include "game/const/TextWords.h"
#include "game/manager/ConfigDataManager.h"

namespace game::ErrorCodeText {

namespace {
// A result the server sends without wanting the player told.
constexpr int64_t SILENT_RESULT = -10;
constexpr int UNKNOWN_ERROR_TEXT = 102;
}  // namespace

// Zero takes the plus sign. Command 500 with result -3 gives "500-3", with result 0 "500+0".
// Negating as unsigned keeps the smallest int64 value from overflowing.
std::string getKey(int64_t commandId, int64_t result) {
    std::string key = std::to_string(commandId);
    key += result < 0 ? '-' : '+';
    key +=
        std::to_string(result < 0 ? -static_cast<uint64_t>(result) : static_cast<uint64_t>(result));
    return key;
}

std::optional<std::string> getMessage(ConfigDataManager& config, int64_t commandId,
                                      const engine::Value& record) {
    if (!record.isMap()) return std::nullopt;
    // A present `rc` wins even when it is not a number; `rs` is then not tried and no text
    // results.
    engine::Value field = record.has("rc") ? record["rc"] : record["rs"];
    if (!field.isNumber()) return std::nullopt;
    int64_t result = field.asInt();
    std::string key = getKey(commandId, result);
    // The table is asked before the silent result is considered, so a row for -10 would still be
    // shown.
    ConfigRow row = config.getInfoFindByOneKey("ErrorCodeConfig", "code", engine::Value(key));
    if (row) return row.getText("info");
    if (result < 0 && result != SILENT_RESULT) {
        return std::string(TextWords::getTextWord(UNKNOWN_ERROR_TEXT).value_or("")) + key;
    }
    return std::nullopt;
}

}  // namespace game::ErrorCodeText
