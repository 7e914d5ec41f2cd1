/*
 * Checks the telemetry records built from phone data, the game config and stored flags, and how
 * they are signed. Each record is a map with a token made for it and a sign computed from its
 * field values and a key. The first record of a kind fixes which fields count for later signs of
 * that kind. Stored flags decide whether some records are built at all, and building or sending
 * them must cause no network traffic.
 */
#include "game/log/ZorbLog.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "ServicesFixture.h"
#include "engine/codec/Md5.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "game/log/LogUtils.h"
#include "support/FramePump.h"
#include "support/LoopbackHttpServer.h"

namespace {

using engine::Platform;
using engine::Value;
using game::ZorbLog;

class ZorbLogTest : public frameworktest::ServicesFixture {
protected:
    // The platform and the bridge's answer are set before the phone data is read, since that is
    // what the log is built from. The times give the durations expected later: 1030 - 1000 = 30
    // for startup_times and 1100 - 1030 = 70 for fill_register_msg_times.
    ZorbLogTest() {
        settings.telemetrySignKey = "Test#Key!0123";
        host.setPlatform(Platform::Android);
        host.answer("getPhoneInfo",
                    engine::BridgeResult::success(R"({"model":"m1","plat_id":5,"utma":"abc"})"));
        makeServices();
        game::GameConfig& config = services->gameConfig();
        config.serverId = "7";
        config.userId = 42;
        config.accountName = "zhang";
        config.startGameTime = 1000;
        config.showLoginViewTime = 1030;
        config.registerOverTime = 1100;
        log = std::make_unique<ZorbLog>(*services, ZorbLog::phoneInfoFromBridge(*services),
                                        settings);
    }
    std::string md5(const std::string& text) { return engine::codec::md5Hex(text); }

    std::unique_ptr<ZorbLog> log;
};

TEST_F(ZorbLogTest, TheSignFollowsTheFirstRecordsSortedFieldsThenTheKey) {
    Value first = log->accountLoginLog();
    ASSERT_TRUE(first.isMap());
    const std::string token = first["token_time"].asText();
    // model, plat_id, server_id, startup_times, token_time, user_name, utma
    EXPECT_EQ(first["sign"], md5("m1" "5" "7" "30" + token + "5_42" "abc" "Test#Key!0123"));

    // Working on a clone keeps first unchanged for the comparison, and the old sign is removed so
    // that packLogData has to write a new one.
    Value later = first.clone();
    later.erase("sign");
    later.set("aaa_new", "left out");
    log->packLogData("user", "login", later);
    EXPECT_EQ(later["sign"], first["sign"]) << "a field the first record lacked stays out";

    Value other = first.clone();
    other.erase("sign");
    other.set("aaa_new", "counted");
    log->packLogData("user", "login2", other);
    // Under a new kind the extra field is part of the first record, and its name sorts before
    // model, so its value leads the text.
    EXPECT_EQ(other["sign"], md5("counted" "m1" "5" "7" "30" + token + "5_42" "abc" "Test#Key!0123"))
        << "another kind fixes its own list";
}

TEST_F(ZorbLogTest, TheTokenIsTheDigestOfTheDeviceTheTimeAndARandomNumber) {
    // The generator is copied before the record is built, so the copy draws the same six-digit
    // number as the log does. Copying it afterwards would give a different one.
    std::mt19937 copy = services->random();
    Value record = log->logActiveLog();
    const int drawn = std::uniform_int_distribution<int>(100000, 999999)(copy);
    EXPECT_EQ(record["token_time"], md5("abc" "1797763992" + std::to_string(drawn)));
    EXPECT_EQ(record["user_name"], "5_42");
    EXPECT_EQ(record["server_id"], "7");
    EXPECT_EQ(record["model"], "m1");
}

TEST_F(ZorbLogTest, OnTheDesktopThePlatformIdIsMinusOne) {
    host.setPlatform(Platform::Desktop);
    ZorbLog desktop(*services, Value::map({{"plat_id", 5}}), settings);
    Value record = desktop.logActiveLog();
    // The desktop value wins even over a platform id handed in explicitly, and the user name is
    // built from the result.
    EXPECT_EQ(record["plat_id"], -1);
    EXPECT_EQ(record["user_name"], "-1_42");
    ZorbLog empty(*services, ZorbLog::phoneInfoFromBridge(*services), settings);
    EXPECT_EQ(empty.logActiveLog()["plat_id"], -1) << "the bridge has no record here";
}

TEST_F(ZorbLogTest, TheFlagsDecideWhichRecordsAreBuilt) {
    Value install = log->logActiveLog();
    EXPECT_FALSE(install.isNull());
    services->store().setInteger("isLogActive", 1);
    EXPECT_TRUE(log->logActiveLog().isNull());

    struct Built {
        const char* name;
        std::function<Value()> build;
    } registers[] = {
        {"select_server", [&] { return log->selectServerLog(); }},
        {"into_game_loading", [&] { return log->intoGameLoading(); }},
        {"into_game", [&] { return log->intoGame(); }},
    };
    // The login record comes first because building it refreshes is_request, which the three
    // register records depend on.
    EXPECT_EQ(log->accountLoginLog()["startup_times"], 30);
    EXPECT_TRUE(services->gameConfig().is_request);
    for (const Built& b : registers) {
        Value record = b.build();
        EXPECT_EQ(record["startup_times"], 30) << b.name;
        EXPECT_EQ(record["fill_register_msg_times"], 70) << b.name;
    }

    // The stored key is the account name followed by is_request. Once it is set, the next login
    // record turns the config flag off, and the register records come back null.
    services->localDB().setValueForKey("zhangis_request", 1, true);
    EXPECT_FALSE(log->accountLoginLog().isNull()) << "the login record is always built";
    EXPECT_FALSE(services->gameConfig().is_request);
    for (const Built& b : registers) EXPECT_TRUE(b.build().isNull()) << b.name;
}

TEST_F(ZorbLogTest, NothingReachesTheNetwork) {
    engine::Director director;
    engine::HttpClient http{director};
    testsupport::LoopbackHttpServer server{director};
    services->gameConfig().statistics_url = server.url("/log");
    log->logActiveLog();
    log->accountLoginLog();
    log->selectServerLog();
    log->intoGameLoading();
    log->intoGame();
    game::LogUtils::send("user", "login", Value::map({{"a", 1}}), server.url("/log"),
                         engine::Callback::lambda([] { ADD_FAILURE() << "no reply is handled"; }));
    // Ten frames with the server's sockets in the wait set give a stray request the chance to
    // arrive before the counts are checked.
    testsupport::FramePump pump{[&](double dt) { director.stepFrame(dt); }};
    pump.addWaitSet([&](std::vector<pollfd>& fds) { server.appendWaitSet(fds); });
    pump.pumpFrames(10);
    EXPECT_EQ(http.openCount(), 0u);
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
