// The product dialog: the count the holdings pay for (at most 100), where
// the slider starts, what a preset count does, the needs against the
// holdings, and what confirm sends before the queue tab takes over.
#include "modules/barrack/panel/BarrackProductPanel.h"

#include <gtest/gtest.h>

#include "BarrackFixture.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "framework/utils/Printf.h"
#include "framework/utils/TimeUtils.h"
#include "game/const/PlayerPowerDefine.h"
#include "support/LogCapture.h"
#include "support/NodeBounds.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;

// Iron, stones, wood and food for `units` foot soldiers (101: 180, 90, 90, 7 each).
std::map<int, int64_t> footSoldierResources(int64_t units) {
    // For 7 units this gives 1260 iron, 630 stones, 630 wood and 49 food, so all four resources
    // run out at the same count and a test can lower one of them to make it the limit.
    return {{P::POWER_level, 80},
            {P::POWER_iron, 180 * units},
            {P::POWER_stones, 90 * units},
            {P::POWER_wood, 90 * units},
            {P::POWER_food, 7 * units}};
}

// A player of level 80 with every resource in plenty.
std::map<int, int64_t> plenty() {
    // Enough for hundreds of thousands of foot soldiers, so in tests with these holdings the limit
    // comes from items or source soldiers.
    return {{P::POWER_level, 80},
            {P::POWER_iron, 100000000},
            {P::POWER_stones, 100000000},
            {P::POWER_wood, 100000000},
            {P::POWER_food, 100000000}};
}

struct BarrackProductPanelTest : BarrackFixture {
    // Goes through the recruit tab's own product list, so the dialog gets the same row a player
    // would pick. A product missing from that list leaves the dialog unopened.
    void openProduct(int type, int index, int64_t product, std::optional<int64_t> preset = {}) {
        openBarrack(type, index, "BarrackRecruitPanel");
        // A test that calls this again may come from the queue tab, where confirm leaves the
        // screen, so the tab is also selected on the frame itself.
        frame().changeTabSelectByName("BarrackRecruitPanel");
        // A failed assertion in a helper ends the helper only; the calling test goes on with its
        // next line.
        ASSERT_TRUE(produce().isVisible());
        for (const Value& p : produce().getProducts().items()) {
            if (p["info"]["ID"].asInt() != product) continue;
            Value data = Value::map({{"info", p["info"]}});
            // The key is set only when a preset is given, since its presence is what makes the
            // dialog take the count as it came.
            if (preset) data.set("minValue", *preset);
            dialog().show(data);
        }
        step(0.5);
    }
    std::string label(const std::string& path) {
        auto* text = dialog().child<engine::Text>(path);
        return text ? text->getString() : "<none>";
    }
    // The button must be both enabled and open to touch, so a button that only looks active does
    // not pass.
    bool sureEnabled() {
        auto* sure = dialog().child<engine::Widget>("mainPanel/sureBtn");
        return sure && sure->isEnabled() && sure->isTouchEnabled();
    }
    // The need rows as "need/have/state".
    std::vector<std::string> needRows() {
        std::vector<std::string> rows;
        for (const auto& item : dialog().child<engine::ListView>("mainPanel/needListView")->getItems()) {
            // Hidden rows are skipped, so the result holds just what the player sees, in list
            // order.
            if (!item->isVisible()) continue;
            auto text = [&](const char* name) {
                return dynamic_cast<engine::Text*>(item->getChildByName(name))->getString();
            };
            rows.push_back(text("needTxt") + "/" + text("haveTxt") + "/" + text("stateTxt"));
        }
        return rows;
    }
    // Taps the button whether or not it is enabled, which lets tests check that a disabled one
    // sends nothing.
    void confirm() {
        tap(dialog().getStoredWidget("sureBtn"));
        step(0.5);
    }
};

TEST_F(BarrackProductPanelTest, TheSliderOffersWhatIsPaidForUpToAHundred) {
    start();
    login({buildingRecord(1, 1, 20), buildingRecord(9, 2, 12)});
    // Resources for 250 units are cut to the cap of 100, while those for 7 stay below it and offer
    // exactly 7.
    for (auto [units, offered] : std::vector<std::pair<int64_t, int64_t>>{{250, 100}, {7, 7}}) {
        SCOPED_TRACE(units);
        // Changes the holdings within the same login; the second pass must offer 7 and not keep
        // the 100 of the first.
        attrs(footSoldierResources(units));
        openProduct(9, 2, 101);
        EXPECT_EQ(dialog().getAffordable(), offered);
        EXPECT_EQ(dialog().getCount(), offered) << "the knob starts at the right";
        EXPECT_EQ(label("mainPanel/downPanel/numTxt"),
                  framework::formatPrintf(word(806), {Value(offered)}).value_or("?"));
        // The head shows the time for one unit, 3 seconds, whatever the count. The lower line
        // multiplies it: 300 seconds for 100 units and 21 for 7.
        EXPECT_EQ(label("mainPanel/headPanel/infoTxt"), "0h0m3s");
        EXPECT_EQ(label("mainPanel/downPanel/infoTxt"),
                  framework::TimeUtils::getStandardFormatTimeString6(3.0 * offered));
        EXPECT_TRUE(sureEnabled());
        if (units == 7) stage.render("BarrackProductPanel-count");
    }
}

// The longest skill line stays inside the head panel, and every need row of
// a four-resource product stands whole inside the need list, above the
// count slider.
TEST_F(BarrackProductPanelTest, TheSkillLineAndEveryNeedRowStandInsideTheirPanels) {
    start();
    login({buildingRecord(1, 1, 20), buildingRecord(9, 2, 12)});
    attrs(plenty());
    openProduct(9, 2, 101);
    auto* skill = dialog().child<engine::Text>("mainPanel/Panel_attribute/item30/name");
    ASSERT_NE(skill, nullptr);
    // The text is set by hand, so the check does not depend on which skill line the shipped row
    // happens to have.
    skill->setString("步兵光环：全体步兵攻击+5%");
    engine::Node* head = dialog().getChildByName("mainPanel/headPanel");
    EXPECT_TRUE(testsupport::inside(testsupport::worldBox(*skill), testsupport::worldBox(*head)));
    engine::Node* load = dialog().getChildByName("mainPanel/Panel_attribute/item21");
    // Staying inside the head panel is not enough, because the line could still run over the load
    // entry next to it.
    EXPECT_TRUE(testsupport::apart(testsupport::worldBox(*skill), testsupport::worldBox(*load)));

    auto* list = dialog().child<engine::ListView>("mainPanel/needListView");
    engine::Node* slider = dialog().getChildByName("mainPanel/moveBtnContainer");
    ASSERT_EQ(list->getItems().size(), 4u) << "iron, stones, wood and food";
    for (const auto& row : list->getItems()) {
        SCOPED_TRACE(dynamic_cast<engine::Text*>(row->getChildByName("nameTxt"))->getString());
        EXPECT_TRUE(testsupport::inside(testsupport::worldBox(*row), testsupport::worldBox(*list)));
        EXPECT_TRUE(testsupport::apart(testsupport::worldBox(*row), testsupport::worldBox(*slider)));
    }
    stage.render("BarrackProductPanel-four-needs");
}

TEST_F(BarrackProductPanelTest, ANeedOfNothingLimitsNothingAndWarnsOnce) {
    start();
    login({buildingRecord(1, 1, 20), buildingRecord(9, 2, 12)});
    // The holdings pay for seven units and have no iron at all. With an iron need of 0 that lack
    // must not matter, so the answer stays 7 and does not become 0.
    std::map<int, int64_t> holdings = footSoldierResources(7);
    holdings[P::POWER_iron] = 0;
    attrs(holdings);
    openBarrack(9, 2, "BarrackRecruitPanel");
    frame().changeTabSelectByName("BarrackRecruitPanel");
    Value info;
    // The row is cloned before its need is replaced, so the product list keeps the shipped values.
    for (const Value& p : produce().getProducts().items())
        if (p["info"]["ID"].asInt() == 101) info = p["info"].clone();
    ASSERT_FALSE(info.isNull());
    // The shipped row with its iron need at 0.
    info.set("need", "[[202,0],[204,90],[203,90],[205,7]]");
    // Must come before the dialog is shown, or the warning would be dropped before the capture
    // could count it.
    game->services().logger().setLevel("WARN");  // the test host keeps only errors otherwise
    testsupport::LogCapture log(engine::LogLevel::Warn);
    // Shown twice with the same row, and the warning must still be logged only once, though the
    // count is worked out each time.
    for (int shown = 0; shown < 2; ++shown) {
        dialog().show(Value::map({{"info", info}}));
        step(0.5);
        EXPECT_EQ(dialog().getAffordable(), 7) << "the other needs pay for seven";
    }
    EXPECT_EQ(log.count("数值除数为0: need"), 1u);
}

TEST_F(BarrackProductPanelTest, ATierEightProductWithOneOfItsTwoItemsCannotBeMade) {
    start();
    // Five of item 4012 and none of 4028, with resources in plenty, so the missing item alone
    // brings the count to 0.
    loginWith({buildingRecord(1, 1, 60), buildingRecord(9, 2, 61)}, plenty(), {{4012, 5}});
    openProduct(9, 2, 108);
    EXPECT_EQ(dialog().getAffordable(), 0);
    EXPECT_FALSE(sureEnabled());
    const std::vector<std::string> rows = needRows();
    ASSERT_EQ(rows.size(), 6u) << "four resources and two items";
    // Only the state after the last slash is compared, so this check does not depend on the
    // amounts shown.
    EXPECT_EQ(rows[4].substr(rows[4].rfind('/')), "/√") << "item 4012 is there";
    // With a count of 0 the row still shows the need of one unit, 1 and not 0, so the player can
    // see what is missing.
    EXPECT_EQ(rows[5], "1/0/×") << "item 4028 is not";
}

TEST_F(BarrackProductPanelTest, TheDrillGroundMakesNoMoreThanTheSoldiersBelowAllow) {
    start();
    loginWith({buildingRecord(1, 1, 60), buildingRecord(9, 2, 20), buildingRecord(10, 4, 1)}, plenty(),
              {}, {{101, 5}});
    openProduct(10, 4, 102);
    EXPECT_EQ(dialog().getAffordable(), 5) << "five foot soldiers make five";
    // The source soldiers stand in the last row, and their need grows with the count: five units
    // need five of the five on hand.
    EXPECT_EQ(needRows().back(), "5/5/√");
    openProduct(10, 4, 202);
    EXPECT_EQ(dialog().getAffordable(), 0) << "no horsemen to turn";
    EXPECT_FALSE(sureEnabled());
    EXPECT_EQ(needRows().back(), "1/0/×");
}

TEST_F(BarrackProductPanelTest, HoldingsBelowOneUnitPayForNoneAndPartsOfAUnitForNoMore) {
    std::map<int, int64_t> noIron = footSoldierResources(50);
    noIron[P::POWER_iron] = 0;
    // Copied from the holdings without iron, so the two cases differ only in 0 against -1000.
    // Neither may give a negative count or be taken for no limit.
    std::map<int, int64_t> inDebt = noIron;
    inDebt[P::POWER_iron] = -1000;
    std::map<int, int64_t> sevenAndAHalf = footSoldierResources(50);
    // Half of fifteen units' iron is 1350, and 1350 / 180 is 7.5, which has to round down to 7
    // while the other resources would pay for 50.
    sevenAndAHalf[P::POWER_iron] = 180 * 15 / 2;
    std::map<int, int64_t> sevenAndAHalfEach = footSoldierResources(7);
    // Adds a part of a unit to every resource: iron 1350, stones 675, wood 675 and food 52. Each
    // still pays for only 7, so no resource may round up even when all have something left over.
    sevenAndAHalfEach[P::POWER_iron] += 90;
    sevenAndAHalfEach[P::POWER_stones] += 45;
    sevenAndAHalfEach[P::POWER_wood] += 45;
    sevenAndAHalfEach[P::POWER_food] += 3;
    struct Case {
        const char* what;
        std::map<int, int64_t> holdings;
        std::map<int64_t, int64_t> soldiers;  // on hand for the drill ground
        int64_t affordable;
    };
    const Case cases[] = {
        {"iron -1000", inDebt, {}, 0},
        {"-5 source soldiers", plenty(), {{101, -5}}, 0},
        {"exactly no iron", noIron, {}, 0},
        {"iron for 7.5", sevenAndAHalf, {}, 7},
        {"every resource for 7 and a part", sevenAndAHalfEach, {}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the case that lists soldiers goes to the drill ground, where product 102 is made
        // from soldiers of type 101. The others make 101 in the barracks.
        const bool drillGround = !c.soldiers.empty();
        // Each case runs a whole game of its own, from start() to endGame(), so no queue or
        // holdings carry over to the next.
        start();
        loginWith({buildingRecord(1, 1, 60), buildingRecord(9, 2, 20), buildingRecord(10, 4, 1)},
                  c.holdings, {}, c.soldiers);
        forgetSent();
        openProduct(drillGround ? 10 : 9, drillGround ? 4 : 2, drillGround ? 102 : 101);
        EXPECT_EQ(dialog().getAffordable(), c.affordable);
        EXPECT_EQ(sureEnabled(), c.affordable > 0);
        // Pressed in the cases with nothing to pay for too, since the rule is that no request goes
        // out and not just that the button looks disabled.
        confirm();
        const std::vector<std::string> requests = sent(280006);
        if (c.affordable > 0) {
            ASSERT_EQ(requests.size(), 1u);
            // The closing brace is part of the search, so 7 does not match a longer number such as
            // 70.
            EXPECT_NE(requests[0].find("\"num\":" + std::to_string(c.affordable) + "}"),
                      std::string::npos)
                << requests[0];
        } else {
            EXPECT_TRUE(requests.empty()) << "nothing is sent";
        }
        endGame();
    }
}

TEST_F(BarrackProductPanelTest, TheWorkshopStartsAtOne) {
    start();
    loginWith({buildingRecord(1, 1, 20), buildingRecord(11, 11, 1)}, {{P::POWER_tael, 100000}},
              {{4012, 9}});
    openProduct(11, 11, 3031);
    // Nine of the item pay for nine, yet the count starts at 1. This building does not begin at
    // the maximum as the barracks does.
    EXPECT_EQ(dialog().getAffordable(), 9);
    EXPECT_EQ(dialog().getCount(), 1);
    // The workshop uses its own lower panel in place of the soldiers' one, and the parts about
    // soldiers are hidden.
    EXPECT_TRUE(dialog().child("mainPanel/downPanel2")->isVisible());
    EXPECT_FALSE(dialog().child("mainPanel/downPanel")->isVisible());
    EXPECT_FALSE(dialog().child("mainPanel/Panel_attribute")->isVisible());
    EXPECT_FALSE(dialog().child("mainPanel/headPanel/barrack_btn")->isVisible());
}

TEST_F(BarrackProductPanelTest, ConfirmSendsTheCountAndLandsOnTheQueueTab) {
    start();
    login({buildingRecord(1, 1, 20), buildingRecord(9, 2, 12)}, footSoldierResources(30));
    openProduct(9, 2, 101);
    confirm();
    // The count was not touched, so the 30 sent is the slider's starting value, which is all that
    // the holdings pay for.
    EXPECT_EQ(sent(280006),
              (std::vector<std::string>{R"({"buildingType":9,"index":2,"typeid":101,"num":30})"}));
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_TRUE(queue().isVisible());
}

TEST_F(BarrackProductPanelTest, APresetCountIsSentAsItIsOnlyWhenItIsPaidFor) {
    start();
    struct Case {
        // What the holdings pay for, the count the tutorial asks for, and whether a request is
        // expected. 120 out of 250 goes out although it is above 100, while 40 out of 7 is
        // refused.
        int64_t payable, preset;
        bool sent;
    };
    login({buildingRecord(1, 1, 20), buildingRecord(9, 2, 12)});
    // Beyond 100 too: the cap is the slider's, not the tutorial's.
    for (const Case& c : {Case{250, 40, true}, Case{250, 120, true}, Case{7, 40, false}}) {
        SCOPED_TRACE(c.preset);
        attrs(footSoldierResources(c.payable));
        // Requests add up over the cases in this single login, so each case is measured against
        // the number before it.
        const std::size_t before = sent(280006).size();
        openProduct(9, 2, 101, c.preset);
        // The count stays at the preset even when it cannot be paid for. With means for 7 the
        // dialog still shows 40, and the check is left to confirm.
        EXPECT_EQ(dialog().getCount(), c.preset) << "shown as it came";
        confirm();
        const std::vector<std::string> requests = sent(280006);
        if (c.sent) {
            ASSERT_EQ(requests.size(), before + 1);
            EXPECT_NE(requests.back().find("\"num\":" + std::to_string(c.preset)),
                      std::string::npos);
        } else {
            EXPECT_EQ(requests.size(), before);
            EXPECT_EQ(toasts.back(), "资源不足，无法生产");
        }
        EXPECT_TRUE(queue().isVisible()) << "the queue tab either way";
    }
}

TEST_F(BarrackProductPanelTest, ARefusedProductionLeavesTheQueueAsItWas) {
    start();
    // The server is told to refuse with rs -3 whatever it is asked. The holdings pay for all 30,
    // so the dialog lets the request through and the refusal comes from the reply.
    gameServer.answer(28, 280006, [this](const testsupport::TestGameServer::Message&,
                                         const Value&) {
        return std::vector<testsupport::TestGameServer::Message>{
            gameServer.message(28, 280006, Value::map({{"rs", -3}}))};
    });
    login({buildingRecord(1, 1, 20), buildingRecord(9, 2, 12)}, footSoldierResources(30));
    openProduct(9, 2, 101);
    confirm();
    step(0.5);
    // The same words as when the dialog itself refuses a preset that cannot be paid for.
    EXPECT_EQ(toasts.back(), "资源不足，无法生产");
    // The order must not be entered before the server accepts it, or the queue would show
    // production that does not exist.
    EXPECT_TRUE(buildings().getCurBuildingInfo()["productionInfos"].empty());
    EXPECT_TRUE(queue().isVisible());
    // The list may keep an item that is hidden, so an empty list and a hidden first item both
    // count as no row.
    EXPECT_TRUE(queue().child<engine::ListView>("listView")->getItems().empty() ||
                !queue().child<engine::ListView>("listView")->getItems().front()->isVisible())
        << "no row";
}

TEST_F(BarrackProductPanelTest, AFullQueueSendsNothingAndShowsTheQueue) {
    start();
    login({buildingRecord(1, 1, 20),
           buildingRecord(9, 2, 12, 0, Value::list({productionOrder(101, 5, 1, 15, 1)}))},
          footSoldierResources(30));
    // The holdings pay for 30, so the only thing in the way is the one order already running: five
    // units with 15 seconds left, which fills this barracks' queue.
    openProduct(9, 2, 101);
    confirm();
    EXPECT_TRUE(sent(280006).empty());
    EXPECT_EQ(toasts.back(), "生产队列已满");
    // The queue tab opens here too, as it does after a request that was sent, so the player sees
    // the order that blocks the new one.
    EXPECT_TRUE(queue().isVisible());
}

}  // namespace
}  // namespace entrytest
