/*
 * Drives SDKManager against a scripted host and checks what each call hands to the native bridge,
 * what toast the player gets and what is logged. The fixture writes a small charge table, fills
 * the game config with a known role and server, and passes in a game state that records its calls.
 * A test picks the platform, calls the manager, then reads back the method names or the last
 * record. Host calls and state calls pile up during a test, so cases that need a fresh view clear
 * them first.
 */
#include "game/manager/SDKManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "FakeGame.h"
#include "ServicesFixture.h"
#include "support/LogCapture.h"

namespace {

using engine::Platform;
using engine::Value;
using game::SDKManager;

// Android rows of channel 5, and the iOS rows (platform 187) of which two are the game's own.
const char* const CHARGE_GOODS = R"({
  "columns": ["ID", "code", "giftGold", "limit", "name", "platform", "saleStatus", "type", "unit"],
  "rows": [
    [1, 1, "QMAR_GOLD_30", 0, 30, 300, 5, 1, 1, "元宝"],
    [2, 2, "QMAR_IOS_6", 0, 6, 60, 187, 1, 1, "元宝"],
    [3, 3, "OTHER_IOS_30", 0, 30, 300, 187, 1, 1, "元宝"],
    [4, 4, "QMAR_IOS_98", 107, 98, 980, 187, 1, 1, "元宝"]
  ]
})";

class SDKManagerTest : public frameworktest::ServicesFixture {
protected:
    SDKManagerTest() {
        std::filesystem::create_directories(tables.path() / "excelConfig");
        // Each row starts with its key, followed by one value per column, so the last row has the
        // code QMAR_IOS_98, limit 98 and platform 187. The stream is a temporary and closes at the
        // end of the statement, so the table is complete before the services are made.
        std::ofstream(tables.file("excelConfig/ChargeGoodsConfig.json")) << CHARGE_GOODS;
        files.addSearchPath(tables.path().string());
        makeServices();
        sdk = std::make_unique<SDKManager>(*services);
        sdk->setGameState(&state);
        game::GameConfig& config = services->gameConfig();
        // The length is given because the text holds zero bytes and would otherwise end after the
        // first one. Each half is four bytes, lowest byte first: 9, then 3. The role id puts the
        // high half in front, as "3_9".
        config.actorid = std::string("\x09\0\0\0\x03\0\0\0", 8);  // high half 3, low half 9
        config.actorName = "曹操";
        config.level = 12;
        config.vipLevel = 3;
        config.serverId = "7";
        config.serverName = "七服";
        config.serverTime = 12.2;
        config.payCallbackURL = "http://pay/callback";
        config.platformChanleId = 3;
        config.gameId = "1";
    }
    // Ends the manager first, while the state and the services it was given are still alive.
    ~SDKManagerTest() override { sdk.reset(); }

    // Bridge methods reached (either bridge), in order.
    std::vector<std::string> bridgeMethods() const {
        std::vector<std::string> methods;
        for (const auto& call : host.calls()) {
            // Other kinds of host call are skipped, so the list holds only what went through one
            // of the two bridges.
            if (call.kind == "static" || call.kind == "class") methods.push_back(call.method);
        }
        return methods;
    }
    // The record handed to the last bridge call: parsed from its text on Android.
    Value lastRecord() const {
        // Needs at least one recorded call, and the last one must be the bridge call of interest.
        const auto& call = host.calls().back();
        // The static bridge carries one JSON text as its first argument; the other bridge gets the
        // record itself as its arguments.
        if (call.kind == "static") return engine::parseJson(call.args.at(0).asText());
        return call.args;
    }

    testsupport::TempFolder tables;
    // Declared before the manager, which holds its address, so it is also destroyed after it.
    frameworktest::FakeState state;
    std::unique_ptr<SDKManager> sdk;
};

TEST_F(SDKManagerTest, TheAutoLoginModeKeepsEverySdkCallButFourFromTheBridge) {
    // Calls the auto-login mode must keep away from the bridge.
    const std::vector<std::function<void()>> sdkCalls = {
        [&] { sdk->initSDKInfo(Value::map({{"appId", "1"}})); },
        [&] { sdk->showLoginView(); },
        [&] { sdk->showReLogionView(); },
        [&] { sdk->sdkLogOut(); },
        [&] { sdk->charge(6, 1, "60元宝", "QMAR_IOS_6"); },
        [&] { sdk->initSDKExtendData(500); },
        [&] { sdk->sendExtendDataRoleCreate(500); },
        [&] { sdk->sendExtendDataRoleLevelUp(500); },
    };
    // Calls that go through in both modes.
    const std::vector<std::function<void()>> nativeCalls = {
        [&] { sdk->canShowFloatIcon(true); },
        [&] { sdk->showWebHtmlView("html/help.html"); },
        [&] { sdk->exitApp(); },
        [&] { sdk->isInitSDKFinish(); },
    };
    for (Platform platform : {Platform::Android, Platform::Ios, Platform::Desktop}) {
        SCOPED_TRACE(engine::platformName(platform));
        host.setPlatform(platform);
        services->gameConfig().autoLoginDebug = false;
        host.clearCalls();
        for (const auto& call : nativeCalls) call();
        // The baseline, taken with the mode off: which of these methods reach the bridge differs
        // by platform, so it is measured and not written out.
        const std::vector<std::string> nativeOnly = bridgeMethods();
        host.clearCalls();
        for (const auto& call : sdkCalls) call();
        const std::size_t sdkReached = bridgeMethods().size();

        services->gameConfig().autoLoginDebug = true;
        host.clearCalls();
        for (const auto& call : sdkCalls) call();
        for (const auto& call : nativeCalls) call();
        // With the mode on, all twelve calls together must leave exactly the baseline, in the same
        // order; one SDK call slipping through would add a name.
        EXPECT_EQ(bridgeMethods(), nativeOnly);
        if (platform == Platform::Desktop) {
            EXPECT_TRUE(nativeOnly.empty());
            EXPECT_EQ(sdkReached, 1u) << "only the payment, which the desktop host refuses";
        } else {
            // Four calls are made but three arrive, because the float button and the SDK-ready
            // question each reach the bridge on one of the two platforms only.
            EXPECT_EQ(nativeOnly.size(), 3u) << "float button on iOS, SDK-ready on Android";
            EXPECT_GE(sdkReached, 7u);
        }
    }
    // The state is not cleared between platforms, so this covers all three in both modes: a single
    // toast in total.
    EXPECT_EQ(state.calls, std::vector<std::string>{"showSysMessage 充值功能暂未开启，敬请期待!"})
        << "the desktop's refused payment says so; the auto-login mode asks for none";
}

TEST_F(SDKManagerTest, AnAndroidPurchaseSendsItsRecordAsJsonText) {
    host.setPlatform(Platform::Android);
    // Title and product code are left out, so the manager fills them in itself: price 6 at rate 10
    // gives "60元宝", and the product id is built from the clock.
    sdk->charge(6, 1);
    ASSERT_EQ(bridgeMethods(), std::vector<std::string>{"showChargeView"});
    Value order = lastRecord();
    // The order of the keys is checked too; amount comes first, which the prefix check further
    // down relies on.
    EXPECT_EQ(order.keys(),
              (std::vector<std::string>{"amount", "serverId", "roleId", "roleName", "rate",
                                        "productName", "serverName", "callBackInfo", "productId",
                                        "callbackURL", "lastMoney", "roleLevel", "sociaty",
                                        "vipLevel"}));
    // The price is sent in hundredths: 6 becomes 600.
    EXPECT_EQ(order["amount"], 600);
    EXPECT_EQ(order["rate"], 10);
    // The config holds the server id as text, but the record carries a number.
    EXPECT_EQ(order["serverId"], 7);
    EXPECT_EQ(order["roleId"], "3_9") << order.toJson();
    EXPECT_EQ(order["roleName"], "曹操");
    EXPECT_EQ(order["productName"], "60元宝");
    EXPECT_EQ(order["callBackInfo"], "1");
    EXPECT_EQ(order["callbackURL"], "http://pay/callback");
    EXPECT_EQ(order["lastMoney"], "0");
    EXPECT_EQ(order["roleLevel"], "12");
    EXPECT_EQ(order["sociaty"], "null");
    EXPECT_EQ(order["vipLevel"], "3");
    // Only the first 17 characters are fixed: 14 from the clock, then 1 for the game and 03 for
    // the channel. The random tail is left out.
    EXPECT_EQ(order["productId"].asText().substr(0, 17), "20261220185312103");

    // 0.29 and 19.99 are here for their rounding. In doubles 0.29 * 100 comes to just under 29 and
    // 19.99 * 100 to just under 1999, so cutting off the fraction would give 28 and 1998.
    struct Case {
        Value price;
        int64_t amount;
    } amounts[] = {{6, 600}, {0.29, 29}, {19.99, 1999}, {648, 64800}};
    for (const Case& c : amounts) {
        host.clearCalls();
        sdk->charge(c.price, 1);
        const std::string text = host.calls().back().args.at(0).asText();
        // A match at position 0 means the text starts this way. The comma after the number makes
        // sure the amount is written whole, with no decimal part.
        EXPECT_EQ(text.rfind("{\"amount\":" + std::to_string(c.amount) + ",", 0), 0u) << text;
    }
}

TEST_F(SDKManagerTest, AnIosPurchaseCarriesThePriceUnscaledAndTheGamesProductCodes) {
    host.setPlatform(Platform::Ios);
    sdk->charge(6, 1, "60元宝", "QMAR_IOS_6");
    ASSERT_EQ(bridgeMethods().size(), 1u);
    EXPECT_EQ(services->gameConfig().chargePlatId, 187);
    // The amount stays 6, where Android sends 600. The identifiers list the codes of platform 187
    // without OTHER_IOS_30, which is on that platform but isn't the game's.
    EXPECT_EQ(lastRecord(), Value::map({{"roleId", "3_9"},
                                        {"serverId", 7},
                                        {"serverName", "七服"},
                                        {"orderTitle", "60元宝"},
                                        {"notifyURL", "http://pay/callback"},
                                        {"userInfo", "1"},
                                        {"amount", 6},
                                        {"productId", "QMAR_IOS_6"},
                                        {"identifiers", "QMAR_IOS_6,QMAR_IOS_98"}}));
}

TEST_F(SDKManagerTest, PurchasesSwitchedOffShowTheToastAndSendNothing) {
    // The switch applies before any platform difference: one toast for each of the three, and no
    // bridge call.
    services->gameConfig().isOpenCharge = false;
    for (Platform platform : {Platform::Android, Platform::Ios, Platform::Desktop}) {
        host.setPlatform(platform);
        sdk->charge(6, 1, "60元宝", "QMAR_IOS_6");
    }
    EXPECT_TRUE(bridgeMethods().empty());
    EXPECT_EQ(state.calls, std::vector<std::string>(3, "showSysMessage 充值功能暂未开启，敬请期待!"));
}

TEST_F(SDKManagerTest, ProductIdsComeFromTheRowOrFromTheClockAndFourRandomDigits) {
    // The table has a row for channel 5 with limit 30 and type 1, so its code is used as it
    // stands.
    services->gameConfig().platformChanleId = 5;
    EXPECT_EQ(sdk->getProductId(30, 1), "QMAR_GOLD_30");

    // Channel 3 has no row, so the id is put together: 14 clock digits, 3 for game and channel, 4
    // random ones, 21 in all.
    services->gameConfig().platformChanleId = 3;
    std::string first = sdk->getProductId(6, 1), second = sdk->getProductId(6, 1);
    for (const std::string& id : {first, second}) {
        ASSERT_EQ(id.size(), 21u) << id;
        EXPECT_EQ(id.substr(0, 14), "20261220185312");
        EXPECT_EQ(id.substr(14, 3), "103") << "game id, then the channel in two digits";
        EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos) << id;
    }
    EXPECT_EQ(first.substr(0, 17), second.substr(0, 17));
    EXPECT_NE(first.substr(17), second.substr(17)) << "the seeded draws differ";
}

TEST_F(SDKManagerTest, RoleReportsCarryTheRoleRecord) {
    host.setPlatform(Platform::Android);
    struct Case {
        double serverTime;
        int64_t sent;
    } times[] = {{12.2, 13}, {12, 12}, {12.9, 13}};
    // A fraction of a second is rounded up: 12.2 and 12.9 are sent as 13, while 12 stays 12.
    for (const Case& c : times) {
        services->gameConfig().serverTime = c.serverTime;
        host.clearCalls();
        sdk->initSDKExtendData(500);
        EXPECT_EQ(lastRecord(), Value::map({{"roleId", "3_9"},
                                            {"roleName", "曹操"},
                                            {"roleLevel", "12"},
                                            {"serverId", 7},
                                            {"serverName", "七服"},
                                            {"vipLevel", "3"},
                                            {"userMoney", "500"},
                                            {"serverTime", c.sent}}))
            << c.serverTime;
    }
    sdk->sendExtendDataRoleCreate(0);
    sdk->sendExtendDataRoleLevelUp(0);
    // The list starts with initSDKExtendData because the last pass of the loop cleared the calls
    // and then made that one.
    EXPECT_EQ(bridgeMethods(), (std::vector<std::string>{"initSDKExtendData",
                                                         "sendSDKExtendDataRoleCreate",
                                                         "sendSDKExtendDataRoleLevelUp"}));
}

TEST_F(SDKManagerTest, TheDesktopPurchaseIsRefusedWithItsTextAndThePaymentHookOnlyLogs) {
    testsupport::LogCapture log;
    // What the desktop host answers every bridge call.
    host.answer("showChargeView", engine::BridgeResult::failure("no bridge"));
    sdk->charge(6, 1);
    EXPECT_EQ(bridgeMethods(), std::vector<std::string>{"showChargeView"}) << "the host keeps the order";
    // The bridge's own failure is logged first, then the order's amount and type.
    EXPECT_EQ(log.at(engine::LogLevel::Error),
              (std::vector<std::string>{"showChargeView error: no bridge",
                                        "充值数据：amount:6, chargeType:1"}));
    EXPECT_EQ(state.calls, std::vector<std::string>{"showSysMessage 充值功能暂未开启，敬请期待!"});

    log.clear();
    state.calls.clear();
    host.clearCalls();
    // Even a status of 0 with "ok" leads to one log line and nothing else: no toast and no call
    // back to the bridge.
    host.inject(engine::NativeEvent::PaymentFinished,
                Value::map({{"statusCode", 0}, {"desc", "ok"}}));
    EXPECT_EQ(log.count("sdkChargeOnFinish"), 1u);
    EXPECT_TRUE(state.calls.empty());
    EXPECT_TRUE(host.calls().empty());
}

}  // namespace
