/*
 * Records calls into a scripted host and gives canned results without touching the device or the
 * disk. Bridge calls and native functions share one list, so their relative order can be checked,
 * while crash reports go to a list of their own. Bridge methods then look up their scripted
 * answer; native functions first check that the test gave the host that function.
 */
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

namespace testsupport {

RecordingHost::RecordingHost(engine::Platform platform, std::set<engine::HostFunction> functions)
    : _platform(platform), _functions(std::move(functions)) {}

void RecordingHost::setFunction(engine::HostFunction f, bool present) {
    if (present) {
        _functions.insert(f);
    } else {
        _functions.erase(f);
    }
}

// A second answer for the same method replaces the first.
void RecordingHost::answer(const std::string& method, engine::BridgeResult result) {
    _answers[method] = std::move(result);
}

// Returns copies, so the result stays valid after clearCalls or further calls.
std::vector<RecordingHost::Call> RecordingHost::callsOf(std::string_view kind) const {
    std::vector<Call> out;
    for (const auto& c : _calls) {
        if (c.kind == kind) out.push_back(c);
    }
    return out;
}

engine::BridgeResult RecordingHost::scripted(std::string_view method) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    auto it = _answers.find(method);
    return it == _answers.end() ? engine::BridgeResult::success() : it->second;
}

engine::BridgeResult RecordingHost::callStaticMethod(std::string_view className,
                                                     std::string_view method,
                                                     const engine::Value& args,
                                                     std::string_view signature) {
    _calls.push_back(
        {"static", std::string(className), std::string(method), std::string(signature), args});
    return scripted(method);
}

engine::BridgeResult RecordingHost::callClassMethod(std::string_view className,
                                                    std::string_view method,
                                                    const engine::Value& args) {
    // This bridge passes no signature, so that field stays empty.
    _calls.push_back({"class", std::string(className), std::string(method), "", args});
    return scripted(method);
}

void RecordingHost::recordFunction(engine::HostFunction f, std::string kind,
                                   std::string_view argument) {
    // The failure is not fatal: the test is marked failed, but the call is still recorded and the
    // caller still gets its usual result.
    if (!hasFunction(f)) ADD_FAILURE() << kind << " called on a host that lacks it";
    _calls.push_back({std::move(kind), "", "", "", engine::Value(argument)});
}

std::string RecordingHost::generateMD5(std::string_view text) {
    recordFunction(engine::HostFunction::GenerateMD5, "generateMD5", text);
    // A readable marker instead of a digest: "abc" gives "host-md5:abc", so a test can see both
    // that the host was asked and with what text.
    return "host-md5:" + std::string(text);
}

std::string RecordingHost::createDownloadDir(std::string_view name) {
    recordFunction(engine::HostFunction::CreateDownloadDir, "createDownloadDir", name);
    // Only the path is made, no folder: with the root "/download", "a" gives "/download/a".
    return _downloadRoot + "/" + std::string(name);
}

bool RecordingHost::deleteDownloadDir(std::string_view name) {
    recordFunction(engine::HostFunction::DeleteDownloadDir, "deleteDownloadDir", name);
    return true;
}

void RecordingHost::addSearchPath(std::string_view path) {
    recordFunction(engine::HostFunction::AddSearchPath, "addSearchPath", path);
}

void RecordingHost::reportCrash(const engine::Value& userInfo, const engine::Value& exception) {
    _crashes.emplace_back(userInfo, exception);
}

}  // namespace testsupport
