#include "framework/platform/android/AndroidAppUtils.h"

#include "framework/log/Logger.h"

namespace framework {

namespace {

engine::Value noArgs() { return engine::Value::list(); }
engine::Value oneText(const std::string& text) {
    return engine::Value::list({engine::Value(text)});
}

}  // namespace

bool AndroidAppUtils::callBoolean(std::string_view operation, std::string_view method,
                                  const char* signature, const engine::Value& args) {
    engine::BridgeResult r = _host.callStaticMethod(CLASS_NAME, method, args, signature);
    if (!r.ok) {
        logger::error(std::string(operation) + " error: %s", r.error);
        return false;
    }
    logger::info("------" + std::string(operation) + "------");
    return r.value.asBool();
}

std::string AndroidAppUtils::callText(std::string_view operation, std::string_view method,
                                      const char* signature, const engine::Value& args) {
    engine::BridgeResult r = _host.callStaticMethod(CLASS_NAME, method, args, signature);
    if (!r.ok) {
        _host.consoleLine(std::string(operation) + " error: " + r.error);
        return "";
    }
    return r.value.asText();
}

bool AndroidAppUtils::showWebHtmlView(const std::string& url) {
    return callBoolean("showWebHtmlView", "showWebHtmlView", jni::BOOL_TEXT, oneText(url));
}

bool AndroidAppUtils::showBaiduASRDigitalDialog() {
    return callBoolean("showBaiduASRDigitalDialog", "showBaiduASRDigitalDialog", jni::BOOL_NO_ARG,
                       noArgs());
}

bool AndroidAppUtils::hideBaiduASRDigitalDialog() {
    return callBoolean("hideBaiduASRDigitalDialog", "hideBaiduASRDigitalDialog", jni::BOOL_NO_ARG,
                       noArgs());
}

bool AndroidAppUtils::isInitSDKFinish() {
    return callBoolean("isInitSDKFinish", "isInitSDKFinish", jni::BOOL_NO_ARG, noArgs());
}

bool AndroidAppUtils::showLoginView() {
    return callBoolean("showLoginView", "showLoginView", jni::BOOL_NO_ARG, noArgs());
}

bool AndroidAppUtils::showReLogionView() {
    return callBoolean("showReLogionView", "showReLogionView", jni::BOOL_NO_ARG, noArgs());
}

bool AndroidAppUtils::sdkLogOut() {
    return callBoolean("sdkLogOut", "sdkLogOut", jni::BOOL_NO_ARG, noArgs());
}

bool AndroidAppUtils::showChargeView(const std::string& orderJson) {
    return callBoolean("showChargeView", "showChargeView", jni::BOOL_TEXT, oneText(orderJson));
}

bool AndroidAppUtils::initSDKExtendData(const std::string& recordJson) {
    return callBoolean("initSDKExtendData", "initSDKExtendData", jni::BOOL_TEXT,
                       oneText(recordJson));
}

bool AndroidAppUtils::sendExtendDataRoleCreate(const std::string& recordJson) {
    return callBoolean("sendExtendDataRoleCreate", "sendSDKExtendDataRoleCreate", jni::BOOL_TEXT,
                       oneText(recordJson));
}

bool AndroidAppUtils::sendExtendDataRoleLevelUp(const std::string& recordJson) {
    return callBoolean("sendExtendDataRoleLevelUp", "sendSDKExtendDataRoleLevelUp", jni::BOOL_TEXT,
                       oneText(recordJson));
}

std::string AndroidAppUtils::getPhoneInfo() {
    return callText("getPhoneInfo", "getPhoneInfo", jni::TEXT_NO_ARG, noArgs());
}

std::string AndroidAppUtils::calcMD5(const std::string& text) {
    return callText("calcMD5", "calcMD5", jni::TEXT_TEXT, oneText(text));
}

}  // namespace framework
