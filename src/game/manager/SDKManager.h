#pragma once
// The one way from game code to the publisher's account and payment SDK and
// a few native services: login views, logout, purchases with the records the
// payment view expects, role reports, the floating button, the web view and
// exit. Records are built from the run-time settings and handed to the native
// bridge, which does nothing on the desktop.
//
// In the developer auto-login mode every SDK operation but the floating
// button, the web view, the exit and the SDK-ready question does nothing, so
// a desktop or test build runs without the SDK.
//
// It answers the payment-finished hook of the host while it lives; the
// client takes no action on it, since the game server reports a completed
// purchase itself.
#include <cstdint>
#include <string>

#include "engine/core/Value.h"

namespace framework {
class GameStateInterface;
}

namespace game {

class Services;

class SDKManager {
public:
    // The product codes of the store's rows carry this platform value.
    static constexpr int64_t IOS_CHARGE_PLAT_ID = 187;
    static constexpr const char* CHARGE_CLOSED_TEXT = "充值功能暂未开启，敬请期待!";

    explicit SDKManager(Services& services);
    ~SDKManager();
    SDKManager(const SDKManager&) = delete;
    SDKManager& operator=(const SDKManager&) = delete;

    void setGameState(framework::GameStateInterface* state) { _gameState = state; }

    void initSDKInfo(const engine::Value& record);
    void showLoginView();
    void showReLogionView();
    void sdkLogOut();
    // `price` in currency units; the title and the store's product code are
    // read on iPhone and iPad only. On the desktop the payment is refused and
    // the toast of a closed charge says so.
    void charge(const engine::Value& price, int chargeType = 0, const std::string& title = "",
                const std::string& productCode = "");
    std::string getProductId(const engine::Value& price, int chargeType);

    // Role reports; `money` is the player's gold.
    void initSDKExtendData(const engine::Value& money);
    void sendExtendDataRoleCreate(const engine::Value& money);
    void sendExtendDataRoleLevelUp(const engine::Value& money);

    void canShowFloatIcon(bool flag);
    void showWebHtmlView(const std::string& address);
    void exitApp();
    bool isInitSDKFinish();

    // The payment-finished hook ({statusCode, desc}): logged, nothing more.
    void sdkChargeOnFinish(const engine::Value& result);

    // The role record of the three role reports.
    engine::Value roleRecord(const engine::Value& money) const;

private:
    bool autoLogin() const;

    Services& _services;
    framework::GameStateInterface* _gameState = nullptr;
};

}  // namespace game
