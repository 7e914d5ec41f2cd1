// The device record: switches into GameConfig, the digest, and the packed
// login fields, read through the native bridge of a recording host.
#include <gtest/gtest.h>

#include "engine/codec/Md5.h"
#include "framework/platform/AppUtils.h"
#include "game/const/PhoneInfo.h"
#include "support/LogCapture.h"
#include "support/RecordingHost.h"

namespace {

using engine::Value;

// Declaration order matters: phone is built from config, appUtils and host, so they have to exist
// first. Changes that init() makes through phone are read back from the same config object.
struct PhoneInfoTest : ::testing::Test {
    testsupport::RecordingHost host{engine::Platform::Android};
    framework::AppUtils appUtils{host};
    game::GameConfig config{0, "android"};
    game::PhoneInfo phone{config, appUtils, host};
    testsupport::LogCapture log;

    // Takes the record as JSON text and passes a fixed 720 by 1280 screen, which is where the
    // expected "720x1280" comes from.
    void init(const std::string& json) { phone.init(engine::parseJson(json), {720, 1280}); }
};

TEST_F(PhoneInfoTest, SwitchesAreOffOnlyForFalseAndOnlyTrueTurnsTheAutoLoginOn) {
    struct Case {
        const char* record;
        bool fullPackage, openCharge, triggerGuide, autoLogin;
        int64_t channel;
    };
    // The text "false" and the boolean false both turn a switch off; a missing key or another word
    // such as "no" leaves it on. The auto login works the other way round, since "yes" is not
    // enough. When it is on, the channel becomes 9988 in place of the record's 5; without plat_id
    // it is -1.
    for (const Case& c : {
             Case{R"({})", true, true, true, false, -1},
             Case{R"({"isFullPackage":"false"})", false, true, true, false, -1},
             Case{R"({"isFullPackage":"no"})", true, true, true, false, -1},
             Case{R"({"isOpenCharge":false,"isTriggerGuide":"false"})", true, false, false, false, -1},
             Case{R"({"plat_id":5})", true, true, true, false, 5},
             Case{R"({"autoLoginDebug":"true","plat_id":5})", true, true, true, true, 9988},
             Case{R"({"autoLoginDebug":"yes","plat_id":5})", true, true, true, false, 5},
         }) {
        // Assigns into the existing object, which phone still uses, so switches set by one row do
        // not leak into the next.
        config = game::GameConfig{0, "android"};
        init(c.record);
        EXPECT_EQ(config.isFullPackage, c.fullPackage) << c.record;
        EXPECT_EQ(config.isOpenCharge, c.openCharge) << c.record;
        EXPECT_EQ(config.isTriggerGuide, c.triggerGuide) << c.record;
        EXPECT_EQ(config.autoLoginDebug, c.autoLogin) << c.record;
        EXPECT_EQ(config.platformChanleId, c.channel) << c.record;
    }
}

TEST_F(PhoneInfoTest, KeepsTheRecordWithPlatformScreenAndDigest) {
    init(R"({"model":"M1","mac":"aa:bb","channelId":7})");
    EXPECT_EQ(phone.getInfoByKey("os"), Value(1));
    EXPECT_EQ(phone.getInfoByKey("screen"), Value("720x1280"));
    // On Android the digest covers several fields joined without a separator, and a missing one
    // goes in as the text "null".
    EXPECT_EQ(phone.getInfoByKey("utma"), Value(engine::codec::md5Hex("M1aa:bbnull")));
    EXPECT_EQ(config.osName, "android");
    EXPECT_EQ(config.channelId, 7);

    init(R"({"model":"M1"})");
    EXPECT_EQ(phone.getInfoByKey("utma"), Value("")) << "no mac, no digest";

    // The platform is consulted again at each init(), so the same phone object can switch. On iOS
    // the digest is taken from imei alone, even with a mac in the record.
    host.setPlatform(engine::Platform::Ios);
    init(R"({"imei":"I9","mac":"aa:bb"})");
    EXPECT_EQ(phone.getInfoByKey("utma"), Value(engine::codec::md5Hex("I9")));
    EXPECT_EQ(config.osName, "ios");
}

TEST_F(PhoneInfoTest, PacksNetworkAndCarrierNamesAndReadsThePushChannelAfresh) {
    init(R"({"net":3,"operators":2,"imei":"I9","mac":"m","plat_id":5})");
    // The stored record has no pushChannelId, so the P1 and 12 expected below can only come from
    // this bridge reply, read while packing.
    host.answer("getPhoneInfo",
                engine::BridgeResult::success(R"({"pushChannelId":"P1","channelId":12,"imei":"I9","mac":"m"})"));
    config.version = "4.2";
    Value packed = phone.getPackPhoneInfo();
    // Names, their spelling and their order are all compared, so a renamed or moved field fails
    // here.
    EXPECT_EQ(packed.keys(), (std::vector<std::string>{"utma", "imei", "screen", "os", "model", "net",
                                                       "operators", "location", "package_name",
                                                       "package_size", "plat_id", "game_version",
                                                       "pushChannelId", "channal_id"}));
    // Numeric codes are packed as names: net 3 becomes "wifi" and operators 2 the carrier's name.
    // Absent codes fall back to "other" and its Chinese counterpart below.
    EXPECT_EQ(packed["net"], Value("wifi"));
    EXPECT_EQ(packed["operators"], Value("中国联通"));
    EXPECT_EQ(packed["imei"], Value("I9"));
    EXPECT_EQ(packed["plat_id"], Value(5));
    EXPECT_EQ(packed["game_version"], Value("4.2"));
    EXPECT_EQ(packed["pushChannelId"], Value("P1"));
    EXPECT_EQ(packed["channal_id"], Value(12));

    init(R"({})");
    // An unreadable reply must not stop the login: the two fresh fields fall back to "" and 0, the
    // failure is logged, and the rest is still packed.
    host.answer("getPhoneInfo", engine::BridgeResult::success("not json"));
    packed = phone.getLoginData("acc_1", "7");
    EXPECT_EQ(packed["net"], Value("other"));
    EXPECT_EQ(packed["operators"], Value("其他"));
    EXPECT_EQ(packed["plat_id"], Value(-1));
    EXPECT_EQ(packed["pushChannelId"], Value(""));
    EXPECT_EQ(packed["channal_id"], Value(0));
    // The login data is the packed record plus the account and area arguments.
    EXPECT_EQ(packed["account"], Value("acc_1"));
    EXPECT_EQ(packed["areId"], Value("7"));
    EXPECT_TRUE(log.has("~~~~~~~PhoneInfo解析失败~~~~~~~~~~~~~~~"));
}

TEST_F(PhoneInfoTest, TheFreshReadIsLoggedWithoutTheDeviceIds) {
    init(R"({})");
    host.answer("getPhoneInfo",
                engine::BridgeResult::success(R"({"pushChannelId":"P1","imei":"860001","mac":"aa:bb:cc"})"));
    phone.getPackPhoneInfo();
    // Fatal on purpose: without this line in the log, the two checks for absent ids would pass
    // while proving nothing.
    ASSERT_EQ(log.count("~~~not==error==getPhoneInfo=~~~"), 1u);
    EXPECT_EQ(log.count("860001"), 0u);
    EXPECT_EQ(log.count("aa:bb:cc"), 0u);
    EXPECT_EQ(log.count("P1"), 1u);
}

TEST_F(PhoneInfoTest, TheDevelopmentPlatformReadsTheHostsDeviceInformation) {
    host.setPlatform(engine::Platform::Desktop);
    host.setDeviceInfo(R"({"plat_id":3})");
    EXPECT_EQ(phone.readDeviceText(), R"({"plat_id":3})");
    // On the desktop the text comes straight from the host, without a static bridge call.
    EXPECT_TRUE(host.callsOf("static").empty());
    init(phone.readDeviceText());
    EXPECT_EQ(phone.getInfoByKey("os"), Value(3));
    EXPECT_EQ(config.osName, "windows");
}

}  // namespace
