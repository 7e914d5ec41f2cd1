#pragma once
// Kinds of share links in chat messages; 4 is unassigned.
namespace game::ChatShareType {

inline constexpr int SOLDIRE_TYPE = 1;
inline constexpr int ARENA_TYPE = 2;
inline constexpr int REPORT_TYPE = 3;
inline constexpr int RECRUIT_TYPE = 5;

}  // namespace game::ChatShareType
