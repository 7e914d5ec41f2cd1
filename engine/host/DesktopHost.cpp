/*
 * Answers the game's native calls with what a desktop machine has: folders on disk, uname data and
 * stdout. Overrides are gathered first, from a settings file and from key=value texts, and the
 * finished map goes to the constructor; deviceInfoJson later lays it over the machine's own data.
 * The download functions work under the root given at construction and are offered only when that
 * root is not empty. Window changes pass through one flag, so background and foreground events
 * alternate.
 */
#include "engine/host/DesktopHost.h"

#include <sys/utsname.h>

#include <charconv>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* NO_BRIDGE = "no native bridge on the desktop";

// The number must use up the whole text: "12" and "-5" become integers, while "1.5", "12px", "+5",
// an empty text and a number too large for long long stay text.
Value overrideValue(std::string_view text) {
    if (text == "true") return Value(true);
    if (text == "false") return Value(false);
    long long n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return Value(n);
    return Value(text);
}

}  // namespace

// Overrides that are not a map are replaced by an empty one, so deviceInfoJson can walk the
// entries without a check.
DesktopHost::DesktopHost(Value deviceOverrides, bool development, std::string downloadRoot)
    : _deviceOverrides(deviceOverrides.isMap() ? std::move(deviceOverrides) : Value::map()),
      _development(development),
      _downloadRoot(std::move(downloadRoot)) {}

bool DesktopHost::hasFunction(HostFunction f) const {
    return !_downloadRoot.empty() &&
           (f == HostFunction::CreateDownloadDir || f == HostFunction::DeleteDownloadDir);
}

std::string DesktopHost::createDownloadDir(std::string_view name) {
    const std::filesystem::path folder = std::filesystem::path(_downloadRoot) / std::string(name);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) logError("desktop host: cannot create " + folder.string() + ": " + ec.message());
    return folder.string();
}

bool DesktopHost::deleteDownloadDir(std::string_view name) {
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(_downloadRoot) / std::string(name), ec);
    // Removing a folder that does not exist sets no error, so that gives true as well.
    return !ec;
}

Value DesktopHost::readDeviceSettings(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        logInfo("desktop host: no device settings file " + path);
        return Value::map();
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    Value settings = parseJson(text.str(), &why);
    if (!settings.isMap()) {
        logError("desktop host: device settings " + path + " are not a JSON object " + why);
        return Value::map();
    }
    return settings.clone();
}

bool DesktopHost::applyDeviceOverride(Value& overrides, std::string_view keyEqualsValue) {
    // The first "=" splits the text: "a=b=c" sets "a" to "b=c", and "a=" sets it to an empty text.
    auto eq = keyEqualsValue.find('=');
    if (eq == std::string_view::npos || eq == 0) return false;
    if (!overrides.isMap()) overrides = Value::map();
    return overrides.set(keyEqualsValue.substr(0, eq),
                         overrideValue(keyEqualsValue.substr(eq + 1)));
}

BridgeResult DesktopHost::callStaticMethod(std::string_view, std::string_view method, const Value&,
                                           std::string_view) {
    // While the host plays Android, the method name alone decides; class, arguments and signature
    // are ignored.
    if (!_development && method == "getPhoneInfo") return BridgeResult::success(deviceInfoJson());
    return BridgeResult::failure(NO_BRIDGE);
}

BridgeResult DesktopHost::callClassMethod(std::string_view, std::string_view, const Value&) {
    return BridgeResult::failure(NO_BRIDGE);
}

std::string DesktopHost::deviceInfoJson() {
    Value info = Value::map();
    utsname machine{};
    if (uname(&machine) == 0) {
        info.set("model", std::string(machine.sysname) + " " + machine.machine);
    }
    // Overrides are written last, so a "model" among them wins over the one from uname.
    for (const auto& [key, value] : _deviceOverrides.entries()) info.set(key, value);
    return info.toJson();
}

void DesktopHost::reportCrash(const Value&, const Value&) {
    // No crash-report SDK on the desktop: the error boundary has logged the error already.
}

void DesktopHost::consoleLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void DesktopHost::onWindowMinimised() {
    if (_minimised) return;
    _minimised = true;
    raise(NativeEvent::EnterBackground);
}

void DesktopHost::onWindowRestored() {
    if (!_minimised) return;
    _minimised = false;
    raise(NativeEvent::EnterForeground);
}

}  // namespace engine
