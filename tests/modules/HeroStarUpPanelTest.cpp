// The star-up tab: the cards of the hero now, after its next star and at
// its last star, the next star's gains and needs, and the request.
#include "modules/heroTrain/panel/HeroStarUpPanel.h"

#include <gtest/gtest.h>

#include "HeroTrainFixture.h"
#include "framework/utils/ColorUtils.h"

namespace entrytest {
namespace {

using engine::Value;
using game::HeroStarUpPanel;

struct HeroStarUpPanelTest : HeroTrainFixture {
    void openStarUp(const Value& trained) {
        openTrain(trained);
        showTab(HeroStarUpPanel::NAME);
    }
    std::string label(const std::string& path) { return text<HeroStarUpPanel>(path); }
    bool visible(const std::string& path) { return shown<HeroStarUpPanel>(path); }
    bool green(const std::string& path) {
        auto* l = dynamic_cast<engine::Text*>(widget<HeroStarUpPanel>(path));
        return l && engine::Color3B{l->getTextColor().r, l->getTextColor().g, l->getTextColor().b} ==
                        framework::ColorUtils::wordGreenColor;
    }
};

TEST_F(HeroStarUpPanelTest, TheCardsFollowTheStarAndItsRows) {
    struct Case {
        const char* what;
        Value trained;
        std::vector<bool> cards;  // 1, 2, 3 shown
        const char* unlock;       // card 2's caption; null: hidden
        const char* command1;     // card 1's command; null: hidden
        const char* command2;     // card 2's command, the next star's
        const char* command3;     // card 3's whole command
        int needs;                // need icons shown
    };
    const Case cases[] = {
        {"a white hero at star 0", hero(1, 1, 25), {true, true, false}, "白色2阶兵法解锁", nullptr, "+3", "", 1},
        {"a green hero at star 0", hero(1, 8, 25), {true, true, false}, "绿色2阶兵法解锁", nullptr, "+6", "", 1},
        {"a green hero at star 1", hero(1, 8, 25, 0, 1), {true, true, false}, nullptr, "+6", "+6", "", 2},
        {"a green hero at its last star", hero(1, 8, 45, 0, 2), {false, false, true}, nullptr,
         nullptr, "", "+18", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        login(Value::list({c.trained}));
        openStarUp(c.trained);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(visible("topPanel/card" + std::to_string(i)), c.cards[i - 1]) << i;
        EXPECT_EQ(visible("downPanel"), !c.cards[2]);
        if (c.cards[2]) {
            EXPECT_EQ(label("topPanel/card3/cmdLab"), c.command3);
            EXPECT_FALSE(visible("attrPanel/attr1/addLab"));
        } else {
            EXPECT_EQ(visible("topPanel/card2/tegicsLab"), c.unlock != nullptr);
            if (c.unlock) {
                EXPECT_EQ(label("topPanel/card2/tegicsLab"), c.unlock);
            }
            EXPECT_EQ(visible("topPanel/card1/cmdLab"), c.command1 != nullptr);
            if (c.command1) {
                EXPECT_EQ(label("topPanel/card1/cmdLab"), c.command1);
            }
            EXPECT_EQ(label("topPanel/card2/cmdLab"), c.command2);
            for (int i = 1; i <= HeroStarUpPanel::NEEDS; ++i)
                EXPECT_EQ(visible("downPanel/need" + std::to_string(i)), i <= c.needs) << i;
        }
        endGame();
    }
}

TEST_F(HeroStarUpPanelTest, TheNextStarsGainsAndNeeds) {
    // Hero 8 at star 1 needs level 30, 50 of item 4045 and one more hero 8 at star 0.
    login(Value::list({hero(1, 8, 25, 0, 1), hero(2, 8, 1, 0, 0), hero(3, 8, 1, 0, 1),
                       hero(4, 9, 1, 0, 0)}),
          150, {{4045, 60}});
    openStarUp(hero(1, 8, 25, 0, 1));
    EXPECT_EQ(label("topPanel/card1/lvHaveLab"), "25");
    EXPECT_FALSE(green("topPanel/card1/lvHaveLab"));
    EXPECT_EQ(label("topPanel/card1/lvNeedLab"), "/30");
    EXPECT_EQ(label("downPanel/need1/haveLab"), "60");
    EXPECT_TRUE(green("downPanel/need1/haveLab"));
    EXPECT_EQ(label("downPanel/need1/needLab"), "/50");
    EXPECT_FALSE(visible("downPanel/need1/starImg"));
    // Only the other hero 8 at exactly star 0 counts.
    EXPECT_EQ(label("downPanel/need2/haveLab"), "1");
    EXPECT_TRUE(green("downPanel/need2/haveLab"));
    EXPECT_EQ(label("downPanel/need2/needLab"), "/1");
    EXPECT_FALSE(visible("downPanel/need2/starImg")) << "no stars to draw for star 0";
    for (int i = 3; i <= 5; ++i) EXPECT_FALSE(visible("downPanel/need" + std::to_string(i)));
    // Star 2's row: hit points 11120 and attack 2042 scaled by command 150, the rates to two decimals.
    EXPECT_EQ(label("attrPanel/attr1/addLab"), "+16680");
    EXPECT_EQ(label("attrPanel/attr2/addLab"), "+4.9%");
    EXPECT_EQ(label("attrPanel/attr4/addLab"), "+3063");
    stage.render("HeroStarUpPanel");

    forgetSent();
    tap<HeroStarUpPanel>("downPanel/upBtn");
    ASSERT_EQ(gameServer.received().back().first.cmdId, 300001u);
    EXPECT_EQ(gameServer.received().back().second,
              Value::map({{"heroId", idOf(1)}, {"upType", 2}}));

    // Every hero update redraws from the fresh record: at its last star now.
    change(Value::list({hero(1, 8, 30, 0, 2), gone(2)}));
    EXPECT_TRUE(visible("topPanel/card3"));
    EXPECT_EQ(label("topPanel/card3/cmdLab"), "+18");
    EXPECT_EQ(view().readCurData()["heroStar"], Value(2));
}

}  // namespace
}  // namespace entrytest
