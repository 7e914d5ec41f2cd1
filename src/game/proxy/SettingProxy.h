#pragma once
// The player's game settings ("Setting"): two switches kept on the device
// for every account alike (background music and sound effects, stored in the
// global scope as "1" or "0", missing meaning on) and the request that would
// change server-side notice settings, of which this build lists none.
//
// The switches are applied to the Game's audio as soon as the game registers
// the proxy, so a stored "0" keeps the music off from the start; they
// outlive logout.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/const/ModuleConfig.h"

namespace game {

class AudioManager;

class SettingProxy : public framework::BasicProxy {
public:
    static constexpr std::string_view NAME = GameProxys::Setting;

    struct Row {
        int id;
        std::string key;
        int name;  // TextWords id of the label
        bool isGloble;
        int type;
        void (SettingProxy::*func)(const std::string& key);
    };

    SettingProxy();

    // The game registers a proxy right after handing it the game: the switches apply then.
    void registerNetEvents() override;
    void resetAttr() override {}

    bool getLocalStatusByKey(const std::string& key) const;
    // {id, key, name, isGloble, type, status} of the rows of a group.
    engine::Value getSettingDataByType(int type) const;
    void onSwitchSettingByKey(const std::string& key);
    void setBackGroundMusic(const std::string& key);
    void setkeySoundEffect(const std::string& key);
    void onTriggerNet20300Req(int64_t n);
    void onTriggerNet20300Resp(const engine::Value&) {}

private:
    AudioManager* audio() const;
    // The stored switch as a number; 1 when nothing is stored.
    int64_t storedStatus(const std::string& key) const;

    std::vector<Row> _rows;
};

}  // namespace game
