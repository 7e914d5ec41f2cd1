#pragma once
// The power code of a (power, type id, count) triple: what kind of thing the
// type id names. Shared with the server and the design tables; 408 is unassigned.
namespace game::GamePowerConfig {

inline constexpr int Item = 401;
inline constexpr int General = 402;
inline constexpr int Ordnance = 403;
inline constexpr int OrdnanceFragment = 404;
inline constexpr int Counsellor = 405;
inline constexpr int Soldier = 406;
inline constexpr int Resource = 407;
inline constexpr int Hero = 409;
// Made by the client for requirement lists, production bubbles, bookmarks and info rows.
inline constexpr int Command = 4060;
inline constexpr int Skill = 4061;
inline constexpr int SoldierBarrack = 4062;
inline constexpr int Building = 4063;
inline constexpr int Collection = 4064;
inline constexpr int Other = 666;
inline constexpr int Product = 6666;

}  // namespace game::GamePowerConfig
