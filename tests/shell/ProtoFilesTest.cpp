// The protocol's descriptor files: every one registers, the start set in its
// order and the others on first use, ids outside the modules are refused,
// and the records the client and the server build fit their messages.
#include "game/net/ProtoFiles.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ShellFixture.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

namespace shelltest {
namespace {

using engine::Value;
using game::ProtoFiles;

// Files of its own over the generated descriptors, and the shell's stage for a Game.
struct ProtoFilesTest : ShellFixture {
    // Sets only the search path and registers nothing, so each test chooses when, or whether,
    // initProtobuf runs.
    ProtoFilesTest() { descriptors.setSearchPaths({testsupport::binaryDir() + "/generated-res"}); }

    engine::FileUtils descriptors;
    engine::ProtoRegistry registry;
    // Declared last because it is built over the two members above.
    ProtoFiles protoFiles{descriptors, registry};
};

TEST_F(ProtoFilesTest, TheStartSetRegistersInItsOrderAndEveryOtherModuleOnFirstUseOnce) {
    testsupport::LogCapture log(engine::LogLevel::Error);
    protoFiles.initProtobuf();
    // Copied into a vector so that the comparison below covers the order as well as the members.
    const std::vector<int64_t> start(ProtoFiles::START_MODULES.begin(),
                                     ProtoFiles::START_MODULES.end());
    EXPECT_EQ(protoFiles.registeredModules(), start);
    // The shared file is registered too, but it is no module and so does not show in
    // registeredModules.
    EXPECT_TRUE(registry.hasFile("Common.proto"));
    const std::vector<int64_t> later = {11, 13, 15, 18, 19, 24, 25, 27, 29, 30};
    for (int64_t id : later) {
        // Checked for the whole list before any of it is registered, in both the module list and
        // the registry, so the start set is shown to have brought in none of them.
        EXPECT_FALSE(protoFiles.isRegistered(id)) << id;
        EXPECT_FALSE(registry.hasFile("M" + std::to_string(id) + ".proto")) << id;
    }
    for (int64_t id : later) EXPECT_TRUE(protoFiles.registerProto(id)) << id;
    // A second call must succeed as well; the list compared below would show a module entered
    // twice.
    for (int64_t id : later)
        EXPECT_TRUE(protoFiles.registerProto(id)) << "registered already: " << id;
    std::vector<int64_t> all = start;
    all.insert(all.end(), later.begin(), later.end());
    EXPECT_EQ(protoFiles.registeredModules(), all) << "each module once, in the order of first use";
    // GoogleTest evaluates the streamed text only when the check fails, so front() is not reached
    // on an empty log.
    EXPECT_TRUE(log.empty()) << "every file registers: " << log.texts().front();
}

TEST_F(ProtoFilesTest, IdsOutsideTheModulesAreRefusedUnreadAndAMissingFileIsNamed) {
    // 4294967295 is what -1 turns into as an unsigned 32-bit number; both forms must be refused.
    // The braces give the values one type, which the list in the loop needs.
    for (int64_t id : {int64_t{0}, int64_t{-1}, int64_t{35}, int64_t{99}, int64_t{4294967295}}) {
        std::string why;
        EXPECT_FALSE(protoFiles.registerProto(id, &why)) << id;
        EXPECT_EQ(why, "no descriptor for module " + std::to_string(id));
    }
    testsupport::TempFolder empty;
    // From here on no descriptor can be found, so the valid id 1 fails for another reason than the
    // ids above: its file is looked for and missing.
    descriptors.setSearchPaths({empty.path().string()});
    std::string why;
    EXPECT_FALSE(protoFiles.registerProto(1, &why));
    EXPECT_EQ(why, "descriptor proto/M1.pb unread: file not found");
    EXPECT_FALSE(protoFiles.isRegistered(1)) << "tried again on its next use";
    // Opened only now, so the failed attempt on module 1 above does not count among the lines.
    testsupport::LogCapture log(engine::LogLevel::Error);
    protoFiles.initProtobuf();
    // The 1 is for Common.proto, the rest is one for each start module: a file that fails does not
    // stop the ones after it.
    EXPECT_EQ(log.lines().size(), 1 + ProtoFiles::START_MODULES.size()) << "one line per file";
    EXPECT_TRUE(protoFiles.registeredModules().empty());
}

// Every record the client sends and every field its receivers read, encoded
// and decoded back: a field missing or of another type fails here.
TEST_F(ProtoFilesTest, TheGameRegistersTheStartSetAndTheProtocolRecordsFitTheirMessages) {
    makeGame();
    // The game registers into the registry of its services, not into the fixture's own, so the
    // checks from here on use this one.
    engine::ProtoRegistry& inGame = services->protoRegistry();
    EXPECT_EQ(game->protoFiles().registeredModules().size(), ProtoFiles::START_MODULES.size());
    EXPECT_FALSE(inGame.hasFile("M11.proto"));
    // The loop below encodes through the registry directly, which bypasses the loading on first
    // use, so the M27 record needs its module registered beforehand.
    ASSERT_TRUE(game->protoFiles().registerProto(27)) << "outside the start set";
    // Eight raw bytes, not text or a number.
    const Value id = std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
    // The explicit 2 keeps the trailing zero byte, so the round trip also shows that a zero inside
    // msg survives.
    const Value cache = Value::map({{"msgType", 1}, {"msg", std::string("\x0a\x00", 2)}});
    // The power is beyond 32 bits, whose unsigned limit is 4294967295, so a narrower field would
    // not give it back. The zero isPerson and the empty legionName must come back as set fields,
    // not vanish as defaults.
    const Value bookmark = Value::map({{"name", "城"},
                                       {"tileX", 3},
                                       {"tileY", 4},
                                       {"level", 5},
                                       {"isPerson", 0},
                                       {"iconId", 6},
                                       {"pendantId", 7},
                                       {"power", 123456789012},
                                       {"legionName", ""},
                                       {"buildingType", 9},
                                       {"tags", Value::list({1, 3})}});
    // The login record is taken from phoneInfo itself instead of being written out, so a field
    // added there that the message lacks fails here. Empty maps stand for messages sent or read
    // without fields.
    const std::vector<std::pair<std::string, Value>> records = {
        {"M1.M8888.S2C", Value::map({{"serverTime", 1797763992}})},
        {"M1.M9998.S2C", Value::map({{"rs", 1}, {"reason", ""}})},
        {"M1.M9999.C2S", Value::map({{"type", 2}, {"account", "acc"}, {"areId", 7}})},
        {"M1.M9999.S2C", Value::map({{"rs", 0}})},
        {"M1.M10000.C2S", services->phoneInfo().getLoginData("acc", 7)},
        {"M1.M10000.S2C", Value::map({{"rs", -5}, {"rc", 2}})},
        {"M1.M10002.C2S", Value::map({{"eventId", 101}})},
        {"M2.M20000.C2S", Value::map()},
        {"M2.M20000.S2C",
         Value::map(
             {{"rs", 0},
              {"actorInfo",
               Value::map({{"attrInfos", Value::list({Value::map({{"typeid", 1}, {"value", 20}})})},
                           {"name", "n"},
                           {"playerId", id}})},
              {"cacheInfos", Value::list({cache})}})},
        {"M2.M20008.C2S", Value::map({{"sex", 1}, {"name", "n"}})},
        {"M2.M20008.S2C", Value::map({{"rs", 0}, {"name", "n"}})},
        {"M3.M30101.C2S", Value::map({{"cacheInfo", cache}})},
        {"M3.M30102.S2C", Value::map({{"amount", 6}})},
        {"M3.M30103.S2C", Value::map()},
        {"M3.M30105.C2S", Value::map({{"type", 0}, {"scene", 1}})},
        {"M3.WorldCollectionInfos", Value::map({{"infos", Value::list({bookmark})}})},
        {"M22.M220200.C2S", Value::map()},
        {"M22.M220205.C2S", Value::map()},
        {"M22.M220012.C2S", Value::map()},
        {"M27.M270000.C2S", Value::map()},
    };
    for (const auto& [name, record] : records) {
        engine::ProtoEncoded encoded = inGame.encode(name, record);
        // Stops at the first record that does not fit and prints the encoder's reason, since its
        // bytes would be of no use to the decoder.
        ASSERT_TRUE(encoded.ok) << name << ": " << encoded.error;
        engine::ProtoDecoded decoded = inGame.decode(name, encoded.bytes);
        ASSERT_TRUE(decoded.ok) << name;
        // Whole records are compared, so a field lost on the way fails, and so does one the
        // decoder adds.
        EXPECT_EQ(decoded.value, record) << name;
    }
}

}  // namespace
}  // namespace shelltest
