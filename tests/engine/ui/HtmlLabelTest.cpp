#include "engine/ui/HtmlLabel.h"

#include <gtest/gtest.h>

#include "engine/input/TouchDispatcher.h"
#include "engine/text/Label.h"
#include "support/HeadlessRender.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

// What the test state shows: one link in font "fn18" and green, in a 100 x 30 label at (300, 300).
const char* LINK = R"(<font face="fn18" color="#80d313"><a id="11" name="ss">111</a></font>)";

class HtmlLabelTest : public ::testing::Test {
protected:
    void tap(const Vec2& at) {
        TouchDispatcher& touches = r.director.getTouchDispatcher();
        for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
            touches.queueTouches(phase, {TouchPoint{0, at}});
        r.director.stepFrame(1.0 / 60);
    }

    testsupport::HeadlessRender r;
    std::vector<std::string> clicks;
};

TEST_F(HtmlLabelTest, ATapOnTheLinkReportsItsIdAndNameAndOffItNothing) {
    auto label = HtmlLabel::create(LINK, Size(100, 30));
    label->setAnchorPoint({0, 0});
    label->setPosition(300, 300);
    label->setLinkHandler([this](const std::string& id, const std::string& name) {
        clicks.push_back(id + "/" + name);
    });
    r.scene->addChild(label);
    ASSERT_EQ(label->getChildrenCount(), 1u);
    auto* run = label->getChildren()[0].get();
    Rect link = run->getBoundingBox();
    EXPECT_EQ(link.origin.x, 0);
    EXPECT_EQ(link.getMaxY(), 30) << "hangs from the top-left";
    EXPECT_LT(link.size.width, 60) << "three digits at 18 points";

    Image frame = r.render("HtmlLabel-link");
    // Some pixel of the text is the link's green (window y = 960 - design y).
    bool green = false;
    for (int y = 630; y < 660 && !green; ++y)
        for (int x = 300; x < 360 && !green; ++x) {
            const std::uint8_t* p = frame.pixel(x, y);
            green = std::abs(p[0] - 0x80) < 12 && std::abs(p[1] - 0xd3) < 12 &&
                    std::abs(p[2] - 0x13) < 12;
        }
    EXPECT_TRUE(green);

    tap({300 + link.getMidX(), 300 + link.getMidY()});
    EXPECT_EQ(clicks, std::vector<std::string>{"11/ss"});
    tap({395, 315});  // in the label, right of the link
    tap({200, 200});  // outside the label
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(HtmlLabelTest, RunsFlowIntoLinesAndBreaks) {
    auto label = HtmlLabel::create(
        R"(<font size="20">one</font><br/><font color="#ff0000">two</font> three <b>four</b>)",
        Size(0, 0));
    const auto& runs = label->getChildren();
    ASSERT_EQ(runs.size(), 4u);  // "one", "two", " three ", "four" (the <b> keeps its text)
    // all but the first on the second line, each after the one before it
    EXPECT_GT(runs[0]->getPositionY(), runs[1]->getPositionY());
    EXPECT_EQ(runs[1]->getPositionX(), 0);
    EXPECT_EQ(runs[2]->getPositionY(), runs[1]->getPositionY());
    EXPECT_GT(runs[2]->getPositionX(), runs[1]->getPositionX());
    EXPECT_GT(runs[3]->getPositionX(), runs[2]->getPositionX());
}

TEST_F(HtmlLabelTest, MarkupThatIsNotWellFormedShowsAsPlainTextWithOneLine) {
    for (const char* bad : {"<font color=\"#fff\">open", "a < b", "<a id='1'>x</b>"}) {
        testsupport::LogCapture log;
        auto label = HtmlLabel::create(bad, Size(300, 40));
        ASSERT_EQ(log.texts().size(), 1u) << bad;
        EXPECT_EQ(log.texts()[0].rfind("HtmlLabel: bad markup (", 0), 0u) << log.texts()[0];
        ASSERT_EQ(label->getChildrenCount(), 1u) << bad;
        EXPECT_EQ(dynamic_cast<Label*>(label->getChildren()[0].get())->getString(), bad);
    }
}

}  // namespace
}  // namespace engine
