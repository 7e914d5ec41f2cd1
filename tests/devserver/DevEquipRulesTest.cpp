// The development server's equipment: a new role's items in its role data,
// wearing onto a slot (the item there going to storage) and dressing a
// position from the storage, upgrading with fed items by the level table,
// exchanging two positions and expanding the storage for gold. Every change
// is pushed as 20007 `equipinfos`; a refusal pushes nothing.
#include "support/devserver/DevEquipRules.h"

#include <map>

#include "DevServerFixture.h"

namespace devservertest {
namespace {

using testsupport::DevEquipRules;
using testsupport::DevRole;

// A new role's items (NewRole.json), numbered in order; the protocol carries
// each id as its eight bytes.
const Value WORN_ATTACK = DevRole::idBytes(1), STORED_LIFE = DevRole::idBytes(2),
            STORED_ATTACK = DevRole::idBytes(3), STORED_ATTACK_Q2 = DevRole::idBytes(4),
            TICKET = DevRole::idBytes(5);

struct DevEquipRulesTest : DevServerFixture {
    LoopbackWebSocketClient& c = loggedIn("e1");
    // The item records the last call pushed, by id.
    std::map<std::string, Value> pushedItems() const {
        std::map<std::string, Value> out;
        for (const Reply& r : following()) {
            if (r.cmdId != 20007) continue;
            for (const Value& item : r.fields["equipinfos"].items()) out[item["id"].asText()] = item;
        }
        return out;
    }
    int64_t positionOf(const Value& id) const { return pushedItems().at(id.asText())["position"].asInt(); }
};

TEST_F(DevEquipRulesTest, ANewRolesItemsAndGeneralsAreInItsRoleData) {
    const Value data = call(c, 2, 20000);
    ASSERT_EQ(data["equipinfos"].size(), 5u);
    EXPECT_EQ(data["equipinfos"][0]["id"], WORN_ATTACK);
    EXPECT_EQ(data["equipinfos"][0]["typeid"].asInt(), 11);
    EXPECT_EQ(data["equipinfos"][0]["position"].asInt(), 1);
    EXPECT_EQ(data["equipinfos"][0]["upproperty"].asInt(), 12);
    EXPECT_EQ(data["equipinfos"][4]["type"].asInt(), 2) << "an experience ticket";
    ASSERT_EQ(data["generalinfo"].size(), 2u);
    EXPECT_EQ(data["generalinfo"][0]["generalSoul"].size(), 3u);
    EXPECT_EQ(data["generalinfo"][1]["generalId"].asInt(), 7);
}

TEST_F(DevEquipRulesTest, WearingPutsAnItemOnItsSlotAndSendsTheOneThereToStorage) {
    struct Case {
        const char* what;
        Value request;
        int64_t rs;
    } refused[] = {
        {"another attribute's slot", Value::map({{"type", 1}, {"id", STORED_LIFE}, {"position", 1}, {"upproperty", 12}}), -1},
        {"a ticket", Value::map({{"type", 1}, {"id", TICKET}, {"position", 1}, {"upproperty", 0}}), -1},
        {"no such position", Value::map({{"type", 1}, {"id", STORED_ATTACK}, {"position", 7}, {"upproperty", 12}}), -1},
    };
    for (const Case& r : refused) {
        EXPECT_EQ(call(c, 13, 130002, r.request)["rs"].asInt(), r.rs) << r.what;
        EXPECT_TRUE(pushedItems().empty()) << r.what;
    }
    EXPECT_EQ(call(c, 13, 130002,
                   Value::map({{"type", 1}, {"id", STORED_ATTACK}, {"position", 1}, {"upproperty", 12}}))["rs"]
                  .asInt(),
              0);
    EXPECT_EQ(pushedItems().size(), 2u);
    EXPECT_EQ(positionOf(STORED_ATTACK), 1);
    EXPECT_EQ(positionOf(WORN_ATTACK), 0);

    // Dressing position 2 takes the best stored item of each attribute.
    EXPECT_EQ(call(c, 13, 130002, Value::map({{"type", 2}, {"position", 2}}))["rs"].asInt(), 0);
    EXPECT_EQ(pushedItems().size(), 2u);
    EXPECT_EQ(positionOf(STORED_ATTACK_Q2), 2) << "quality 2 before quality 1";
    EXPECT_EQ(positionOf(STORED_LIFE), 2);

    EXPECT_EQ(call(c, 13, 130006, Value::map({{"posione", 1}, {"positwo", 2}}))["rs"].asInt(), 0);
    EXPECT_EQ(positionOf(STORED_ATTACK), 2);
    EXPECT_EQ(positionOf(STORED_ATTACK_Q2), 1);
    EXPECT_EQ(positionOf(STORED_LIFE), 1);
    ASSERT_EQ(pushed(20007)["generals"].size(), 1u);
    EXPECT_EQ(pushed(20007)["generals"][0]["position"].asInt(), 2) << "general 1 moved with its position";

    EXPECT_EQ(call(c, 13, 130003, Value::map({{"id", STORED_ATTACK}}))["rs"].asInt(), 0);
    EXPECT_EQ(positionOf(STORED_ATTACK), 0);
    EXPECT_EQ(call(c, 13, 130003, Value::map({{"id", STORED_ATTACK}}))["rs"].asInt(), -1) << "stored already";
}

TEST_F(DevEquipRulesTest, FeedingClimbsTheLevelsAndTheFedItemsAreGone) {
    struct Case {
        const char* what;
        Value useids;
        int64_t rs;
    } refused[] = {
        {"nothing fed", Value::list(), -1},
        {"fed to itself", Value::list({WORN_ATTACK}), -1},
        {"an unknown item", Value::list({DevRole::idBytes(99)}), -1},
        {"the same item twice", Value::list({STORED_LIFE, STORED_LIFE}), -1},
    };
    for (const Case& r : refused) {
        EXPECT_EQ(call(c, 13, 130001, Value::map({{"id", WORN_ATTACK}, {"useids", r.useids}}))["rs"].asInt(),
                  r.rs)
            << r.what;
        EXPECT_TRUE(pushedItems().empty()) << r.what;
    }
    // 150 (a quality-1 level-1 item) + 100 (the ticket) against 200 for level 2.
    EXPECT_EQ(call(c, 13, 130001,
                   Value::map({{"id", WORN_ATTACK}, {"useids", Value::list({STORED_ATTACK, TICKET})}}))["rs"]
                  .asInt(),
              0);
    const auto items = pushedItems();
    EXPECT_EQ(items.at(WORN_ATTACK.asText())["level"].asInt(), 2);
    EXPECT_EQ(items.at(WORN_ATTACK.asText())["exp"].asInt(), 50);
    EXPECT_EQ(items.at(STORED_ATTACK.asText())["typeid"].asInt(), 0);
    EXPECT_EQ(items.at(TICKET.asText())["typeid"].asInt(), 0);
    EXPECT_EQ(call(c, 2, 20000)["equipinfos"].size(), 3u);
}

TEST_F(DevEquipRulesTest, TheStorageGrowsForFiftyGoldUntilTheGoldIsShort) {
    // A new role has 1,000 gold and room for 50.
    for (int n = 1; n <= 20; ++n) {
        const Value reply = call(c, 13, 130007);
        ASSERT_EQ(reply["rs"].asInt(), 0) << n;
        EXPECT_EQ(reply["count"].asInt(), 50 + n * DevEquipRules::EXPANSION);
    }
    EXPECT_EQ(call(c, 13, 130007)["rs"].asInt(), DevEquipRules::GOLD_SHORT);
    EXPECT_TRUE(pushed(20002).isNull());
}

}  // namespace
}  // namespace devservertest
