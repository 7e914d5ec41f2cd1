// The commander screen's buildings tab over the real stores: running
// upgrades first and shortest first, then idle buildings by level; an idle
// row greyed while a resource is short turns ready when the resources come,
// without a rebuild; an upgrade within the VIP free time finishes for free
// from the speed-up button, past it a player in a legion asks it for help
// once; the gold turns green at the auto-upgrade price; the auto-upgrade
// switch with no time left offers the purchase.
#include "modules/personInfo/panel/PersonInfoBuildPanel.h"

#include <gtest/gtest.h>

#include "PersonInfoFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/const/PlayerPowerDefine.h"

namespace entrytest {
namespace {

using engine::Value;
using Panel = game::PersonInfoBuildPanel;
namespace P = game::PlayerPowerDefine;

struct PersonInfoBuildPanelTest : PersonInfoFixture {
    void loginWith(const std::vector<Value>& buildings, const std::map<int, int64_t>& attrs = {}) {
        addModule("RechargeModule");
        start();
        game->netChannel().deliver(2, 20000,
                                   Value::map({{"actorInfo", actorRecord("赵云", attrs)},
                                               {"buildingInfos", buildingList(buildings)}}));
        step(0.5);
        openCommander(Panel::NAME);
        forgetSent();
    }
    Panel& tab() { return *static_cast<Panel*>(view().getPanel(Panel::NAME)); }
    // "type,index" of each shown row, top down.
    std::vector<std::string> order() {
        std::vector<std::string> shown;
        for (const auto& item : tab().child<engine::ListView>("ListView")->getItems())
            if (item->isVisible())
                shown.push_back(std::to_string(item->getProperty("buildingType").asInt()) + "," +
                                std::to_string(item->getProperty("buildingIndex").asInt()));
        return shown;
    }
    engine::Button* button(int type, int index, const char* name) {
        return framework::BasicPanel::child<engine::Button>(tab().getRow(type, index), name);
    }
    static constexpr int64_t PLENTY = 100000000;
};

TEST_F(PersonInfoBuildPanelTest, UpgradesComeFirstShortestFirstThenIdleBuildingsByLevel) {
    loginWith({buildingRecord(1, 1, 5), buildingRecord(4, 8, 3, 300), buildingRecord(3, 10, 1),
               buildingRecord(4, 9, 2, 50), buildingRecord(5, 11, 2)});
    ASSERT_TRUE(tab().isVisible());
    EXPECT_EQ(order(), (std::vector<std::string>{"4,9", "4,8", "3,10", "5,11", "1,1"}));
    EXPECT_FALSE(button(4, 9, "upBtn")->isVisible());
    EXPECT_TRUE(button(4, 9, "cancelBtn")->isVisible());
    EXPECT_TRUE(button(3, 10, "upBtn")->isVisible());
    EXPECT_FALSE(button(3, 10, "speedBtn")->isVisible());
    stage.render("PersonInfoBuildPanel");
}

TEST_F(PersonInfoBuildPanelTest, AShortResourceGreysTheRowUntilTheResourcesComeWithoutARebuild) {
    loginWith({buildingRecord(1, 1, 5), buildingRecord(3, 10, 1)}, {{P::POWER_buildsize, 2}});
    engine::Widget* row = tab().getRow(3, 10);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(tab().getUpState(3, 10), Panel::UP_RESOURCE_SHORT);
    EXPECT_FALSE(button(3, 10, "upBtn")->isBright());
    game->netChannel().deliver(
        2, 20002,
        Value::map({{"diffs", attributeList({{P::POWER_tael, PLENTY}, {P::POWER_iron, PLENTY}, {P::POWER_wood, PLENTY},
                                             {P::POWER_stones, PLENTY}, {P::POWER_food, PLENTY}})}}));
    step(0.5);
    EXPECT_EQ(tab().getRow(3, 10), row) << "the same row, not a rebuilt list";
    EXPECT_EQ(tab().getUpState(3, 10), Panel::UP_READY);
    EXPECT_TRUE(button(3, 10, "upBtn")->isBright());
    tap(button(3, 10, "upBtn"));
    step(0.25);
    EXPECT_EQ(sent(280001).size(), 1u);
}

TEST_F(PersonInfoBuildPanelTest, WithinTheFreeTimeTheSpeedUpButtonFinishesForFree) {
    // A VIP 0 player finishes upgrades of up to 300 seconds for free.
    loginWith({buildingRecord(1, 1, 5), buildingRecord(4, 8, 3, 300), buildingRecord(4, 9, 3, 400)});
    EXPECT_EQ(button(4, 8, "speedBtn")->getTitleText(), word(Panel::FREE_TEXT));
    EXPECT_EQ(button(4, 9, "speedBtn")->getTitleText(), word(Panel::SPEED_TEXT)) << "no legion to ask";
    tap(button(4, 8, "speedBtn"));
    step(0.25);
    EXPECT_EQ(sent(280004), std::vector<std::string>{R"({"buildingType":4,"index":8,"useType":1})"});
}

TEST_F(PersonInfoBuildPanelTest, PastTheFreeTimeAPlayerInALegionAsksItForHelpFirst) {
    // The help list and the legion asked at login are answered, so the
    // client's send window has room for the request.
    for (auto [module, command] : {std::pair{28, 280015}, std::pair{22, 220200}})
        gameServer.answer(module, command, [this, module, command](const testsupport::TestGameServer::Message&, const Value&) {
            return std::vector{gameServer.message(module, command, Value::map({{"rs", 0}}))};
        });
    addModule("RechargeModule");
    start();
    Value actor = actorRecord("赵云");
    actor.set("legionId", std::string("\x07\0\0\0\0\0\0\0", 8));
    game->netChannel().deliver(
        2, 20000,
        Value::map({{"actorInfo", actor}, {"buildingInfos", buildingList({buildingRecord(1, 1, 5), buildingRecord(4, 9, 3, 400)})}}));
    step(0.5);
    openCommander(Panel::NAME);
    forgetSent();
    EXPECT_EQ(button(4, 9, "speedBtn")->getTitleText(), word(Panel::HELP_TEXT));
    tap(button(4, 9, "speedBtn"));
    step(0.25);
    EXPECT_EQ(sent(280017).size(), 1u);
    EXPECT_TRUE(sent(280004).empty());
    game->netChannel().deliver(28, 280017, Value::map({{"rs", 0}, {"index", 9}, {"buildingType", 4}}));
    step(1.5);  // the tab's one-second refresh
    EXPECT_EQ(button(4, 9, "speedBtn")->getTitleText(), word(Panel::SPEED_TEXT)) << "help was asked once";
    tap(button(4, 9, "speedBtn"));
    step(0.25);
    EXPECT_EQ(sent(280017).size(), 1u) << "the speed-up dialog instead of asking again";
}

TEST_F(PersonInfoBuildPanelTest, TheGoldIsGreenFromTheAutoUpgradePrice) {
    for (int64_t gold : {238, 237}) {
        SCOPED_TRACE(gold);
        loginWith({buildingRecord(1, 1, 5)}, {{P::POWER_gold, gold}});
        auto* number = tab().child<engine::Text>("autoPanel/goldNum");
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->getString(), std::to_string(gold));
        EXPECT_EQ(number->getTextColor().g, gold >= 238 ? 239 : 62);
        endRun();
    }
}

TEST_F(PersonInfoBuildPanelTest, TheSwitchWithNoTimeLeftOffersThePurchase) {
    loginWith({buildingRecord(1, 1, 5)}, {{P::POWER_gold, 238}});
    ASSERT_TRUE(tab().child("autoPanel/offBtn")->isVisible());
    tap(tab().child("autoPanel/offBtn"));
    step(0.25);
    EXPECT_TRUE(sent(280013).empty());
    EXPECT_TRUE(onLayer("uiTopLayer", "是否花费238元宝购买自动升级时间？")) << "the purchase question";
}

}  // namespace
}  // namespace entrytest
