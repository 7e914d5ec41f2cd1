#pragma once
// The run-time settings and login state, with their defaults. One record per
// services context; the shell fills it from the device information and the
// login, the network and the countdowns keep it current.
#include <cstdint>
#include <optional>
#include <string>

#include "game/const/PresentationTunings.h"

namespace game {

// Battle kinds sent with battle requests.
struct BattleType {
    static constexpr int level = 1;
    static constexpr int explore = 2;
    static constexpr int arena = 3;
    static constexpr int world = 4;
    static constexpr int world_def = 5;
    static constexpr int legion = 6;
    static constexpr int world_boss = 7;
};

// Build settings the admin centre, the store and the publisher agree on with
// the client. appKey and md5Key are secrets: only a settings file gives them,
// and nothing logs them.
struct GameBuildSettings {
    std::string gameId = "1";
    std::string admincenter_api_url = "http://127.0.0.1:8000/qmar/";
    // Root of the update folders; empty: "version/platform/" under the admin centre.
    std::string version_head_url;
    std::string myAppId;
    // Seed of the services context's random generator; 0 seeds it from the clock.
    uint32_t randomSeed = 0;
    // The publisher SDK record.
    std::string appid;
    std::string appKey;
    std::string md5Key;
    std::string gameIdForQuen;
    // The two servers the login screen's hidden tap adds ("S2" outside, "S1" inside).
    std::string outerTestServer;
    std::string innerTestServer;
    // A game server to offer alone on the login screen; empty: the admin centre's list.
    std::string server;
    int port = 8080;
    // An account the login screen types and logs in with once a server is
    // selected (a developer's launch); empty: the player taps.
    std::string login;
    // Whether that launch also names a new role: role creation confirms the
    // name it drew, as a tap would (the command line's --login sets it).
    bool createLaunchRole = false;
    // Whether a device record may switch the developer auto-login on.
    bool allowAutoLoginDebug = false;
    // Whether the log file takes the lines written once per message.
    bool logEveryMessage = false;
    // Appended to the publisher's statistics records before they are digested;
    // the shipped settings fill it. Never logged.
    std::string telemetrySignKey;
};

struct GameConfig {
    // `deviceNow`: the device clock in whole seconds when the record is made;
    // `targetPlatform`: the engine's platform code.
    GameConfig(int64_t deviceNow, std::string targetPlatform,
               const GameBuildSettings& settings = GameBuildSettings());

    using battleType = BattleType;

    std::string server;
    int port = 8080;
    std::string serverId;
    std::string serverName;
    std::string serverArea;
    int serverState = 1;
    std::string accountName;
    std::string sceneAccountName;
    int64_t userId = 0;
    bool isConnected = false;
    bool isLoginSucess = false;
    bool isOtherLogin = false;
    bool isNewPlayer = false;
    int64_t lastHeartbeatTime;
    // Absent until the app first goes to the background.
    std::optional<int64_t> enterBackgroundTime;
    int64_t curSendNetNum = 0;
    std::string actorid = "00000000";  // 8 raw bytes
    std::string actorName;
    int level = 0;
    int vipLevel = 0;
    // Seconds of server time; countdown ticks at a changed time scale add fractions.
    double serverTime;
    int64_t startGameTime = 0;
    int64_t showLoginViewTime = 0;
    int64_t registerOverTime = 0;
    bool is_request = true;
    std::string targetPlatform;
    std::string osName;
    int frameRate = 60;
    double frequency = 1.0 / 60;
    int packageInfo = 1;
    int64_t platformChanleId = -1;
    int64_t channelId = 0;
    int64_t localVersion = 0;
    std::string version = "0.0";
    std::string clientVersion = "0.0";
    std::string gameId;
    int isTest = 2;
    bool isOpenCharge = true;
    bool isFullPackage = true;
    bool isTriggerGuide = true;
    bool autoLoginDebug = false;
    // The SDK's answer whether it is ready, as the login screen last asked.
    bool isInitSDKFinish = false;
    std::string admincenter_api_url;
    std::string version_head_url;
    std::string cdn_host;
    std::string version_url;
    std::string server_list_url;
    std::string payCallbackURL;
    std::string statistics_url;
    std::string myAppId;
    int64_t chargePlatId = 0;
    int chargeTypeNormal = 0;
    std::string isAutoBattle = "isAutoBattle";
    std::string isAutoExperience = "isAutoExperience";

    // Animation tunings; the tutorial writes guideParams.DELAY_FLY_TIME.
    GuideParams guideParams;
    using TwoLevelShells = game::TwoLevelShells;
    using LvUp = game::LvUp;
    using denglong = Denglong;
    using Equip = EquipTunings;
    using Hero = HeroTunings;
    using EquipWear = game::EquipWear;
    using TJQB = game::TJQB;
    using POPULARSUPPORT = PopularSupport;

    // The version file's name in a package kind's update folder.
    static constexpr const char* VERSION_FILE_NAME = "version.json";

    // Sets packageInfo and, from the kind, the update folder, the version file's
    // and the server list's addresses and the server list's test flag.
    void setPackageInfo(int kind);
};

}  // namespace game
