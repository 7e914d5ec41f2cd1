#pragma once
// A member's job in a legion (the design table of the same name is the
// legion subsystem's). A new leader takes 7, the old one the new leader's job.
namespace game::LegionJobConfig {

inline constexpr int CUSTOM_JOB_1 = 1;
inline constexpr int CUSTOM_JOB_2 = 2;
inline constexpr int CUSTOM_JOB_3 = 3;
inline constexpr int CUSTOM_JOB_4 = 4;
inline constexpr int NORMAL_JOB = 5;
inline constexpr int VICE_LEADER_JOB = 6;
inline constexpr int LEADER_JOB = 7;

}  // namespace game::LegionJobConfig
