#include "framework/platform/android/AndroidFileUtils.h"

#include "framework/platform/android/AndroidAppUtils.h"

namespace framework {

std::optional<std::string> AndroidFileUtils::getSDPath() {
    auto r = _host.callStaticMethod(AndroidAppUtils::CLASS_NAME, "getSDPath", engine::Value::list(),
                                    jni::TEXT_NO_ARG);
    if (!r.ok) {
        _host.consoleLine("getSDPath error: " + r.error);
        return std::nullopt;
    }
    std::string folder = r.value.asText() + "/" + GAME_FOLDER + "/";
    if (!isFolderExists(folder)) return std::nullopt;
    return folder;
}

bool AndroidFileUtils::isFolderExists(const std::string& path) {
    return callBoolean("isFolderExists", path);
}

bool AndroidFileUtils::deleteFolder(const std::string& path) {
    return callBoolean("deleteFolder", path);
}

bool AndroidFileUtils::callBoolean(const char* method, const std::string& path) {
    auto r = _host.callStaticMethod(AndroidAppUtils::CLASS_NAME, method,
                                    engine::Value::list({path}), jni::BOOL_TEXT);
    if (!r.ok) {
        _host.consoleLine(std::string(method) + " error: " + r.error);
        return false;
    }
    const bool answer = r.value.asBool();
    _host.consoleLine("------" + std::string(method) + "------\t" + (answer ? "true" : "false"));
    return answer;
}

}  // namespace framework
