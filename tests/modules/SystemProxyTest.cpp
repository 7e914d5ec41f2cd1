// The system proxy: module-1 and purchase messages as proxy events, the
// heartbeat mark set before any listener hears the push, the gateway and
// scene-report requests, and the client cache filled from the role data,
// uploaded whole on each change and emptied at logout.
#include <gtest/gtest.h>

#include "framework/FakeGame.h"
#include "framework/ServicesFixture.h"
#include "framework/event/MsgCenter.h"
#include "game/const/ClientCacheType.h"
#include "game/events/AppEvent.h"
#include "game/proxy/SystemProxy.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace {

using engine::Value;
using game::AppEvent;
using game::ClientCacheType::WORLD_COLLECTION;

// Feeds the system proxy replies by command number and checks the three places its work shows:
// events heard by listeners, requests recorded by the fake game's channel, and the client cache.
// Cache entries hold a record encoded as a protobuf message, so the fixture registers the M3
// descriptors before any test encodes or decodes one. Role data (20000) fills the cache,
// updateProtoGeneratedMessage replaces an entry and uploads, and resetAttr empties it.
class SystemProxyTest : public frameworktest::ServicesFixture {
protected:
    SystemProxyTest() {
        std::string why;
        const std::optional<std::string> m3 =
            files.readText(testsupport::binaryDir() + "/generated-res/proto/M3.pb");
        // A constructor cannot use the fatal ASSERT macros, so a failed load is recorded here and
        // the test body still runs.
        EXPECT_TRUE(m3 && services->protoRegistry().registerDescriptorSet(*m3, &why)) << why;
        proxy->setMsgCenter(&centre);
        proxy->setGame(&game);
        proxy->registerNetEvents();
        game.proxies["System"] = proxy.get();
    }
    ~SystemProxyTest() override {
        // Runs while centre and game are still alive, since members are destroyed only after this
        // body; the proxy was given plain pointers to both.
        proxy->finalize();
        proxy = nullptr;
    }

    // Heard under "PROXY_EVENT": "<event> <record>".
    void listen(std::string_view event) {
        // Copies the event name into the callback, because a string_view could outlive the text it
        // points to.
        auto note =
            engine::Callback::lambda([this, event = std::string(event)](const Value& record) {
                heard.push_back(event + " " + record.toJson());
            });
        listeners.push_back(note);
        proxy->addEventListener(std::string(event), note);
    }
    // Places count up from tileX 10, so two names give 10,20 and 11,20. The same names always
    // build the same record, which lets a test compare encoded bytes.
    Value bookmarks(std::initializer_list<const char*> names) const {
        Value infos = Value::list();
        int x = 10;
        for (const char* name : names)
            infos.push(Value::map({{"name", name}, {"tileX", x++}, {"tileY", 20}}));
        return Value::map({{"infos", infos}});
    }
    std::string encoded(const Value& record) const {
        return services->protoRegistry().encode("M3.WorldCollectionInfos", record).bytes;
    }
    // The bookmark names of a sent upload's entry.
    std::vector<std::string> uploadedNames(const Value& request) const {
        // Decodes the bytes that were really sent instead of comparing them, so a failure shows
        // the names.
        std::vector<std::string> names;
        const Value entry = request["obj"]["cacheInfo"];
        EXPECT_EQ(entry["msgType"].asInt(), WORLD_COLLECTION);
        engine::ProtoDecoded decoded =
            services->protoRegistry().decode("M3.WorldCollectionInfos", entry["msg"].asText());
        EXPECT_TRUE(decoded.ok);
        for (const Value& info : decoded.value["infos"].items())
            names.push_back(info["name"].asText());
        return names;
    }

    // Members are initialised in the order they are declared, so this has to stay above game,
    // which is built from it. The constructor body relies on the services as well.
    game::Services& servicesMade = makeServices();
    framework::MsgCenter centre;
    frameworktest::FakeGame game{servicesMade};
    engine::RefPtr<game::SystemProxy> proxy = engine::make<game::SystemProxy>();
    std::vector<std::string> heard;
    std::vector<engine::Callback> listeners;
};

TEST_F(SystemProxyTest, ConnectionRepliesAndPushesReachTheStatesAsProxyEventsWithTheirRecord) {
    struct Case {
        int64_t cmd;
        std::string_view event;
        Value record;
    };
    const Case cases[] = {
        {9999, AppEvent::PROXY_SYSTEM_LOGINGATE, Value::map({{"rs", 0}})},
        {10000, AppEvent::PROXY_SYSTEM_LOGIN, Value::map({{"rs", 5}})},
        {9998, AppEvent::PROXY_SYSTEM_OTHERLOGIN, Value::map({{"rs", 1}, {"reason", ""}})},
        {30102, AppEvent::PROXY_SYSTEM_CHARGESUCESS, Value::map({{"amount", 6}})},
        {8888, AppEvent::PROXY_SYSTEM_HEARTBEAT, Value::map({{"serverTime", 1797764000}})},
    };
    // All five events are listened to at once, so a command that raised a second event or the
    // wrong one would add a line to heard and fail the comparison.
    for (const Case& c : cases) listen(c.event);
    for (const Case& c : cases) {
        heard.clear();
        proxy->syncNetRecv(c.cmd, c.record);
        EXPECT_EQ(heard, (std::vector<std::string>{std::string(c.event) + " " + c.record.toJson()}))
            << c.cmd;
    }
    heard.clear();
    proxy->syncNetRecv(30103, Value::map());
    EXPECT_TRUE(heard.empty()) << "the daily reset is the Game's, not this proxy's";
}

TEST_F(SystemProxyTest, AHeartbeatSetsTheMarkBeforeAnyListenerRuns) {
    // Moves the clock on 40 seconds, which is where the 40000 ms in the log line below come from.
    step(40);
    services->gameConfig().lastHeartbeatTime = 0;
    // Neither the cleared mark nor a time, so a listener that never ran cannot pass for one that
    // saw the right value.
    int64_t markSeen = -1;
    // Reads the mark at the moment the event arrives; checking it after syncNetRecv would not tell
    // whether it was set before or after the listeners ran.
    auto listener =
        engine::Callback::lambda([&] { markSeen = services->gameConfig().lastHeartbeatTime; });
    proxy->addEventListener(std::string(AppEvent::PROXY_SYSTEM_HEARTBEAT), listener);
    testsupport::LogCapture log;
    proxy->syncNetRecv(8888, Value::map({{"serverTime", 1797764000}}));
    // The mark is the local wall clock, not the serverTime in the push.
    EXPECT_EQ(markSeen, clock.wallSeconds());
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error, "=======网络延迟：40000.000000 ms==============="))
        << "no request: the process clock";
}

TEST_F(SystemProxyTest, TheGatewayAndTheSceneReportGoStraightToTheChannel) {
    // The two commands go out under different modules, 9999 under 1 and 30105 under 3. The JSON
    // comparison also fixes the field names and their order.
    proxy->onTriggerNet9999Req(Value::map({{"type", 1}, {"account", "player_1"}, {"areId", 120}}));
    proxy->onTriggerNet30105Req(Value::map({{"type", 0}, {"scene", 1}}));
    proxy->onTriggerNet30105Req(Value::map({{"type", 1}, {"scene", 1}}));
    ASSERT_EQ(game.channel.sent.size(), 3u);
    EXPECT_EQ(game.channel.sent[0].toJson(),
              R"({"moduleId":1,"cmdId":9999,"obj":{"type":1,"account":"player_1","areId":120}})");
    EXPECT_EQ(game.channel.sent[1].toJson(),
              R"({"moduleId":3,"cmdId":30105,"obj":{"type":0,"scene":1}})");
    EXPECT_EQ(game.channel.sent[2].toJson(),
              R"({"moduleId":3,"cmdId":30105,"obj":{"type":1,"scene":1}})");
}

TEST_F(SystemProxyTest, TheRoleDataReplacesTheCacheAndTheBookmarksDecode) {
    auto entry = [](const std::string& msg) {
        return Value::map({{"msgType", WORLD_COLLECTION}, {"msg", msg}});
    };
    struct Case {
        const char* what;
        Value roleData;
        std::optional<std::vector<std::string>> names;  // nothing: does not decode
    };
    // The cases run on one proxy in this order, so each must replace what the one before left.
    // Role data without entries gives an empty record, which is not a failure; only bytes that do
    // not decode give no value.
    const Case cases[] = {
        {"no cache entries", Value::map({{"rs", 0}}), std::vector<std::string>{}},
        {"the later entry of a type wins",
         Value::map({{"cacheInfos", Value::list({entry(encoded(bookmarks({"old"}))),
                                                 entry(encoded(bookmarks({"金矿", "铁矿"})))})}}),
         std::vector<std::string>{"金矿", "铁矿"}},
        {"bytes that are no message",
         Value::map({{"cacheInfos", Value::list({entry("\xff\xff\xff")})}}), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::LogCapture log;
        proxy->syncNetRecv(20000, c.roleData);
        std::optional<Value> decoded = proxy->getCacheProtoMsgByType(WORLD_COLLECTION);
        // The error must be logged exactly when decoding fails, so this also catches one logged
        // for an empty cache.
        EXPECT_EQ(
            log.contains(engine::LogLevel::Error, "==========世界收藏数据解析失败！！==========="),
            !c.names);
        ASSERT_EQ(decoded.has_value(), c.names.has_value());
        if (!decoded) continue;
        std::vector<std::string> names;
        for (const Value& info : (*decoded)["infos"].items())
            names.push_back(info["name"].asText());
        EXPECT_EQ(names, *c.names);
    }
}

TEST_F(SystemProxyTest, EachUploadReplacesTheStoredEntryAndSendsTheWholeList) {
    proxy->updateProtoGeneratedMessage(WORLD_COLLECTION, bookmarks({"金矿"}));
    // The second record holds both bookmarks, not just the added one: the caller passes the full
    // list, and the upload and the stored entry both take it whole.
    proxy->updateProtoGeneratedMessage(WORLD_COLLECTION, bookmarks({"金矿", "铁矿"}));
    ASSERT_EQ(game.channel.sent.size(), 2u);
    EXPECT_EQ(game.channel.sent[0]["cmdId"].asInt(), 30101);
    EXPECT_EQ(uploadedNames(game.channel.sent[0]), (std::vector<std::string>{"金矿"}));
    EXPECT_EQ(uploadedNames(game.channel.sent[1]), (std::vector<std::string>{"金矿", "铁矿"}));
    EXPECT_EQ(proxy->getCacheInfoByType(WORLD_COLLECTION)["msg"].asText(),
              encoded(bookmarks({"金矿", "铁矿"})));

    testsupport::LogCapture log;
    // Text where the message has a repeated field makes the encoding fail, and that has to stop
    // the upload before anything reaches the channel.
    proxy->updateProtoGeneratedMessage(WORLD_COLLECTION, Value::map({{"infos", "not a list"}}));
    EXPECT_EQ(game.channel.sent.size(), 2u) << "a record that does not encode is not sent";
    EXPECT_FALSE(log.at(engine::LogLevel::Error).empty());

    proxy->resetAttr();
    EXPECT_TRUE(proxy->getCacheInfoByType(WORLD_COLLECTION).isNull()) << "logout empties the cache";
}

}  // namespace
