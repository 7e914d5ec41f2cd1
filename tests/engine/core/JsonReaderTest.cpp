/*
 * Feeds literal JSON texts to parseJson and compares the resulting Value tree, the reason string
 * and the captured log lines with exact expectations. One group covers accepted text: number
 * kinds, escapes, repeated keys and a round trip through toJson. The other covers refusals, for
 * bad syntax or for a cap on depth, bytes or values. A refusal shows up as a null Value, a reason
 * in the optional out string, and that reason logged behind "parseJson: ".
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Value.h"
#include "support/LogCapture.h"

using engine::JsonLimits;
using engine::parseJson;
using engine::Value;

namespace {

TEST(JsonReaderTest, ReadsEveryKindWithExactNumbers) {
    // The integers sit at the edges of int64_t and uint64_t, so a reader that went through double
    // would round them and fail the exact checks below.
    const Value v = parseJson(
        R"({"n":null,"t":true,"i":-9223372036854775808,"u":18446744073709551615,)"
        R"("r":0.1,"whole":5.0,"s":"\u4e2d\u6587\ud83d\ude00\n","l":[1,[],{}],"m":{"z":1,"a":2}})");
    ASSERT_TRUE(v.isMap());
    EXPECT_TRUE(v.has("n") && v.get("n").isNull());
    EXPECT_EQ(v.get("t").asBool(), true);
    EXPECT_EQ(v.get("i").kind(), Value::Kind::Int);
    EXPECT_EQ(v.get("i").asInt(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(v.get("u").kind(), Value::Kind::UInt);
    EXPECT_EQ(v.get("u").asUInt(), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(v.get("r").asReal(), 0.1);
    // The fraction in the text decides the kind: 5.0 stays Real although its value is whole.
    EXPECT_EQ(v.get("whole").kind(), Value::Kind::Real);
    // The two CJK escapes become three UTF-8 bytes each, and the surrogate pair d83d/de00 joins
    // into a single four-byte character.
    EXPECT_EQ(v.get("s").asText(), "\xE4\xB8\xAD\xE6\x96\x87\xF0\x9F\x98\x80\n");
    EXPECT_EQ(v.get("l"), Value::list({1, Value::list(), Value::map()}));
    EXPECT_EQ(v.get("m").keys(), (std::vector<std::string>{"z", "a"}));
}

TEST(JsonReaderTest, WrittenJsonReadsBackEqualAndOfTheSameKinds) {
    // Values chosen to break a careless writer: 1.0 / 3.0 needs its full digits, 5e-324 is the
    // smallest positive double, and the text mixes quotes, a backslash, a control byte and UTF-8.
    const Value original = Value::map({{"big", std::numeric_limits<uint64_t>::max()},
                                       {"neg", int64_t{-42}},
                                       {"third", 1.0 / 3.0},
                                       {"tiny", 5e-324},
                                       {"whole", 2.0},
                                       {"text", "\"quoted\" \\ \x01 \xE4\xB8\xAD"},
                                       {"nested", Value::list({Value::map({{"k", Value()}})})}});
    for (bool pretty : {false, true}) {
        const Value back = parseJson(original.toJson(pretty));
        EXPECT_EQ(back, original);
        // Equality alone is too weak here, because numbers compare by value: a 2.0 read back as
        // Int 2 would still equal the original.
        for (const auto& [key, value] : original.entries()) {
            EXPECT_EQ(back.get(key).kind(), value.kind()) << key;
        }
        EXPECT_EQ(back.get("third").asReal(), 1.0 / 3.0);
    }
}

TEST(JsonReaderTest, RepeatedKeyKeepsTheFirstPositionAndTheLastValue) {
    const Value v = parseJson(R"({"a":1,"b":2,"a":3})");
    EXPECT_EQ(v.keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(v.get("a").asInt(), 3);
}

TEST(JsonReaderTest, MalformedTextGivesNullAndALoggedReason) {
    // Besides broken syntax, the list holds a byte that is not UTF-8, a number too large for
    // double, a lone surrogate, a leading zero, a second top-level value and a comment.
    const char* inputs[] = {
        "",        "{",        "[1,]",       "{\"a\" 1}",   "nul", "[1] [2]",
        "{'a':1}", "\"\xff\"", "[1e400, 1]", "\"\\ud800\"", "01",  "// x\n1",
    };
    for (const char* input : inputs) {
        SCOPED_TRACE(input);
        testsupport::LogCapture log;
        // A starting text that lacks the expected prefix makes the test fail if parseJson leaves
        // the reason untouched.
        std::string why = "unset";
        const Value v = parseJson(input, &why);
        EXPECT_TRUE(v.isNull());
        EXPECT_TRUE(why.starts_with("malformed JSON at byte ")) << why;
        EXPECT_EQ(log.texts(), std::vector<std::string>{"parseJson: " + why});
    }
    std::string why;
    parseJson("[1e400]", &why);
    // Bytes count from one: in "[1e400]" the bracket is byte 1 and the number covers bytes 2 to 6,
    // so its last digit is reported.
    EXPECT_EQ(why, "malformed JSON at byte 6: number overflow parsing '1e400'");
}

TEST(JsonReaderTest, DepthCapStopsDeepNestingWithoutRecursion) {
    // The brackets balance, so nothing but the depth cap can refuse this text.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    testsupport::LogCapture log;
    std::string why;
    EXPECT_TRUE(parseJson(deep, &why).isNull());
    EXPECT_EQ(why, "JSON nested deeper than 512 levels");
    EXPECT_TRUE(log.has("parseJson: JSON nested deeper than 512 levels"));

    // These objects are never closed, yet the depth message is expected instead of a syntax error:
    // the cap has to act before the reader reaches the end of the text.
    const std::string objects = [] {
        std::string s;
        for (int i = 0; i < 100000; ++i) s += "{\"a\":";
        return s;
    }();
    EXPECT_TRUE(parseJson(objects, &why).isNull());
    EXPECT_EQ(why, "JSON nested deeper than 512 levels");

    JsonLimits limits;
    // Only containers count as levels: "[[[1]]]" is three deep and passes, the number inside adds
    // none, and one more bracket is refused.
    limits.maxDepth = 3;
    EXPECT_TRUE(parseJson("[[[1]]]", &why, limits).isList());
    // The reason still held the previous refusal, so success has to clear it.
    EXPECT_TRUE(why.empty());
    EXPECT_TRUE(parseJson("[[[[1]]]]", &why, limits).isNull());
    EXPECT_EQ(why, "JSON nested deeper than 3 levels");
}

TEST(JsonReaderTest, SizeCapIsCheckedBeforeParsing) {
    // 100 MB of otherwise valid JSON: refused on its size alone.
    std::string huge(100u << 20, ' ');
    // A list holding only spaces is valid JSON, and 100 << 20 gives the 104857600 bytes named in
    // the message.
    huge.front() = '[';
    huge.back() = ']';
    testsupport::LogCapture log;
    std::string why;
    EXPECT_TRUE(parseJson(huge, &why).isNull());
    EXPECT_EQ(why, "JSON text of 104857600 bytes exceeds the cap of 67108864 bytes");
    EXPECT_EQ(log.texts().size(), 1u);

    JsonLimits limits;
    // The cap is inclusive: "[12]" has exactly 4 bytes and parses, "[123]" has 5 and does not.
    limits.maxBytes = 4;
    EXPECT_EQ(parseJson("[12]", &why, limits), Value::list({12}));
    EXPECT_TRUE(parseJson("[123]", &why, limits).isNull());
    EXPECT_EQ(why, "JSON text of 5 bytes exceeds the cap of 4 bytes");
}

TEST(JsonReaderTest, ValueCapBoundsTheMemoryOfASmallTextOfManyValues) {
    JsonLimits limits;
    // Containers count as values too, the outermost included: "[[],{},1]" holds 1 + 3 = 4 and just
    // fits, and a further number makes 5.
    limits.maxValues = 4;
    std::string why;
    EXPECT_EQ(parseJson("[[],{},1]", &why, limits), Value::list({Value::list(), Value::map(), 1}));
    EXPECT_TRUE(parseJson("[[],{},1,2]", &why, limits).isNull());
    EXPECT_EQ(why, "JSON text holds more than 4 values");

    // 600 KB of small lists: the value cap stops it long before the text ends.
    limits.maxValues = 100'000;
    std::string many = "[";
    for (int i = 0; i < 200'000; ++i) many += "[],";
    many += "[]]";
    testsupport::LogCapture log;
    EXPECT_TRUE(parseJson(many, &why, limits).isNull());
    EXPECT_EQ(why, "JSON text holds more than 100000 values");
    EXPECT_EQ(log.texts(), std::vector<std::string>{"parseJson: " + why});
}

}  // namespace
