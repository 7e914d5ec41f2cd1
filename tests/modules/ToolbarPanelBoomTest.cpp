// The toolbar's prosperity display, its ruin colour and the tip with the
// current and next prosperity level, the refill time and the ruin lines.
#include <gtest/gtest.h>

#include <map>

#include "ToolbarFixture.h"
#include "component/TipLineLabel.h"
#include "component/UITip.h"

namespace entrytest {
namespace {

using Lines = std::vector<std::vector<std::string>>;

struct ToolbarPanelBoomTest : ToolbarFixture {
    void boom(int64_t value, int64_t cap, int64_t level = 3) {
        attrs({{P::POWER_boom, value},
               {P::POWER_boomUpLimit, cap},
               {P::POWER_boomLevel, level},
               {P::POWER_level, 30}});
        role().sendNotification(std::string(game::AppEvent::PROXY_UPDATE_ROLE_INFO),
                                Value::list({int64_t{P::POWER_boom}}));
    }
    bool red() {
        auto* text = dynamic_cast<engine::Text*>(node("funcPanel4/curBoom"));
        return text && text->getTextColor().r == 253 && text->getTextColor().g == 1;
    }
    // The open tip's segments, line by line from the top.
    Lines tip() {
        engine::Node* root = panel().getParent()->getChildByTag(component::UITip::TAG);
        component::TipLineLabel* label = nullptr;
        std::function<void(engine::Node*)> search = [&](engine::Node* n) {
            if (!n || label) return;
            if ((label = dynamic_cast<component::TipLineLabel*>(n))) return;
            for (const auto& c : n->getChildren()) search(c.get());
        };
        search(root);
        if (!label) return {};
        std::map<double, std::vector<std::pair<double, std::string>>, std::greater<>> rows;
        for (const auto& c : label->getChildren())
            if (auto* t = dynamic_cast<engine::Text*>(c.get()))
                rows[t->getPositionY()].push_back({t->getPositionX(), t->getString()});
        Lines lines;
        for (auto& [y, segments] : rows) {
            std::sort(segments.begin(), segments.end());
            lines.emplace_back();
            for (auto& [x, text] : segments) lines.back().push_back(text);
        }
        return lines;
    }
};

TEST_F(ToolbarPanelBoomTest, RuinStartsBelowTheSmallerOf600And41PerCentOfTheCap) {
    struct Case {
        int64_t cap;
        int64_t boom;
        bool ruin;
    };
    start();
    for (const Case& c : {Case{1000, 409, true}, Case{1000, 410, false}, Case{1463, 598, true},
                          Case{1463, 599, false}, Case{1464, 599, true}, Case{1464, 600, false}}) {
        SCOPED_TRACE(std::to_string(c.cap) + " " + std::to_string(c.boom));
        boom(c.boom, c.cap);
        EXPECT_EQ(red(), c.ruin);
        EXPECT_EQ(label("funcPanel4/curBoom"), std::to_string(c.boom));
        EXPECT_EQ(label("funcPanel4/maxBoom"), "/" + std::to_string(c.cap));
    }
}

TEST_F(ToolbarPanelBoomTest, TheTipExplainsTheLevelsAndInRuinWhatRuinMeans) {
    start();
    boom(409, 1000, 0);
    press("funcPanel4/booBgImg");
    Lines lines = tip();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0][0], "繁荣度：");
    EXPECT_EQ(lines[0][1], "409");
    EXPECT_NE(lines[0].back(), "") << "below the cap the refill time shows";
    EXPECT_EQ(lines[3][2], "  1") << "the next level";
    EXPECT_EQ(lines[3][4], "  600");
    EXPECT_EQ(lines[5][1], "  废墟");
    EXPECT_EQ(lines[9][0], "升级建筑可以提升繁荣度");
    stage.render("ToolbarPanel-boom-tip");
}

TEST_F(ToolbarPanelBoomTest, AtTheCapTheFirstLineHasNoTime) {
    start();
    boom(1000, 1000, 1);
    press("funcPanel4/booBgImg");
    Lines lines = tip();
    ASSERT_EQ(lines.size(), 6u) << "no ruin lines";
    EXPECT_EQ(lines[0].back(), "");
    EXPECT_EQ(lines[5][1], "  繁荣");
}

TEST_F(ToolbarPanelBoomTest, AtTheHighestLevelTheNextLevelLinesStayEmpty) {
    start();
    boom(16000, 16000, 18);
    press("funcPanel4/booBgImg");
    Lines lines = tip();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3],
              (std::vector<std::string>{"下一级", "  已达最高等级", "  ", "  ", "  ", "  "}));
    // Two empty segments take no height: the state line starts where they are.
    EXPECT_EQ(lines[4], (std::vector<std::string>{"", "", "城市状态：", "  繁荣"}));
}

}  // namespace
}  // namespace entrytest
