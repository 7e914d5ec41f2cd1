#pragma once
// How an ordnance part's row and levels become its attributes. Each slot adds
// one or two of life, attack, protection and puncture; a value is the
// column group's Ini + Str x strgthlv + Rem x remoulv. Shown, it is divided
// by 100 (life and attack percent, protection and puncture points); added to
// the soldiers, it is taken whole (ten-thousandths and points).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace game {

class ConfigDataManager;
class ConfigRow;

namespace OrdnanceAttributes {

struct Attribute {
    const char* group;  // the OrdnanceConfig column group
    const char* field;  // its name in the attribute record
    int textId;
    bool percent;
    int soldierKey;  // the soldier attribute it raises
};
// In the order life, attack, protection, puncture.
extern const std::array<Attribute, 4> ALL;

// Ini + Str x strgthlv + Rem x remoulv of the group, for the record's levels.
int64_t groupSum(const ConfigRow& row, const std::string& group, const engine::Value& record);

// {life, attack, protection, puncture, name, isadvance, advanceitem} of a
// record with part, quality, type, strgthlv and remoulv; null when no row
// has its part, quality and type.
engine::Value valuesOf(ConfigDataManager& tables, const engine::Value& record);

// Names and value texts of the attributes above 0, in the order of ALL.
struct Lines {
    std::vector<std::string> names;
    std::vector<std::string> values;
};
Lines linesOf(const engine::Value& values);

}  // namespace OrdnanceAttributes
}  // namespace game
