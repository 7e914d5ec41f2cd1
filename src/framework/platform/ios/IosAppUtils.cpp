#include "framework/platform/ios/IosAppUtils.h"

namespace framework {

engine::BridgeResult IosAppUtils::call(std::string_view operation, std::string_view method,
                                       const engine::Value& args) {
    engine::BridgeResult r = _host.callClassMethod(CLASS_NAME, method, args);
    if (r.ok) _host.consoleLine("========" + std::string(operation) + "=========");
    return r;
}

void IosAppUtils::initSDKInfo(const engine::Value& record) {
    call("initSDKInfo", "initSDKInfo", record);
}

void IosAppUtils::showLoginView() { call("showLoginView", "showLoginView"); }

void IosAppUtils::showReLogionView() { call("showReLogionView", "showLoginView"); }

void IosAppUtils::sdkLogOut() { call("sdkLogOut", "sdkLogOut"); }

void IosAppUtils::showChargeView(const engine::Value& order) {
    call("showChargeView", "showChargeView", order);
}

void IosAppUtils::initSDKExtendData(const engine::Value& record) {
    call("initSDKExtendData", "initSDKExtendData", record);
}

void IosAppUtils::sendExtendDataRoleCreate(const engine::Value& record) {
    call("sendExtendDataRoleCreate", "sendExtendDataRoleCreate", record);
}

void IosAppUtils::sendExtendDataRoleLevelUp(const engine::Value& record) {
    call("sendExtendDataRoleLevelUp", "sendExtendDataRoleLevelUp", record);
}

std::string IosAppUtils::getPhoneInfo() {
    engine::BridgeResult r = call("getPhoneInfo", "getPhoneInfo");
    return r.ok ? r.value.asText() : "";
}

void IosAppUtils::canShowFloatIcon(bool flag) {
    call("canShowFloatIcon", "canShowFloatIcon",
         engine::Value::map({{"flag", flag ? "true" : "false"}, {"float", "2"}}));
}

void IosAppUtils::showWebHtmlView(const std::string& url, bool isLocal) {
    call("showWebHtmlView", "showWebHtmlView",
         engine::Value::map({{"url", url}, {"isLocal", isLocal ? "true" : "false"}}));
}

}  // namespace framework
