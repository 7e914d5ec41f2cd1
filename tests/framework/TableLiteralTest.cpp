/*
 * Checks that TableLiteral::read turns table text holding plain data into Values and refuses
 * everything else. Accepted texts are compared with expected Values, refused ones by a fragment of
 * the reason, and the size and depth caps on both sides of their edge. A refusal shows in three
 * places at once: a null result, the reason written through the optional second argument, and one
 * error line in the log. A LogCapture therefore has to exist before each read whose logging is
 * checked.
 */
#include "framework/utils/TableLiteral.h"

#include <gtest/gtest.h>

#include <string>

#include "support/LogCapture.h"

namespace {

using engine::LogLevel;
using engine::Value;
using framework::TableLiteral;

// Balanced braces, two bytes per level, with nothing inside, so size and depth can be steered
// apart from each other.
std::string nested(int levels) {
    return std::string(static_cast<std::size_t>(levels), '{') +
           std::string(static_cast<std::size_t>(levels), '}');
}

// Quotes of either kind, commas or semicolons, a trailing separator and blanks between tokens make
// no difference to the result. A table without keys reads as a list, and that includes an empty
// one.
TEST(TableLiteralTest, NoticeTextsReadAsElementLists) {
    struct Case {
        const char* name;
        const char* text;
        Value expected;
    } cases[] = {
        {"double and single quotes", R"({{txt="军团",color="30c7ff"},{txt='集结'}})",
         Value::list({Value::map({{"txt", "军团"}, {"color", "30c7ff"}}),
                      Value::map({{"txt", "集结"}})})},
        {"escapes", R"({{txt="say \"hi\"\n", dt='it\'s \\ \
ok'}})",
         Value::list({Value::map({{"txt", "say \"hi\"\n"}, {"dt", "it's \\ \nok"}})})},
        {"numbers", "{{fontSize=24,data=-7,dt=0.25,x=-1.5}}",
         Value::list({Value::map({{"fontSize", 24}, {"data", -7}, {"dt", 0.25}, {"x", -1.5}})})},
        {"true and false", "{{isUnderLine=true,newline=false}}",
         Value::list({Value::map({{"isUnderLine", true}, {"newline", false}})})},
        {"semicolons and trailing separators", "{ {txt='a'; img=\"x.png\";} ; {newline=true,}, }",
         Value::list({Value::map({{"txt", "a"}, {"img", "x.png"}}),
                      Value::map({{"newline", true}})})},
        {"blanks and line breaks anywhere", " \r\n{\t{ txt\n=\n'a' }\n}\n ",
         Value::list({Value::map({{"txt", "a"}})})},
        {"an empty list", "{}", Value::list()},
        {"an empty element", "{{}}", Value::list({Value::list()})},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a line logged by one cannot count against the next.
        testsupport::LogCapture log;
        EXPECT_EQ(TableLiteral::read(c.text), c.expected) << c.name;
        EXPECT_TRUE(log.empty()) << c.name;
    }
}

TEST(TableLiteralTest, VersionFilesReadWithReturnBracketKeysAndNestedRecords) {
    const char* text = R"(return {
        mainVersion = 4, subVersion = 7,
        packageMap = {
            ["4-package-3-7"] = { url = "http://cdn/p37.zip", filesize = 1024, fileNum = 12 };
            ['4-package-0-7'] = { url = "http://cdn/p07.zip", filesize = 4096, fileNum = 40 },
        },
        moduleMap = { world = { version = 3, url = "http://cdn/world.zip" } },
        [1] = "one", [-2] = "minus two",
        isShowRank = false,
    })";
    Value v = TableLiteral::read(text);
    // Stops here if the read failed, because the lookups below need a map.
    ASSERT_TRUE(v.isMap());
    EXPECT_EQ(v["mainVersion"], 4);
    EXPECT_EQ(v["packageMap"]["4-package-3-7"]["fileNum"], 12);
    EXPECT_EQ(v["packageMap"]["4-package-0-7"]["url"], "http://cdn/p07.zip");
    EXPECT_EQ(v["moduleMap"]["world"]["version"], 3);
    // Integer keys in brackets become text keys, so [1] is found under "1" and [-2] under "-2".
    EXPECT_EQ(v["1"], "one");
    EXPECT_EQ(v["-2"], "minus two");
    EXPECT_EQ(v["isShowRank"], false);

    EXPECT_EQ(TableLiteral::read("{mainVersion=2}"), Value::map({{"mainVersion", 2}}));
    // No blank is needed between the word and the brace, but "returnx{}" in the next test is
    // refused.
    EXPECT_EQ(TableLiteral::read("return{a=1}"), Value::map({{"a", 1}}));
    EXPECT_EQ(TableLiteral::read("{a=1,a=2}"), Value::map({{"a", 2}})) << "the later one counts";
}

TEST(TableLiteralTest, AnythingButDataIsRefusedWithOneErrorLine) {
    // The reason is a fragment of the full message. Several rows pin which check speaks first.
    // 100,000 levels take 200,000 bytes and fail on size, while 30,000 levels take 60,000 bytes,
    // pass the size cap and fail on depth. The open braces without a partner are also refused for
    // depth, before the missing ends matter. In "{{txt==1}}" the word is not taken as a key, so it
    // is reported as a value.
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"a call", "{{txt=os.exit(1)}}", "\"os\" is not a value"},
        {"a call as the text", "print('x')", "must start with"},
        {"a function", "{{txt=function() end}}", "\"function\" is not a value"},
        {"an operator", "{{fontSize=20+4}}", "expected"},
        {"a concatenation", "{{txt='a'..'b'}}", "expected"},
        {"a comparison", "{{txt==1}}", "\"txt\" is not a value"},
        {"a variable as value", "{{txt=name}}", "\"name\" is not a value"},
        {"nil", "{{txt=nil}}", "\"nil\" is not a value"},
        {"a comment", "{{txt='a'}} -- note", "text after"},
        {"unclosed", "{{txt='a'}", "unclosed table"},
        {"one brace too many", "{{txt='a'}}}", "text after"},
        {"an unclosed text", "{{txt='a}}", "unclosed quoted text"},
        {"a line break in a text", "{{txt='a\nb'}}", "line break"},
        {"an unknown escape", R"({{txt='\x41'}})", "unknown escape"},
        {"a number glued to a word", "{{fontSize=12a}}", "not a decimal number"},
        {"a number with exponent", "{{fontSize=1e3}}", "not a decimal number"},
        {"a hex number", "{{fontSize=0x10}}", "not a decimal number"},
        {"a real bracket key", "{[1.5]=1}", "text or an integer"},
        {"a word bracket key", "{[a]=1}", "text or an integer"},
        {"a mixed table", "{1, a=2}", "mixed"},
        {"two separators", "{{txt='a'},,}", "unexpected \",\""},
        {"a missing value", "{{txt=}}", "unexpected \"}\""},
        {"an empty text", "", "must start with"},
        {"return and nothing", "return", "must start with"},
        {"a glued return", "returnx{}", "must start with"},
        {"100,000 nested braces", nested(100000), "over the 65536-byte cap"},
        {"30,000 nested braces", nested(30000), "nested deeper than 32 levels"},
        {"unbalanced braces within the cap", std::string(30000, '{'), "nested deeper than 32"},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        std::string why;
        EXPECT_TRUE(TableLiteral::read(c.text, &why).isNull()) << c.name;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
        // Comparing the whole list of texts proves that the refusal logged one line and no more;
        // the next check proves that its level is error.
        EXPECT_EQ(log.texts(), std::vector<std::string>{"table literal refused: " + why})
            << c.name;
        EXPECT_EQ(log.at(LogLevel::Error).size(), 1u) << c.name;
    }
}

TEST(TableLiteralTest, CapsOnNestingAndSizeAreExact) {
    testsupport::LogCapture log;
    // Exactly kMaxDepth levels still read, and one more is refused.
    EXPECT_FALSE(TableLiteral::read(nested(TableLiteral::kMaxDepth)).isNull());
    std::string why;
    EXPECT_TRUE(TableLiteral::read(nested(TableLiteral::kMaxDepth + 1), &why).isNull());
    EXPECT_NE(why.find("nested deeper than 32 levels"), std::string::npos) << why;

    const std::string head = "{{txt='", tail = "'}}";
    // Pads the quoted text so that the total lands exactly on the cap: 7 bytes of head, 3 of tail
    // and 65526 letters make 65536.
    std::string full = head + std::string(TableLiteral::kMaxBytes - head.size() - tail.size(), 'a') + tail;
    ASSERT_EQ(full.size(), 65536u);
    EXPECT_EQ(TableLiteral::read(full).at(0)["txt"].size(), 65536u - head.size() - tail.size());
    // A trailing blank would not change the value, yet it counts towards the size.
    std::string over = full + " ";
    EXPECT_TRUE(TableLiteral::read(over, &why).isNull());
    // An exact match also shows that the reason replaces the earlier one in the same string and is
    // not appended to it.
    EXPECT_EQ(why, "text of 65537 bytes is over the 65536-byte cap");
    // One capture spans the test: the two refusals logged an error each, the two accepted texts
    // none.
    EXPECT_EQ(log.at(LogLevel::Error).size(), 2u);
}

}  // namespace
