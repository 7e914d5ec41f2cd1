// The recharge prompt: the first-recharge view for a player with no VIP
// experience at any level, else the experience the next VIP level needs and
// the line's badges, or the top-level notice; its button goes to the
// recharge screen and hides the prompt; a later show refills it.
#include "component/shop/UIRecharge.h"

#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "engine/ui/Text.h"
#include "framework/utils/Printf.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;

// The prompt is reached the way the game reaches it: open() starts a city, has GoldCheck show the
// prompt on the warehouse panel and returns the one that panel holds. The two readers look widgets
// up by path inside it.
struct UIRechargeTest : ShopFixture {
    // The gold is set to 0 after the copy, so a POWER_gold passed by a test is overwritten.
    game::UIRecharge& open(const std::map<int, int64_t>& vip) {
        std::map<int, int64_t> values = vip;
        values[P::POWER_gold] = 0;
        startCity(values);
        game::GoldCheck::showRechargeUI(warehouse());
        return *prompt(warehouse());
    }
    std::string label(game::UIRecharge& ui, const std::string& path) {
        auto* text = dynamic_cast<engine::Text*>(ui.getChildByName(path));
        return text ? text->getString() : "<none>";
    }
    // False means hidden or absent alike; only a true answer proves that the path exists.
    bool shown(game::UIRecharge& ui, const std::string& path) {
        engine::Widget* widget = ui.getChildByName(path);
        return widget && widget->isVisible();
    }
};

TEST_F(UIRechargeTest, NoVipExperienceShowsTheFirstRechargeRewardsAtAnyLevel) {
    // Neither pass sets any VIP experience, so level 4 shows that a level alone does not leave the
    // first-recharge view.
    for (int64_t level : {0, 4}) {
        SCOPED_TRACE(level);
        game::UIRecharge& ui = open({{P::POWER_vipLevel, level}});
        EXPECT_TRUE(shown(ui, "mainPanel"));
        EXPECT_FALSE(shown(ui, "mainPanel2"));
        EXPECT_EQ(ui.contentHeight(), game::UIRecharge::FIRST_RECHARGE_HEIGHT);
        EXPECT_EQ(label(ui, "mainPanel/rewardPanel/iconContainer4/iconName"), word(1513));
        // open() starts a new city on each pass, so the running game is ended and its journal
        // emptied first.
        endGame();
        journal.clear();
    }
}

TEST_F(UIRechargeTest, TheVipLineNamesTheExperienceTheNextLevelNeeds) {
    struct Case {
        int64_t level, exp;
        std::string first;  // Label_7
        std::vector<std::string> badges;
    };
    const std::string need = word(1501);
    // The expected text is built from the same word as the label, which pins the number and not
    // the wording. A format that fails gives an empty string.
    auto needs = [&](int64_t n) {
        return framework::formatPrintf(need, {Value(n)}).value_or("");
    };
    // The label asks for what is still lacking, not for the level's total: 400000 held and 600000
    // needed make 1000000, 20 and 30 make 50. The first and third badges show the next level (11
    // gives 12, 0 gives 1), while the second reads 1 in both cases.
    for (const Case& c : {Case{11, 400000, needs(600000), {"12", "1", "12"}},
                          Case{0, 20, needs(30), {"1", "1", "1"}},
                          Case{12, 1000000, word(1507), {}}}) {
        SCOPED_TRACE(c.level);
        game::UIRecharge& ui = open({{P::POWER_vipLevel, c.level}, {P::POWER_vipExp, c.exp}});
        EXPECT_FALSE(shown(ui, "mainPanel"));
        EXPECT_TRUE(shown(ui, "mainPanel2"));
        EXPECT_EQ(ui.contentHeight(), game::UIRecharge::VIP_HEIGHT);
        EXPECT_EQ(label(ui, "mainPanel2/Image_vip/vipTxt"), std::to_string(c.level));
        EXPECT_EQ(label(ui, "mainPanel2/Label_7"), c.first);
        // An empty badge list marks the top level, where every piece of the line has to be hidden.
        const bool line = !c.badges.empty();
        for (const char* piece : {"Label_9", "Label_11", "Label_13", "svip1", "svip2", "svip3"})
            EXPECT_EQ(shown(ui, std::string("mainPanel2/") + piece), line) << piece;
        for (std::size_t i = 0; i < c.badges.size(); ++i) {
            const std::string n = std::to_string(i + 1);
            EXPECT_EQ(label(ui, "mainPanel2/svip" + n + "/vipTxt" + n), c.badges[i]);
        }
        if (line) {
            engine::Widget* first = ui.getChildByName("mainPanel2/Label_7");
            // The first badge follows the measured width of the text, so its place changes with
            // the number in the label and cannot be a constant.
            EXPECT_DOUBLE_EQ(ui.getChildByName("mainPanel2/svip1")->getPositionX(),
                             first->getPositionX() +
                                 dynamic_cast<engine::Text*>(first)->getMeasuredSize().width +
                                 game::UIRecharge::BADGE_GAP);
        }
        endGame();
        journal.clear();
    }
}

TEST_F(UIRechargeTest, TheButtonOpensTheRechargeScreenAndAShowRefills) {
    game::UIRecharge& ui = open({});
    stage.render("UIReCharge-prompt");
    tap(ui.getChildByName("mainPanel/rewardBtn"));
    step(0.5);
    EXPECT_TRUE(opened("RechargeModule"));
    EXPECT_FALSE(ui.isVisible());

    // The attributes change while the prompt is hidden. The next show has to read them again: 60
    // held with 440 lacking makes a total of 500.
    attrs({{P::POWER_vipExp, 60}, {P::POWER_vipLevel, 1}});
    game::GoldCheck::showRechargeUI(warehouse());
    EXPECT_TRUE(ui.isVisible());
    EXPECT_TRUE(shown(ui, "mainPanel2")) << "a player who recharged meanwhile";
    EXPECT_EQ(label(ui, "mainPanel2/Label_7"),
              framework::formatPrintf(word(1501), {Value(int64_t{440})}).value_or(""));
    // The second show reused the hidden prompt, which is also why `ui` still refers to the right
    // object after it.
    EXPECT_EQ(prompts(), 1);
}

}  // namespace
}  // namespace entrytest
