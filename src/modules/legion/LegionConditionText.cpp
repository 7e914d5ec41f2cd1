/*
 * Builds one line from a legion's level and capacity conditions by filling text templates and
 * keeping the parts whose value is not 0.
 */
#include "modules/legion/LegionConditionText.h"

#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "game/const/TextWords.h"

namespace game {

namespace {

constexpr int NO_COND_TEXT = 3108;
constexpr int LEVEL_COND_TEXT = 3109;
constexpr int CAPACITY_COND_TEXT = 3110;

std::string word(int id) { return std::string(TextWords::getTextWord(id).value_or("")); }

}  // namespace

std::string legionConditionText(const engine::Value& legion) {
    using engine::Value;
    // Both fields must be present; with either one missing the line is the no-condition text.
    if (!legion.has("joinCond1") || !legion.has("joinCond2")) return word(NO_COND_TEXT);
    const int64_t level = legion["joinCond1"].asInt();
    const Value capacity = legion["joinCond2"];
    const std::string levelText =
        framework::formatPrintf(word(LEVEL_COND_TEXT), {Value(level)}).value_or("");
    const std::string capacityText =
        framework::formatPrintf(word(CAPACITY_COND_TEXT),
                                {Value(framework::StringUtils::formatNumberByK3(capacity))})
            .value_or("");
    // Level 10 with capacity 0 gives the level part alone, 10 with 5000 gives both parts with a
    // space between, and 0 with 0 falls through to the last return.
    if (level != 0 && capacity.asInt() != 0) return levelText + " " + capacityText;
    if (level != 0) return levelText;
    if (capacity.asInt() != 0) return capacityText;
    return word(NO_COND_TEXT);
}

}  // namespace game
