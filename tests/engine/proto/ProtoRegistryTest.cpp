/*
 * Checks that ProtoRegistry turns Value maps into protobuf wire bytes and back, looking messages
 * up by name in a descriptor set read from disk. The fixture registers that set into a fresh
 * registry before each test, and a test then drives encode, decode, the caps on repeated fields,
 * registration or logging. Several tests compare against wire bytes spelled out by hand, so a
 * mistake made alike in both directions still shows. A reload empties the registry, so descriptors
 * must be registered again before a message can be used.
 */
#include "engine/proto/ProtoRegistry.h"

#include <google/protobuf/stubs/logging.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace {

using engine::ProtoRegistry;
using engine::Value;

// Reads the set from the build tree, so it has to be generated before the tests run. An unreadable
// file gives an empty string here instead of a failure.
std::string testDescriptors() {
    auto bytes = engine::FileUtils().readText(testsupport::binaryDir() +
                                              "/generated-res/proto/TestMessages.pb");
    return bytes ? *bytes : std::string();
}

// A length-delimited field of the protobuf wire format (field numbers < 16).
std::string delimited(int field, const std::string& body) {
    // The key is the field number shifted left by three, plus wire type 2: field 4 gives 0x22. The
    // length is written as one byte, so a body must stay below 128 bytes; from there on the top
    // bit would announce a further length byte.
    return std::string(1, static_cast<char>(field << 3 | 2)) + static_cast<char>(body.size()) +
           body;
}

// A set with one file "TestMessages.proto" that holds only a message of that name.
std::string otherFileNamedLikeTheTestOne(const std::string& messageName) {
    // In a file descriptor, field 1 is the name, 2 the package and 4 a message, whose own field 1
    // is its name. "Other" therefore becomes the message T1.Other.
    std::string file = delimited(1, "TestMessages.proto") + delimited(2, "T1") +
                       delimited(4, delimited(1, messageName));
    return delimited(1, file);
}

// Appending char by char keeps zero bytes, which a string built from a C literal would end at.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

class ProtoRegistryTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes googletest skip the test body, so no test runs against a
    // registry without descriptors.
    void SetUp() override { ASSERT_TRUE(registry.registerDescriptorSet(testDescriptors())); }

    ProtoRegistry registry;
};

TEST_F(ProtoRegistryTest, RoundTripKeepsEveryKindExactlyAndOnlyTheFieldsGiven) {
    // 2^62 + 1 needs 63 bits while a double holds 53, so the final 1 is lost if the value passes
    // through a double on its way.
    const int64_t big = (int64_t{1} << 62) + 1;
    Value item = Value::map({{"id", 7}, {"count", 2}, {"name", "弓"}});
    // The values sit at the edges of their kinds: the largest u64 does not fit an int64, INT64_MIN
    // and INT64_MAX are the signed limits, and the ids and the first tag contain zero bytes. Empty
    // text, false and an empty map are given on purpose, since they must come back as present and
    // not be dropped as defaults.
    Value wide = Value::map({
        {"id", bytes({0x01, 0x00, 0xff, 0x7f, 0x80, 0x00, 0x00, 0x10})},
        {"big", big},
        {"blob", ""},
        {"color", 2},
        {"values", Value::list({1, -2, 2147483647})},
        {"item", item},
        {"items", Value::list({item, Value::map()})},
        {"name", "主公"},
        {"u32", 4294967295u},
        {"u64", 18446744073709551615ull},
        {"s32", -5},
        {"s64", INT64_MIN},
        {"f32", 3u},
        {"sf32", -3},
        {"sf64", INT64_MAX},
        {"real", 0.25},
        {"ratio", 1.5},
        {"flag", false},
        {"ids", Value::list({bytes({0, 0, 0, 0, 0, 0, 0, 0}), bytes({9, 9, 9, 9, 9, 9, 9, 9})})},
        {"tags", Value::list({std::string("a\0b", 3), ""})},
        {"createTime", -1},
    });
    engine::ProtoEncoded encoded = registry.encode("T1.Wide", wide);
    ASSERT_TRUE(encoded.ok) << encoded.error;
    engine::ProtoDecoded decoded = registry.decode("T1.Wide", encoded.bytes);
    ASSERT_TRUE(decoded.ok) << decoded.error;

    EXPECT_EQ(decoded.value, wide) << decoded.value.describe();
    // Fields that were not given must be absent, not filled in with a default value.
    EXPECT_FALSE(decoded.value.has("rs"));
    EXPECT_FALSE(decoded.value.has("level"));
    // The kind is checked as well as the number, so a big integer may not come back as a real.
    EXPECT_EQ(decoded.value["big"].kind(), Value::Kind::Int);
    EXPECT_EQ(decoded.value["big"].asInt(), big);
    EXPECT_EQ(decoded.value["u64"].asUInt(), 18446744073709551615ull);
    EXPECT_TRUE(decoded.value.has("blob"));
    EXPECT_EQ(decoded.value["blob"].size(), 0u);
    EXPECT_EQ(decoded.value["id"].size(), 8u);
    EXPECT_FALSE(decoded.value["items"][1].has("id"));
}

TEST_F(ProtoRegistryTest, WritesFieldsInNumberOrderAndFixed64IdsLittleEndian) {
    struct Case {
        Value fields;
        std::string wire;
    };
    // A key is the number times 8 plus the wire type, so rs (1) is 0x08 and name (9) is 0x4a; rs
    // comes first although name is given first. A negative int32 is extended to 64 bits and takes
    // ten bytes, while s32 uses zigzag and writes -1 as 1. An empty list writes nothing. In the
    // last case the 200 letters need a two-byte length, c8 01, so the nested body is 1 + 2 + 200 =
    // 203 bytes, written cb 01.
    const std::vector<Case> cases = {
        // Field 2, wire type 1 (64 bits), the eight bytes in the order given.
        {Value::map({{"id", bytes({1, 2, 3, 4, 5, 6, 7, 8})}}),
         bytes({0x11, 1, 2, 3, 4, 5, 6, 7, 8})},
        {Value::map({{"name", "a"}, {"rs", 1}}), bytes({0x08, 0x01, 0x4a, 0x01, 'a'})},
        {Value::map({{"rs", -1}}),
         bytes({0x08, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01})},
        {Value::map({{"s32", -1}, {"values", Value::list()}}), bytes({0x60, 0x01})},
        {Value::map({{"item", Value::map({{"id", 1}})}}), bytes({0x3a, 0x02, 0x08, 0x01})},
        // A nested length past one byte moves the body behind it; the whole
        // output is past the first buffer.
        {Value::map({{"item", Value::map({{"name", std::string(200, 'x')}})}, {"u32", 1}}),
         bytes({0x3a, 0xcb, 0x01, 0x1a, 0xc8, 0x01}) + std::string(200, 'x') + bytes({0x50, 0x01})},
    };
    for (const Case& c : cases) {
        engine::ProtoEncoded encoded = registry.encode("T1.Wide", c.fields);
        ASSERT_TRUE(encoded.ok) << encoded.error;
        EXPECT_EQ(encoded.bytes, c.wire) << c.fields.describe();
    }
}

TEST_F(ProtoRegistryTest, AnIntegerGivenAsAnyNumberKindWritesTheSameBytes) {
    // Every numeric field, with one number held as an int, a uint and a real
    // with no fraction; negatives only where the field takes them.
    const std::vector<std::pair<const char*, int64_t>> cases = {
        {"rs", 3},     {"rs", -3},    {"big", 1ll << 40}, {"big", -7},
        {"color", 2},  {"values", 9}, {"values", -9},     {"u32", 300},
        {"u64", 5},    {"s32", -300}, {"s64", -5},        {"f32", 77},
        {"sf32", -77}, {"sf64", -1},  {"real", 4},        {"ratio", -4},
    };
    for (const auto& [key, n] : cases) {
        // Encodes one number under the current key, wrapped in a list for the repeated field. It
        // uses EXPECT because the ASSERT macros return without a value and cannot stand in a
        // function that returns one.
        auto wire = [&](Value number) {
            const bool list = std::string(key) == "values";
            engine::ProtoEncoded encoded = registry.encode(
                "T1.Wide", Value::map({{key, list ? Value::list({number}) : number}}));
            EXPECT_TRUE(encoded.ok) << key << " " << number.describe() << ": " << encoded.error;
            return encoded.bytes;
        };
        const std::string asInt = wire(Value(n));
        // An unknown key is skipped without an error, so without this check a misspelt key would
        // let the comparisons below pass on empty strings.
        EXPECT_FALSE(asInt.empty()) << key;
        EXPECT_EQ(wire(Value(static_cast<double>(n))), asInt) << key << " " << n;
        // A negative number has no unsigned form: -3 would be cast to 2^64 - 3, which is another
        // number.
        if (n >= 0) {
            EXPECT_EQ(wire(Value(static_cast<uint64_t>(n))), asInt) << key << " " << n;
        }
    }
}

TEST_F(ProtoRegistryTest, DecodesWhatOtherWritersMayProduce) {
    struct Case {
        const char* what;
        std::string wire;
        Value expected;
    };
    // Field 6 (values) appears as 0x30 for a single varint and as 0x32 for a packed run, and both
    // feed the same list in wire order. Two-byte keys carry seven bits per byte: 98 01 is 24 + 128
    // = 152, field 19 (flag), and 88 00 is just 8, field 1. The key 0x0d is field 1 with wire type
    // 5, which does not fit rs, so its four bytes are skipped. An enum number that is not declared
    // leaves the field absent. For a repeated scalar key the last value wins, while a repeated
    // message merges.
    const std::vector<Case> cases = {
        {"packed repeated", bytes({0x32, 0x03, 1, 2, 3}),
         Value::map({{"values", Value::list({1, 2, 3})}})},
        {"packed and unpacked mixed", bytes({0x30, 0x09, 0x32, 0x01, 0x05}),
         Value::map({{"values", Value::list({9, 5})}})},
        {"unpacked run split by another field",
         bytes({0x30, 0x01, 0x30, 0x02, 0x08, 0x07, 0x30, 0x03}),
         Value::map({{"values", Value::list({1, 2, 3})}, {"rs", 7}})},
        {"runs of messages and texts",
         bytes({0x42, 0x02, 0x08, 0x01, 0x42, 0x00, 0xaa, 0x01, 0x01, 'a', 0xaa, 0x01, 0x00}),
         Value::map({{"items", Value::list({Value::map({{"id", 1}}), Value::map()})},
                     {"tags", Value::list({"a", ""})}})},
        {"unknown field", bytes({0x98, 0x06, 0x01}), Value::map()},
        {"keys of two bytes, and one padded to two", bytes({0x98, 0x01, 0x01, 0x88, 0x00, 0x05}),
         Value::map({{"flag", true}, {"rs", 5}})},
        {"wrong wire type", bytes({0x0d, 1, 0, 0, 0}), Value::map()},
        {"scalar twice", bytes({0x08, 0x01, 0x08, 0x02}), Value::map({{"rs", 2}})},
        {"message twice merges", bytes({0x3a, 0x02, 0x08, 0x01, 0x3a, 0x02, 0x10, 0x02}),
         Value::map({{"item", Value::map({{"id", 1}, {"count", 2}})}})},
        {"number outside the enum", bytes({0x28, 0x07}), Value::map()},
        {"ten-byte negative int32",
         bytes({0x08, 0xfe, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01}),
         Value::map({{"rs", -2}})},
    };
    for (const Case& c : cases) {
        engine::ProtoDecoded decoded = registry.decode("T1.Wide", c.wire);
        ASSERT_TRUE(decoded.ok) << c.what;
        EXPECT_EQ(decoded.value, c.expected) << c.what << ": " << decoded.value.describe();
    }
}

TEST_F(ProtoRegistryTest, RepeatedFieldsPastTheirCapsAreSteppedOverAndNamed) {
    // The caps are set per message and field name; 0 means that no element is kept.
    registry.capRepeated("T1.Wide", {{"values", 2}, {"items", 1}, {"tags", 0}});
    struct Case {
        const char* what;
        std::string wire;
        Value expected;
        std::vector<std::string> cut;
    };
    // A cap counts elements across packed and unpacked runs: after the single 9, the packed 5
    // fills the cap of two and 6 is dropped. Decoding still succeeds and goes on behind the
    // dropped elements, which is why rs is read after them. Reaching the cap exactly leaves cut
    // empty, and a cap of 0 leaves the key out of the map altogether.
    const std::vector<Case> cases = {
        {"at the cap", bytes({0x30, 0x01, 0x30, 0x02}), Value::map({{"values", Value::list({1, 2})}}), {}},
        {"one past, unpacked", bytes({0x30, 0x01, 0x30, 0x02, 0x30, 0x03, 0x08, 0x07}),
         Value::map({{"values", Value::list({1, 2})}, {"rs", 7}}), {"values"}},
        {"one past, packed", bytes({0x32, 0x03, 1, 2, 3}), Value::map({{"values", Value::list({1, 2})}}),
         {"values"}},
        {"packed after unpacked", bytes({0x30, 0x09, 0x32, 0x02, 0x05, 0x06}),
         Value::map({{"values", Value::list({9, 5})}}), {"values"}},
        {"messages", bytes({0x42, 0x02, 0x08, 0x01, 0x42, 0x02, 0x08, 0x02}),
         Value::map({{"items", Value::list({Value::map({{"id", 1}})})}}), {"items"}},
        {"a cap of none", bytes({0xaa, 0x01, 0x01, 'a', 0x08, 0x03}), Value::map({{"rs", 3}}), {"tags"}},
    };
    for (const Case& c : cases) {
        engine::ProtoDecoded decoded = registry.decode("T1.Wide", c.wire);
        ASSERT_TRUE(decoded.ok) << c.what;
        EXPECT_EQ(decoded.value, c.expected) << c.what << ": " << decoded.value.describe();
        EXPECT_EQ(decoded.cut, c.cut) << c.what;
    }
    // The reload removes the descriptors, so they are registered again before decoding;
    // capRepeated is not called a second time.
    registry.reload();
    ASSERT_TRUE(registry.registerDescriptorSet(testDescriptors()));
    EXPECT_EQ(registry.decode("T1.Wide", bytes({0x32, 0x03, 1, 2, 3})).value["values"].size(), 2u)
        << "the caps outlive a reload";
}

TEST_F(ProtoRegistryTest, NestingPastTheRecursionLimitIsRefusedBothWays) {
    // Builds the bytes from the inside out: each pass wraps the tree so far as field 2 (0x12) of a
    // new parent. The innermost message is empty.
    auto nested = [](int depth) {
        std::string tree;
        for (int i = 0; i < depth; ++i) {
            std::string length;
            // Writes the length as a varint, seven bits at a time with the low ones first. The
            // exit test comes last so that length 0 still gives one byte. After 64 passes the tree
            // has 128 bytes, and from then on a length takes two.
            for (std::size_t n = tree.size();; n >>= 7) {
                length += static_cast<char>((n & 0x7f) | (n >= 0x80 ? 0x80 : 0));
                if (n < 0x80) break;
            }
            tree = "\x12" + length + tree;
        }
        return tree;
    };
    // 90 levels stay under the limit of 100, and what was decoded must also be accepted by encode.
    engine::ProtoDecoded shallow = registry.decode("T1.Tree", nested(90));
    ASSERT_TRUE(shallow.ok);
    EXPECT_EQ(shallow.value["children"][0]["children"].size(), 1u);
    EXPECT_TRUE(registry.encode("T1.Tree", shallow.value).ok);

    engine::ProtoDecoded deep = registry.decode("T1.Tree", nested(5000));
    EXPECT_FALSE(deep.ok);
    EXPECT_EQ(deep.error, "T1.Tree: undecodable bytes");

    // A tree that contains itself is refused, not followed for ever.
    Value loop = Value::map({{"value", 1}});
    // This makes a cycle only because a copied map Value refers to the same map. With a deep copy
    // the tree would be two messages deep and the encode below would succeed.
    loop.set("children", Value::list({loop}));
    engine::ProtoEncoded encoded = registry.encode("T1.Tree", loop);
    EXPECT_FALSE(encoded.ok);
    // The path of the field stands before this text, so only the ending is searched for.
    EXPECT_NE(encoded.error.find(": nested deeper than 100 messages"), std::string::npos)
        << encoded.error;
    // Takes the map out of itself again, so that it no longer holds a reference to itself when the
    // test ends.
    loop.erase("children");
}

TEST_F(ProtoRegistryTest, DecodesOnlyWhatTheBytesCarryEvenWithoutARequiredField) {
    engine::ProtoEncoded reply =
        registry.encode("T1.M100.S2C", Value::map({{"playerId", bytes({5, 0, 0, 0, 0, 0, 0, 0})}}));
    ASSERT_TRUE(reply.ok);
    engine::ProtoDecoded decoded = registry.decode("T1.M100.S2C", reply.bytes);
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.value.keys(), std::vector<std::string>{"playerId"});

    // The request's required `type` is missing: the message is still decoded.
    engine::ProtoEncoded request =
        registry.encode("T1.M100.C2S", Value::map({{"account", "guest"}}));
    ASSERT_TRUE(request.ok);
    decoded = registry.decode("T1.M100.C2S", request.bytes);
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.value, Value::map({{"account", "guest"}}));

    // No bytes at all are a valid message without fields. The result is an empty map, unlike the
    // null value that a failed decode gives.
    decoded = registry.decode("T1.M100.S2C", "");
    ASSERT_TRUE(decoded.ok);
    EXPECT_TRUE(decoded.value.isMap());
    EXPECT_EQ(decoded.value.size(), 0u);
}

TEST_F(ProtoRegistryTest, EncodingRefusesWrongTypesAndRangesWithThePathOfTheField) {
    struct Case {
        const char* key;
        Value value;
        const char* error;
    };
    // Numbers lie just past a limit: 2147483648 is one above the int32 maximum,
    // 9223372036854775808 one above the int64 maximum, and 1e39 exceeds a float's 3.4e38. A real
    // that does not fit an integer field gets its own wording. Bools and numbers are not converted
    // into each other. The path names list elements from zero, so [1] is the second one.
    const std::vector<Case> cases = {
        {"rs", "5", "T1.Wide.rs: expected an integer, got text"},
        {"rs", 2147483648ll, "T1.Wide.rs: out of range"},
        {"rs", 1.5, "T1.Wide.rs: expected a whole number in range"},
        {"u32", -1, "T1.Wide.u32: out of range"},
        {"u64", -1.0, "T1.Wide.u64: expected a whole number in range"},
        {"big", 9223372036854775808ull, "T1.Wide.big: out of range"},
        {"id", "short", "T1.Wide.id: expected 8 bytes, got 5"},
        {"id", 5, "T1.Wide.id: expected 8 bytes, got int"},
        {"flag", 1, "T1.Wide.flag: expected a bool, got int"},
        {"color", 7, "T1.Wide.color: not a value of T1.Color"},
        {"name", 5, "T1.Wide.name: expected text, got int"},
        {"ratio", 1e39, "T1.Wide.ratio: out of range"},
        {"real", "0.5", "T1.Wide.real: expected a number, got text"},
        {"values", 5, "T1.Wide.values: expected a list, got int"},
        {"values", Value::list({1, "x"}), "T1.Wide.values[1]: expected an integer, got text"},
        {"item", 5, "T1.Wide.item: expected a map, got int"},
        {"item", Value::map({{"count", "x"}}), "T1.Wide.item.count: expected an integer, got text"},
        {"items", Value::list({Value::map(), Value::map({{"id", true}})}),
         "T1.Wide.items[1].id: expected an integer, got bool"},
    };
    for (const Case& c : cases) {
        // One key per map, so the error can only come from the field under test.
        engine::ProtoEncoded encoded = registry.encode("T1.Wide", Value::map({{c.key, c.value}}));
        EXPECT_FALSE(encoded.ok) << c.key;
        EXPECT_EQ(encoded.error, c.error) << c.key;
    }
}

TEST_F(ProtoRegistryTest, UnknownKeysAndNullsAreSkippedUnknownNamesAndBadBytesAreErrors) {
    engine::ProtoEncoded encoded =
        registry.encode("T1.Wide", Value::map({{"nosuch", 1}, {"rs", Value()}}));
    ASSERT_TRUE(encoded.ok);
    EXPECT_EQ(encoded.bytes, "");
    // A null in place of the whole message counts as a message without fields; any other kind that
    // is not a map, such as 5, is refused.
    EXPECT_TRUE(registry.encode("T1.Wide", Value()).ok);
    EXPECT_EQ(registry.encode("T1.Wide", 5).error, "T1.Wide: expected a map, got int");

    EXPECT_EQ(registry.encode("T1.Nope", Value::map()).error, "unknown message T1.Nope");
    engine::ProtoDecoded decoded = registry.decode("T1.Nope", "");
    EXPECT_FALSE(decoded.ok);
    EXPECT_EQ(decoded.error, "unknown message T1.Nope");
    // Some lengths promise more than is there: 22 05 asks for five bytes and one follows. In 0x80
    // the top bit announces a further byte that never comes. A key padded to two bytes is accepted
    // by the decoding test above, but six bytes are more than a key may take. 0x0c is wire type 4,
    // the end of a group, and 0x0e is type 6, which does not exist.
    const std::vector<std::pair<const char*, std::string>> undecodable = {
        {"bytes past the end", bytes({0x22, 0x05, 'a'})},
        {"nested message past the end", bytes({0x3a, 0x05, 0x08, 0x01})},
        {"nested message past its parent", bytes({0x42, 0x03, 0x12, 0x05, 0x61, 0x08, 0x01})},
        {"packed run past the end", bytes({0x32, 0x05, 0x01})},
        {"varint cut short", bytes({0x08, 0x80})},
        {"six-byte key", bytes({0x88, 0x80, 0x80, 0x80, 0x80, 0x00, 0x01})},
        {"field number 0", bytes({0x00, 0x01})},
        {"field number 0 in two bytes", bytes({0x80, 0x00, 0x01})},
        {"end of a group never started", bytes({0x0c})},
        {"no such wire type", bytes({0x0e, 0x01})},
    };
    for (const auto& [what, wire] : undecodable) {
        decoded = registry.decode("T1.Wide", wire);
        EXPECT_FALSE(decoded.ok) << what;
        EXPECT_EQ(decoded.error, "T1.Wide: undecodable bytes") << what;
        // A failed decode hands out nothing, not even the fields read before the bad byte.
        EXPECT_TRUE(decoded.value.isNull()) << what;
    }
}

TEST_F(ProtoRegistryTest, RegistersEachFileOnceAndTakesChangedFilesOnlyAfterAReload) {
    EXPECT_TRUE(registry.hasFile("TestMessages.proto"));
    // Registering identical content again succeeds and changes nothing, so callers may repeat it.
    EXPECT_TRUE(registry.registerDescriptorSet(testDescriptors()));
    EXPECT_TRUE(registry.hasMessage("T1.M100.C2S"));

    // The capture has to exist before the two failing calls, since both are expected to log one
    // error each.
    testsupport::LogCapture log;
    std::string why;
    // The file name is already taken by different content, so the whole set is refused and its
    // message stays unknown.
    EXPECT_FALSE(registry.registerDescriptorSet(otherFileNamedLikeTheTestOne("Other"), &why));
    EXPECT_EQ(why, "file TestMessages.proto changed since it was registered; reload first");
    EXPECT_FALSE(registry.registerDescriptorSet("not a descriptor set", &why));
    EXPECT_EQ(why, "not a descriptor set");
    EXPECT_EQ(log.at(engine::LogLevel::Error).size(), 2u);
    EXPECT_FALSE(registry.hasMessage("T1.Other"));

    registry.reload();
    EXPECT_FALSE(registry.hasFile("TestMessages.proto"));
    EXPECT_FALSE(registry.hasMessage("T1.Wide"));
    // The same bytes that were refused above are accepted now, because the reload has freed the
    // file name.
    EXPECT_TRUE(registry.registerDescriptorSet(otherFileNamedLikeTheTestOne("Other")));
    EXPECT_TRUE(registry.hasMessage("T1.Other"));
    EXPECT_TRUE(registry.decode("T1.Other", "").ok);
}

TEST_F(ProtoRegistryTest, LibprotobufLogsIntoTheEngineLog) {
    testsupport::LogCapture log;
    GOOGLE_LOG(WARNING) << "a warning of the library";
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warn);
    // Two separate searches leave whatever the log puts between the prefix and the message
    // unchecked.
    EXPECT_NE(log.lines()[0].text.find("protobuf "), std::string::npos);
    EXPECT_NE(log.lines()[0].text.find(": a warning of the library"), std::string::npos);
}

}  // namespace
