/*
 * Builds the context's services and takes them down again. Members are constructed in the order
 * the class declares them, whatever the initializer list says, and several use earlier ones: the
 * logger and the store need the writable path, the device information and the countdowns need the
 * settings. A change to the member order in the class must keep this.
 */
#include "game/manager/Services.h"

#include <cmath>

#include "game/const/ScriptVersion.h"

namespace game {

namespace {

uint32_t seedOf(const GameBuildSettings& settings, const engine::Clock& clock) {
    if (settings.randomSeed != 0) return settings.randomSeed;
    // Milliseconds cut to their low 32 bits: 1700000000.5 s is 1700000000500 ms and seeds with
    // 3487918580.
    return static_cast<uint32_t>(std::llround(clock.wallTime() * 1000.0));
}

}  // namespace

Services::Services(engine::Clock& clock, engine::Scheduler& scheduler, engine::Host& host,
                   engine::FileUtils& files, const GameBuildSettings& settings)
    : _clock(clock),
      _scheduler(scheduler),
      _host(host),
      _files(files),
      _appFileUtils(host, files, SCRIPT_VERSION),
      _appUtils(host),
      _logger(std::make_unique<framework::Logger>(_appFileUtils.getWritablePath(), clock, host)),
      _buildSettings(settings),
      _gameConfig(clock.wallSeconds(), engine::platformName(host.platform()), settings),
      _phoneInfo(_gameConfig, _appUtils, host),
      _store(std::make_unique<engine::KeyValueStore>(_appFileUtils.getWritablePath() + "game.db")),
      _timerManager(scheduler),
      _countDownManager(engine::make<CountDownManager>(_timerManager, _gameConfig, clock)),
      _localDB(*_store, _gameConfig),
      _configData(tablesOnSearchPath(files)),
      _random(seedOf(settings, clock)) {
    if (!host.isDevelopmentPlatform()) _logger->setLevel("ERROR");
    _logger->setPerMessageLines(settings.logEveryMessage);
}

Services::~Services() {
    // Countdowns go first because they were built over the timer manager, which is finalized after
    // them.
    _countDownManager->finalize();
    _timerManager.finalize();
}

}  // namespace game
