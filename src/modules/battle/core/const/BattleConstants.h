#pragma once
// The constants the battle core's classes share: the animation names every
// battle model carries, the two facing signs, the two camps, the kinds of hit
// a battle record gives with the hurt-number effect of each, and the area
// anchors of the skills' area effects. Plain values: nothing here changes.
#include <optional>
#include <string>
#include <string_view>

namespace battleCore {

namespace ModelAnimation {
inline constexpr std::string_view Attack = "attack";  // fires the frame event "hit"
inline constexpr std::string_view Die = "die";
inline constexpr std::string_view Hurt = "hurt";
inline constexpr std::string_view Run = "run";
inline constexpr std::string_view Wait = "wait";  // looped
inline constexpr std::string_view Win = "win";    // looped
inline constexpr std::string_view HitEvent = "hit";
}  // namespace ModelAnimation

// The sign of a model's horizontal scale: Left draws the art as made
// (facing left), Right mirrors it.
namespace ModelDirection {
inline constexpr int Left = 1;
inline constexpr int Right = -1;
}  // namespace ModelDirection

namespace BattleCamp {
inline constexpr int Left = 1;
inline constexpr int Right = 2;
// A slot below 20 is the left camp's (11-16, counsellor 19), any other the right's.
inline constexpr int ofSlot(int slot) { return slot < 20 ? Left : Right; }
}  // namespace BattleCamp

namespace HurtType {
inline constexpr int NormalHurt = 1;
inline constexpr int MagicHurt = 2;
inline constexpr int CritHurt = 3;
inline constexpr int DodgeHurt = 4;
inline constexpr int AddHpHurt = 5;
inline constexpr int OtherHurt = 6;
inline constexpr int RefrainHurt = 7;
}  // namespace HurtType

namespace HurtEffectType {
inline constexpr std::string_view BloodMinusEffect = "BloodMinusEffect";
inline constexpr std::string_view BloodCritEffect = "BloodCritEffect";
inline constexpr std::string_view BloodRefrainEffect = "BloodRefrainEffect";
// The effect of a hurt type; a type outside 1-7 has none.
std::optional<std::string_view> of(int hurtType);
}  // namespace HurtEffectType

namespace HurtSkillConf {
// The anchor letter ("A" to "L") an area effect of `showType` (1-4) uses for a
// slot number (a slot mod 10, 1-6): the first range of the type holding it.
// Nothing for an unknown type or a slot number outside its ranges.
std::optional<std::string> letterOf(int showType, int slotNumber);
}  // namespace HurtSkillConf

}  // namespace battleCore
