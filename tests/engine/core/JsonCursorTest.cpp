/*
 * Checks JsonCursor, which walks JSON text step by step, against parseJson, which builds the whole
 * value. readValue rebuilds a Value from cursor calls alone, and readWhole adds the end-of-text
 * check and the error, so both readers can be compared on the same input. Shipped layouts and a
 * list of edge cases go through that comparison; the last test covers skip and its depth cap by
 * itself.
 */
#include "engine/core/JsonCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Value.h"

#include "support/ShippedLayouts.h"

namespace {

using engine::JsonCursor;
using engine::Value;

// The value at the cursor, read through the cursor alone.
Value readValue(JsonCursor& in) {
    std::string_view text;
    switch (in.peek()) {
        case JsonCursor::Kind::Object: {
            Value map = Value::map();
            in.enterObject();
            while (in.nextKey(text)) map.set(text, readValue(in));
            return map;
        }
        case JsonCursor::Kind::List: {
            Value list = Value::list();
            in.enterList();
            while (in.nextItem()) list.push(readValue(in));
            return list;
        }
        case JsonCursor::Kind::Text: return in.readText(text) ? Value(std::string(text)) : Value();
        // A number can look fine to peek and still fail to read, as 1e999 does; the null returned
        // then is told apart from a real null by the cursor's failed state.
        case JsonCursor::Kind::Number: {
            double d = 0;
            return in.readNumber(d) ? Value(d) : Value();
        }
        case JsonCursor::Kind::Bool: {
            bool b = false;
            return in.readBool(b) ? Value(b) : Value();
        }
        case JsonCursor::Kind::Null: in.readNull(); return Value();
        case JsonCursor::Kind::Bad: in.skip(); return Value();
    }
    return Value();
}

// Null with `why` set when the cursor refuses the text.
Value readWhole(std::string_view text, std::string* why) {
    JsonCursor in(text);
    Value v = readValue(in);
    // Must follow the value: it refuses leftovers, as in "[1] [2]", where the first list alone
    // reads well.
    in.finishText();
    *why = in.error();
    // On failure the partly built value is dropped, so a refused text gives null however much of
    // it was read.
    return in.failed() ? Value() : v;
}

TEST(JsonCursorTest, ReadsEveryShippedLayoutAsTheJsonReaderDoes) {
    const std::vector<std::string> files = testsupport::shippedLayouts();
    // Guards against a wrong folder or an empty listing, with which the loop below would pass
    // without comparing anything.
    ASSERT_GT(files.size(), 50u);
    for (const std::string& file : files) {
        const std::string text = testsupport::shippedLayoutText(file);
        std::string why;
        const Value expected = engine::parseJson(text, &why);
        // Proves the reference reading worked, as two nulls from two failures would compare equal.
        // It also leaves why empty for its reuse below.
        ASSERT_TRUE(why.empty()) << file << ": " << why;
        EXPECT_EQ(readWhole(text, &why), expected) << file << ": " << why;
    }
}

// Each text is read or refused as parseJson reads or refuses it, to the same value.
TEST(JsonCursorTest, AcceptsAndRefusesWhatTheJsonReaderDoes) {
    // parseJson decides the expected outcome for each text. Underflow and overflow differ: 2e-400
    // is read, while 1e999 is refused. The byte strings in the refused group break UTF-8 rules,
    // with overlong forms, encoded surrogates, cut sequences and values past U+10FFFF.
    const std::string texts[] = {
        // Read.
        R"({"a": [1, -0, 0.5, 1e2, 1E+2, -1.5e-3, 123456789012], "tiny": [2e-400, -1e-999], "b": {}})",
        R"(["\u00e9\ud83d\ude00\n\t\/\\\"\b\f\r", "中文", "", "\u0000"])",
        R"({"k\u0065y": 1, "key": 2, "x": [true, false, null]})",
        " \t\r\n[ ] ",
        "\xEF\xBB\xBF[1]",
        "\"\xF0\x9F\x98\x80\xE4\xB8\xAD\xC3\xA9\"",
        // Refused.
        "",
        " ",
        "01",
        "1.",
        ".5",
        "+1",
        "-",
        "1e",
        "1e+",
        "-01",
        "0x10",
        "Infinity",
        "NaN",
        R"("\u12")",
        R"("\ud800")",
        R"("\udc00")",
        R"("\ud800\u0041")",
        R"("\x")",
        R"("\)",
        "\"\xC0\xAF\"",
        "\"\xED\xA0\x80\"",
        "\"\xF5\x80\x80\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xE0\x80\x80\"",
        "\"\xE4\xB8\"",
        "\"\x80\"",
        "\"a\tb\"",
        "\"a\nb\"",
        "\"open",
        "[1,]",
        "[,1]",
        R"({"a":1,})",
        R"({"a" 1})",
        "[1 2]",
        "tru",
        "nul",
        "falsey",
        "[1] [2]",
        "{1: 2}",
        "{\"a\": }",
        "1e999",
        "[-1e400]",
        "[",
        "{",
        "{\"a\"",
        "\xEF\xBB[1]",
    };
    for (const std::string& text : texts) {
        std::string why, expectedWhy;
        const Value expected = engine::parseJson(text, &expectedWhy);
        const Value got = readWhole(text, &why);
        // Only whether there is an error is compared; the two readers may word it differently. The
        // texts go into the failure message to show which one refused.
        EXPECT_EQ(why.empty(), expectedWhy.empty()) << text << ": " << why << " / " << expectedWhy;
        EXPECT_EQ(got, expected) << text;
    }
}

TEST(JsonCursorTest, SkipStopsAtItsDepthCapWithThePlaceOfTheDeepestValue) {
    const std::size_t cap = JsonCursor::MAX_SKIP_DEPTH;
    // Exactly cap lists inside one another, the deepest nesting that skip accepts.
    const std::string atCap = std::string(cap, '[') + std::string(cap, ']');
    JsonCursor ok(atCap);
    EXPECT_TRUE(ok.skip() && ok.finishText()) << ok.error();

    const std::string deep = "{\"a\":\n" + std::string(100000, '[');
    JsonCursor refused(deep);
    refused.enterObject();
    std::string_view key;
    // Moves the cursor past the key and colon, so that skip starts at the nested lists and its
    // depth count does not include the outer object.
    ASSERT_TRUE(refused.nextKey(key));
    EXPECT_FALSE(refused.skip());
    EXPECT_EQ(refused.error(), "a value nested deeper than 64 levels (line 2, column " +
                                   std::to_string(cap + 1) + ")");
    EXPECT_EQ(refused.peek(), JsonCursor::Kind::Bad) << "every read fails after a failure";
}

}  // namespace
