// The counsellor recruiting over the real stores: the two types' prices and
// their draws (type 1 asked and checked against the gold, type 2 sent at
// once), the result cards 200 ms apart, the result panel's type carried
// back, and the marquee parked by a draw's reply.
#include "modules/consigliereRecruit/panel/ConsigliereRecruitPanel.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include "ActivityScreenFixture.h"
#include "component/shop/GoldCheck.h"
#include "component/shop/UIRecharge.h"
#include "modules/consigliereRecruit/ConsigliereRecruitModule.h"
#include "modules/consigliereRecruit/panel/ConsigAPanel.h"
#include "modules/consigliereRecruit/panel/ConsigliereRewardPanel.h"
#include "modules/consigliereRecruit/view/ConsigliereRecruitView.h"

namespace entrytest {
namespace {

using engine::Value;
using game::ConsigliereRecruitPanel;
using game::ConsigliereRewardPanel;

// Entry 0 holds the prices of type 1 and entry 1 those of type 2. Type 2 is fixed at 1000 and
// 4500, far from the type 1 prices in use, so a label showing the wrong type is easy to spot.
Value prices(int64_t once, int64_t five) {
    return Value::list({Value::map({{"onceprice", once}, {"fiveprice", five}}),
                        Value::map({{"onceprice", 1000}, {"fiveprice", 4500}})});
}

struct ConsigliereRecruitTest : ActivityScreenFixture {
    // Starts a run, logs in with the given gold and prices in one login message, and opens the
    // screen. The prices must arrive before the module opens, because the tests read them from the
    // labels straight away. The default makes five type 1 draws cost 110.
    ConsigliereRecruitPanel& openWith(int64_t gold, const Value& costs = prices(20, 110)) {
        addModule("RechargeModule");
        start();
        game->netChannel().deliver(
            2, 20000,
            Value::map({{"actorInfo", actorRecord("赵云", {{110, 30}, {206, gold}})},
                        {"buildingInfos", buildingList({buildingRecord(1, 1, 5)})},
                        {"adviserinfo", Value::list()},
                        {"costInfos", costs}}));
        step(0.5);
        openModule("ConsigliereRecruitModule");
        return main();
    }
    game::ConsigliereRecruitView& view() {
        return *dynamic_cast<game::ConsigliereRecruitModule*>(state()->getModule("ConsigliereRecruitModule"))
                    ->getConsigliereRecruitView();
    }
    ConsigliereRecruitPanel& main() { return *view().getMainPanel(); }
    // The cast is unchecked: it holds because the panel is looked up by that class's own NAME. The
    // same goes for the card panel further down.
    ConsigliereRewardPanel& result() {
        return *static_cast<ConsigliereRewardPanel*>(view().getPanel(ConsigliereRewardPanel::NAME));
    }
    void press(framework::BasicPanel& on, const std::string& path) {
        tap(on.getChildByName(path));
        step(0.5);
    }
    std::string label(framework::BasicPanel& on, const std::string& path) {
        auto* text = on.child<engine::Text>(path);
        return text ? text->getString() : "<none>";
    }
    // Plays the server's good reply to a draw. Its prices, 25 and 135, differ from those of the
    // login, so a label can show whether they were taken over. The step is a mere 10 ms, to stay
    // well short of the 200 ms at which the second card appears.
    void drawn(int64_t type, const Value& ids) {
        game->netChannel().deliver(26, 260005,
                                   Value::map({{"rs", 0}, {"type", type}, {"getids", ids}, {"costInfos", prices(25, 135)}}));
        step(0.01);
    }
    bool promptShown() {
        // The prompt may not exist yet, so a null counts as not shown.
        game::UIRecharge* prompt = game::GoldCheck::getRechargeUI(main().getParent());
        return prompt && prompt->isVisible();
    }
    // The slots are numbered from 1 in the layout, and the returned vector from 0.
    std::vector<bool> cardsShown() {
        std::vector<bool> shown;
        for (int k = 1; k <= ConsigliereRewardPanel::CARDS; ++k)
            shown.push_back(result().getChildByName("Panel_1/consigItem_" + std::to_string(k))->isVisible());
        return shown;
    }
};

TEST_F(ConsigliereRecruitTest, TypeOneIsAskedAndCheckedAgainstTheGoldTypeTwoGoesAtOnce) {
    // The two sides of the limit: 110 gold pays for a price of 110 and the request goes out, while
    // 109 brings up the recharge prompt and sends nothing.
    struct Case { int64_t gold; bool sent; } cases[] = {{110, true}, {109, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        ConsigliereRecruitPanel& panel = openWith(c.gold);
        // Drops what logging in and opening the screen have sent, so that the counts below belong
        // to the buttons.
        forgetSent();
        EXPECT_EQ(label(panel, "Panel_1/rewardPanel/text_1"), "20");
        EXPECT_EQ(label(panel, "Panel_1/rewardPanel/text_2"), "110");
        press(panel, "Panel_1/fiveTimeBtn");
        EXPECT_EQ(boxText(), "是否花费110元宝招募5次？");
        EXPECT_TRUE(sent(260005).empty()) << "asked first";
        tapBox("okBtn");
        EXPECT_EQ(sent(260005).size(), c.sent ? 1u : 0u) << "a price equal to the gold passes";
        EXPECT_EQ(promptShown(), !c.sent);
        // Ends this run so that the next openWith can log in afresh with other gold. The panel
        // reference belongs to the finished run and must not be used after this.
        endRun();
    }
    // With no gold at all, a type 2 draw still goes out, which shows that the gold check belongs
    // to type 1.
    ConsigliereRecruitPanel& panel = openWith(0);
    forgetSent();
    press(panel, "Panel_1/selectFive");
    EXPECT_EQ(label(panel, "Panel_1/rewardPanel/text_1"), "1000");
    EXPECT_FALSE(panel.getChildByName("Panel_1/rewardPanel/image_2")->isVisible());
    EXPECT_TRUE(panel.getChildByName("Panel_1/rewardPanel/image_1")->isVisible());
    press(panel, "Panel_1/onceBtn");
    EXPECT_EQ(boxText(), "");
    EXPECT_EQ(sent(260005), std::vector<std::string>{R"({"type":2,"num":1})"});
}

// Follows one result panel through its cards, its Back button and its close. The main and the
// result panel each keep a type of their own, and the two ways out differ in which of them
// survives.
TEST_F(ConsigliereRecruitTest, FiveCardsComeTwoHundredMillisecondsApartAndBackCarriesTheType) {
    ConsigliereRecruitPanel& panel = openWith(1000);
    drawn(1, Value::list({101, 202, 303, 405, 501}));
    ASSERT_TRUE(result().isVisible());
    EXPECT_FALSE(panel.getChildByName("Panel_1/rewardPanel")->isVisible());
    EXPECT_FALSE(panel.getChildByName("Panel_1/selectOnce")->isVisible());
    // The first card is there at once, and card k follows after (k - 1) * 200 ms. The steps add up
    // to 0.01, 0.21 and 0.81 seconds, and the fifth card is due at 0.8.
    EXPECT_EQ(cardsShown(), (std::vector<bool>{true, false, false, false, false}));
    step(0.2);
    EXPECT_EQ(cardsShown(), (std::vector<bool>{true, true, false, false, false}));
    step(0.6);
    EXPECT_EQ(cardsShown(), (std::vector<bool>{true, true, true, true, true}));
    // The title follows the number of types drawn, five here and one in the second reply, although
    // the button keeps its name.
    EXPECT_EQ(result().child<engine::Button>("Panel_1/fiveTimeBtn")->getTitleText(), "再招募5次");
    EXPECT_EQ(label(result(), "Panel_1/rewardPanel/text_2"), "135") << "the reply's new prices";
    step(1);
    stage.render("ConsigliereRecruitPanel-cards");

    // A card opens its type's card.
    press(result(), "Panel_1/consigItem_5/touchPanel");
    auto* card = static_cast<game::ConsigAPanel*>(view().getPanel(game::ConsigAPanel::NAME));
    ASSERT_TRUE(card->isVisible());
    // Card 5 shows the fifth id of the reply, 501, so the panel that opens must carry that type's
    // name.
    EXPECT_EQ(label(*card, "Panel_Info/name"), "诸葛亮");
    press(*card, "Panel_Info");
    EXPECT_FALSE(card->isVisible());

    press(result(), "Panel_1/selectFive");
    EXPECT_EQ(label(result(), "Panel_1/rewardPanel/text_2"), "4500");
    // On the result panel the button called onceBtn is the way back and draws nothing, unlike its
    // namesake on the main panel.
    press(result(), "Panel_1/onceBtn");
    EXPECT_FALSE(result().isVisible());
    EXPECT_EQ(panel.getType(), 2) << "Back carries the result panel's type";
    EXPECT_TRUE(panel.getChildByName("Panel_1/rewardPanel")->isVisible());

    // The close button instead brings back the main panel's own type.
    press(panel, "Panel_1/selectOnce");
    // The main panel is on type 1 again while this reply is of type 2. The two have to differ
    // here, or the check after closing could not tell whose type was kept.
    drawn(2, Value::list({102}));
    step(0.5);
    // The four other cards were visible after the draw of five, so a shorter result has to hide
    // them again.
    EXPECT_EQ(cardsShown(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(result().child<engine::Button>("Panel_1/fiveTimeBtn")->getTitleText(), "再招募1次");
    EXPECT_EQ(result().getType(), 2);
    panel.onClosePanelHandler();
    step(0.5);
    EXPECT_FALSE(result().isVisible());
    EXPECT_EQ(panel.getType(), 1);
}

TEST_F(ConsigliereRecruitTest, ADrawsReplyParksTheMarqueeWhichDoesNotRestartByItself) {
    ConsigliereRecruitPanel& panel = openWith(1000);
    engine::Node* card = panel.getChildByName("Panel_1/Panel_34/consigItem");
    // Read before the wait, as the marquee moves left and its x falls from then on.
    const double early = card->getPositionX();
    step(2);
    EXPECT_LT(card->getPositionX(), early) << "crossing from x 700";
    drawn(1, Value::list({101}));
    EXPECT_DOUBLE_EQ(card->getPositionX(), ConsigliereRecruitPanel::MARQUEE_START_X);
    // Five seconds give the timer left over from before the draw time to fire. An unchanged
    // position shows that it did not set the card moving again.
    step(5);
    EXPECT_DOUBLE_EQ(card->getPositionX(), ConsigliereRecruitPanel::MARQUEE_START_X) << "the pending timer finds it parked";
}

}  // namespace
}  // namespace entrytest
