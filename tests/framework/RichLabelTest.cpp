// The rich-text label: line breaking, runs, heights, alignment, pools and
// taps, measured with the label's own face.
#include "component/rich/RichLabel.h"

#include <gtest/gtest.h>

#include "UiKitFixture.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/text/TextRasterizer.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace frameworktest {
namespace {

using chat::RichLabel;
using chat::RichLabelAlign;
using engine::Value;

// Builds on a clone, so setting txt changes only this element and not the map passed in.
Value txt(const char* text, Value more = Value::map()) {
    Value e = more.clone();
    e.set("txt", text);
    return e;
}

class RichLabelTest : public UiKitFixture {
protected:
    RichLabelTest() {
        stage.scene->addChild(label);
    }
    // The width the label measures for these characters.
    double widthOf(const std::string& chars, int size = 22) {
        engine::TextRasterizer& text = stage.graphics.text();
        // Registers the face only when it is missing, so the measurement works whether or not the
        // label has been laid out yet.
        if (!text.isRegistered("Arial")) text.registerFont("Arial", text.defaultFont());
        engine::TextStyle style;
        style.font = "Arial";
        style.size = size;
        double w = 0;
        for (std::size_t i = 0; i < chars.size();) {
            // Steps over whole UTF-8 characters: bytes of the form 10xxxxxx continue the one
            // before. For "主", three bytes long, n grows from 1 to 3 and the substring is never
            // cut inside a character.
            std::size_t n = 1;
            while (i + n < chars.size() && (static_cast<unsigned char>(chars[i + n]) & 0xC0) == 0x80) ++n;
            w += text.measure(chars.substr(i, n), style).size.width;
            i += n;
        }
        return w;
    }
    // The texts of the label's text widgets, top line first.
    std::vector<std::string> runs() {
        // Sorts by -y * 10000 + x, so a higher widget comes first and widgets at one height run
        // left to right. A run at y 30, x 0 gets -300000 and one at y 0, x 50 gets 50. Images and
        // underline nodes are not Text and drop out.
        std::vector<std::pair<double, std::string>> found;
        for (const auto& child : label->getChildren()) {
            if (auto* t = dynamic_cast<engine::Text*>(child.get())) found.push_back({-t->getPositionY() * 10000 + t->getPositionX(), t->getString()});
        }
        std::sort(found.begin(), found.end());
        std::vector<std::string> out;
        for (auto& [k, s] : found) out.push_back(s);
        return out;
    }
    // The default initializer runs before the constructor body, so the label exists by the time it
    // is added to the scene.
    engine::RefPtr<RichLabel> label = RichLabel::create();
};

TEST_F(RichLabelTest, AnEmptyListAndOneLineThatFits) {
    label->setData(Value::list());
    EXPECT_EQ(label->getChildrenCount(), 0u);
    // An empty list still counts as one line, although nothing is drawn and both real sizes are 0.
    EXPECT_EQ(label->getLines(), 1);
    EXPECT_EQ(label->getRealWidth(), 0);
    EXPECT_EQ(label->getRealHeight(), 0);
    // With no width passed the content is 600 wide; the width of the content comes from the layout
    // width here, not from the text.
    EXPECT_EQ(label->getContentSize(), (engine::Size{600, 0}));
    EXPECT_EQ(label->getAnchorPoint(), (engine::Vec2{0.5, 0.5}));

    label->setData(Value::list({txt("主公")}), 440);
    EXPECT_EQ(label->getLines(), 1);
    ASSERT_EQ(runs(), std::vector<std::string>{"主公"});
    auto* widget = dynamic_cast<engine::Text*>(label->getChildren().back().get());
    EXPECT_DOUBLE_EQ(label->getRealWidth(), widthOf("主公")) << "the run is as wide as its characters";
    EXPECT_FALSE(widget->getMeasuredSize().width < widthOf("主公"));
    EXPECT_EQ(widget->getFontSize(), RichLabel::DEFAULT_FONT_SIZE);
    EXPECT_EQ(label->getContentSize(), (engine::Size{440, label->getRealHeight()}));
}

TEST_F(RichLabelTest, LinesBreakAtTheLastSpaceInLatinAndAnywhereInChinese) {
    struct Case {
        std::string text;
        // Measured to give the layout width, so each first line fills its width exactly and must
        // still be accepted.
        std::string fitting;  // what one line holds
        std::vector<std::string> lines;
    };
    // In "hello world" the width runs out after "wo", so the break goes back to the space, which
    // stays on the first line. "abcdefghij" has no space and is cut every four characters. In the
    // last case the limit falls right after the fourth Chinese character, so the space opens the
    // second line.
    for (const Case& c : {Case{"hello world", "hello wo", {"hello ", "world"}},
                          Case{"abcdefghij", "abcd", {"abcd", "efgh", "ij"}},
                          Case{"天下三分久矣", "天下三分", {"天下三分", "久矣"}},
                          Case{"天下三分 久", "天下三分", {"天下三分", " 久"}}}) {
        label->setData(Value::list({txt(c.text.c_str())}), widthOf(c.fitting));
        EXPECT_EQ(runs(), c.lines) << c.text;
        EXPECT_EQ(label->getLines(), static_cast<int>(c.lines.size())) << c.text;
    }
}

TEST_F(RichLabelTest, RunsHeightsAndForcedBreaks) {
    // The first two elements differ only in size and share the default colour, so they join into
    // one widget of size 30. The third has its own colour and needs its own widget.
    label->setData(Value::list({txt("攻", Value::map({{"fontSize", 30}})), txt("城", Value::map({{"fontSize", 18}})),
                                txt("战", Value::map({{"color", "#ff0000"}}))}),
                   440);
    EXPECT_EQ(runs(), (std::vector<std::string>{"攻城", "战"})) << "one colour, one widget";
    for (const auto& child : label->getChildren()) {
        if (auto* t = dynamic_cast<engine::Text*>(child.get()); t && t->getString() == "攻城") {
            EXPECT_EQ(t->getFontSize(), 30);
        }
    }

    label->setVerticalSpace(5);
    // The trailing newline opens a second line with nothing on it, which still counts and still
    // takes up height.
    label->setData(Value::list({txt("一"), Value::map({{"newline", 1}})}), 440);
    EXPECT_EQ(label->getLines(), 2);
    // The total is the first line, the space of 5 and the empty line at LINE_HEIGHT; taking off
    // the last two leaves the first line's height.
    const double first = label->getRealHeight() - RichLabel::LINE_HEIGHT - 5;
    EXPECT_GT(first, 0);
    auto* one = dynamic_cast<engine::Text*>(label->getChildren().back().get());
    // Y grows upwards, so the first line sits above the empty line and the gap, at LINE_HEIGHT +
    // 5.
    EXPECT_DOUBLE_EQ(one->getPositionY(), label->getRealHeight() - first) << "the first line at the top";
}

TEST_F(RichLabelTest, TheAlignmentSetsOnlySizeAndAnchor) {
    const Value long_ = Value::list({txt("天下大势分久必合合久必分天下大势分久必合合久必分")});
    struct Case {
        int mode;
        engine::Vec2 anchor;
        bool fullWidth;
        int lines;
    };
    // The same 24 characters are laid out in each mode at a width of 200. Three modes wrap them to
    // three lines, and only design_center keeps the given 200 as its content width; the others
    // shrink to the real width. real_center isn't held to the 200 and needs one line.
    for (const Case& c : {Case{RichLabelAlign::design_center, {0.5, 0.5}, true, 3}, Case{RichLabelAlign::limit_center, {0.5, 0.5}, false, 3},
                          Case{RichLabelAlign::left_top, {0, 1}, false, 3}, Case{RichLabelAlign::real_center, {0.5, 0.5}, false, 1}}) {
        label->setCenterType(c.mode);
        label->setData(long_, 200);
        EXPECT_EQ(label->getAnchorPoint(), c.anchor) << c.mode;
        EXPECT_EQ(label->getLines(), c.lines) << c.mode;
        EXPECT_DOUBLE_EQ(label->getContentSize().width, c.fullWidth ? 200 : label->getRealWidth()) << c.mode;
    }
    // Reads the state left by the last case of the loop, so real_center has to stay last. The
    // stage is 640 wide, and twice that is 1280.
    EXPECT_EQ(label->getDesignWidth(), 1280) << "real_center lays out at twice the screen";
}

TEST_F(RichLabelTest, ALayoutAgainReusesThePoolsAndLeavesNothingBehind) {
    stage.graphics.textures().addImage("ui/images/kit/tab_tip.png");
    // The colours keep a, b and c in separate runs. The image that can't be found and the unknown
    // animation must add no child.
    const Value many = Value::list({txt("a", Value::map({{"color", "#ff0000"}, {"isUnderLine", 1}})), txt("b"),
                                    Value::map({{"img", "ui/images/kit/tab_tip.png"}}), txt("c", Value::map({{"color", "#00ff00"}})),
                                    Value::map({{"img", "no/such/image.png"}}), Value::map({{"anim", "no_such_anim"}})});
    label->setData(many, 440);
    EXPECT_EQ(label->getChildrenCount(), 5u) << "three runs, one image and the underline node";
    // Four is the child count without the underline node.
    const std::size_t made = label->pooledWidgets();
    EXPECT_EQ(made, 4u);
    label->setData(Value::list({txt("xyz")}), 440);
    // One run is needed now, and it comes from the pool; the count stays at 4 because widgets not
    // in use are still held.
    EXPECT_EQ(label->pooledWidgets(), made) << "no new widgets";
    EXPECT_EQ(runs(), std::vector<std::string>{"xyz"});
    EXPECT_EQ(label->getLines(), 1);
    // The measurements outlast a layout: a, b and c from the first and x, y and z from the second,
    // all at one size, make six.
    EXPECT_EQ(label->measuredSizes(), 6u) << "each character once per size";
    label->dispose();
    EXPECT_EQ(label->pooledWidgets(), 0u);
}

TEST_F(RichLabelTest, ATapOnAPieceWithDataReachesTheHandler) {
    std::vector<Value> taps;
    label->setOnClickHandle([&](const Value& data) { taps.push_back(data); });
    label->setCenterType(RichLabelAlign::left_top);
    // The colour on the second piece keeps it from joining the first, so each piece has its own
    // widget to tap and only the first carries data.
    label->setData(Value::list({txt("领取", Value::map({{"data", 9527}})), txt("红包", Value::map({{"color", "#30c7ff"}}))}), 440);
    label->setPosition({100, 600});
    for (const auto& child : label->getChildren()) {
        if (auto* t = dynamic_cast<engine::Text*>(child.get())) {
            stage.director.getTouchDispatcher().tap(centreOf(t));
            // Runs a frame after each tap, so that one is finished before the next is queued.
            stepMs(10);
        }
    }
    ASSERT_EQ(taps.size(), 1u) << "only the piece with data";
    // The handler gets the data value itself, not the element around it.
    EXPECT_EQ(taps[0], Value(9527));
}

TEST_F(RichLabelTest, ColourTextsReadSixDigitsAndAShortOneIsWhite) {
    struct Case {
        const char* text;
        engine::Color3B color;
    };
    // The leading # is optional. Fewer than six digits give white, and digits past the sixth are
    // ignored, so "#1234567" reads as 12, 34 and 56.
    for (const Case& c : {Case{"#ff0000", {255, 0, 0}}, Case{"30c7ff", {0x30, 0xc7, 0xff}}, Case{"#12", {255, 255, 255}},
                          Case{"", {255, 255, 255}}, Case{"#1234567", {0x12, 0x34, 0x56}}}) {
        const engine::Color3B got = RichLabel::str2Color(c.text);
        EXPECT_TRUE(got.r == c.color.r && got.g == c.color.g && got.b == c.color.b) << c.text;
    }
}

TEST_F(RichLabelTest, AChatLine) {
    stage.graphics.textures().addImage("ui/images/kit/tab_tip.png");
    label->setData(Value::list({txt("[世界] ", Value::map({{"color", "#ffd700"}})), txt("Zhuge Liang: "),
                                txt("出师未捷身先死，长使英雄泪满襟 "), Value::map({{"img", "ui/images/kit/tab_tip.png"}}),
                                txt("点击查看", Value::map({{"color", "#30c7ff"}, {"isUnderLine", 1}, {"data", 1}}))}),
                   440);
    label->setPosition({320, 480});
    stepMs(10);
    // Checks that text, an image and an underlined piece draw together in one label; the picture
    // only has to be non-empty, its pixels are not compared.
    ASSERT_FALSE(stage.render("RichLabel-chat").empty());
    EXPECT_GT(label->getLines(), 1);
}

}  // namespace
}  // namespace frameworktest
