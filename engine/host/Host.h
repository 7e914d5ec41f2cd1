#pragma once
// The host: what the phone app's native layer offers the client.
//
// - The static-method bridge: class methods of the host's Java bridge class
//   (named with their JNI signature, arguments as a list) on Android, and of
//   its Objective-C bridge class (one argument record or none) on iOS.
// - Global native functions, each of which a host may lack (hasFunction).
// - Device information as JSON, the crash-report hook and a console.
// - Callbacks from the native side into the game (login success, logout,
//   payment finished, background and foreground, voice recording finished,
//   speech result), delivered on the main thread to the handler the game set.
//
// "Development platform" is a setting of the host, not a test of the
// operating system: the desktop host is one, a recording host in a test may
// play Android or iOS instead.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Value.h"

namespace engine {

enum class Platform { Desktop, Android, Ios };

const char* platformName(Platform p);  // "desktop", "android", "ios"

// The host's global native functions; any of them may be absent.
enum class HostFunction { GenerateMD5, CreateDownloadDir, DeleteDownloadDir, AddSearchPath };

enum class NativeEvent {
    LoginSuccess,         // data: the SDK's login record
    Logout,               // data: null
    PaymentFinished,      // data: the payment result record
    EnterBackground,      // data: null
    EnterForeground,      // data: null
    VoiceRecordFinished,  // data: the recording record (file, duration)
    SpeechResult,         // data: the recognised text
};
constexpr std::size_t NATIVE_EVENT_COUNT = 7;

// Outcome of one bridge call. When `ok` is false, `error` holds the bridge's
// error code as text and `value` is null.
struct BridgeResult {
    bool ok = false;
    Value value;
    std::string error;

    static BridgeResult success(Value v = Value()) { return {true, std::move(v), {}}; }
    static BridgeResult failure(std::string code) { return {false, Value(), std::move(code)}; }
};

class Host {
public:
    virtual ~Host() = default;

    virtual Platform platform() const = 0;
    bool isDevelopmentPlatform() const { return platform() == Platform::Desktop; }

    // Android: a static method of `className` with its JNI signature; `args` is a list.
    virtual BridgeResult callStaticMethod(std::string_view className, std::string_view method,
                                          const Value& args, std::string_view signature) = 0;
    // iOS: a class method of `className`; `args` is a record, or null for none.
    virtual BridgeResult callClassMethod(std::string_view className, std::string_view method,
                                         const Value& args) = 0;

    virtual bool hasFunction(HostFunction f) const = 0;
    // Each of these is called only when hasFunction says the host has it.
    virtual std::string generateMD5(std::string_view text) = 0;
    // Creates the named folder under the host's download area; gives its full path.
    virtual std::string createDownloadDir(std::string_view name) = 0;
    virtual bool deleteDownloadDir(std::string_view name) = 0;
    virtual void addSearchPath(std::string_view path) = 0;

    // The device information record as JSON text.
    virtual std::string deviceInfoJson() = 0;
    // Passes an uncaught error to the crash-report SDK; either part may be null.
    virtual void reportCrash(const Value& userInfo, const Value& exception) = 0;
    // One line to the platform's console (stdout, logcat, the Xcode console).
    virtual void consoleLine(std::string_view line) = 0;

    // The game's handler of a native event; an empty callback removes it.
    // The handler gets the event's data.
    void setNativeHandler(NativeEvent event, Callback handler);

protected:
    // Delivers a native event to its handler, through the error boundary;
    // nothing happens without a handler.
    void raise(NativeEvent event, const Value& data = Value());

private:
    std::array<Callback, NATIVE_EVENT_COUNT> _handlers;
};

}  // namespace engine
