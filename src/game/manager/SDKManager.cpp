/*
 * Builds order and role records from the run-time settings and the charge tables and passes them
 * to the native bridge. Login, logout, purchase and role reports first ask autoLogin and stop
 * there when it is on. charge picks one of two order layouts by platform, and getProductId
 * supplies the product code of the second. The three role reports share roleRecord and differ only
 * in the bridge call. The payment hook is set at construction and removed at destruction.
 */
#include "game/manager/SDKManager.h"

#include <cmath>
#include <cstdio>
#include <random>

#include "engine/core/Callback.h"
#include "framework/log/Logger.h"
#include "framework/module/GameStateInterface.h"
#include "framework/utils/PlainText.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/TimeUtils.h"
#include "game/manager/Services.h"

namespace game {
namespace {

// Text that does not read as a number gives 0, so a record still carries a numeric serverId when
// the setting is not one.
int64_t numberOf(const std::string& text) {
    return static_cast<int64_t>(framework::readNumber(engine::Value(text)).value_or(0));
}

}  // namespace

SDKManager::SDKManager(Services& services) : _services(services) {
    _services.host().setNativeHandler(
        engine::NativeEvent::PaymentFinished,
        engine::Callback::lambda([this](const engine::Value& result) { sdkChargeOnFinish(result); },
                                 "sdkChargeOnFinish"));
}

SDKManager::~SDKManager() {
    // The handler captures this, so it must not outlive the object; an empty callback takes its
    // place.
    _services.host().setNativeHandler(engine::NativeEvent::PaymentFinished, engine::Callback());
}

bool SDKManager::autoLogin() const { return _services.gameConfig().autoLoginDebug; }

void SDKManager::initSDKInfo(const engine::Value& record) {
    if (!autoLogin()) _services.appUtils().initSDKInfo(record);
}

void SDKManager::showLoginView() {
    if (!autoLogin()) _services.appUtils().showLoginView();
}

void SDKManager::showReLogionView() {
    if (!autoLogin()) _services.appUtils().showReLogionView();
}

void SDKManager::sdkLogOut() {
    if (!autoLogin()) _services.appUtils().sdkLogOut();
}

void SDKManager::charge(const engine::Value& price, int chargeType, const std::string& title,
                        const std::string& productCode) {
    // This check precedes the closed-charge one, so the mode leaves a console line and no toast,
    // whatever isOpenCharge says.
    if (autoLogin()) {
        _services.host().consoleLine("charge: the auto-login mode makes no purchase");
        return;
    }
    GameConfig& config = _services.gameConfig();
    if (!config.isOpenCharge) {
        if (_gameState) _gameState->showSysMessage(CHARGE_CLOSED_TEXT, engine::Value(), 0);
        return;
    }
    const std::string roleId = framework::StringUtils::fixed64ToNormalStr(config.actorid);
    if (_services.host().platform() == engine::Platform::Ios) {
        // Must be set before the order is built, since the product group below is looked up by it.
        // The value stays in the shared settings afterwards.
        config.chargePlatId = IOS_CHARGE_PLAT_ID;
        // Here amount is the price as given, while the other layout sends hundredths; the record
        // goes over as a Value, not as JSON text.
        engine::Value order = engine::Value::map({
            {"roleId", roleId},
            {"serverId", numberOf(config.serverId)},
            {"serverName", config.serverName},
            {"orderTitle", title},
            {"notifyURL", config.payCallbackURL},
            {"userInfo", std::to_string(chargeType)},
            {"amount", price},
            {"productId", productCode},
            {"identifiers", _services.configData()
                                .getChargeProductGroup(engine::Value(config.chargePlatId), "QMAR")
                                .value_or("")},
        });
        _services.appUtils().showChargeView(order);
        return;
    }
    // Hundredths of the currency unit, rounded because 0.29 * 100 comes out just under 29 in
    // floating point and a plain cast would give 28.
    const int64_t amount = std::llround(price.asReal() * 100);
    engine::Value order = engine::Value::map({
        {"amount", amount},
        {"serverId", numberOf(config.serverId)},
        {"roleId", roleId},
        {"roleName", config.actorName},
        {"rate", 10},
        {"productName",
         _services.configData().getChargeProductName(price, engine::Value(chargeType))},
        {"serverName", config.serverName},
        {"callBackInfo", std::to_string(chargeType)},
        {"productId", getProductId(price, chargeType)},
        {"callbackURL", config.payCallbackURL},
        {"lastMoney", "0"},
        {"roleLevel", std::to_string(config.level)},
        {"sociaty", "null"},
        {"vipLevel", std::to_string(config.vipLevel)},
    });
    const bool shown = _services.appUtils().showChargeView(engine::Value(order.toJson()));
    if (_services.host().platform() == engine::Platform::Desktop) {
        framework::logger::error("充值数据：amount:%d, chargeType:%d", price.asInt(), chargeType);
        // The desktop has no payment; the player hears so instead of waiting for one.
        if (!shown && _gameState) _gameState->showSysMessage(CHARGE_CLOSED_TEXT, engine::Value(), 0);
    }
}

// Uses the table's code for the price, type and channel when there is one. Otherwise it makes an
// id of the current date, the game id, the channel and four random digits, so two calls for the
// same purchase can give different ids.
std::string SDKManager::getProductId(const engine::Value& price, int chargeType) {
    const GameConfig& config = _services.gameConfig();
    if (auto code = _services.configData().getChargeProductId(
            price, engine::Value(chargeType), engine::Value(config.platformChanleId))) {
        return *code;
    }
    char channel[32];
    // At least two digits: channel 5 becomes 05, while 187 stays 187.
    std::snprintf(channel, sizeof channel, "%02lld",
                  static_cast<long long>(config.platformChanleId));
    std::string id = framework::TimeUtils::getCurDateStr(_services.clock().wallSeconds()) +
                     config.gameId + channel;
    std::uniform_int_distribution<int> digit(0, 9);
    // The digits come from the context's shared generator, so making an id also moves on the draws
    // of its other users.
    for (int i = 0; i < 4; ++i) id += static_cast<char>('0' + digit(_services.random()));
    return id;
}

// Levels and gold go as text, serverId and serverTime as whole numbers; the time is rounded up, so
// 1000.2 becomes 1001.
engine::Value SDKManager::roleRecord(const engine::Value& money) const {
    const GameConfig& config = _services.gameConfig();
    return engine::Value::map({
        {"roleId", framework::StringUtils::fixed64ToNormalStr(config.actorid)},
        {"roleName", config.actorName},
        {"roleLevel", std::to_string(config.level)},
        {"serverId", numberOf(config.serverId)},
        {"serverName", config.serverName},
        {"vipLevel", std::to_string(config.vipLevel)},
        {"userMoney", framework::plainText(money)},
        {"serverTime", static_cast<int64_t>(std::ceil(config.serverTime))},
    });
}

void SDKManager::initSDKExtendData(const engine::Value& money) {
    if (!autoLogin()) _services.appUtils().initSDKExtendData(roleRecord(money));
}

void SDKManager::sendExtendDataRoleCreate(const engine::Value& money) {
    if (!autoLogin()) _services.appUtils().sendExtendDataRoleCreate(roleRecord(money));
}

void SDKManager::sendExtendDataRoleLevelUp(const engine::Value& money) {
    if (!autoLogin()) _services.appUtils().sendExtendDataRoleLevelUp(roleRecord(money));
}

void SDKManager::canShowFloatIcon(bool flag) { _services.appUtils().canShowFloatIcon(flag); }

void SDKManager::showWebHtmlView(const std::string& address) {
    _services.appUtils().showWebHtmlView(address);
}

void SDKManager::exitApp() { _services.appUtils().exitApp(); }

// The bridge is asked in auto-login mode too, even though initSDKInfo passes nothing on there.
bool SDKManager::isInitSDKFinish() { return _services.appUtils().isInitSDKFinish(); }

void SDKManager::sdkChargeOnFinish(const engine::Value& result) {
    framework::logger::info("sdkChargeOnFinish: %s", result.toJson());
}

}  // namespace game
