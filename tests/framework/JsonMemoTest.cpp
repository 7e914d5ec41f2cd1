/*
 * Checks that jsonDecode shares parsed values through whichever JsonMemo is current, judged by
 * storage identity and memo size. Constructing a memo makes it current and its destruction brings
 * back the one before, so the tests never hand it to the decoder. Decoded values are frozen, and a
 * reader that wants to change one has to clone it.
 */
#include "framework/utils/JsonMemo.h"

#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "framework/utils/StringUtils.h"
#include "support/LogCapture.h"

namespace {

using engine::Value;
using framework::JsonMemo;
using framework::StringUtils;

TEST(JsonMemo, SharesOneFrozenValuePerText) {
    JsonMemo memo;
    Value first = StringUtils::jsonDecode(R"([[401,1001,2],[407,201,500]])");
    Value again = StringUtils::jsonDecode(R"([[401,1001,2],[407,201,500]])");
    EXPECT_TRUE(first.sameStorage(again));
    EXPECT_TRUE(first.isFrozen());
    EXPECT_TRUE(first.at(0).isFrozen());
    EXPECT_EQ(memo.size(), 1u);
}

TEST(JsonMemo, AReaderThatShufflesKeepsTheCellForTheNext) {
    JsonMemo memo;
    testsupport::LogCapture log;
    Value cell = StringUtils::jsonDecode("[1,2,3]");
    EXPECT_FALSE(cell.setAt(0, 3));  // refused in place
    Value mine = cell.clone();
    // The clone is writable and has its own storage, so the next decode of the same text still
    // reads 1, 2, 3.
    EXPECT_TRUE(mine.setAt(0, 3));
    EXPECT_EQ(StringUtils::jsonDecode("[1,2,3]"), Value::list({1, 2, 3}));
}

TEST(JsonMemo, RemembersNothingForTextThatIsNotJson) {
    JsonMemo memo;
    testsupport::LogCapture log;
    EXPECT_TRUE(StringUtils::jsonDecode("[1,").isNull());
    EXPECT_EQ(memo.size(), 0u);
}

TEST(JsonMemo, ANewMemoStartsAfreshAndTheOldOneReturnsAfterIt) {
    JsonMemo outer;
    Value a = StringUtils::jsonDecode(R"({"a":1})");
    {
        JsonMemo inner;
        EXPECT_EQ(JsonMemo::current(), &inner);
        Value b = StringUtils::jsonDecode(R"({"a":1})");
        // The inner memo knows nothing of the outer one's entries and parses the text again,
        // giving an equal value in other storage.
        EXPECT_FALSE(a.sameStorage(b));
        EXPECT_EQ(a, b);
    }
    EXPECT_EQ(JsonMemo::current(), &outer);
    EXPECT_TRUE(a.sameStorage(StringUtils::jsonDecode(R"({"a":1})")));
}

TEST(JsonMemo, WithoutAMemoEachDecodeIsFrozenToo) {
    ASSERT_EQ(JsonMemo::current(), nullptr);
    Value v = StringUtils::jsonDecode("[1]");
    EXPECT_TRUE(v.isFrozen());
}

class JsonMemoOfServices : public frameworktest::ServicesFixture {};

TEST_F(JsonMemoOfServices, EachServicesContextSharesItsOwnMemo) {
    game::Services& first = makeServices();
    Value a = StringUtils::jsonDecode("[401,1,2]");
    EXPECT_TRUE(a.sameStorage(StringUtils::jsonDecode("[401,1,2]")));
    EXPECT_EQ(first.jsonMemo().size(), 1u);
    // The first context goes before the second is built, while a keeps its value alive for the
    // comparison below.
    services.reset();
    game::Services& rebuilt = makeServices();
    EXPECT_FALSE(a.sameStorage(StringUtils::jsonDecode("[401,1,2]")));
    EXPECT_EQ(rebuilt.jsonMemo().size(), 1u);
}

}  // namespace
