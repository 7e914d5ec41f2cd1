/*
 * Computes an ordnance part's display values from its table row and levels, then turns them into
 * text lines. The attribute table drives both steps: its order matches the columns of the slot
 * table and fixes the order of the lines. Attributes that a slot does not add are stored as 0,
 * which is how the text step knows to leave them out.
 */
#include "game/manager/OrdnanceAttributes.h"

#include "framework/utils/PlainText.h"
#include "game/const/SoldierDefine.h"
#include "game/const/TextWords.h"
#include "game/manager/ConfigDataManager.h"

namespace game::OrdnanceAttributes {

using engine::Value;

// Reordering these rows means reordering the columns of SLOT_ADDS as well, since both are read
// with the same index.
const std::array<Attribute, 4> ALL = {{
    {"hpRate", "life", 8211, true, SoldierDefine::POWER_hpMaxRate},
    {"atkRate", "attack", 8212, true, SoldierDefine::POWER_atkRate},
    {"def", "protection", 8213, false, SoldierDefine::POWER_defend},
    {"wreck", "puncture", 8214, false, SoldierDefine::POWER_wreck},
}};

namespace {

// Which of the four attributes each slot 1-8 adds.
constexpr bool SLOT_ADDS[9][4] = {{},
                                  {true, false, false, false}, {false, true, false, false},
                                  {false, false, true, false}, {false, false, false, true},
                                  {true, false, true, false},  {false, true, false, true},
                                  {true, true, false, false},  {false, false, true, true}};

}  // namespace

// The group is a column prefix, so "def" reads defIni, defStr and defRem. With Ini 100, Str 20,
// Rem 50, strgthlv 5 and remoulv 2 the sum is 100 + 100 + 100 = 300.
int64_t groupSum(const ConfigRow& row, const std::string& group, const Value& record) {
    return row.getInt(group + "Ini") + row.getInt(group + "Str") * record["strgthlv"].asInt() +
           row.getInt(group + "Rem") * record["remoulv"].asInt();
}

Value valuesOf(ConfigDataManager& tables, const Value& record) {
    const ConfigRow row = tables.getInfoFindByThreeKey("OrdnanceConfig", "part", record["part"], "quality",
                                                       record["quality"], "type", record["type"]);
    if (!row) return Value();
    Value values = Value::map({{"name", row["name"]},
                               {"isadvance", row["isadvance"]},
                               {"advanceitem", row["advanceitem"]}});
    const int64_t slot = record["part"].asInt();
    for (std::size_t i = 0; i < ALL.size(); ++i) {
        // The range test must come first, as it guards the array index. Row 0 is filler so the
        // slot number indexes directly; a slot outside 1 to 8 gets 0 for all four attributes.
        const bool adds = slot >= 1 && slot <= 8 && SLOT_ADDS[slot][i];
        // Dividing as double keeps the fraction: a sum of 250 gives 2.5, not 2.
        values.set(ALL[i].field, adds ? static_cast<double>(groupSum(row, ALL[i].group, record)) / 100 : 0.0);
    }
    return values;
}

Lines linesOf(const Value& values) {
    Lines lines;
    for (const Attribute& attribute : ALL) {
        const double value = values[attribute.field].asReal();
        if (value <= 0) continue;
        lines.names.emplace_back(TextWords::getTextWord(attribute.textId).value_or(""));
        // Names and values are pushed in pairs, so equal indexes belong together. A life value of
        // 3 reads "3%", a protection value of 3 reads "3".
        lines.values.push_back(framework::plainNumberText(value) + (attribute.percent ? "%" : ""));
    }
    return lines;
}

}  // namespace game::OrdnanceAttributes
