#pragma once
// What the strategics screens read of a strategics at a level: its level row
// (StrategicsLvConfig by StrategicsID and lv), its description with every
// "#n#" multiplied by the player's command, and the level the hero has
// learned it at (0 when not learned).
#include <cstdint>
#include <string>

#include "engine/core/Value.h"
#include "game/manager/ConfigTable.h"

namespace game {

class ConfigDataManager;
class RoleAccess;

namespace HeroStrategicsText {

ConfigRow levelRow(ConfigDataManager& tables, int64_t strategicsId, int64_t level);
double command(const RoleAccess* role);
std::string info(ConfigDataManager& tables, int64_t strategicsId, int64_t level, double command);
int64_t learnedLevel(const engine::Value& hero, int64_t strategicsId);

}  // namespace HeroStrategicsText

}  // namespace game
