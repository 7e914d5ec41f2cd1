/*
 * Checks how the local store's keys are formed and what can be read back through them. A key
 * carries the server and actor, the server and account, or no owner, and it is built from the
 * config at the time of the call, so a change of server or actor changes which values are visible.
 * Protobuf records take another path: they go to a file named by the caller and need a registry
 * with their descriptors loaded.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "framework/utils/StringUtils.h"
#include "game/manager/LocalDBManager.h"
#include "support/TestPaths.h"

namespace {

using engine::Value;

// An 8-byte id, least significant byte first.
std::string idOf(uint32_t high, uint32_t low) {
    // The low word fills bytes 0 to 3 and the high word bytes 4 to 7. 70001 is 0x11171, so the id
    // starts with 71 11 01 00.
    std::string id(8, '\0');
    for (int i = 0; i < 4; ++i) {
        id[i] = static_cast<char>((low >> (8 * i)) & 0xff);
        id[4 + i] = static_cast<char>((high >> (8 * i)) & 0xff);
    }
    return id;
}

class LocalDBManagerTest : public frameworktest::ServicesFixture {
protected:
    LocalDBManagerTest() {
        config.serverId = "12";
        config.accountName = "u9_3";
        config.actorid = idOf(0, 70001);
    }

    // Must stay ahead of config and db, which are references into it. All three are ready before
    // the constructor body writes the ids.
    game::Services& svc = makeServices();
    game::GameConfig& config = svc.gameConfig();
    game::LocalDBManager& db = svc.localDB();
};

TEST_F(LocalDBManagerTest, KeysAreScopedByTheirPrefix) {
    // The first key is L, server 12, actor 0_70001 and the name, joined with nothing between them.
    // When both flags are set, global wins.
    struct Case {
        bool global;
        bool byAccount;
        const char* stored;
    } cases[] = {
        {false, false, "L120_70001firstLogin"},
        {true, false, "LfirstLogin"},
        {false, true, "L12u9_3firstLogin"},
        {true, true, "LfirstLogin"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(db.storedKey("firstLogin", c.global, c.byAccount), c.stored);
    }
}

TEST_F(LocalDBManagerTest, ValuesAreStoredAsTextAndFlushed) {
    struct Case {
        Value value;
        const char* text;
    } cases[] = {{true, "true"}, {false, "false"}, {5, "5"}, {2.5, "2.5"}, {"yes", "yes"}};
    // Each round overwrites the same key, so the reopened store below sees the last value, "yes".
    for (const auto& c : cases) {
        db.setValueForKey("k", c.value);
        EXPECT_EQ(db.getValueForKey("k"), std::optional<std::string>(c.text));
    }

    // A second store on the same file sees what was flushed.
    engine::KeyValueStore reopened(svc.store().path());
    EXPECT_EQ(reopened.getString("L120_70001k"), "yes");
}

TEST_F(LocalDBManagerTest, EmptyTextMeansNoValue) {
    db.setValueForKey("guideSnapshot", "3-2");
    // Writing empty text hides the earlier value, and the key then reads like one that was never
    // written.
    db.setValueForKey("guideSnapshot", "");
    EXPECT_EQ(db.getValueForKey("guideSnapshot"), std::nullopt);
    EXPECT_EQ(db.getValueForKey("never written"), std::nullopt);
}

TEST_F(LocalDBManagerTest, ScopesDoNotSeeEachOther) {
    db.setValueForKey("lastLoginServer", 12, true);
    db.setValueForKey("isAutoBattle1", "yes");
    EXPECT_EQ(db.getValueForKey("lastLoginServer", true), "12");
    EXPECT_EQ(db.getValueForKey("lastLoginServer", false), std::nullopt);
    EXPECT_EQ(db.getValueForKey("isAutoBattle1", true), std::nullopt);
    EXPECT_EQ(db.getValueForKey("isAutoBattle1", false, true), std::nullopt)
        << "the account scope is read only and never written";

    // Puts the value in under its full stored key, since only reads take the account flag here.
    svc.store().setString("L12u9_3firstLogin", "true");
    EXPECT_EQ(db.getValueForKey("firstLogin", false, true), "true");

    config.serverId = "13";
    EXPECT_EQ(db.getValueForKey("isAutoBattle1"), std::nullopt) << "another server";
}

TEST_F(LocalDBManagerTest, JoiningWithoutSeparatorsLetsScopesCollide) {
    // Kept because stored data relies on the format: server "12" with actor
    // 0_70001 and server "1" with actor 20_70001 share the stored key.
    db.setValueForKey("firstLogin", "true");
    // Both pairs join to the same text: "12" with "0_70001" and "1" with "20_70001" each give
    // "120_70001".
    config.serverId = "1";
    config.actorid = idOf(20, 70001);
    ASSERT_EQ(framework::StringUtils::fixed64ToNormalStr(config.actorid), "20_70001");
    EXPECT_EQ(db.storedKey("firstLogin", false, false), "L120_70001firstLogin");
    EXPECT_EQ(db.getValueForKey("firstLogin"), "true");
}

TEST_F(LocalDBManagerTest, ProtocolRecordsRoundTripThroughAFile) {
    engine::ProtoRegistry registry;
    auto descriptors =
        files.readText(testsupport::binaryDir() + "/generated-res/proto/TestMessages.pb");
    // The descriptors have to be registered before a record can be written or read by its type
    // name.
    ASSERT_TRUE(descriptors && registry.registerDescriptorSet(*descriptors));
    const std::string path = temp.file("item.bin");
    const Value item = Value::map({{"id", 7}, {"name", "盾"}});

    auto bytes = db.writeProtobuf(path, "T1.Item", item, registry);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(db.readProtobuf(path, "T1.Item", registry), item);

    EXPECT_EQ(db.readProtobuf(temp.file("missing.bin"), "T1.Item", registry), std::nullopt);
    // Text does not fit the id field, so the write returns nothing.
    EXPECT_EQ(db.writeProtobuf(path, "T1.Item", Value::map({{"id", "seven"}}), registry),
              std::nullopt);
    EXPECT_EQ(db.readProtobuf(path, "T1.Item", registry), item) << "a failed write keeps the file";
}

}  // namespace
