#pragma once
// The Android side of the native bridge: static methods of the host's Java
// bridge class, named with their JNI signatures. A failed call is logged at
// ERROR as "<operation> error: <code>" and gives false or ""; a successful one
// logs "------<operation>------" at INFO.
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "engine/host/Host.h"

namespace framework {

namespace jni {
constexpr const char* BOOL_NO_ARG = "()Z";
constexpr const char* BOOL_TEXT = "(Ljava/lang/String;)Z";
constexpr const char* TEXT_NO_ARG = "()Ljava/lang/String;";
constexpr const char* TEXT_TEXT = "(Ljava/lang/String;)Ljava/lang/String;";
}  // namespace jni

class AndroidAppUtils {
public:
    // The bridge class the host app and the client agree on.
    static constexpr const char* CLASS_NAME = "org/gameclient/bridge/AppBridge";

    explicit AndroidAppUtils(engine::Host& host) : _host(host) {}

    bool showWebHtmlView(const std::string& url);
    bool showBaiduASRDigitalDialog();
    bool hideBaiduASRDigitalDialog();
    bool isInitSDKFinish();
    bool showLoginView();
    bool showReLogionView();
    bool sdkLogOut();
    bool showChargeView(const std::string& orderJson);
    bool initSDKExtendData(const std::string& recordJson);
    bool sendExtendDataRoleCreate(const std::string& recordJson);
    bool sendExtendDataRoleLevelUp(const std::string& recordJson);
    std::string getPhoneInfo();
    std::string calcMD5(const std::string& text);

private:
    bool callBoolean(std::string_view operation, std::string_view method, const char* signature,
                     const engine::Value& args);
    std::string callText(std::string_view operation, std::string_view method, const char* signature,
                         const engine::Value& args);

    engine::Host& _host;
};

}  // namespace framework
