/*
 * Checks Base64 in both directions against fixed pairs, then checks that malformed text decodes to
 * no value at all.
 */
#include "engine/codec/Base64.h"

#include <gtest/gtest.h>

using engine::codec::base64Decode;
using engine::codec::base64Encode;

namespace {

TEST(Base64Test, EncodesAndDecodesEveryPaddingLength) {
    // The last row needs an explicit length because of its zero byte; its 6-bit groups 0, 15, 63,
    // 62 reach both symbols, / and +.
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\0\xff\xfe", 3), "AP/+"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base64Encode(c.bytes), c.text);
        EXPECT_EQ(base64Decode(c.text), c.bytes) << c.text;
    }
}

TEST(Base64Test, MalformedTextGivesNothing) {
    for (const char* text :
         {"Zg=", "Zg", "Z===", "Zm9v!A==", "Zg==Zg==", "=Zg=", "Zm9v\nYg==", "===="}) {
        EXPECT_FALSE(base64Decode(text).has_value()) << text;
    }
}

}  // namespace
