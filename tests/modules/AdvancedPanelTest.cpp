// A counsellor's upgrade over the real stores: the step's materials with
// their counts needed and held, the four states of a step, the gold
// purchase of the short materials checked when it is confirmed, and the
// good reply that returns to the list.
#include "modules/consigliere/panel/AdvancedPanel.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include "ConsigliereScreenFixture.h"
#include "component/shop/GoldCheck.h"
#include "component/shop/UIRecharge.h"
#include "modules/consigliere/ConsigliereModule.h"
#include "modules/consigliere/panel/ConsigliereInfoPanel.h"
#include "modules/consigliere/panel/ConsiglierePanel.h"
#include "modules/consigliere/panel/UpgradeTipsPanel.h"
#include "modules/consigliere/view/ConsigliereView.h"

namespace entrytest {
namespace {

using engine::Value;
using game::AdvancedPanel;

// Takes the player's way from the list of counsellors over the info panel to the upgrade, so the
// panels underneath are in the state they have in play when a test checks which of them are
// visible.
struct AdvancedPanelTest : ConsigliereScreenFixture {
    // Logs in holding one free copy of the type and the items (type -> count), and opens its upgrade.
    void upgradeWith(int64_t typeId, const std::map<int64_t, int64_t>& items, int64_t gold) {
        addModule("RechargeModule");
        start();
        Value itemList = Value::list();
        for (const auto& [id, num] : items) itemList.push(Value::map({{"typeid", id}, {"num", num}}));
        // The gold is attribute 206. The counsellor counts as free because one copy is held and
        // none of it is in a fight, and its quality is the type's hundreds: 501 and 521 both give
        // 5.
        game->netChannel().deliver(
            2, 20000,
            Value::map({{"actorInfo", actorRecord("赵云", {{110, 30}, {206, gold}})},
                        {"buildingInfos", buildingList({buildingRecord(1, 1, 5)})},
                        {"itemList", itemList},
                        {"adviserinfo", Value::list({Value::map({{"typeId", typeId},
                                                                  {"quilty", typeId / 100},
                                                                  {"num", 1},
                                                                  {"fightnum", 0}})})}}));
        step(0.5);
        openModule("ConsigliereModule");
        // The login gave a single counsellor, so the first item is the one to upgrade.
        tap(panel<game::ConsiglierePanel>().child<engine::ListView>("listView")->getItem(0));
        step(0.5);
        press(panel<game::ConsigliereInfoPanel>(), "Panel_1/btn1");
    }
    std::string label(const std::string& path) {
        auto* text = panel<AdvancedPanel>().child<engine::Text>(path);
        return text ? text->getString() : "<none>";
    }
    // The prompt hangs on the parent of the purchase panel, so it is looked up there. One not
    // created yet and one that is hidden both count as not shown.
    bool promptShown() {
        game::UIRecharge* prompt =
            game::GoldCheck::getRechargeUI(panel<game::UpgradeTipsPanel>().getParent());
        return prompt && prompt->isVisible();
    }
};

TEST_F(AdvancedPanelTest, CountsFromAThousandAreWrittenInThousands) {
    // Below 1000 the count is written as it is, and 999 and 1000 mark the border. From there it is
    // divided by 1000 and written without trailing zeros: 1500 gives 1.5K, 2000 gives 2K and 4520
    // gives 4.52K.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"}, {250, "250"}, {999, "999"}, {1000, "1K"}, {1500, "1.5K"}, {2000, "2K"}, {4520, "4.52K"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(game::consigliere::getNum(count), text) << count;
}

TEST_F(AdvancedPanelTest, AStepsStateDecidesWhetherTheUpgradeIsSentRefusedOrBought) {
    // Enough for the whole step of 501. The step of 521 also needs item 4026, so the same bag is
    // short there, and one piece of 4026 completes it.
    const std::map<int64_t, int64_t> upperStep = {{4024, 1500}, {4012, 300}, {4013, 30}};
    struct Case {
        const char* what;
        int64_t typeId;
        std::map<int64_t, int64_t> items;
        int state;
        int toast;       // 0 for none
        bool sent, tips;
    } cases[] = {
        {"no buying, all held", 521, {{4024, 1500}, {4012, 300}, {4013, 30}, {4026, 1}},
         AdvancedPanel::noUesCoinAndYesMaterial, 0, true, false},
        {"no buying, the bag short", 521, upperStep, AdvancedPanel::noUesCoinAndNoMaterial,
         AdvancedPanel::SHORT_TEXT, false, false},
        {"buying allowed, all held", 501, upperStep, AdvancedPanel::canUesCoinAndYesMaterial, 0, true, false},
        {"buying allowed, tokens short", 501, {{4024, 250}, {4012, 300}, {4013, 30}},
         AdvancedPanel::canUesCoinAndNoMaterial, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        upgradeWith(c.typeId, c.items, 100);
        // Opening the panels may have sent messages of its own; what counts is what the press
        // sends.
        forgetSent();
        ASSERT_TRUE(panel<AdvancedPanel>().isVisible());
        EXPECT_FALSE(panel<game::ConsiglierePanel>().isVisible());
        EXPECT_EQ(panel<AdvancedPanel>().getState(), c.state);
        // The button offers a purchase in just one of the four states, when something is short and
        // may be bought. If buying is not allowed it keeps the upgrade title, and the press is
        // answered with a toast.
        EXPECT_EQ(panel<AdvancedPanel>().child<engine::Button>("upBtn")->getTitleText(),
                  panel<AdvancedPanel>().getTextWord(c.state == AdvancedPanel::canUesCoinAndNoMaterial
                                                         ? AdvancedPanel::BUY_TEXT
                                                         : AdvancedPanel::UPGRADE_TEXT));
        toasts.clear();
        press(panel<AdvancedPanel>(), "upBtn");
        EXPECT_EQ(toasts.size(), c.toast ? 1u : 0u);
        EXPECT_EQ(sent(260002).size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(sent(260002)[0], "{\"typeId\":" + std::to_string(c.typeId) + "}");
        }
        // The purchase panel takes the place of the request: in the state that opens it nothing
        // has been sent yet.
        EXPECT_EQ(panel<game::UpgradeTipsPanel>().isVisible(), c.tips);
        // No SetUp is needed here, as upgradeWith() adds its module and starts the game itself.
        endRun();
    }
}

TEST_F(AdvancedPanelTest, TheShortMaterialsArePricedAndTheGoldIsCheckedWhenThePurchaseIsConfirmed) {
    // 250 of 1500 tokens are held and the other two materials are complete, so 1250 tokens are
    // missing. At the 15000 gold asked below that is 12 gold a token, far above the 100 held.
    upgradeWith(501, {{4024, 250}, {4012, 300}, {4013, 30}}, 100);
    EXPECT_EQ(label("materialPanel/item_1/needLab"), "1.5K/");
    EXPECT_EQ(label("materialPanel/item_1/haveLab"), "250");
    EXPECT_EQ(label("materialPanel/item_2/needLab"), "300/");
    EXPECT_TRUE(panel<AdvancedPanel>().getChildByName("materialPanel/item_3")->isVisible());
    // The step of 501 uses three materials, so the fourth place is hidden.
    EXPECT_FALSE(panel<AdvancedPanel>().getChildByName("materialPanel/item_4")->isVisible());
    press(panel<AdvancedPanel>(), "upBtn");
    auto& tips = panel<game::UpgradeTipsPanel>();
    ASSERT_TRUE(tips.isVisible());
    EXPECT_TRUE(tips.getChildByName("Panel_1/icon_1")->isVisible());
    EXPECT_FALSE(tips.getChildByName("Panel_1/icon_2")->isVisible()) << "only the tokens are short";
    EXPECT_EQ(tips.child<engine::Text>("Panel_1/tipsLab")->getString(), "材料不足，是否花费15000元宝购买并升级？");

    // Confirming without enough gold opens the recharge prompt and sends nothing. The purchase
    // panel stays, so it can be confirmed again afterwards.
    press(tips, "Panel_1/confirmBtn");
    EXPECT_TRUE(promptShown()) << "100 gold is short of 15000";
    EXPECT_TRUE(sent(260002).empty());
    // A recharge while the purchase shows: the confirm reads the gold anew.
    game::GoldCheck::getRechargeUI(tips.getParent())->hide();
    // Raises the gold to exactly the price, which also shows that an equal amount is enough. The
    // purchase panel is not opened anew in between, so a gold value kept from its opening would
    // still read 100.
    game->netChannel().deliver(2, 20002, Value::map({{"diffs", attributeList({{206, 15000}})}}));
    step(0.25);
    press(tips, "Panel_1/confirmBtn");
    EXPECT_FALSE(promptShown());
    // A bought upgrade sends the same message as a paid-up one, just the type, without the price
    // or the missing materials.
    EXPECT_EQ(sent(260002), std::vector<std::string>{R"({"typeId":501})"});

    toasts.clear();
    // The panels change on the server's good reply and not on the press: upgrade, purchase and
    // info panel all close, and the list comes back with tab 1 selected.
    game->netChannel().deliver(26, 260002, Value::map({{"rs", 0}}));
    step(0.5);
    EXPECT_EQ(toasts, std::vector<std::string>{"升级成功"});
    EXPECT_FALSE(panel<AdvancedPanel>().isVisible());
    EXPECT_FALSE(tips.isVisible());
    EXPECT_FALSE(panel<game::ConsigliereInfoPanel>().isVisible());
    EXPECT_TRUE(panel<game::ConsiglierePanel>().isVisible());
    EXPECT_EQ(panel<game::ConsiglierePanel>().getSelectedTab(), 1);
}

}  // namespace
}  // namespace entrytest
