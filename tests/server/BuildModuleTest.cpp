// The building commands' handlers: which replies each command sends, in the
// server's order, what they carry, the building push after a timer pass, and
// that every record fits its module-10 message.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ServerFixture.h"
#include "engine/proto/ProtoRegistry.h"
#include "server/proxy/ResFunBuildProxy.h"
#include "support/TestPaths.h"

namespace servertest {
namespace {

using Strings = std::vector<std::string>;

// The records of a building push as "type,index,level".
Strings records(const Value& push) {
    // The push's own order is kept, so comparing the result with a list also checks the order of
    // the records. A command centre at plot 1 and level 4 gives "1,1,4".
    Strings out;
    for (const Value& r : push["buildingInfos"].items()) {
        out.push_back(std::to_string(r["buildingType"].asInt()) + "," +
                      std::to_string(r["index"].asInt()) + "," +
                      std::to_string(r["level"].asInt()));
    }
    return out;
}

// The record as its decoded message shows it: an empty list is no field.
Value asDecoded(const Value& record) {
    // Lists are rebuilt item by item because their maps may hold empty lists of their own. No item
    // is dropped here, so a list keeps its length.
    if (record.isList()) {
        std::vector<Value> items;
        for (const Value& item : record.items()) items.push_back(asDecoded(item));
        return Value::listOf(std::move(items));
    }
    // Numbers, strings and other plain values come back unchanged, which ends the recursion.
    if (!record.isMap()) return record;
    std::vector<Value::Entry> entries;
    for (const auto& [key, value] : record.entries()) {
        // A repeated field with no items leaves no bytes in the message, so decoding cannot bring
        // it back. {"rs": 0, "buildingInfos": []} becomes {"rs": 0}: zeros stay, and the round
        // trip can then be compared for equality.
        if (value.isList() && value.empty()) continue;
        entries.emplace_back(key, asDecoded(value));
    }
    return Value::mapOf(std::move(entries));
}

using BuildModuleTest = ServerFixture;

// An expected reply reads as module, command and rs, with "-" where the message has no rs. "10
// 100001 -11" is thus module 10 refusing an upgrade with -11.
TEST_F(BuildModuleTest, RepliesComeInTheServersOrder) {
    struct Case {
        const char* name;
        Value role;
        // Commands sent ahead of the tested one to bring the server into the state the row needs,
        // such as a running upgrade or full build queues.
        std::vector<std::pair<int64_t, Value>> before;
        int64_t cmdId;
        Value request;
        Strings replies;
    };
    const Value cancelUpgrade = Value::map({{"buildingType", 1}, {"index", 1}, {"order", -1}});
    const Value goldSpeedUp =
        Value::map({{"buildingType", 1}, {"index", 1}, {"order", -1}, {"useType", 1}});
    // The flag goes on a copy of the plain upgrade request. With the queues full, the plain
    // request is answered with the price under 100009, while the flagged one gets a refusal under
    // its own command, 100001 -6.
    Value autoRequest = upgrade(8, 3);
    autoRequest.set("isAutoLv", 1);
    // The lists are compared whole, so a changed order, an extra message or a missing one fails
    // the row. The order differs by command: a paid upgrade reports attributes and timers before
    // its own reply, a cancel sends its reply ahead of them.
    const Case cases[] = {
        {"upgrade paid with resources",
         city(),
         {},
         100001,
         upgrade(1, 1),
         {"2 20002 -", "3 30000 -", "2 20007 -", "10 100001 0", "2 20002 -"}},
        {"upgrade refused", city(), {}, 100001, upgrade(2, 8), {"10 100001 -11"}},
        {"cancel of a running upgrade",
         city(),
         {{100001, upgrade(1, 1)}},
         100003,
         cancelUpgrade,
         {"2 20007 -", "10 100003 0", "3 30000 -", "2 20002 -"}},
        {"cancel with nothing running", city(), {}, 100003, cancelUpgrade, {"10 100003 -2"}},
        {"speed-up finishing with gold",
         city(),
         {{100001, upgrade(1, 1)}},
         100004,
         goldSpeedUp,
         {"2 20007 -", "3 30000 -", "10 100000 0", "10 100004 0", "2 20002 -"}},
        {"speed-up refused", city(), {}, 100004, goldSpeedUp, {"10 100004 -2"}},
        {"no free queue, more to buy",
         city({attr(120, 3), attr(114, 5)}),
         {{100001, upgrade(1, 1)}, {100001, upgrade(9, 2)}, {100001, upgrade(4, 8)}},
         100001,
         upgrade(8, 3),
         {"10 100009 60"}},
        {"no free queue, sent by the auto-upgrade",
         city(),
         {{100001, upgrade(1, 1)}, {100001, upgrade(9, 2)}},
         100001,
         autoRequest,
         {"2 20002 -", "3 30000 -", "2 20007 -", "10 100001 -6"}},
        {"demolish",
         city(),
         {},
         100005,
         Value::map({{"buildingType", 4}, {"index", 8}}),
         {"10 100005 0"}},
        {"barracks order",
         city(),
         {},
         100006,
         Value::map({{"buildingType", 9}, {"index", 2}, {"typeid", 101}, {"num", 20}}),
         {"2 20002 -", "3 30000 -", "2 20007 -", "10 100006 0", "2 20007 -", "2 20002 -"}},
        {"barracks order refused",
         city(),
         {},
         100006,
         Value::map({{"buildingType", 9}, {"index", 2}, {"typeid", 101}, {"num", 101}}),
         {"10 100006 -1"}},
        {"build queue price", city(), {}, 100009, Value::map(), {"10 100009 2"}},
        {"build queue bought",
         city({attr(114, 5)}),
         {},
         100010,
         Value::map(),
         {"10 100010 0", "3 30000 -", "2 20007 -", "2 20002 -"}},
        {"switching on without paid time",
         city(),
         {},
         100012,
         Value::map({{"type", 1}}),
         {"10 100012 -1"}},
        // Once bought, the paid auto-upgrade runs and nothing simulated is delivered.
        {"auto-upgrade bought", city(), {}, 100011, Value::map(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row launches with its own role, so queues and resources used up by one row don't
        // reach the next.
        launch(c.role);
        for (const auto& [cmdId, request] : c.before) send(10, cmdId, request);
        // Drops the replies to the preparing commands. Without this they would stand in front of
        // the tested command's replies and break the comparison.
        takeDelivered();
        send(10, c.cmdId, c.request);
        EXPECT_EQ(takeDelivered(), c.replies);
    }
}

TEST_F(BuildModuleTest, RepliesCarryTheBuildingAsTheRuleLeftIt) {
    // Attribute 120 is the number of build queues, here 3. Three upgrades can therefore run at
    // once, and the fourth has to ask for a queue.
    launch(city({attr(120, 3), attr(114, 5)}));
    send(10, 100001, upgrade(1, 1));
    EXPECT_EQ(lastDelivered(100001)["buildingInfo"]["levelTime"].asInt(), 360);
    // Cancelling must reset the record as well as report success: levelTime goes from 360 back to
    // 0.
    send(10, 100003, Value::map({{"buildingType", 1}, {"index", 1}, {"order", -1}}));
    EXPECT_EQ(lastDelivered(100003)["rs"].asInt(), 0);
    EXPECT_EQ(lastDelivered(100003)["buildingInfo"]["levelTime"].asInt(), 0);

    send(10, 100001, upgrade(1, 1));
    send(10, 100001, upgrade(9, 2));
    send(10, 100001, upgrade(4, 8));
    // Clearing here matters for the last check of this block: the three accepted upgrades each
    // left a 100001 reply, and lastDelivered would otherwise find one of those.
    takeDelivered();
    send(10, 100001, upgrade(8, 3));
    const Value price = lastDelivered(100009);
    // The price travels in both rs and gold, so a positive rs under 100009 is an amount and not a
    // failure code.
    EXPECT_EQ(price["rs"].asInt(), 60);
    EXPECT_EQ(price["gold"].asInt(), 60);
    EXPECT_TRUE(lastDelivered(100001).isNull());

    launch(roleData({building(1, 1, 3), building(3, 12, 5)}));
    send(10, 100005, Value::map({{"buildingType", 3}, {"index", 12}}));
    const Value dropped = lastDelivered(100005);
    EXPECT_EQ(dropped["rs"].asInt(), 0);
    EXPECT_EQ(dropped["index"].asInt(), 12);
    EXPECT_EQ(dropped["buildingType"].asInt(), 3);
    // The plot outlives its building: the nested record keeps index 12 while its type and level
    // drop to 0. The outer buildingType still says 3, which tells the receiver what was removed.
    EXPECT_EQ(dropped["buildingInfo"]["buildingType"].asInt(), 0);
    EXPECT_EQ(dropped["buildingInfo"]["level"].asInt(), 0);
    EXPECT_EQ(dropped["buildingInfo"]["index"].asInt(), 12);
    // The command centre cannot be demolished, so this request takes the refusal path.
    send(10, 100005, Value::map({{"buildingType", 1}, {"index", 1}}));
    EXPECT_FALSE(lastDelivered(100005).has("buildingInfo")) << "a refusal carries no record";
}

TEST_F(BuildModuleTest, TheBuildingPushAfterAPassListsWhatFinishedAndWhatDependsOnIt) {
    struct Case {
        const char* name;
        int64_t cmdId;
        Value request;
        // Seconds from the command until its timer is due. The test steps to one second before
        // this moment and then onto it, so the value has to be exact.
        double wait;
        Strings pushed;
    };
    const Case cases[] = {
        // Level 4 opens the warehouse plot 9 and the field plot 14.
        {"a command centre upgrade", 100001, upgrade(1, 1), 360, {"1,1,4", "7,9,0", "0,14,0"}},
        // The drill ground's products follow the barracks' level.
        {"a barracks order",
         100006,
         Value::map({{"buildingType", 9}, {"index", 2}, {"typeid", 101}, {"num", 20}}),
         60,
         {"9,2,9", "10,4,1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launch(city());
        send(10, c.cmdId, c.request);
        // Stops one second short, at 359 s for the upgrade and 59 s for the barracks order.
        advance(c.wait - 1);
        // Discards the command's own replies, so that the next comparison sees what the timer pass
        // sends and no more.
        takeDelivered();
        // An early pass still reports timers and items but must leave out the 100000 building
        // push.
        server->onTrigger30000();
        EXPECT_EQ(takeDelivered(), (Strings{"3 30000 -", "2 20007 -"})) << "not yet";
        advance(1);
        server->onTrigger30000();
        // The records are read before takeDelivered, which empties the list of deliveries.
        EXPECT_EQ(records(lastDelivered(100000)), c.pushed);
        EXPECT_EQ(takeDelivered(), (Strings{"3 30000 -", "2 20007 -", "10 100000 0"}));
    }
}

// A field name the messages lack, or a value of another type, fails to encode.
TEST_F(BuildModuleTest, EveryRecordFitsItsModuleTenOrThreeMessage) {
    engine::ProtoRegistry registry;
    // Descriptors are read from the build directory, so the generated .pb files have to exist
    // before this test runs. The assertion stops at the first set that fails to register, since
    // later encoding errors would say little about the records.
    for (const char* file : {"Common", "M3", "M10"}) {
        std::ifstream in(testsupport::binaryDir() + "/generated-res/proto/" + file + ".pb",
                         std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        std::string why;
        ASSERT_TRUE(registry.registerDescriptorSet(bytes.str(), &why)) << file << ": " << why;
    }
    // The role has three build queues, and the two timers of 30 s give the later pass something to
    // finish besides the commands' own work.
    launch(city({attr(120, 3), attr(114, 5)}),
           timerNotify({timer(6, 0, 0, S + 30, 30), timer(10, 2, 1, S + 30, 30)}));
    // The order matters. Three upgrades fill the three queues, so the fourth produces the price
    // reply; plot 8 is demolished after its upgrade has been cancelled; and the speed-up needs the
    // upgrade of building 1 still running.
    const std::vector<std::pair<int64_t, Value>> requests = {
        {100001, upgrade(1, 1)},
        {100001, upgrade(9, 2)},
        {100001, upgrade(4, 8)},
        {100001, upgrade(8, 3)},
        {100003, Value::map({{"buildingType", 4}, {"index", 8}, {"order", -1}})},
        {100004, Value::map({{"buildingType", 1}, {"index", 1}, {"order", -1}, {"useType", 1}})},
        {100006, Value::map({{"buildingType", 9}, {"index", 2}, {"typeid", 101}, {"num", 2}})},
        {100006, Value::map({{"buildingType", 8}, {"index", 3}, {"typeid", 1}, {"num", 1}})},
        {100005, Value::map({{"buildingType", 4}, {"index", 8}})},
        {100009, Value::map()},
        {100010, Value::map()},
        {100012, Value::map({{"type", 0}})},
    };
    for (const auto& [cmdId, request] : requests) {
        const std::string c2s = "M10.M" + std::to_string(cmdId) + ".C2S";
        // The client's request is checked against its C2S message as well, before the same value
        // goes to the server.
        EXPECT_TRUE(registry.encode(c2s, request).ok) << c2s;
        send(10, cmdId, request);
    }
    // 400 s is past the 360 s upgrade and both 30 s timers, so the pass has finished work to
    // report and its pushes are checked too.
    advance(400);
    server->onTrigger30000();
    std::size_t checked = 0;
    for (const Value& d : channel.delivered) {
        const int mId = static_cast<int>(d["mId"].asInt());
        if (mId == 2) continue;  // the role's records are the role's
        Value record = asDecoded(d["data"]);
        // This mark is set on locally simulated deliveries. It is taken off so that the record
        // holds just what its message is meant to carry.
        record.erase("fromClient");
        // The message name is built from the delivery itself: module 10 and command 100001 give
        // "M10.M100001.S2C".
        const std::string s2c =
            "M" + std::to_string(mId) + ".M" + std::to_string(d["cmdId"].asInt()) + ".S2C";
        engine::ProtoEncoded encoded = registry.encode(s2c, record);
        ASSERT_TRUE(encoded.ok) << s2c << ": " << encoded.error << " " << record.toJson();
        // Encoding without an error is not enough: the decoded bytes must equal the record, which
        // also catches a value altered on the way.
        EXPECT_EQ(registry.decode(s2c, encoded.bytes).value, record) << s2c;
        ++checked;
    }
    // Guards against a loop that checks next to nothing. With twelve requests, at least thirteen
    // records must have been compared.
    EXPECT_GT(checked, requests.size());
}

}  // namespace
}  // namespace servertest
