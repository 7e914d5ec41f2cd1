#pragma once
// The host of the desktop build, which plays the development platform: no
// native bridge and no SDK (every bridge call fails, so the client takes the
// fallbacks), none of the optional native functions, and device information
// taken from the machine with fields that a settings file and the command
// line can override. The window code calls onWindowMinimised and
// onWindowRestored, which the game hears as background and foreground.
//
// To rehearse a phone's road on the desktop, the host can play Android
// instead (the bridge still fails, but for the device information, which it
// answers from the machine) and keep download folders under a folder of the
// caller's choosing (createDownloadDir and deleteDownloadDir then exist).
#include <string>
#include <string_view>

#include "engine/host/Host.h"

namespace engine {

class DesktopHost : public Host {
public:
    // `deviceOverrides`: a map of device-information fields that replace or
    // add to what the machine gives.
    explicit DesktopHost(Value deviceOverrides = Value::map(), bool development = true,
                         std::string downloadRoot = "");

    // Device overrides from a JSON object in a file; an empty map (and one log
    // line) when the file is missing or is not an object.
    static Value readDeviceSettings(const std::string& path);
    // One "key=value" override of the command line: "true"/"false" become
    // booleans, whole decimal numbers integers, anything else stays text.
    // False (and nothing changed) when the text has no "=" or an empty key.
    static bool applyDeviceOverride(Value& overrides, std::string_view keyEqualsValue);

    Platform platform() const override { return _development ? Platform::Desktop : Platform::Android; }

    BridgeResult callStaticMethod(std::string_view className, std::string_view method,
                                  const Value& args, std::string_view signature) override;
    BridgeResult callClassMethod(std::string_view className, std::string_view method,
                                 const Value& args) override;

    bool hasFunction(HostFunction f) const override;
    std::string generateMD5(std::string_view) override { return {}; }
    std::string createDownloadDir(std::string_view name) override;
    bool deleteDownloadDir(std::string_view name) override;
    void addSearchPath(std::string_view) override {}

    std::string deviceInfoJson() override;
    void reportCrash(const Value& userInfo, const Value& exception) override;
    void consoleLine(std::string_view line) override;

    // Hooks of the window: minimising sends the game to the background,
    // restoring brings it back; repeats of the same change are ignored.
    void onWindowMinimised();
    void onWindowRestored();

private:
    Value _deviceOverrides;
    bool _development;
    std::string _downloadRoot;
    bool _minimised = false;
};

}  // namespace engine
