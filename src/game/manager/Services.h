#pragma once
// The services context: what the client has before a Game exists, built in
// the framework's order (writable folder and native bridge, then the logger
// in that folder, then the run-time settings, the store, the timers and the
// countdowns, and the local store). A test fixture builds one on its own over
// a clock, a scheduler, a host and the file utilities.
//
// The context's one random generator is seeded from the build setting
// `randomSeed`, or from the clock when that is 0; tests set a seed so draws repeat.
//
// Off the development platform the logger is set to ERROR right away, so a
// phone's log begins with the WARN line of that change.
#include <memory>
#include <random>

#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "engine/host/Host.h"
#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueStore.h"
#include "engine/proto/ProtoRegistry.h"
#include "engine/scene/Scheduler.h"
#include "framework/log/Logger.h"
#include "framework/platform/AppFileUtils.h"
#include "framework/platform/AppUtils.h"
#include "framework/utils/JsonMemo.h"
#include "game/const/GameConfig.h"
#include "game/const/PhoneInfo.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/CountDownManager.h"
#include "game/manager/LocalDBManager.h"
#include "game/manager/TimerManager.h"

namespace game {

class Services {
public:
    Services(engine::Clock& clock, engine::Scheduler& scheduler, engine::Host& host,
             engine::FileUtils& files, const GameBuildSettings& settings = GameBuildSettings());
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    engine::Clock& clock() { return _clock; }
    engine::Scheduler& scheduler() { return _scheduler; }
    engine::Host& host() { return _host; }
    engine::FileUtils& files() { return _files; }

    framework::AppFileUtils& appFileUtils() { return _appFileUtils; }
    framework::AppUtils& appUtils() { return _appUtils; }
    framework::Logger& logger() { return *_logger; }
    GameConfig& gameConfig() { return _gameConfig; }
    const GameBuildSettings& buildSettings() const { return _buildSettings; }
    // The device information; the Game fills it at construction.
    PhoneInfo& phoneInfo() { return _phoneInfo; }
    engine::KeyValueStore& store() { return *_store; }
    TimerManager& timerManager() { return _timerManager; }
    CountDownManager& countDownManager() { return *_countDownManager; }
    LocalDBManager& localDB() { return _localDB; }
    // The JSON cell memo of this context, current while it lives.
    framework::JsonMemo& jsonMemo() { return _jsonMemo; }
    // The design tables, read through the files' search path.
    ConfigDataManager& configData() { return _configData; }
    // The message descriptors of the game protocol; a new context starts a fresh pool.
    engine::ProtoRegistry& protoRegistry() { return *_protoRegistry; }
    std::mt19937& random() { return _random; }

private:
    engine::Clock& _clock;
    engine::Scheduler& _scheduler;
    engine::Host& _host;
    engine::FileUtils& _files;
    framework::AppFileUtils _appFileUtils;
    framework::AppUtils _appUtils;
    std::unique_ptr<framework::Logger> _logger;
    GameBuildSettings _buildSettings;
    GameConfig _gameConfig;
    PhoneInfo _phoneInfo;
    std::unique_ptr<engine::KeyValueStore> _store;
    TimerManager _timerManager;
    engine::RefPtr<CountDownManager> _countDownManager;
    LocalDBManager _localDB;
    framework::JsonMemo _jsonMemo;
    ConfigDataManager _configData;
    std::unique_ptr<engine::ProtoRegistry> _protoRegistry = std::make_unique<engine::ProtoRegistry>();
    std::mt19937 _random;
};

}  // namespace game
