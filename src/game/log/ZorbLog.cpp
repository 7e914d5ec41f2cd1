/*
 * Builds each statistics record in stages: a common base copied from the device record, the fields
 * of the event, then a signature and the hand-over to LogUtils. The public operations first test
 * their flag, so a record that is not due costs nothing. The login step can clear `is_request`,
 * which the three register records depend on, so its place before them matters. `_signFields` is
 * the state kept between calls.
 */
#include "game/log/ZorbLog.h"

#include <algorithm>
#include <random>
#include <utility>

#include "framework/utils/PlainText.h"
#include "game/log/LogUtils.h"
#include "game/manager/Services.h"

namespace game {

ZorbLog::ZorbLog(Services& services, engine::Value phoneInfo, const GameBuildSettings& settings)
    : _services(services),
      _phoneInfo(phoneInfo.isMap() ? std::move(phoneInfo) : engine::Value::map()),
      _signKey(settings.telemetrySignKey) {}

// Text that does not parse, or parses to something other than a map, ends as an empty record;
// logFailure is off, so the parser does not report it.
engine::Value ZorbLog::phoneInfoFromBridge(Services& services) {
    const std::string text = services.appUtils().getPhoneInfo();
    if (text.empty()) return engine::Value::map();
    engine::JsonLimits limits;
    limits.logFailure = false;
    engine::Value record = engine::parseJson(text, nullptr, limits);
    return record.isMap() ? record : engine::Value::map();
}

engine::Value ZorbLog::commonRecord() {
    const GameConfig& config = _services.gameConfig();
    // A clone, because the fields set below must not leak into `_phoneInfo`, the base of later
    // records.
    engine::Value record = _phoneInfo.clone();
    engine::Value platId = _phoneInfo.get("plat_id");
    // Desktop overrides even a plat_id that is present. With -1 and user 42 the name below is
    // "-1_42".
    if (_services.host().platform() == engine::Platform::Desktop || platId.isNull()) {
        platId = engine::Value(-1);
    }
    record.set("plat_id", platId);
    record.set("server_id", config.serverId);
    record.set("user_name", framework::plainText(platId) + "_" + std::to_string(config.userId));
    // Six digits, both ends included, so records built within one second still seldom share a
    // token.
    std::uniform_int_distribution<int> draw(100000, 999999);
    const std::string token = _phoneInfo.get("utma").asText() +
                              std::to_string(_services.clock().wallSeconds()) +
                              std::to_string(draw(_services.random()));
    record.set("token_time", _services.appUtils().calcMD5(token));
    return record;
}

engine::Value ZorbLog::finish(const std::string& ct, const std::string& ac, engine::Value record) {
    packLogData(ct, ac, record);
    LogUtils::send(ct, ac, record, _services.gameConfig().statistics_url, engine::Callback());
    return record;
}

void ZorbLog::packLogData(const std::string& ct, const std::string& ac, engine::Value& record) {
    // try_emplace leaves the list of a known kind alone. A later record of that kind signs just
    // those names: an extra field is sent unsigned, a missing one is skipped.
    auto [it, fresh] = _signFields.try_emplace(ct + "-" + ac);
    if (fresh) {
        // Taken before `sign` is set, so the signature does not cover itself. Fields b=2 and a=1
        // sort to a, b and give the text "12" before the key.
        it->second = record.keys();
        std::sort(it->second.begin(), it->second.end());
    }
    std::string text;
    for (const std::string& name : it->second) {
        if (record.has(name)) text += framework::plainText(record.get(name));
    }
    record.set("sign", _services.appUtils().calcMD5(text + _signKey));
}

engine::Value ZorbLog::logActiveLog() {
    if (_services.store().getInteger("isLogActive") == 1) return {};
    return finish("make_log", "log_active", commonRecord());
}

engine::Value ZorbLog::accountLoginLog() {
    GameConfig& config = _services.gameConfig();
    // The key is per account. Once `is_request` is false, registerRecord returns null.
    if (_services.localDB().getValueForKey(config.accountName + "is_request", true)) {
        config.is_request = false;
    }
    engine::Value record = commonRecord();
    record.set("startup_times", config.showLoginViewTime - config.startGameTime);
    return finish("user", "login", record);
}

engine::Value ZorbLog::registerRecord(const std::string& ac) {
    const GameConfig& config = _services.gameConfig();
    if (!config.is_request) return {};
    engine::Value record = commonRecord();
    // Started at 100, login shown at 104 and registration over at 130 give 4 here and 26 below.
    record.set("startup_times", config.showLoginViewTime - config.startGameTime);
    record.set("fill_register_msg_times", config.registerOverTime - config.showLoginViewTime);
    return finish("register_statis", ac, record);
}

engine::Value ZorbLog::selectServerLog() { return registerRecord("select_server"); }
engine::Value ZorbLog::intoGameLoading() { return registerRecord("into_game_loading"); }
engine::Value ZorbLog::intoGame() { return registerRecord("into_game"); }

}  // namespace game
