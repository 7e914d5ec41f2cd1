/*
 * Checks that each operation of the platform helper turns into the right bridge call on Android,
 * iOS and desktop. A recording host notes the calls, described turns them into one line of text,
 * and a table holds the expected line for each platform. The tests after the table look at the way
 * back: which value a caller gets on success, on failure and without a bridge, and whether the
 * outcome goes to the log or to the console. Answers must be set on the host before the operation
 * that uses them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/host/DesktopHost.h"
#include "framework/platform/AppUtils.h"
#include "support/LogCapture.h"
#include "support/RecordingHost.h"

namespace {

using engine::BridgeResult;
using engine::HostFunction;
using engine::Platform;
using engine::Value;
using framework::AppUtils;
using testsupport::RecordingHost;

// Writes each call as kind, method, signature and JSON arguments, joined by "; ". The signature is
// left out when there is none, as in "class exitApp null" against "static exitApp ()Z []". A host
// without calls gives an empty text, which is how a case states that a platform stays silent.
std::string described(const RecordingHost& host) {
    std::string out;
    for (const auto& c : host.calls()) {
        if (!out.empty()) out += "; ";
        out += c.kind + " " + c.method;
        if (!c.signature.empty()) out += " " + c.signature;
        out += " " + c.args.toJson();
    }
    return out;
}

// The class name is kept out of described, so that the table need not repeat it in each row; one
// test checks it separately.
std::string bridgeClasses(const RecordingHost& host) {
    std::string out;
    for (const auto& c : host.calls()) out += (out.empty() ? "" : " ") + c.className;
    return out;
}

struct CallCase {
    const char* name;
    // Returns nothing, so the table judges the outgoing call only and drops the operation's
    // result.
    std::function<void(AppUtils&)> call;
    const char* android;
    const char* ios;
    // Silence is the default on the desktop; only a case that expects a call there fills this in.
    const char* desktop = "";
};

// Shows how the two sides pass a map: Android gets it as JSON text inside one string argument,
// hence the escaped quotes, while iOS gets the map itself.
const Value ROLE = Value::map({{"roleId", "7"}});

class AppUtilsCallTest : public ::testing::TestWithParam<CallCase> {};

TEST_P(AppUtilsCallTest, EachPlatformMakesItsOwnBridgeCall) {
    const CallCase& c = GetParam();
    for (auto [platform, expected] :
         {std::pair{Platform::Android, c.android}, std::pair{Platform::Ios, c.ios},
          std::pair{Platform::Desktop, c.desktop}}) {
        // A new host for each platform, so its record holds just the calls of this one operation.
        RecordingHost host(platform);
        AppUtils app(host);
        c.call(app);
        EXPECT_EQ(described(host), expected) << engine::platformName(platform);
    }
}

// Android rows are static methods with a JNI signature and an argument array; iOS rows are class
// methods with a single value, null when there is nothing to pass. The bridge name can differ from
// the operation: restartApp calls restartApplication, showReLogionView becomes showLoginView on
// iOS, and the role events gain "SDK" on Android. A page without http or https in front counts as
// local: Android gets it with the asset prefix, iOS with isLocal "true".
INSTANTIATE_TEST_SUITE_P(
    AppUtilsTest, AppUtilsCallTest,
    ::testing::Values(
        CallCase{"restartApp", [](AppUtils& a) { a.restartApp(); },
                 R"(static restartApplication (Ljava/lang/String;)Z ["restart"])", ""},
        CallCase{"exitApp", [](AppUtils& a) { a.exitApp(); }, "static exitApp ()Z []",
                 "class exitApp null"},
        CallCase{"openURL", [](AppUtils& a) { a.openURL("http://a.b/c"); },
                 R"(static openURL (Ljava/lang/String;)Z ["http://a.b/c"])", ""},
        CallCase{"openAppStore",
                 [](AppUtils& a) {
                     a.openAppStore(Value::map({{"url", "store"}}));
                 },
                 "", R"(class openAppStore {"url":"store"})"},
        CallCase{"loadGameComplete", [](AppUtils& a) { a.loadGameComplete(); },
                 "static loadGameComplete ()Z []", ""},
        CallCase{"onEventTCAgent", [](AppUtils& a) { a.onEventTCAgent("e", "l", Value()); }, "",
                 ""},
        CallCase{
            "showWebHtmlViewLocal", [](AppUtils& a) { a.showWebHtmlView("html/help.html"); },
            R"(static showWebHtmlView (Ljava/lang/String;)Z ["file:///android_asset/html/help.html"])",
            R"(class showWebHtmlView {"url":"html/help.html","isLocal":"true"})"},
        CallCase{"showWebHtmlViewHttp", [](AppUtils& a) { a.showWebHtmlView("http://a.b/n.html"); },
                 R"(static showWebHtmlView (Ljava/lang/String;)Z ["http://a.b/n.html"])",
                 R"(class showWebHtmlView {"url":"http://a.b/n.html","isLocal":"false"})"},
        CallCase{"showWebHtmlViewHttps",
                 [](AppUtils& a) { a.showWebHtmlView("https://a.b/n.html"); },
                 R"(static showWebHtmlView (Ljava/lang/String;)Z ["https://a.b/n.html"])",
                 R"(class showWebHtmlView {"url":"https://a.b/n.html","isLocal":"false"})"},
        CallCase{"showBaiduASRDigitalDialog", [](AppUtils& a) { a.showBaiduASRDigitalDialog(); },
                 "static showBaiduASRDigitalDialog ()Z []", ""},
        CallCase{"hideBaiduASRDigitalDialog", [](AppUtils& a) { a.hideBaiduASRDigitalDialog(); },
                 "static hideBaiduASRDigitalDialog ()Z []", ""},
        CallCase{"isInitSDKFinish", [](AppUtils& a) { a.isInitSDKFinish(); },
                 "static isInitSDKFinish ()Z []", ""},
        CallCase{"initSDKInfo",
                 [](AppUtils& a) {
                     // The number stays a number in the JSON, whereas flags such as isLocal and
                     // flag go out as the strings "true" and "false".
                     a.initSDKInfo(Value::map({{"appId", 9}}));
                 },
                 "", R"(class initSDKInfo {"appId":9})"},
        CallCase{"showLoginView", [](AppUtils& a) { a.showLoginView(); },
                 "static showLoginView ()Z []", "class showLoginView null"},
        CallCase{"showReLogionView", [](AppUtils& a) { a.showReLogionView(); },
                 "static showReLogionView ()Z []", "class showLoginView null"},
        CallCase{"sdkLogOut", [](AppUtils& a) { a.sdkLogOut(); }, "static sdkLogOut ()Z []",
                 "class sdkLogOut null"},
        CallCase{"showChargeViewWithJsonText",
                 [](AppUtils& a) { a.showChargeView(R"({"money":6})"); },
                 R"(static showChargeView (Ljava/lang/String;)Z ["{\"money\":6}"])",
                 R"(class showChargeView "{\"money\":6}")",
                 // No payment on the desktop: the host still hears of the order.
                 R"(static showChargeView (Ljava/lang/String;)Z ["{\"money\":6}"])"},
        CallCase{"initSDKExtendData", [](AppUtils& a) { a.initSDKExtendData(ROLE); },
                 R"(static initSDKExtendData (Ljava/lang/String;)Z ["{\"roleId\":\"7\"}"])",
                 R"(class initSDKExtendData {"roleId":"7"})"},
        CallCase{
            "sendExtendDataRoleCreate", [](AppUtils& a) { a.sendExtendDataRoleCreate(ROLE); },
            R"(static sendSDKExtendDataRoleCreate (Ljava/lang/String;)Z ["{\"roleId\":\"7\"}"])",
            R"(class sendExtendDataRoleCreate {"roleId":"7"})"},
        CallCase{
            "sendExtendDataRoleLevelUp", [](AppUtils& a) { a.sendExtendDataRoleLevelUp(ROLE); },
            R"(static sendSDKExtendDataRoleLevelUp (Ljava/lang/String;)Z ["{\"roleId\":\"7\"}"])",
            R"(class sendExtendDataRoleLevelUp {"roleId":"7"})"},
        CallCase{"getPhoneInfo", [](AppUtils& a) { a.getPhoneInfo(); },
                 "static getPhoneInfo ()Ljava/lang/String; []", "class getPhoneInfo null"},
        CallCase{"canShowFloatIcon", [](AppUtils& a) { a.canShowFloatIcon(true); }, "",
                 R"(class canShowFloatIcon {"flag":"true","float":"2"})"},
        CallCase{"calcMD5", [](AppUtils& a) { a.calcMD5("abc"); }, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AppUtilsTest, EveryBridgeCallNamesTheAgreedBridgeClass) {
    RecordingHost android(Platform::Android), ios(Platform::Ios);
    // Each helper is a temporary; the calls collect in the host, which outlives it.
    AppUtils(android).showLoginView();
    AppUtils(android).exitApp();
    AppUtils(ios).showLoginView();
    AppUtils(ios).openAppStore(Value());
    // Two calls, so the name appears twice. Android uses the slash form that JNI expects, iOS a
    // bare class name.
    EXPECT_EQ(bridgeClasses(android),
              "org/gameclient/bridge/AppBridge org/gameclient/bridge/AppBridge");
    EXPECT_EQ(bridgeClasses(ios), "AppBridge AppBridge");
}

TEST(AppUtilsTest, TheDevelopmentPlatformGivesTheFallbacks) {
    RecordingHost host(Platform::Desktop);
    // A ready answer that must not come through: on the desktop the helper gives its own value
    // without asking the host.
    host.answer("getPhoneInfo", BridgeResult::success("{\"a\":1}"));
    AppUtils app(host);
    // True without a bridge, so code that waits for the SDK to finish does not hang on the
    // desktop.
    EXPECT_TRUE(app.isInitSDKFinish());
    EXPECT_EQ(app.getPhoneInfo(), "");
    EXPECT_TRUE(host.calls().empty());
}

TEST(AppUtilsTest, AndroidResultsAndTheirLogLines) {
    testsupport::LogCapture log;
    RecordingHost host(Platform::Android);
    AppUtils app(host);

    host.answer("isInitSDKFinish", BridgeResult::success(true));
    EXPECT_TRUE(app.isInitSDKFinish());
    // The success left one info line; the failures that follow go to the error level and do not
    // disturb this check.
    EXPECT_EQ(log.at(engine::LogLevel::Info),
              std::vector<std::string>{"------isInitSDKFinish------"});

    host.answer("isInitSDKFinish", BridgeResult::failure("-3"));
    EXPECT_FALSE(app.isInitSDKFinish()) << "callers keep waiting";
    host.answer("showReLogionView", BridgeResult::failure("-2"));
    app.showReLogionView();
    host.answer("openURL", BridgeResult::failure("-4"));
    app.openURL("http://x");
    // This failure leaves no trace: the list below has three lines for the four failed calls.
    host.answer("restartApplication", BridgeResult::failure("-5"));
    app.restartApp();
    EXPECT_EQ(log.at(engine::LogLevel::Error),
              (std::vector<std::string>{"isInitSDKFinish error: -3", "showReLogionView error: -2",
                                        "openURL error: -4"}));

    // Empties the capture, so the check for no lines further down speaks of getPhoneInfo alone.
    log.clear();
    host.answer("getPhoneInfo", BridgeResult::success(R"({"plat_id":5})"));
    EXPECT_EQ(app.getPhoneInfo(), R"({"plat_id":5})");
    host.answer("getPhoneInfo", BridgeResult::failure("-1"));
    EXPECT_EQ(app.getPhoneInfo(), "");
    EXPECT_TRUE(log.lines().empty()) << "getPhoneInfo prints instead of logging";
    // Two calls but one line: the successful one prints nothing.
    EXPECT_EQ(host.consoleLines(), std::vector<std::string>{"getPhoneInfo error: -1"});
}

TEST(AppUtilsTest, TheDesktopHostRefusesAPaymentAndTheRefusalIsLogged) {
    testsupport::LogCapture log;
    // The real desktop host instead of the recording one, so the refusal is its own and not a
    // prepared answer.
    engine::DesktopHost host;
    AppUtils app(host);
    EXPECT_FALSE(app.showChargeView(R"({"amount":600})"));
    // Stops the test here if there is no line, since the next check reads element 0.
    ASSERT_EQ(log.at(engine::LogLevel::Error).size(), 1u);
    // rfind with position 0 tests for a prefix; the wording after it belongs to the host and is
    // left open.
    EXPECT_EQ(log.at(engine::LogLevel::Error)[0].rfind("showChargeView error: ", 0), 0u);
}

TEST(AppUtilsTest, IosPrintsAfterASuccessfulCallOnly) {
    testsupport::LogCapture log;
    RecordingHost host(Platform::Ios);
    AppUtils app(host);
    // No answer was prepared, and the printed line shows that the recording host treats such a
    // call as a success. The line names showLoginView, the method that iOS really calls.
    app.showReLogionView();
    host.answer("sdkLogOut", BridgeResult::failure("x"));
    // Fails and prints nothing, as does getPhoneInfo after it, so the single line below comes from
    // the first call.
    app.sdkLogOut();
    host.answer("getPhoneInfo", BridgeResult::failure("x"));
    EXPECT_EQ(app.getPhoneInfo(), "");
    EXPECT_EQ(host.consoleLines(), std::vector<std::string>{"========showLoginView========="});
    EXPECT_TRUE(log.lines().empty());
}

// Runs six combinations, three platforms with and without the host's digest function. The result
// must not depend on either, and the host must not be called.
TEST(AppUtilsTest, TheDigestIsComputedInTheProcessWithOrWithoutTheHostFunction) {
    for (Platform p : {Platform::Android, Platform::Ios, Platform::Desktop}) {
        for (bool present : {false, true}) {
            RecordingHost host(p);
            host.setFunction(HostFunction::GenerateMD5, present);
            AppUtils app(host);
            // The standard MD5 digest of "abc", in lower-case hex.
            EXPECT_EQ(app.calcMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
            EXPECT_EQ(app.calcMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
            EXPECT_TRUE(host.calls().empty());
        }
    }
}

// Uses the two platform classes directly. Android's calcMD5 goes over the bridge and hands back
// the host's "ABC" as it is, unlike the digest that AppUtils works out itself.
TEST(AppUtilsTest, TheSidesOwnOperationsAppUtilsDoesNotCall) {
    RecordingHost android(Platform::Android), ios(Platform::Ios);
    android.answer("calcMD5", BridgeResult::success("ABC"));
    EXPECT_EQ(framework::AndroidAppUtils(android).calcMD5("t"), "ABC");
    framework::IosAppUtils(ios).showReLogionView();
    EXPECT_EQ(described(android), R"(static calcMD5 (Ljava/lang/String;)Ljava/lang/String; ["t"])");
    EXPECT_EQ(described(ios), "class showLoginView null");
}

}  // namespace
