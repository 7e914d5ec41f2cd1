/*
 * Keeps a table of switch rows, each pairing a storage key with the method that applies it to the
 * audio manager. Registering the net events runs every row's method once, and a later switch by
 * key runs the matching row's method again. Both paths read the value back from local data, so a
 * changed switch has to be stored before it is applied.
 */
#include "game/proxy/SettingProxy.h"

#include <cstdlib>

#include "framework/log/Logger.h"
#include "framework/module/GameInterface.h"
#include "game/manager/AudioManager.h"

namespace game {

using engine::Value;

SettingProxy::SettingProxy() : BasicProxy("SettingProxy") {
    proxyName = std::string(NAME);
    _rows = {{1, "BackGroundMusic", 1412, true, 1, &SettingProxy::setBackGroundMusic},
             {2, "keySoundEffect", 1413, true, 1, &SettingProxy::setkeySoundEffect}};
    GC_NET_HANDLER(20300);
}

void SettingProxy::registerNetEvents() {
    for (const Row& row : _rows) (this->*row.func)(row.key);
}

AudioManager* SettingProxy::audio() const {
    framework::GameInterface* game = getGame();
    return game ? &game->audioManager() : nullptr;
}

bool SettingProxy::getLocalStatusByKey(const std::string& key) const {
    const auto stored = getLocalData(key, true);
    // Nothing stored counts as on; otherwise just the exact text "1" is on, so "0" or an empty
    // text turns the switch off.
    return !stored || *stored == "1";
}

int64_t SettingProxy::storedStatus(const std::string& key) const {
    const auto stored = getLocalData(key, true);
    return stored ? std::strtoll(stored->c_str(), nullptr, 10) : 1;
}

Value SettingProxy::getSettingDataByType(int type) const {
    Value rows = Value::list();
    for (const Row& row : _rows) {
        if (row.type != type) continue;
        rows.push(Value::map({{"id", row.id},
                              {"key", row.key},
                              {"name", row.name},
                              {"isGloble", row.isGloble},
                              {"type", row.type},
                              {"status", storedStatus(row.key)}}));
    }
    return rows;
}

void SettingProxy::onSwitchSettingByKey(const std::string& key) {
    for (const Row& row : _rows) {
        if (row.key == key) (this->*row.func)(row.key);
    }
}

void SettingProxy::setBackGroundMusic(const std::string& key) {
    // Without a game there is no audio manager and the call does nothing.
    if (auto* a = audio()) a->musicEnable(getLocalStatusByKey(key));
}

void SettingProxy::setkeySoundEffect(const std::string& key) {
    if (auto* a = audio()) a->effectEnable(getLocalStatusByKey(key));
}

void SettingProxy::onTriggerNet20300Req(int64_t n) {
    // Accepts 1 to 4; a 0 or a 5 is logged and no request goes out.
    if (n < 1 || n > 4) {
        framework::logger::info("onTriggerNet20300Req data error !!~~~");
        return;
    }
    // The number travels as a list of one: 3 is sent as remainlist [3].
    syncNetReq(2, 20300, Value::map({{"remainlist", Value::list({n})}}));
}

}  // namespace game
