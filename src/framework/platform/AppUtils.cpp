#include "framework/platform/AppUtils.h"

#include "engine/codec/Md5.h"
#include "framework/log/Logger.h"

namespace framework {

namespace {

using engine::Platform;

constexpr const char* ANDROID_ASSETS = "file:///android_asset/";

std::string asJsonText(const engine::Value& record) {
    return record.isText() ? record.asText() : record.toJson();
}

}  // namespace

bool AppUtils::isLocalPage(const std::string& page) {
    return page.find("http://") == std::string::npos && page.find("https://") == std::string::npos;
}

void AppUtils::restartApp() {
    if (platform() != Platform::Android) return;
    _host.callStaticMethod(AndroidAppUtils::CLASS_NAME, "restartApplication",
                           engine::Value::list({"restart"}), jni::BOOL_TEXT);
}

void AppUtils::exitApp() {
    if (platform() == Platform::Android) {
        _host.callStaticMethod(AndroidAppUtils::CLASS_NAME, "exitApp", engine::Value::list(),
                               jni::BOOL_NO_ARG);
    } else if (platform() == Platform::Ios) {
        _host.callClassMethod(IosAppUtils::CLASS_NAME, "exitApp", engine::Value());
    }
}

void AppUtils::openURL(const std::string& url) {
    if (platform() != Platform::Android) return;
    auto r = _host.callStaticMethod(AndroidAppUtils::CLASS_NAME, "openURL",
                                    engine::Value::list({url}), jni::BOOL_TEXT);
    if (!r.ok) logger::error("openURL error: %s", r.error);
}

void AppUtils::openAppStore(const engine::Value& argument) {
    if (platform() != Platform::Ios) return;
    _host.callClassMethod(IosAppUtils::CLASS_NAME, "openAppStore", argument);
}

void AppUtils::loadGameComplete() {
    if (platform() != Platform::Android) return;
    auto r = _host.callStaticMethod(AndroidAppUtils::CLASS_NAME, "loadGameComplete",
                                    engine::Value::list(), jni::BOOL_NO_ARG);
    if (!r.ok) logger::error("loadGameComplete error: %s", r.error);
}

void AppUtils::onEventTCAgent(const engine::Value&, const engine::Value&, const engine::Value&) {}

void AppUtils::showWebHtmlView(const std::string& page) {
    const bool local = isLocalPage(page);
    if (platform() == Platform::Android) {
        _android.showWebHtmlView(local ? ANDROID_ASSETS + page : page);
    } else if (platform() == Platform::Ios) {
        _ios.showWebHtmlView(page, local);
    } else {
        // The desktop has no web view: the tap is told, not lost.
        logger::warn("showWebHtmlView: no web view on this platform for %s", page);
    }
}

void AppUtils::showBaiduASRDigitalDialog() {
    if (platform() == Platform::Android) _android.showBaiduASRDigitalDialog();
}

void AppUtils::hideBaiduASRDigitalDialog() {
    if (platform() == Platform::Android) _android.hideBaiduASRDigitalDialog();
}

bool AppUtils::isInitSDKFinish() {
    if (platform() == Platform::Android) return _android.isInitSDKFinish();
    return true;
}

void AppUtils::initSDKInfo(const engine::Value& record) {
    if (platform() == Platform::Ios) _ios.initSDKInfo(record);
}

void AppUtils::showLoginView() {
    if (platform() == Platform::Android) {
        _android.showLoginView();
    } else if (platform() == Platform::Ios) {
        _ios.showLoginView();
    }
}

void AppUtils::showReLogionView() {
    if (platform() == Platform::Android) {
        _android.showReLogionView();
    } else if (platform() == Platform::Ios) {
        _ios.showLoginView();
    }
}

void AppUtils::sdkLogOut() {
    if (platform() == Platform::Android) {
        _android.sdkLogOut();
    } else if (platform() == Platform::Ios) {
        _ios.sdkLogOut();
    }
}

bool AppUtils::showChargeView(const engine::Value& order) {
    if (platform() == Platform::Ios) {
        _ios.showChargeView(order);
        return true;
    }
    return _android.showChargeView(asJsonText(order));
}

void AppUtils::initSDKExtendData(const engine::Value& record) {
    if (platform() == Platform::Android) {
        _android.initSDKExtendData(record.toJson());
    } else if (platform() == Platform::Ios) {
        _ios.initSDKExtendData(record);
    }
}

void AppUtils::sendExtendDataRoleCreate(const engine::Value& record) {
    if (platform() == Platform::Android) {
        _android.sendExtendDataRoleCreate(record.toJson());
    } else if (platform() == Platform::Ios) {
        _ios.sendExtendDataRoleCreate(record);
    }
}

void AppUtils::sendExtendDataRoleLevelUp(const engine::Value& record) {
    if (platform() == Platform::Android) {
        _android.sendExtendDataRoleLevelUp(record.toJson());
    } else if (platform() == Platform::Ios) {
        _ios.sendExtendDataRoleLevelUp(record);
    }
}

std::string AppUtils::getPhoneInfo() {
    if (platform() == Platform::Android) return _android.getPhoneInfo();
    if (platform() == Platform::Ios) return _ios.getPhoneInfo();
    return "";
}

void AppUtils::canShowFloatIcon(bool flag) {
    if (platform() == Platform::Ios) _ios.canShowFloatIcon(flag);
}

std::string AppUtils::calcMD5(const std::string& text) { return engine::codec::md5Hex(text); }

}  // namespace framework
