/*
 * Wraps integer texts in a minimal plist and checks that each parses completely or makes the whole
 * list null with a reason.
 */
#include "engine/core/Plist.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::string withInteger(const std::string& text) {
    return "<plist><dict><key>n</key><integer>" + text + "</integer></dict></plist>";
}

TEST(PlistTest, IntegersParseWholeOrTheListIsRefused) {
    struct Case {
        std::string text;
        long long value;
    };
    // Surrounding whitespace and a plus sign are accepted.
    const Case good[] = {{"42", 42}, {" -7\n", -7}, {"+3", 3}, {"9223372036854775807", INT64_MAX}};
    for (const auto& c : good) {
        std::string why;
        Value v = parsePlist(withInteger(c.text), &why);
        EXPECT_EQ(v["n"].asInt(), c.value) << c.text << ": " << why;
    }
    // Refused: empty text, trailing letters, fractions, a space after the sign, and INT64_MAX + 1.
    for (std::string bad : {"", "12abc", "abc", "1.5", "9223372036854775808", "- 4"}) {
        std::string why;
        EXPECT_TRUE(parsePlist(withInteger(bad), &why).isNull()) << bad;
        EXPECT_NE(why.find("does not parse"), std::string::npos) << bad << ": " << why;
    }
}

}  // namespace
}  // namespace engine
