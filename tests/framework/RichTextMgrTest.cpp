// The rich-text entry point: labels with the width a bubble is sized by, and
// notice texts read as data, never run.
#include "component/rich/RichTextMgr.h"

#include <gtest/gtest.h>

#include "UiKitFixture.h"

namespace frameworktest {
namespace {

using chat::RichTextMgr;
using engine::Value;

class RichTextMgrTest : public UiKitFixture {};

TEST_F(RichTextMgrTest, OneLineReportsItsRealWidthAndMoreLinesTheWidthGiven) {
    // getRich returns the label together with the width to size a bubble by. For a single line
    // that is the measured width, so a short text gets a narrow bubble.
    auto [shortLabel, shortWidth] = RichTextMgr::getRich(Value::list({Value::map({{"txt", "你好"}})}), 440);
    EXPECT_EQ(shortLabel->getName(), "RichLabel");
    EXPECT_EQ(shortLabel->getLines(), 1);
    EXPECT_DOUBLE_EQ(shortWidth, shortLabel->getRealWidth());
    EXPECT_LT(shortWidth, 440);

    auto [twoLines, width] = RichTextMgr::getRich(Value::list({Value::map({{"txt", "一"}}), Value::map({{"newline", 1}}),
                                                               Value::map({{"txt", "二"}})}),
                                                  440);
    EXPECT_EQ(twoLines->getLines(), 2);
    EXPECT_EQ(width, 440) << "even when every line is shorter";
}

TEST_F(RichTextMgrTest, NoticeLiteralsAreReadAsData) {
    struct Case {
        // What the reading gives when the second argument is true: the txt values joined into one
        // text. Without that argument the result is the list of elements.
        const char* text;
        const char* joined;
        std::size_t elements;
    };
    // The first case joins "恭喜", "玩家" and the number 5; the image and newline elements count
    // towards the five but add no text. The others cover escaped quotes and backslashes,
    // semicolons and trailing separators, booleans, a backslash before a real line break, and an
    // empty list, which is no error.
    for (const Case& c : {
             Case{R"({{txt="恭喜",color="ff0000"},{txt='玩家',data=12},{img="a.png"},{newline=1},{txt=5}})", "恭喜玩家5", 5},
             Case{R"({ {txt = "a\"b\\c", fontSize = 24; isUnderLine = 1;}; {txt = "x", flag = true, off = false}, })", "a\"b\\cx", 2},
             Case{"{\n\t{txt=\"line\\\nnext\", dt=-0.5}\n}", "line\nnext", 1},
             Case{"{}", "", 0},
         }) {
        log.clear();
        EXPECT_EQ(RichTextMgr::getNoticeParams(c.text).size(), c.elements) << c.text;
        EXPECT_EQ(RichTextMgr::getNoticeParams(c.text, true).asText(), c.joined) << c.text;
        EXPECT_TRUE(log.at(engine::LogLevel::Error).empty()) << c.text;
    }
    Value packet = RichTextMgr::getNoticeParams(R"({{txt="张飞的红包"},{txt="",data="20261220"}})");
    EXPECT_EQ(packet.at(0).get("txt").asText(), "张飞的红包");
    // Quoted digits stay text, and the element is kept although its txt is empty.
    EXPECT_EQ(packet.at(1).get("data").asText(), "20261220");
}

TEST_F(RichTextMgrTest, AnythingOutsideTheLiteralIsNeverRunAndGivesAnEmptyList) {
    // Balanced braces nested 100000 deep must end as an ordinary refusal, without using up the
    // stack.
    const std::string deep = std::string(100000, '{') + std::string(100000, '}');
    // Calls, operators, names and unbalanced braces are all refused. The last two show that a
    // leading "return" or blank space before the brace still makes the text a literal, so it isn't
    // shown as a sentence.
    for (const std::string& text : std::vector<std::string>{
             R"({{txt=os.exit()}})", R"({{txt="a".."b"}})", R"({{txt=1+2}})", R"({{txt=name}})", R"({{txt="a"})",
             R"({{txt="a"}}})", deep, "return {{txt=1+2}}", " \n{txt"}) {
        log.clear();
        Value read = RichTextMgr::getNoticeParams(text);
        EXPECT_TRUE(read.isList() && read.size() == 0) << text.substr(0, 40);
        EXPECT_EQ(RichTextMgr::getNoticeParams(text, true).asText(), "");
        // The log is cleared before each text, which is then read twice, once as a list and once
        // joined.
        EXPECT_EQ(log.at(engine::LogLevel::Error).size(), 2u) << "one line per reading: " << text.substr(0, 40);
    }
}

TEST_F(RichTextMgrTest, APlainSentenceIsItsOwnTextElement) {
    struct Case {
        const char* text;
        std::size_t elements;
    };
    // "returns at ten" only begins with the letters of return, and braces further on don't make a
    // literal either. Empty text gives no element at all, not one with an empty txt.
    for (const Case& c : {Case{"服务器将于今晚22点维护", 1}, Case{"returns at ten {soon}", 1},
                          Case{" 维护 } {", 1}, Case{"", 0}}) {
        log.clear();
        const Value read = RichTextMgr::getNoticeParams(c.text);
        ASSERT_EQ(read.size(), c.elements) << c.text;
        if (c.elements) {
            EXPECT_EQ(read.at(0).get("txt").asText(), c.text);
        }
        // Joining gives back the sentence unchanged, leading space included.
        EXPECT_EQ(RichTextMgr::getNoticeParams(c.text, true).asText(), c.text);
        EXPECT_TRUE(log.at(engine::LogLevel::Error).empty()) << c.text;
    }
}

}  // namespace
}  // namespace frameworktest
