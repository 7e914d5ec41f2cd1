#pragma once
// The publisher's statistics records of the start and login road: the
// install, the account login, the server choice and the start and end of the
// scene loading. Each carries the device record, the server and user, a
// one-time token and a signature, and goes to LogUtils, whose sending is
// switched off; building them still reads and sets the two flags
// ("isLogActive" of the store, `is_request` of the settings), so the rest of
// the client sees no difference.
//
// The signature is the MD5 of the record's values in the sorted field order
// that the first record of its kind fixed, followed by the sign key. The key
// is a build setting, and is never logged.
//
// Each operation gives the record it built, or null when none was due.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "game/const/GameConfig.h"

namespace game {

class Services;

class ZorbLog {
public:
    // `phoneInfo` is the device record (an empty record when there is none).
    ZorbLog(Services& services, engine::Value phoneInfo, const GameBuildSettings& settings);
    // The device record as the native bridge gives it; empty when it has none.
    static engine::Value phoneInfoFromBridge(Services& services);

    engine::Value logActiveLog();
    engine::Value accountLoginLog();
    engine::Value selectServerLog();
    engine::Value intoGameLoading();
    engine::Value intoGame();

    // Adds `sign` to the record of the kind (ct, ac).
    void packLogData(const std::string& ct, const std::string& ac, engine::Value& record);

private:
    engine::Value commonRecord();
    engine::Value registerRecord(const std::string& ac);
    engine::Value finish(const std::string& ct, const std::string& ac, engine::Value record);

    Services& _services;
    engine::Value _phoneInfo;
    std::string _signKey;
    std::map<std::string, std::vector<std::string>> _signFields;  // "ct-ac" -> sorted names
};

}  // namespace game
