#pragma once
// A host for tests: its platform and its set of native functions are chosen
// per test, every call into it is recorded in order, bridge methods answer
// what the test scripted, and native events are injected by hand.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/Host.h"

namespace testsupport {

class RecordingHost : public engine::Host {
public:
    struct Call {
        // "static" (Android bridge), "class" (iOS bridge), or the native
        // function's name ("generateMD5", "createDownloadDir", ...).
        std::string kind;
        std::string className;
        std::string method;
        std::string signature;
        engine::Value args;  // the bridge arguments, or the function's argument as text
    };

    explicit RecordingHost(engine::Platform platform = engine::Platform::Android,
                           std::set<engine::HostFunction> functions = {});

    void setPlatform(engine::Platform p) { _platform = p; }
    void setFunction(engine::HostFunction f, bool present);
    // What a bridge method answers from now on (matched by method name on both
    // bridges); unscripted methods succeed with null.
    void answer(const std::string& method, engine::BridgeResult result);
    // createDownloadDir(name) gives root + "/" + name.
    void setDownloadRoot(std::string root) { _downloadRoot = std::move(root); }
    void setDeviceInfo(std::string json) { _deviceInfo = std::move(json); }

    const std::vector<Call>& calls() const { return _calls; }
    // Calls of one kind ("static", "class", "createDownloadDir", ...).
    std::vector<Call> callsOf(std::string_view kind) const;
    void clearCalls() { _calls.clear(); }
    const std::vector<std::string>& consoleLines() const { return _console; }
    const std::vector<std::pair<engine::Value, engine::Value>>& crashReports() const {
        return _crashes;
    }

    // Delivers a native event as the phone's native layer would.
    void inject(engine::NativeEvent event, const engine::Value& data = engine::Value()) {
        raise(event, data);
    }

    engine::Platform platform() const override { return _platform; }
    engine::BridgeResult callStaticMethod(std::string_view className, std::string_view method,
                                          const engine::Value& args,
                                          std::string_view signature) override;
    engine::BridgeResult callClassMethod(std::string_view className, std::string_view method,
                                         const engine::Value& args) override;
    bool hasFunction(engine::HostFunction f) const override { return _functions.count(f) > 0; }
    std::string generateMD5(std::string_view text) override;
    std::string createDownloadDir(std::string_view name) override;
    bool deleteDownloadDir(std::string_view name) override;
    void addSearchPath(std::string_view path) override;
    std::string deviceInfoJson() override { return _deviceInfo; }
    void reportCrash(const engine::Value& userInfo, const engine::Value& exception) override;
    void consoleLine(std::string_view line) override { _console.emplace_back(line); }

private:
    engine::BridgeResult scripted(std::string_view method) const;
    void recordFunction(engine::HostFunction f, std::string kind, std::string_view argument);

    engine::Platform _platform;
    std::set<engine::HostFunction> _functions;
    std::map<std::string, engine::BridgeResult, std::less<>> _answers;
    std::string _downloadRoot = "/download";
    std::string _deviceInfo = "{}";
    std::vector<Call> _calls;
    std::vector<std::string> _console;
    std::vector<std::pair<engine::Value, engine::Value>> _crashes;
};

}  // namespace testsupport
