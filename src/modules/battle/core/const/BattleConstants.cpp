/*
 * Answers two fixed lookups, the effect name of a hurt type and the anchor letter of a slot
 * number, with an empty optional where there is no match.
 */
#include "modules/battle/core/const/BattleConstants.h"

#include <array>

namespace battleCore {

// The names returned are the string constants of this namespace, not the effect classes of the
// same name.
std::optional<std::string_view> HurtEffectType::of(int hurtType) {
    switch (hurtType) {
        case HurtType::CritHurt: return BloodCritEffect;
        case HurtType::RefrainHurt: return BloodRefrainEffect;
        case HurtType::NormalHurt:
        case HurtType::MagicHurt:
        case HurtType::DodgeHurt:
        case HurtType::AddHpHurt:
        case HurtType::OtherHurt: return BloodMinusEffect;
        default: return std::nullopt;
    }
}

namespace {

struct IndexRange {
    int showType;
    char letter;
    int from;
    int to;
};

// In lookup order: the first range of a type that holds the slot number wins.
constexpr std::array INDEX_MAPS = {
    IndexRange{1, 'A', 1, 3}, IndexRange{1, 'B', 4, 6},
    IndexRange{2, 'C', 1, 6},
    IndexRange{3, 'D', 1, 1}, IndexRange{3, 'D', 4, 4}, IndexRange{3, 'E', 2, 2},
    IndexRange{3, 'E', 5, 5}, IndexRange{3, 'F', 3, 3}, IndexRange{3, 'F', 6, 6},
    IndexRange{4, 'G', 1, 1}, IndexRange{4, 'H', 2, 2}, IndexRange{4, 'I', 3, 3},
    IndexRange{4, 'J', 4, 4}, IndexRange{4, 'K', 5, 5}, IndexRange{4, 'L', 6, 6},
};

}  // namespace

// Slot 14 comes in as 4: type 1 passes over A (1-3) and gives B (4-6), type 2 gives C, type 3
// gives D and type 4 gives J. Slot 19 comes in as 9, which no range holds.
std::optional<std::string> HurtSkillConf::letterOf(int showType, int slotNumber) {
    for (const IndexRange& range : INDEX_MAPS) {
        if (range.showType == showType && range.from <= slotNumber && slotNumber <= range.to)
            return std::string(1, range.letter);
    }
    return std::nullopt;
}

}  // namespace battleCore
