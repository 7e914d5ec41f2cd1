// The treasure tabs' ticker on a panel of the city: its lines start three
// seconds apart and repeat every 3n + 6.5 s, each names the player, the word,
// the item and the count in their colours, a player's name is bounded as a
// chat line is, a new list rewrites only the lines built, and a cleared
// ticker shows nothing until it is built again.
#include "modules/treasure/core/RichTextAnimation.h"

#include <gtest/gtest.h>

#include "CityScreenFixture.h"
#include "component/TipLineLabel.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "modules/chat/ChatCommon.h"

namespace entrytest {
namespace {

using engine::Value;
using game::RichTextAnimation;

constexpr int64_t ITEM = 401;
constexpr int64_t HERO_TOKEN = 4043;  // 武将招募令, quality 5
constexpr int64_t UNKNOWN_ITEM = 999999;

Value entry(const std::string& name, int64_t typeId = HERO_TOKEN, int64_t num = 3) {
    return Value::map({{"name", name}, {"reward", Value::map({{"power", ITEM}, {"typeid", typeId}, {"num", num}})}});
}

Value entries(int n) {
    Value list = Value::list();
    for (int i = 1; i <= n; ++i) list.push(entry("玩家" + std::to_string(i)));
    return list;
}

struct RichTextAnimationTest : CityScreenFixture {
    RichTextAnimationTest() {
        start();
        login({buildingRecord(1, 1, 5)});
        openModule("WarehouseModule");
    }
    framework::BasicPanel& host() {
        auto* module = dynamic_cast<game::WarehouseModule*>(state()->getModule("WarehouseModule"));
        return *module->getWarehouseView()->getWarehousePanel();
    }
    engine::RefPtr<RichTextAnimation> ticker(const Value& list, engine::Node* cover = nullptr) {
        auto made = RichTextAnimation::create(host(), list, cover);
        // The lines are built one a frame, by 1-ms timers.
        for (std::size_t i = 0; i <= list.size(); ++i) stage.director.stepFrame(0.001);
        return made;
    }
    // Steps in short frames, so the scrolls are sampled finely.
    void advance(double seconds) {
        constexpr double FRAME = 1.0 / 60;
        for (double done = 0; done + 1e-9 < seconds; done += FRAME) stage.director.stepFrame(FRAME);
    }
    // How far line k has crossed: 0 at the right edge, 1 past the left one.
    static double crossed(RichTextAnimation& t, int k) {
        component::TipLineLabel* label = t.getLabel(k);
        const double span = 640 + label->getContentSize().width;
        return -label->getPositionX() / span;
    }
    static std::vector<std::string> segments(RichTextAnimation& t, int k) {
        std::vector<std::string> texts;
        for (const auto& child : t.getLabel(k)->getChildren())
            if (auto* text = dynamic_cast<engine::Text*>(child.get())) texts.push_back(text->getString());
        return texts;
    }
    static engine::Color4B colour(RichTextAnimation& t, int k, std::size_t segment) {
        return dynamic_cast<engine::Text*>(t.getLabel(k)->getChildren().at(segment).get())->getTextColor();
    }
};

TEST_F(RichTextAnimationTest, LinesStartThreeSecondsApartAndRepeatEveryThreeNPlusSixAndAHalfSeconds) {
    struct Sample {
        double at;  // seconds after the build
        std::vector<double> crossed;
    };
    struct Case {
        int n;
        std::vector<Sample> samples;
    } cases[] = {
        // One line: starts at 3 s, crosses in 6.5 s, again every 9.5 s.
        {1, {{2.9, {0}}, {6.25, {0.5}}, {9.4, {0.985}}, {12.4, {1}}, {15.75, {0.5}}}},
        // Three lines: start at 3, 6 and 9 s, again every 15.5 s.
        {3,
         {{2.9, {0, 0, 0}},
          {9.25, {6.25 / 6.5, 0.5, 0.25 / 6.5}},
          {16, {1, 1, 1}},
          {24.75, {6.25 / 6.5, 0.5, 0.25 / 6.5}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        auto t = ticker(entries(c.n));
        ASSERT_EQ(t->lineCount(), static_cast<std::size_t>(c.n));
        ASSERT_TRUE(t->getLineBg());
        EXPECT_EQ(t->getLayer()->getLocalZOrder(), RichTextAnimation::LAYER_ORDER);
        EXPECT_FALSE(t->getLayer()->isTouchEnabled());
        // The band's top 7 above the lines' top edge, 275 below the centre.
        EXPECT_DOUBLE_EQ(t->getLineBg()->getPositionY(), 960.0 / 2 - 275 + 7);
        EXPECT_DOUBLE_EQ(t->getLine(1)->getPositionX(), 640);
        double now = 0;
        for (const Sample& s : c.samples) {
            advance(s.at - now);
            now = s.at;
            for (int k = 1; k <= c.n; ++k)
                EXPECT_NEAR(crossed(*t, k), s.crossed[k - 1], 0.02) << "line " << k << " at " << s.at << " s";
        }
        t->removeAll();
    }
}

TEST_F(RichTextAnimationTest, ALineNamesThePlayerTheWordTheItemAndTheCountInTheirColours) {
    auto t = ticker(Value::list({entry("曹操", HERO_TOKEN, 3), entry(std::string(400, 'a'))}));
    EXPECT_EQ(segments(*t, 1), (std::vector<std::string>{"曹操", "获得", "武将招募令", "*3"}));
    const engine::Color4B orange{0xEE, 0x88, 0x11, 255};
    EXPECT_EQ(colour(*t, 1, 0), (engine::Color4B{0xEE, 0xBF, 0x00, 255})) << "the name";
    EXPECT_EQ(colour(*t, 1, 1), (engine::Color4B{0xFF, 0xFF, 0xFF, 255})) << "the word";
    EXPECT_EQ(colour(*t, 1, 2), orange) << "the item, of quality 5";
    EXPECT_EQ(colour(*t, 1, 3), orange) << "its count";
    // A name from the server is cut where a chat line would be; nothing follows it.
    EXPECT_EQ(segments(*t, 2), std::vector<std::string>{std::string(game::ChatCommon::MAX_CHARS, 'a')});
    advance(3 + 3.25);
    stage.render("RichTextAnimation");
}

TEST_F(RichTextAnimationTest, ANewListRewritesTheBuiltLinesUpToTheFirstEntryWithoutADesignRow) {
    auto t = ticker(entries(2));
    t->updateTextInfos(Value::list({entry("甲"), entry("乙"), entry("丙")}));
    EXPECT_EQ(t->lineCount(), 2u) << "no line for a new entry";
    EXPECT_EQ(segments(*t, 1)[0], "甲");
    EXPECT_EQ(segments(*t, 2)[0], "乙");
    t->updateTextInfos(Value::list({entry("丁"), entry("戊", UNKNOWN_ITEM), entry("己")}));
    EXPECT_EQ(segments(*t, 1)[0], "丁");
    EXPECT_EQ(segments(*t, 2)[0], "乙") << "the refresh ends at the entry without a row";
}

TEST_F(RichTextAnimationTest, AClearedTickerShowsNothingUntilItIsBuiltAgain) {
    auto t = ticker(Value::list());
    EXPECT_FALSE(t->getLayer()) << "an empty list builds nothing";
    t->updateTextInfos(entries(1));
    advance(0.1);
    ASSERT_TRUE(t->getLayer());
    EXPECT_EQ(t->lineCount(), 1u);

    t->removeAll();
    EXPECT_TRUE(t->getLayer()->getChildren().empty());
    t->updateTextInfos(entries(2));
    advance(0.1);
    EXPECT_EQ(t->lineCount(), 0u) << "a cleared ticker stays empty";
    t->delayRepeat();
    advance(0.1);
    EXPECT_EQ(t->lineCount(), 2u);
    EXPECT_TRUE(t->getLineBg());

    // Clearing stops a build under way.
    auto building = RichTextAnimation::create(host(), entries(3));
    for (int frame = 0; frame < 3 && building->lineCount() == 0; ++frame) stage.director.stepFrame(0.001);
    ASSERT_EQ(building->lineCount(), 1u);
    building->removeAll();
    advance(0.1);
    EXPECT_EQ(building->lineCount(), 0u);
}

TEST_F(RichTextAnimationTest, TheBandShowsAndHidesWithItsCover) {
    auto cover = engine::Node::create();
    auto t = ticker(entries(1), cover.get());
    t->setVisible(false);
    EXPECT_FALSE(t->getLayer()->isVisible());
    EXPECT_FALSE(cover->isVisible());
    t->setVisible(true);
    EXPECT_TRUE(t->getLayer()->isVisible());
    EXPECT_TRUE(cover->isVisible());
}

}  // namespace
}  // namespace entrytest
