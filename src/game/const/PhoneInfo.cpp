/*
 * Builds the device part of a login request in two stages that share one kept record. init must
 * run first: it clones the decoded record, adds os, screen and utma, and copies the switches and
 * channel ids into the shared GameConfig. getPackPhoneInfo then packs that kept record, but reads
 * the device text again for the push channel and channel id, and getLoginData puts the account and
 * area on top.
 */
#include "game/const/PhoneInfo.h"

#include "framework/log/Logger.h"

namespace game {

namespace {

// Off when the field is the boolean false or the text "false".
bool switchedOff(const engine::Value& field) {
    return (field.isBool() && !field.asBool()) || (field.isText() && field.textRef() == "false");
}

// A number, null or any other text counts as neither on nor off, so the caller leaves its setting
// alone.
bool switchedOn(const engine::Value& field) {
    return (field.isBool() && field.asBool()) || (field.isText() && field.textRef() == "true");
}

// Null gives the fallback, text is used as it is, and other types use their JSON text.
std::string textOr(const engine::Value& field, const std::string& fallback) {
    if (field.isNull()) return fallback;
    return field.isText() ? field.asText() : field.toJson();
}

// The record as the log may show it: without the device ids.
std::string loggable(const engine::Value& record) {
    // The ids are erased from a clone, because the caller still needs them in its own record.
    engine::Value shown = record.clone();
    shown.erase("imei");
    shown.erase("mac");
    return shown.toJson();
}

}  // namespace

std::string PhoneInfo::readDeviceText() {
    if (_host.isDevelopmentPlatform()) return _host.deviceInfoJson();
    return _appUtils.getPhoneInfo();
}

// Platforms outside the three cases give 4, which getOsName turns into "other".
int PhoneInfo::osCode(engine::Platform platform) {
    switch (platform) {
    case engine::Platform::Android: return 1;
    case engine::Platform::Ios: return 2;
    case engine::Platform::Desktop: return 3;
    }
    return 4;
}

std::string PhoneInfo::getOsName(int code) {
    switch (code) {
    case 1: return "android";
    case 2: return "ios";
    case 3: return "windows";
    default: return "other";
    }
}

// Only numeric codes are matched: the number 3 gives "wifi", while the text "3" counts as 0 and
// gives "other".
std::string PhoneInfo::getNetName(const engine::Value& code) {
    switch (code.isNumber() ? code.asInt(0) : 0) {
    case 1: return "2G";
    case 2: return "3G";
    case 3: return "wifi";
    default: return "other";
    }
}

std::string PhoneInfo::getOperators(const engine::Value& code) {
    switch (code.isNumber() ? code.asInt(0) : 0) {
    case 1: return "中国移动";
    case 2: return "中国联通";
    case 3: return "中国电信";
    default: return "其他";
    }
}

void PhoneInfo::init(const engine::Value& record, const engine::Size& frameSize) {
    // A record that is not a map is replaced by an empty one, so the added fields always have a
    // place.
    engine::Value info = record.isMap() ? record.clone() : engine::Value::map();
    const int os = osCode(_host.platform());
    _config.osName = getOsName(os);
    info.set("os", os);
    // The casts drop fractions: a frame of 1080.5 by 1920 becomes "1080x1920".
    info.set("screen", std::to_string(static_cast<int64_t>(frameSize.width)) + "x" +
                           std::to_string(static_cast<int64_t>(frameSize.height)));
    _config.platformChanleId = info.has("plat_id") ? info["plat_id"].asInt(-1) : -1;

    std::string utma;
    // On iOS (os 2) the digest covers imei alone; elsewhere it joins model, mac and imei in that
    // order, and stays empty without a mac. A null imei is hashed as the text "null".
    if (os == 2) {
        utma = _appUtils.calcMD5(textOr(info["imei"], "null"));
    } else if (info.has("mac")) {
        utma = _appUtils.calcMD5(textOr(info["model"], "") + textOr(info["mac"], "") +
                                 textOr(info["imei"], "null"));
    }
    info.set("utma", utma);

    // These switches can only turn a setting off; a missing field keeps what GameConfig already
    // holds.
    if (switchedOff(info["isOpenCharge"])) _config.isOpenCharge = false;
    if (switchedOff(info["isTriggerGuide"])) _config.isTriggerGuide = false;
    if (switchedOff(info["isFullPackage"])) _config.isFullPackage = false;
    // This must follow the plat_id assignment above, since it replaces that channel id.
    if (switchedOn(info["autoLoginDebug"])) {
        _config.autoLoginDebug = true;
        _config.platformChanleId = AUTO_LOGIN_CHANNEL;
    }
    if (info.has("channelId")) _config.channelId = info["channelId"].asInt(0);
    _info = info;
}

engine::Value PhoneInfo::getPackPhoneInfo() {
    // The push channel is read afresh: the native layer learns it after start.
    engine::Value pushChannelId = "";
    engine::Value channelId = 0;
    const std::string text = readDeviceText();
    std::string why;
    engine::JsonLimits limits;
    // The parser stays quiet because the failure is logged below.
    limits.logFailure = false;
    engine::Value fresh = engine::parseJson(text, &why, limits);
    // If the text is no map, the login data is still built, with an empty push channel and channel
    // id 0.
    if (fresh.isMap()) {
        framework::logger::error("~~~not==error==getPhoneInfo=~~~:%s~~~", loggable(fresh));
        if (fresh.has("pushChannelId")) pushChannelId = fresh["pushChannelId"];
        if (fresh.has("channelId")) channelId = fresh["channelId"];
    } else {
        framework::logger::error("~~~~~~~PhoneInfo解析失败~~~~~~~~~~~~~~~");
    }
    const engine::Value& r = _info;
    return engine::Value::map({
        {"utma", r.has("utma") ? r["utma"] : engine::Value("")},
        {"imei", r.has("imei") ? r["imei"] : engine::Value("")},
        {"screen", r["screen"]},
        {"os", r["os"]},
        {"model", r.has("model") ? r["model"] : engine::Value("")},
        {"net", getNetName(r["net"])},
        {"operators", getOperators(r["operators"])},
        {"location", r.has("location") ? r["location"] : engine::Value("")},
        {"package_name", r.has("package_name") ? r["package_name"] : engine::Value("")},
        {"package_size", r.has("package_size") ? r["package_size"] : engine::Value("")},
        {"plat_id", r.has("plat_id") ? r["plat_id"] : engine::Value(_config.platformChanleId)},
        {"game_version", _config.version},
        {"pushChannelId", pushChannelId},
        {"channal_id", channelId},
    });
}

engine::Value PhoneInfo::getLoginData(const std::string& account, const engine::Value& areaId) {
    engine::Value data = getPackPhoneInfo();
    data.set("account", account);
    data.set("areId", areaId);
    return data;
}

}  // namespace game
