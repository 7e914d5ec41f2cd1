#pragma once
// The device information of the phone app's native layer: read once into a
// kept record (with the platform code, the frame size and the device digest
// added), its switches moved into GameConfig, and packed into the device
// fields that the login request carries. The record is read through the
// native bridge, and on the development platform from the host's own
// device information (the machine plus the settings' device overrides).
//
// The device ids (imei, mac) go to the server with the login only: no log
// line ever carries them.
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Value.h"
#include "engine/host/Host.h"
#include "framework/platform/AppUtils.h"
#include "game/const/GameConfig.h"

namespace game {

class PhoneInfo {
public:
    // The channel id of the developer auto-login.
    static constexpr int64_t AUTO_LOGIN_CHANNEL = 9988;

    PhoneInfo(GameConfig& config, framework::AppUtils& appUtils, engine::Host& host)
        : _config(config), _appUtils(appUtils), _host(host) {}

    // The device record's text as the native layer gives it; "" when it gives none.
    std::string readDeviceText();

    // `record`: the decoded device record (an empty map when there is none);
    // `frameSize`: the device's frame in pixels.
    void init(const engine::Value& record, const engine::Size& frameSize);

    const engine::Value& getPhoneInfo() const { return _info; }
    engine::Value getInfoByKey(const std::string& key) const { return _info.get(key); }
    // The login request's device fields, in the order the server reads them.
    engine::Value getPackPhoneInfo();
    engine::Value getLoginData(const std::string& account, const engine::Value& areaId);

    static int osCode(engine::Platform platform);
    static std::string getOsName(int code);
    static std::string getNetName(const engine::Value& code);
    static std::string getOperators(const engine::Value& code);

private:
    GameConfig& _config;
    framework::AppUtils& _appUtils;
    engine::Host& _host;
    engine::Value _info = engine::Value::map();
};

}  // namespace game
