/*
 * Derives the service addresses in two stages: the constructor joins the fixed ones from the
 * settings, and setPackageInfo builds the kind-dependent ones from those. Until setPackageInfo
 * runs, cdn_host, version_url and server_list_url are empty.
 */
#include "game/const/GameConfig.h"

#include <utility>

namespace game {

GameConfig::GameConfig(int64_t deviceNow, std::string platform, const GameBuildSettings& settings)
    : lastHeartbeatTime(deviceNow),
      serverTime(static_cast<double>(deviceNow)),
      targetPlatform(std::move(platform)),
      gameId(settings.gameId),
      admincenter_api_url(settings.admincenter_api_url),
      version_head_url(settings.version_head_url.empty()
                           ? settings.admincenter_api_url + "version/platform/"
                           : settings.version_head_url),
      payCallbackURL(settings.admincenter_api_url + "pay.php"),
      statistics_url(settings.admincenter_api_url + "statistics.php"),
      myAppId(settings.myAppId) {}

// Parts are joined without a separator, so both base addresses must end in a slash; with default
// settings kind 3 gives "version/platform/test/" under the admin centre.
void GameConfig::setPackageInfo(int kind) {
    packageInfo = kind;
    const std::string& base = admincenter_api_url;
    server_list_url = base;
    isTest = 2;
    switch (kind) {
    case 1:
        cdn_host = version_head_url + "testModule/";
        isTest = 1;
        break;
    case 3:
        cdn_host = version_head_url + "test/";
        isTest = 1;
        break;
    case 4:
        cdn_host = version_head_url + "department/";
        server_list_url = base + "version/get_server_list.php";
        break;
    case 5: cdn_host = version_head_url + "ios/"; break;
    case 6: cdn_host = version_head_url + "audit/"; break;
    case -1: cdn_host = version_head_url + "win/"; break;
    default: cdn_host = version_head_url + "version/"; break;
    }
    // Must follow the switch, since it reads the cdn_host chosen there.
    version_url = cdn_host + VERSION_FILE_NAME;
}

}  // namespace game
