#pragma once
// The one place the client calls the phone app that hosts it: the SDK's
// views and records, device information, a web view, the speech dialog, the
// app store, restart and exit. Each operation asks the host for its platform
// at every call and goes to the Android or the iOS side; elsewhere (the
// development platform) it does nothing and gives its fallback. A failed host
// call is logged, never raised.
#include <string>

#include "engine/core/Value.h"
#include "engine/host/Host.h"
#include "framework/platform/android/AndroidAppUtils.h"
#include "framework/platform/ios/IosAppUtils.h"

namespace framework {

class AppUtils {
public:
    explicit AppUtils(engine::Host& host) : _host(host), _android(host), _ios(host) {}

    void restartApp();
    void exitApp();
    void openURL(const std::string& url);
    void openAppStore(const engine::Value& argument);
    void loadGameComplete();
    // The analytics hook; it does nothing on any platform.
    void onEventTCAgent(const engine::Value& event, const engine::Value& label,
                        const engine::Value& data);
    // A page is local unless it is an http:// or https:// address; a local
    // page opens from the app's assets on Android. A platform without a web view
    // logs the page it was asked for.
    void showWebHtmlView(const std::string& page);
    void showBaiduASRDigitalDialog();
    void hideBaiduASRDigitalDialog();
    // True on iOS and the development platform; the host's answer on Android
    // (false when the call fails).
    bool isInitSDKFinish();
    void initSDKInfo(const engine::Value& record);
    void showLoginView();
    void showReLogionView();
    void sdkLogOut();
    // On Android the callers pass the order as JSON text already. The desktop
    // has no payment: the order reaches the host as the Android call would,
    // so the host keeps it, and the desktop host refuses it (logged as a
    // failed call). False when the call was refused.
    bool showChargeView(const engine::Value& order);
    void initSDKExtendData(const engine::Value& record);
    void sendExtendDataRoleCreate(const engine::Value& record);
    void sendExtendDataRoleLevelUp(const engine::Value& record);
    // The device information record as JSON text; "" on failure or elsewhere.
    std::string getPhoneInfo();
    void canShowFloatIcon(bool flag);
    // Lowercase hexadecimal MD5 of the text, computed in the process.
    std::string calcMD5(const std::string& text);

    static bool isLocalPage(const std::string& page);

private:
    engine::Platform platform() const { return _host.platform(); }

    engine::Host& _host;
    AndroidAppUtils _android;
    IosAppUtils _ios;
};

}  // namespace framework
