// The development game server, driven over loopback by a bare WebSocket
// client with send frames written here by hand (never the client's codec).
// Time stands still while requests travel and moves only when a test says,
// so every remaining time below is exact.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "DevServerFixture.h"
#include "engine/net/HttpClient.h"
#include "support/LogCapture.h"
#include "support/devserver/DevCity.h"
#include "support/devserver/DevRole.h"

namespace {

using namespace devservertest;
using testsupport::DevCity;
using testsupport::DevRole;

// The two builders match the two request shapes of module 28: commands on one building take the
// bare place, while 280001 and 280002 take a list of places. Tests add the remaining fields, such
// as type or useType, to the value they get.
struct DevGameServerTest : DevServerFixture {
    static Value place(int type, int index) {
        return Value::map({{"buildingType", type}, {"index", index}});
    }
    static Value places(int type, int index) {
        return Value::map({{"buildingShortInfos", Value::list({place(type, index)})}});
    }
};

TEST_F(DevGameServerTest, AdminCentreAnswersTheServerListAndTheNoticePage) {
    // The body decides how it is compared: one with a comma is the server list and must match
    // exactly, one without a comma is only searched for within a 200 page, and the body of a 404
    // is not looked at.
    struct Case {
        std::string url;
        long status;
        std::string body;
    };
    const std::vector<Case> cases = {
        {server.adminCentre() + "?game_id=1&service=Server.GetServerList&os=other", 200,
         "127.0.0.1," + std::to_string(server.port()) + ",1,开发服务器,1,1,0"},
        {server.adminCentre() + "?service=Notice.GetNotice", 200, "开发服务器的公告页"},
        {server.adminCentre() + "?service=Server.Other", 404, ""},
        {server.adminCentre(), 404, ""},
        {"http://127.0.0.1:" + std::to_string(server.httpPort()) +
             "/other/?service=Server.GetServerList",
         404, ""},
    };
    engine::HttpClient http(director);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Declared inside the loop so that each case starts without a response. The callback
        // writes to it by reference, so the request has to finish within the same pass.
        std::optional<engine::HttpResponse> response;
        engine::HttpRequest request;
        request.url = c.url;
        http.get(request, [&](const engine::HttpResponse& r) { response = r; });
        // A request that never ends leaves the test here, before the empty optional could be
        // dereferenced below.
        ASSERT_TRUE(pump.pumpUntil([&] { return response.has_value(); }, 400));
        EXPECT_EQ(response->status, c.status);
        if (c.body.find(',') != std::string::npos) {
            EXPECT_EQ(response->body, c.body);
        } else if (c.status == 200) {
            EXPECT_NE(response->body.find(c.body), std::string::npos) << response->body;
        }
    }
}

TEST_F(DevGameServerTest, LoginIsFiveForANewAccountThenZeroAndEndsTheOlderConnection) {
    LoopbackWebSocketClient& first = connect();
    // Both requests travel in one exchange, and the replies come back in request order: the
    // gateway's 0 first, then 5 for an account seen for the first time.
    const std::vector<Reply> replies =
        exchange(first, {{1, 9999, Value::map({{"type", 1}, {"account", "alice"}, {"areId", 1}})},
                         {1, 10000, Value::map({{"account", "alice"}, {"areId", 1}})}});
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].fields, Value::map({{"rs", 0}}));
    EXPECT_EQ(replies[1].cmdId, 10000u);
    EXPECT_EQ(replies[1].fields, Value::map({{"rs", 5}}));

    LoopbackWebSocketClient& second = connect();
    // The same account now answers 0, because the first login already made its role.
    EXPECT_EQ(call(second, 1, 10000, Value::map({{"account", "alice"}})), Value::map({{"rs", 0}}));
    // The older connection is ended by the server, and its client learns of this only while the
    // loop is pumped.
    ASSERT_TRUE(pump.pumpUntil([&] { return first.closed(); }, 200));
    ASSERT_FALSE(first.messages().empty());
    // The last message before the close tells the older client why it ends: 9998 with rs 1. The
    // close itself carries 1000, the normal closure code, so the reason is only in that message.
    const std::vector<Reply> told = decode(first.messages().back());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].cmdId, 9998u);
    EXPECT_EQ(told[0].fields["rs"], Value(1));
    EXPECT_EQ(first.closeCode(), 1000);

    LoopbackWebSocketClient& empty = connect();
    // An empty account is refused with 1, and the lookup after it shows that no role was left
    // behind.
    EXPECT_EQ(call(empty, 1, 10000, Value::map({{"account", ""}})), Value::map({{"rs", 1}}));
    EXPECT_EQ(server.role(""), nullptr);
}

TEST_F(DevGameServerTest, RoleCreationFollowsTheNameRuleAndKeepsNamesUnique) {
    struct Case {
        std::string account;
        std::string name;
        int sex;
        int rs;
    };
    // The length cases fit a width of 4 to 12 in which a Chinese character counts two and a letter
    // one: "张a" is 3 and refused, "六个汉字名字" is 12 and accepted, thirteen letters are refused. The
    // order matters too: "a13" gets -2 only because "a1" took 张三 first, and the last row gets -3
    // because "a1" already has a name.
    const std::vector<Case> cases = {
        {"a1", "张三", 1, 0},
        {"a2", "abcd", 2, 0},
        {"a3", "abc", 1, -1},
        {"a4", "张a", 1, -1},
        {"a5", "六个汉字名字", 1, 0},
        {"a6", "七个汉字的名字", 1, -1},
        {"a7", "abcdefghijklm", 1, -1},
        {"a8", "ab#cd", 1, -1},
        {"a9", "ab&cd", 1, -1},
        {"a10", "ab cd", 1, -1},
        {"a11", "", 1, -1},
        {"a12", "wxyz", 3, -1},
        {"a13", "张三", 2, -2},
        {"a1", "李四", 1, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account + " " + c.name);
        LoopbackWebSocketClient& client = loggedIn(c.account);
        const Value reply = call(client, 2, 20008, Value::map({{"sex", c.sex}, {"name", c.name}}));
        EXPECT_EQ(reply["rs"], Value(c.rs));
        if (c.rs == 0) {
            EXPECT_EQ(reply["name"], Value(c.name));
        }
        // Reads the name back from the role data, so a refusal must also leave the role as it was:
        // "a1" keeps 张三 after its second attempt, and the other refused accounts still have no
        // name.
        EXPECT_EQ(call(client, 2, 20000)["actorInfo"]["name"].asText(), c.rs == 0           ? c.name
                                                                        : c.account == "a1" ? "张三"
                                                                                            : "");
    }
}

TEST_F(DevGameServerTest, HeartbeatsEveryThirtySecondsAndTheDailyResetAtLocalMidnight) {
    const int64_t start = director.getClock().wallSeconds();
    LoopbackWebSocketClient& c = loggedIn("hb");
    // Steps of one second let each beat carry the second on which it fell due. 95 seconds hold
    // three beats, and the next would come at 120.
    for (int second = 1; second <= 95; ++second) advance(1);
    // Four messages are the login's reply and three beats. The loop below starts at index 1 to
    // pass over that reply.
    ASSERT_TRUE(pump.pumpUntil([&] { return c.messages().size() >= 4; }, 200));
    std::vector<int64_t> beats;
    for (std::size_t i = 1; i < c.messages().size(); ++i) {
        for (const Reply& r : decode(c.messages()[i])) {
            EXPECT_EQ(r.cmdId, 8888u);
            beats.push_back(r.fields["serverTime"].asInt() - start);
        }
    }
    EXPECT_EQ(beats, (std::vector<int64_t>{30, 60, 90}));

    // The manual clock starts at 08:00 in Shanghai: midnight is 16 h later.
    const std::size_t before = c.messages().size();
    // Moves the wall clock to two seconds before midnight: 95 + 57503 = 57598 of the 57600
    // seconds. The jump covers many half minutes and still brings no beat, as the unchanged
    // message count shows, so beats do not follow the wall clock.
    director.getClock().jumpWall(16 * 3600 - 95 - 2);
    advance(1);
    // There is no event to wait for when nothing should come, so a few frames are run to give an
    // early reset the chance to show up.
    pump.pumpFrames(3);
    EXPECT_EQ(c.messages().size(), before) << "no reset before midnight";
    advance(1);
    ASSERT_TRUE(pump.pumpUntil([&] { return c.messages().size() > before; }, 200));
    // The first message after the remembered count must hold the reset alone. Only 97 seconds have
    // been stepped since login, so no heartbeat falls due beside it.
    const std::vector<Reply> reset = decode(c.messages()[before]);
    ASSERT_EQ(reset.size(), 1u);
    EXPECT_EQ(reset[0].moduleId, 3u);
    EXPECT_EQ(reset[0].cmdId, 30103u);
}

TEST_F(DevGameServerTest, EachConnectionHearsItsHeartbeatsFromItsOwnLogin) {
    const int64_t start = director.getClock().wallSeconds();
    LoopbackWebSocketClient& early = loggedIn("hb-early");
    for (int second = 1; second <= 10; ++second) advance(1);
    // Logs in ten seconds after the first, so its beats are expected at 40 and 70 while the first
    // connection hears 30 and 60. A timer shared by both would give them the same times.
    LoopbackWebSocketClient& late = loggedIn("hb-late");
    for (int second = 11; second <= 75; ++second) advance(1);
    // The login's reply and two beats each.
    ASSERT_TRUE(pump.pumpUntil(
        [&] { return early.messages().size() >= 3 && late.messages().size() >= 3; }, 200));
    // Times are counted from the start of the test for both connections, not from each login.
    // Filtering by command leaves out the login's reply.
    auto beats = [&](const LoopbackWebSocketClient& c) {
        std::vector<int64_t> at;
        for (std::size_t i = 0; i < c.messages().size(); ++i) {
            for (const Reply& r : decode(c.messages()[i])) {
                if (r.cmdId == 8888u) at.push_back(r.fields["serverTime"].asInt() - start);
            }
        }
        return at;
    };
    EXPECT_EQ(beats(early), (std::vector<int64_t>{30, 60}));
    EXPECT_EQ(beats(late), (std::vector<int64_t>{40, 70}));
}

TEST_F(DevGameServerTest, WhatARoleWasToldWhileAwayComesAfterItsNextLogin) {
    loggedIn("away");
    // The index of the newest connection, taken while its client still exists, to ask the server
    // about this very connection afterwards.
    const std::size_t gone = server.game().socketServer().connectionCount() - 1;
    // Dropping the client ends the connection from its side. The server notices only when pumped,
    // hence the wait that follows.
    clients.pop_back();
    ASSERT_TRUE(pump.pumpUntil([&] { return server.game().socketServer().finished(gone); }, 200));
    pump.pumpFrames(2);  // a tick after the socket went forgets the session
    // Told as a rule tells another role, with nobody there to hear it.
    server.role("away")->journal().push(
        14, 140003, Value::map({{"chatInfo", Value::map({{"context", "归来"}})}}));
    LoopbackWebSocketClient& back = loggedIn("away");
    EXPECT_EQ(nextPush(back, 140003)["chatInfo"]["context"], Value("归来"));
}

TEST_F(DevGameServerTest, CommandCentreUpgradeEndsOnItsSecondAndIsConfirmedOnce) {
    LoopbackWebSocketClient& c = loggedIn("cc");
    const Value role = call(c, 2, 20000);
    // The length 8 is given because the id contains zero bytes; built from the literal alone, the
    // string would stop after the first byte.
    EXPECT_EQ(role["actorInfo"]["playerId"].asText(),
              std::string("\x01\x00\x00\x00\x01\x00\x00\x00", 8));
    EXPECT_EQ(role["buildingInfos"][0],
              Value::map({{"buildingType", 1}, {"index", 1}, {"level", 1}, {"levelTime", 0}}));
    for (const Value& b : role["buildingInfos"].items())
        EXPECT_GT(b["level"].asInt(), 0) << b.toJson();
    EXPECT_EQ(role["itemList"].size(), 21u) << "five of each speed-up item, and two kinds of pill";
    EXPECT_EQ(role["itemList"][0], Value::map({{"typeid", 3131}, {"num", 5}}));

    // More entries than a city has buildings: refused whole, nothing paid.
    Value flood = Value::map({{"type", 1}, {"buildingShortInfos", Value::list()}});
    // All 65 entries name the same valid building, so it is their number that gets the request
    // refused. Attribute 202 still at 5000 shows that not even the first entry was paid for.
    for (int i = 0; i < 65; ++i) flood["buildingShortInfos"].push(place(1, 1));
    EXPECT_EQ(call(c, 28, 280001, flood), Value::map({{"rs", -1}}));
    EXPECT_EQ(server.role("cc")->attr(202), 5000);

    Value build = places(1, 1);
    build.set("type", 1);
    const Value started = call(c, 28, 280001, build);
    EXPECT_EQ(
        started,
        Value::map({{"rs", 0},
                    {"buildingShortInfos",
                     Value::list({Value::map({{"rs", 0}, {"buildingType", 1}, {"index", 1}})})}}));
    const Value paid = pushed(20002)["diffs"];
    // The upgrade costs 20 of each resource, 5000 to 4980 for 202. The entries are searched for,
    // so their order and further changes in the same push do not matter.
    for (int resource : {202, 203, 204}) {
        EXPECT_NE(std::find(paid.items().begin(), paid.items().end(),
                            Value::map({{"typeid", resource}, {"value", 4980}})),
                  paid.items().end())
            << paid.toJson();
    }

    // One confirmation: the seconds to wait before it, the result and remaining time it must
    // report, and whether the server also pushes the building's real state.
    struct Step {
        double wait;
        int rs;
        int levelTime;
        bool corrected;
    };
    // The upgrade takes 160 seconds. After 159 it is refused with 1 second left, and a second
    // later it succeeds. Later confirmations get the same -3, but with no time left and with a
    // correction showing level 2, because nothing is being built any more.
    const std::vector<Step> steps = {
        {159, -3, 1, false}, {1, 0, 0, false}, {0, -3, 0, true}, {3, -3, 0, true}};
    for (const Step& s : steps) {
        advance(s.wait);
        const Value reply = call(c, 28, 280002, places(1, 1));
        EXPECT_EQ(reply["buildingShortInfos"][0]["rs"], Value(s.rs));
        EXPECT_EQ(reply["buildingShortInfos"][0]["levelTime"], Value(s.levelTime));
        // Without such a push after this call the value is null, which is what the early and the
        // successful confirmation expect.
        const Value correction = pushed(280016);
        EXPECT_EQ(correction.isNull(), !s.corrected);
        if (s.corrected) {
            EXPECT_EQ(correction["buildingShortInfos"][0]["level"], Value(2));
        }
    }
    EXPECT_EQ(server.role("cc")->state<DevCity>().building(1, 1)->level, 2)
        << "a repeated confirmation raises nothing";
}

TEST_F(DevGameServerTest, BuildsOnAPlotCancelsWithSevenTenthsBackAndSpeedsUp) {
    LoopbackWebSocketClient& c = loggedIn("city");
    // Both references point into the server's own state and are taken after login, which creates
    // the role. Levels set through them further down are what the next command works with.
    DevRole& role = *server.role("city");
    DevCity& city = role.state<DevCity>();

    Value plot = places(3, 8);
    plot.set("type", 1);
    EXPECT_EQ(call(c, 28, 280001, plot)["buildingShortInfos"][0]["rs"], Value(0));
    // The new building takes over place 8: nothing of type 0 is found there any more, and type 3
    // is.
    EXPECT_EQ(city.building(0, 8), nullptr);
    ASSERT_NE(city.building(3, 8), nullptr);
    Value wrongKind = places(2, 9);
    wrongKind.set("type", 1);
    EXPECT_EQ(call(c, 28, 280001, wrongKind)["buildingShortInfos"][0]["rs"], Value(-1))
        << "plot 9 takes 3, 4 and 5";
    // useType 1 finishes the work at once. It costs nothing when 300 seconds or less are left, and
    // gold, attribute 206, when more are.
    Value free = place(3, 8);
    free.set("useType", 1);
    EXPECT_EQ(call(c, 28, 280004, free)["levelTime"], Value(0));
    EXPECT_EQ(city.building(3, 8)->level, 1);
    EXPECT_EQ(role.attr(206), 1000) << "20 s left is within the free 300 s";

    Value upgrade = places(1, 1);
    upgrade.set("type", 1);
    call(c, 28, 280001, upgrade);
    // 5000 less 10 for the building on plot 8 and 20 for this upgrade.
    EXPECT_EQ(role.attr(202), 4970);
    EXPECT_EQ(call(c, 28, 280003, place(1, 1))["rs"], Value(0));
    // Seven tenths of 20 are 14, so 4970 becomes 4984. The cancelled upgrade is gone, so
    // cancelling again gets -1 and cannot pay back twice.
    EXPECT_EQ(role.attr(202), 4984) << "14 of the 20 paid come back";
    EXPECT_EQ(call(c, 28, 280003, place(1, 1))["rs"], Value(-1));

    // Level 5 takes 810 s: two five-minute items leave 210 s, which end free.
    city.building(1, 1)->level = 5;
    call(c, 28, 280001, upgrade);
    Value items = place(1, 1);
    // useType 2 spends speed-up items and useNum says how many. Two take 600 of the 810 seconds,
    // and the push reports the 3 that remain of 5, not the 2 used.
    items.set("useType", 2);
    items.set("useNum", 2);
    EXPECT_EQ(call(c, 28, 280004, items)["levelTime"], Value(210));
    EXPECT_EQ(
        pushed(20007),
        Value::map({{"gettype", 59},
                    {"itemList", Value::list({Value::map({{"typeid", 3134}, {"num", 3}})})}}));
    // Four are asked for with three in stock. The upgrade keeps its 210 seconds, which the free
    // finish below then ends with the gold still at 1000.
    items.set("useNum", 4);
    EXPECT_EQ(call(c, 28, 280004, items)["rs"], Value(-3)) << "three left";
    Value finish = place(1, 1);
    finish.set("useType", 1);
    EXPECT_EQ(call(c, 28, 280004, finish)["levelTime"], Value(0));
    EXPECT_EQ(role.attr(206), 1000);
    EXPECT_EQ(city.building(1, 1)->level, 6);

    // Level 6 takes 1103 s: ⌈(1103 − 300) / 60⌉ = 14 gold.
    call(c, 28, 280001, upgrade);
    EXPECT_EQ(call(c, 28, 280004, finish)["rs"], Value(0));
    EXPECT_EQ(role.attr(206), 986);
    EXPECT_EQ(city.building(1, 1)->level, 7);
}

TEST_F(DevGameServerTest, ResearchAndWorkshopOrdersEndOnTheirSecond) {
    LoopbackWebSocketClient& c = loggedIn("orders");
    DevRole& role = *server.role("orders");
    DevCity& city = role.state<DevCity>();
    // The level is set by hand, so the test can order research without building the place first.
    city.building(8, 12)->level = 1;
    Value research = place(8, 12);
    research.set("typeid", 1);
    research.set("num", 1);
    EXPECT_EQ(
        call(c, 28, 280006, research)["productionInfo"],
        Value::map({{"typeid", 1}, {"num", 0}, {"state", 1}, {"remainTime", 5}, {"order", 1}}));
    // The first order is still running and fills the only place, so the same request is now
    // refused.
    EXPECT_EQ(call(c, 28, 280006, research)["rs"], Value(-4)) << "one place without VIP";

    // A confirmation names the building's place and the order's number within it, here the 1 given
    // in the reply above.
    Value confirm = place(8, 12);
    confirm.set("order", 1);
    struct Step {
        double wait;
        int rs;
        int remainTime;
    };
    // The research takes 5 seconds: refused after 4 with 1 left, done on the fifth. Asking again
    // gives -2 with no time left, and the science stays at level 1.
    for (const Step& s : std::vector<Step>{{4, -2, 1}, {1, 0, 0}, {0, -2, 0}}) {
        advance(s.wait);
        const Value reply = call(c, 28, 280007, confirm);
        EXPECT_EQ(reply["rs"], Value(s.rs));
        EXPECT_EQ(reply["remainTime"], Value(s.remainTime));
    }
    EXPECT_EQ(city.science(1), 1);

    city.building(11, 11)->level = 1;
    role.setAttr(201, 20000);
    // Just enough for the order of two: the push after it shows none left, so the material is
    // taken when the order starts, not when it ends.
    role.setItem(4012, 2);
    Value make = place(11, 11);
    make.set("typeid", 3031);
    make.set("num", 2);
    EXPECT_EQ(call(c, 28, 280006, make)["productionInfo"]["remainTime"], Value(57600));
    EXPECT_EQ(pushed(20007)["itemList"], Value::list({Value::map({{"typeid", 4012}, {"num", 0}})}));
    advance(57600);
    confirm = place(11, 11);
    // Number 1 again, although the research order had it too: the workshop's numbers do not carry
    // on from the other building's.
    confirm.set("order", 1);
    EXPECT_EQ(call(c, 28, 280007, confirm)["rs"], Value(0));
    // The finished pieces arrive only with the confirmation, reported as the new count of 2.
    EXPECT_EQ(
        pushed(20007),
        Value::map({{"gettype", 21},
                    {"itemList", Value::list({Value::map({{"typeid", 3031}, {"num", 2}})})}}));
}

TEST_F(DevGameServerTest, TheDrillGroundTurnsSoldiersOfTheTypeBelowIntoBetterOnes) {
    LoopbackWebSocketClient& c = loggedIn("drill");
    DevRole& role = *server.role("drill");
    DevCity& city = role.state<DevCity>();
    city.building(9, 2)->level = 13;
    city.building(10, 4)->level = 1;
    // Resources far above the price leave the soldiers as the only thing lacking: four would cost
    // 4 × 2620 = 10480 of attribute 202.
    for (int id : {202, 203, 204, 205}) role.setAttr(id, 100000);
    role.setSoldier(101, 3);
    // The request names the type wanted, 102. The soldiers used up are of the type below, 101, one
    // for each new one.
    Value remould = place(10, 4);
    remould.set("typeid", 102);
    remould.set("num", 4);
    EXPECT_EQ(call(c, 28, 280006, remould)["rs"], Value(-3)) << "three foot soldiers for four";
    EXPECT_EQ(role.soldier(101), 3);
    EXPECT_EQ(role.attr(202), 100000) << "a refusal takes nothing";
    EXPECT_TRUE(city.building(10, 4)->orders.empty());

    remould.set("num", 3);
    EXPECT_EQ(call(c, 28, 280006, remould)["rs"], Value(0));
    // The three are taken as soon as the order is accepted, together with 3 × 2620 = 7860 of
    // attribute 202.
    EXPECT_EQ(role.soldier(101), 0);
    EXPECT_EQ(role.attr(202), 100000 - 3 * 2620);
    EXPECT_EQ(pushed(20007)["soldierList"],
              Value::list({Value::map({{"typeid", 101}, {"num", 0}})}))
        << "the soldiers taken go to the client as their new count";
}

TEST_F(DevGameServerTest, RegenerationStepsAreConfirmedWhenDueAndNeverPastTheCeiling) {
    LoopbackWebSocketClient& c = loggedIn("regen");
    DevRole& role = *server.role("regen");
    // Energy starts one below its ceiling of 20. Attribute 107 starts at 2 and climbs no further
    // than 3, the value set in 116.
    role.setAttr(102, 19);
    role.setAttr(116, 3);
    role.setAttr(107, 2);
    struct Step {
        double wait;
        uint32_t cmdId;
        const char* field;
        int time;
        int attribute;
        int value;
    };
    // A positive time is what remains until the next step, -1 says that this call has just granted
    // one, and 0 that the ceiling is reached. The first boom request still reports the full 60
    // seconds although 1800 have passed, so its countdown begins with the first request, not with
    // the attribute's change.
    const std::vector<Step> steps = {
        {0, 20501, "energyRefTime", 1800, 102, 19}, {1799, 20501, "energyRefTime", 1, 102, 19},
        {1, 20501, "energyRefTime", -1, 102, 20},   {0, 20501, "energyRefTime", 0, 102, 20},
        {0, 20500, "boomRefTime", 60, 107, 2},      {60, 20500, "boomRefTime", -1, 107, 3},
        {60, 20500, "boomRefTime", 0, 107, 3},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.cmdId) + " after " + std::to_string(s.wait));
        advance(s.wait);
        EXPECT_EQ(call(c, 2, s.cmdId), Value::map({{"rs", 0}, {s.field, s.time}}));
        EXPECT_EQ(role.attr(s.attribute), s.value);
        // The new value is checked as a push where a step was granted, with the attribute's total
        // and not the gain.
        if (s.time == -1) {
            EXPECT_EQ(pushed(20002)["diffs"],
                      Value::list({Value::map({{"typeid", s.attribute}, {"value", s.value}})}));
        }
    }
}

TEST_F(DevGameServerTest, TenRequestsComeBackInOneFrameInOrder) {
    // The capture has to be in place before the requests are sent, since the two unanswered
    // commands are checked by their log lines.
    testsupport::LogCapture log(engine::LogLevel::Info);
    LoopbackWebSocketClient& c = loggedIn("ten");
    // Ten is the most a frame may hold. The two equal 20301 requests show that later entries see
    // the effect of earlier ones.
    const std::vector<Request> requests = {{1, 9999, Value::map({{"type", 2}})},
                                           {1, 10002, Value::map({{"eventId", 101}})},
                                           {3, 30101, Value::map()},
                                           {2, 20301, Value::map()},
                                           {2, 20301, Value::map()},
                                           {2, 20000, Value::map()},
                                           {28, 280015, Value::map()},
                                           {2, 20018, Value::map()},
                                           {28, 280010, Value::map()},
                                           {2, 20501, Value::map()}};
    const std::size_t seen = c.messages().size();
    std::vector<Reply> replies = exchange(c, requests);
    // One more message than before: all the replies share a single frame.
    EXPECT_EQ(c.messages().size(), seen + 1);
    ASSERT_EQ(replies.size(), 11u);
    // The new-player gift's push follows its claim in the same frame.
    EXPECT_EQ(replies[4].cmdId, 20007u);
    // Takes the push out, so that each reply again has the index of its request for the
    // comparisons below.
    replies.erase(replies.begin() + 4);
    for (std::size_t i = 0; i < replies.size(); ++i) {
        EXPECT_EQ(replies[i].moduleId, requests[i].moduleId);
        EXPECT_EQ(replies[i].cmdId, requests[i].cmdId);
    }
    EXPECT_EQ(replies[3].fields["rs"], Value(0));
    EXPECT_EQ(replies[4].fields["rs"], Value(-1)) << "the tutorial reward once";
    EXPECT_EQ(replies[6].fields["serverTime"], Value(director.getClock().wallSeconds()));
    // Commands the server has no answer for still get a reply, rs -10, so the client's count of
    // replies holds. Indices 7 and 8 are 20018 and 280010, and each leaves one log line.
    EXPECT_EQ(replies[7].fields, Value::map({{"rs", -10}}));
    EXPECT_EQ(replies[8].fields, Value::map({{"rs", -10}}));
    EXPECT_EQ(replies[9].fields, Value::map({{"rs", 0}, {"energyRefTime", 0}})) << "energy is full";
    EXPECT_EQ(log.count("devserver: no answer"), 2u);
    EXPECT_TRUE(log.has("devserver: no answer to module 2 command 20018"));
}

TEST_F(DevGameServerTest, AFrameThatLiesIsRefusedWholeAndTheNextConnectionIsServed) {
    // A valid login leads most of the bad frames. If entries were applied as they are read, the
    // account "liar" would have a role by the time the fault is found.
    const std::string login = entry(1, 10000, body({1, 10000, Value::map({{"account", "liar"}})}));
    const std::string gateway = entry(1, 9999, body({1, 9999, Value::map({{"type", 1}})}));
    struct Case {
        std::string name;
        std::string bytes;
        bool text;
        int closeCode;
        std::string reason;
    };
    std::string eleven;
    // Adds only ten entries. With the login put in front the frame has eleven, one above the
    // limit.
    for (int i = 0; i < 10; ++i) eleven += gateway;
    // A correct frame of two entries, from which the cut, wrongly measured and text cases are
    // made.
    const std::string frame2 = frameOf(login + gateway, 2);
    // Two MiB are 2097152 bytes, above the 1048576 allowed, so this message is closed with 1009,
    // too big, and not with 1002, protocol error.
    std::string large = login + entry(3, 30101, std::string(2u << 20, 'x'));
    // A correct length does not count its own four bytes, so it is the frame's size less 4, and
    // size less 3 claims one byte too many. "entry past the end" drops the last byte while the
    // entry still announces its full length.
    const std::vector<Case> cases = {
        {"head cut short", frame2.substr(0, 7), false, 1002, "shorter than a frame head"},
        {"length one more", big(static_cast<uint32_t>(frame2.size() - 3), 4) + frame2.substr(4),
         false, 1002, "length"},
        {"no entries", frameOf("", 0), false, 1002, "0 entries"},
        {"eleven entries", frameOf(login + eleven, 11), false, 1002, "11 entries"},
        {"entry past the end", frameOf(login + gateway.substr(0, gateway.size() - 1), 2), false,
         1002, "entry 2 runs past the end"},
        {"bytes left over", frameOf(login + gateway + "z", 2), false, 1002, "1 bytes left over"},
        {"module 0", frameOf(login + entry(0, 9999, ""), 2), false, 1002, "entry 2: module 0"},
        {"module 35", frameOf(login + entry(35, 9999, ""), 2), false, 1002, "entry 2: module 35"},
        {"body not decoding", frameOf(login + entry(1, 9999, "\x08"), 2), false, 1002,
         "entry 2: M1.M9999.C2S does not decode"},
        {"a text message", frame2, true, 1002, "a text message"},
        {"two MiB", frameOf(large, 2), false, 1009, "above 1048576"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the single warning expected below belongs to this
        // connection.
        testsupport::LogCapture log(engine::LogLevel::Info);
        LoopbackWebSocketClient& liar = connect();
        if (c.text) {
            liar.sendText(c.bytes);
        } else {
            liar.sendBinary(c.bytes);
        }
        ASSERT_TRUE(pump.pumpUntil([&] { return liar.closed(); }, 400));
        EXPECT_EQ(liar.closeCode(), c.closeCode);
        // No reply was sent before the close, not even for the valid entry in front.
        EXPECT_TRUE(liar.messages().empty());
        ASSERT_EQ(log.at(engine::LogLevel::Warn).size(), 1u);
        const std::string line = log.at(engine::LogLevel::Warn)[0];
        // Connections are numbered in the order they were made. The healthy one at the end of each
        // pass takes a number too, so the bad ones go up by two. Comparing with rfind at position
        // 0 accepts the text only at the start of the line.
        EXPECT_EQ(
            line.rfind("devserver: connection " + std::to_string(clients.size() - 1) + " closed: ",
                       0),
            0u)
            << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
        EXPECT_EQ(server.role("liar"), nullptr) << "nothing of the frame applied";
        // Has to stay last in the pass: it adds a client, and the number expected above is taken
        // from the count of clients.
        EXPECT_EQ(call(connect(), 1, 9999, Value::map({{"type", 1}})), Value::map({{"rs", 0}}));
    }
}

}  // namespace
