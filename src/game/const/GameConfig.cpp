#include "game/const/GameConfig.h"

#include <utility>

namespace game {

GameConfig::GameConfig(int64_t deviceNow, std::string platform, const GameBuildSettings& settings)
    : lastHeartbeatTime(deviceNow),
      serverTime(static_cast<double>(deviceNow)),
      targetPlatform(std::move(platform)),
      gameId(settings.gameId),
      admincenter_api_url(settings.admincenter_api_url),
      version_head_url(settings.admincenter_api_url + "version/platform/"),
      payCallbackURL(settings.admincenter_api_url + "pay.php"),
      statistics_url(settings.admincenter_api_url + "statistics.php"),
      myAppId(settings.myAppId) {}

}  // namespace game
