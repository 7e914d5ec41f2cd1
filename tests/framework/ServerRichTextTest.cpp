// Server rich text: lines, runs and fields as the server writes them, and
// the bounds that hold before anything is drawn: the text's size, the
// lines (line breaks inside runs included), the runs of a line, font sizes
// and colours.
#include "component/ServerRichText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using component::ServerRichText;
using engine::Value;

TEST(ServerRichTextTest, RunsKeepTheirTextSizeAndColourWithinBounds) {
    struct Case {
        const char* text;
        const char* lines;
    } cases[] = {
        {"'欢迎',30,#ff0000;来到,20@第二行", R"([[["欢迎",30,"#ff0000"],["来到",20,"#ffffff"]],[["第二行",24,"#ffffff"]]])"},
        {"a,2,#00ff00;b,999,#00FF00", R"([[["a",12,"#00ff00"],["b",40,"#00FF00"]]])"},
        {"a,big,#12345;b,-5,red;c,24,#gggggg", R"([[["a",24,"#ffffff"],["b",12,"#ffffff"],["c",24,"#ffffff"]]])"},
        {"@@;;,@x", R"([[],[["x",24,"#ffffff"]]])"},  // a line of empty runs stays an empty line
    };
    for (const Case& c : cases) EXPECT_EQ(ServerRichText::parse(c.text).toJson(), c.lines) << c.text;
}

TEST(ServerRichTextTest, ATextAtItsCapGivesNothingAndOneByteLessIsRead) {
    const std::string below(ServerRichText::MAX_TEXT - 1, 'a');
    EXPECT_EQ(ServerRichText::parse(below).size(), 1u);
    EXPECT_EQ(ServerRichText::parse(below + "a").size(), 0u);
}

TEST(ServerRichTextTest, LinesAndRunsStopAtTheirCaps) {
    std::string manyLines, manyRuns, manyBreaks;
    for (std::size_t i = 0; i <= ServerRichText::MAX_LINES; ++i) manyLines += "x@";
    for (std::size_t i = 0; i <= ServerRichText::MAX_RUNS; ++i) manyRuns += "x;";
    for (std::size_t i = 0; i < ServerRichText::MAX_LINES; ++i) manyBreaks += "x<br/>";
    EXPECT_EQ(ServerRichText::parse(manyLines).size(), ServerRichText::MAX_LINES);
    EXPECT_EQ(ServerRichText::parse(manyRuns).at(0).size(), ServerRichText::MAX_RUNS);
    // A run whose line breaks would pass the cap is not drawn.
    EXPECT_EQ(ServerRichText::parse(manyBreaks + ";y").at(0).toJson(), "[]");
    EXPECT_EQ(ServerRichText::parse("y;" + manyBreaks.substr(6)).at(0).size(), 2u);
}

}  // namespace
