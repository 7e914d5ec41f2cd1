#pragma once
// The iOS side of the native bridge: class methods of the host's Objective-C
// bridge class, each with one argument record or none. A failed call gives
// nothing and writes nothing; a successful one prints
// "========<operation>=========" to the console.
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "engine/host/Host.h"

namespace framework {

class IosAppUtils {
public:
    // The bridge class the host app and the client agree on.
    static constexpr const char* CLASS_NAME = "AppBridge";

    explicit IosAppUtils(engine::Host& host) : _host(host) {}

    void initSDKInfo(const engine::Value& record);
    void showLoginView();
    // The same login view as showLoginView.
    void showReLogionView();
    void sdkLogOut();
    void showChargeView(const engine::Value& order);
    void initSDKExtendData(const engine::Value& record);
    void sendExtendDataRoleCreate(const engine::Value& record);
    void sendExtendDataRoleLevelUp(const engine::Value& record);
    std::string getPhoneInfo();
    void canShowFloatIcon(bool flag);
    void showWebHtmlView(const std::string& url, bool isLocal);

private:
    engine::BridgeResult call(std::string_view operation, std::string_view method,
                              const engine::Value& args = engine::Value());

    engine::Host& _host;
};

}  // namespace framework
