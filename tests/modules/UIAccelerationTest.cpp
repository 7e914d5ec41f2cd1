// The speed-up dialog over the real building, role and item proxies: its
// delayed opening, the slider's starting count, the gold finish, the item
// choice and its redraws, and the endings that hide it.
#include <gtest/gtest.h>

#include <memory>

#include "CityDialogFixture.h"
#include "engine/ui/Text.h"
#include "framework/utils/ColorUtils.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/events/AppEvent.h"
#include "modules/mainScene/view/UIAcceleration.h"
#include "support/LogCapture.h"

namespace {

using engine::Value;
using game::UIAcceleration;
namespace P = game::PlayerPowerDefine;

// Each pair is a building's type and its position, in the order buildingRecord and setBuildingPos
// take them.
constexpr int ACADEMY = 8, ACADEMY_AT = 12, WORKSHOP = 11, WORKSHOP_AT = 11;

// One entry of a building's productionInfos. The order identifies the line to the server: it comes
// back as the third value of the recorded onQuickReq, so the default gives "1" there.
Value line(int64_t typeId, int64_t remain, int64_t order = 1) {
    return Value::map(
        {{"typeid", typeId}, {"num", 2}, {"state", 1}, {"remainTime", remain}, {"order", order}});
}

class UIAccelerationTest : public entrytest::CityDialogFixture {
protected:
    void SetUp() override { start(); }
    // The dialog is finalized in the destructor body, which runs before the members and the base
    // fixture are destroyed, so the game it hangs on is still there.
    ~UIAccelerationTest() override {
        if (dialog) dialog->finalize();
    }

    // The academy researching science 4 with `remain` seconds left.
    Value research(int64_t remain) {
        login(
            {entrytest::buildingRecord(1, 1, 5),
             entrytest::buildingRecord(ACADEMY, ACADEMY_AT, 5, 0, Value::list({line(4, remain)}))});
        // Makes the academy the current building, which open() later reads through
        // getCurBuildingInfo.
        buildings().setBuildingPos(ACADEMY, ACADEMY_AT);
        // Returns the line as the store holds it, not the hand-made value, so the dialog is given
        // the same record a screen would read.
        return buildings().getBuildingInfo(ACADEMY, ACADEMY_AT)["productionInfos"][0];
    }
    // The command centre's upgrade with `remain` seconds left.
    void upgrading(int64_t remain) {
        login({entrytest::buildingRecord(1, 1, 5, remain)});
        buildings().setBuildingPos(1, 1);
    }
    // The extra data for a research: the config entry of science 4 and a full duration of 1040 s,
    // the same figure openResearch passes as the maximum time.
    Value science() {
        return Value::map(
            {{"configData",
              game->uiServices().configData.getConfigById("MuseumConfig", Value(4)).toValue()},
             {"needTime", 1040}});
    }

    // Needs a login and a current building beforehand. An earlier dialog is finalized first, so
    // looping tests can call this again without restarting the game.
    void open(bool building, const Value& production, const Value& extra, int64_t maxTime) {
        if (dialog) dialog->finalize();
        // Made as the building screens make it, through the Game's opener.
        dialog.reset(dynamic_cast<UIAcceleration*>(
            game->cityDialogs().showAcceleration(host(), host(), building).release()));
        // A failure here returns from open() alone; the calling test carries on.
        ASSERT_NE(dialog, nullptr);
        const Value record = buildings().getCurBuildingInfo();
        dialog->show(record, production, extra, maxTime);
        // Long enough to pass the 30 ms opening delay, so callers find the dialog visible.
        step(0.125);
        ASSERT_TRUE(dialog->isVisible());
    }
    // research() runs while the arguments are evaluated, so the login and the choice of building
    // are done before the body of open() reads the current building.
    void openResearch(int64_t remain) { open(false, research(remain), science(), 1040); }
    // An upgrade has no production line and no extra data, so both go in as null values; its
    // request then carries "null" where a research carries the line's order.
    void openUpgrade(int64_t remain) {
        upgrading(remain);
        open(true, Value(), Value(), 1000);
    }

    engine::Widget* widget(const std::string& path) { return dialog->getChildByName(path); }
    std::string title() {
        auto* gold = dynamic_cast<engine::Button*>(widget("mainPanel/itemPanel0/typeBtn1"));
        return gold ? gold->getTitleText() : "<none>";
    }
    void tapUse() {
        tap(widget("mainPanel/Button_72"));
        step(0.5);
    }
    void tapGold() {
        tap(widget("mainPanel/itemPanel0/typeBtn1"));
        step(0.5);
    }

    std::unique_ptr<UIAcceleration> dialog;
};

TEST_F(UIAccelerationTest, OpensThirtyMillisecondsAfterShowWithTheResearchAsSubject) {
    const Value order = research(1000);
    // Built by hand because open() steps past the delay this test measures. Two frames of 20 ms
    // bracket it: at 20 ms the dialog is still hidden, at 40 ms it is shown.
    dialog = std::make_unique<UIAcceleration>(*game, host(), host(), false);
    dialog->show(buildings().getCurBuildingInfo(), order, science(), 1040);
    stage.director.stepFrame(0.02);
    EXPECT_FALSE(dialog->isVisible()) << "not at once";
    stage.director.stepFrame(0.02);
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(label(widget("mainPanel/itemPanel0/nameTxt")), "石料打磨");
    EXPECT_EQ(dialog->getItems(), (std::vector<int64_t>{3154, 3155, 3151, 3152, 3153}));
    EXPECT_EQ(label(widget("mainPanel/itemPanel0/timeTxt")), "0h16m40s");
    auto* bar = dynamic_cast<engine::LoadingBar*>(widget("mainPanel/itemPanel0/timeBar"));
    ASSERT_NE(bar, nullptr);
    // The bar shows the share already done: 1040 - 1000 = 40 s of 1040, about 3.85 percent.
    EXPECT_NEAR(bar->getPercent(), 40.0 / 1040 * 100, 0.01);
    // The dialog registers its two buttons on the host by name, and they must be the very widgets
    // of its own layout.
    EXPECT_EQ(host().getStoredWidget("accQuickBtn"), widget("mainPanel/itemPanel0/typeBtn1"));
    EXPECT_EQ(host().getStoredWidget("accUpBtn"), widget("mainPanel/Button_72"));
}

TEST_F(UIAccelerationTest, ABatchOfSoldiersIsNamedInItsQualityColour) {
    login({entrytest::buildingRecord(1, 1, 5),
           entrytest::buildingRecord(9, 2, 20, 0, Value::list({line(202, 600, 3)}))});
    buildings().setBuildingPos(9, 2);
    open(false, buildings().getCurBuildingInfo()["productionInfos"][0], Value(), 900);
    auto* name = dynamic_cast<engine::Text*>(widget("mainPanel/itemPanel0/nameTxt"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "游骑兵");
    // The quality table gives a colour without alpha while a text colour has one, so the opaque
    // 255 is added for the comparison.
    const engine::Color3B green = *framework::ColorUtils::getColorByQuality(2);
    EXPECT_EQ(name->getTextColor(), (engine::Color4B{green.r, green.g, green.b, 255}));
    // The choice of items follows the building: this list shares none of its ids with the research
    // list.
    EXPECT_EQ(dialog->getItems(), (std::vector<int64_t>{3144, 3145, 3146, 3141, 3147, 3142, 3143}));
    EXPECT_EQ(label(widget("mainPanel/itemPanel0/timeTxt")), "0h10m0s");
}

TEST_F(UIAccelerationTest, TheSliderStartsAtTheCountThatCoversTheTime) {
    struct Case {
        const char* what;
        bool upgrade;
        int64_t remain, owned, start;
        int notice;  // of the use button at that count; 0 for a request
    };
    // Items of 5 minutes (3154 and 3134); VIP 0's free time is 300 s.
    const Case cases[] = {
        {"1000 s take four", false, 1000, 10, 4, 0},
        {"at most the owned two", false, 1000, 2, 2, 0},
        {"none owned", false, 1000, 0, 0, 8500},
        {"an upgrade counts beyond the free time", true, 1000, 10, 3, 0},
        {"an upgrade within the free time", true, 200, 10, 0, 8501},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The game is not restarted between cases, so the journal would otherwise still hold the
        // previous request.
        journal.clear();
        // Research uses item 3154 and an upgrade 3134. Both are stocked before the dialog opens,
        // because the starting count depends on the number owned.
        items().setItemNumByType(3154, c.owned);
        items().setItemNumByType(3134, c.owned);
        if (c.upgrade) {
            openUpgrade(c.remain);
        } else {
            openResearch(c.remain);
        }
        ASSERT_NE(dialog->getSlider(), nullptr);
        // The count is the time divided by 300 s, rounded up and capped by the stock: 1000 / 300
        // gives 4, or 2 when two are owned. An upgrade first takes off the 300 free seconds: 700 /
        // 300 gives 3, and 200 s leave nothing to cover.
        EXPECT_EQ(dialog->getSlider()->getCurrPoint(), c.start);
        EXPECT_EQ(dialog->getUseNum(), c.start);
        EXPECT_EQ(label(widget("mainPanel/numLab")), std::to_string(c.start));
        tapUse();
        // At a count of 0 the use button answers with a notice and must send nothing; otherwise
        // the request names kind 2, no gold, the line's order and the count.
        if (c.notice) {
            EXPECT_TRUE(toastShown(c.notice));
            EXPECT_TRUE(journal.empty());
        } else {
            EXPECT_EQ(journal, (std::vector<std::string>{"onQuickReq 2 0 " +
                                                         std::string(c.upgrade ? "null" : "1") +
                                                         " " + std::to_string(c.start)}));
        }
    }
}

TEST_F(UIAccelerationTest, ALineWithoutItemsOffersNoCount) {
    // The workshop's sheet lists no speed-up item: nothing saves any time.
    login({entrytest::buildingRecord(1, 1, 5),
           entrytest::buildingRecord(WORKSHOP, WORKSHOP_AT, 1, 0, Value::list({line(3031, 900)}))});
    buildings().setBuildingPos(WORKSHOP, WORKSHOP_AT);
    game->services().logger().setLevel("WARN");  // the test host keeps only errors otherwise
    // Catches warnings from here on, so it has to be in place before the dialog opens and first
    // works out a count.
    testsupport::LogCapture log(engine::LogLevel::Warn);
    open(false, buildings().getCurBuildingInfo()["productionInfos"][0], Value(), 0);
    EXPECT_TRUE(dialog->getItems().empty());
    EXPECT_EQ(dialog->getMaxCount(), 0);
    // Asked a second time on purpose: the log check below would otherwise not show that the
    // warning is written once.
    EXPECT_EQ(dialog->getMaxCount(), 0);
    EXPECT_EQ(log.count("数值除数为0: effect"), 1u) << "once, however often it is asked";
    EXPECT_EQ(dialog->getSlider()->getCurrPoint(), 0);
    auto* bar = dynamic_cast<engine::LoadingBar*>(widget("mainPanel/itemPanel0/timeBar"));
    // The maximum time passed to open() was 0, so there is no share to work out and the bar stays
    // empty.
    EXPECT_EQ(bar->getPercent(), 0) << "a timer of unknown length";
}

TEST_F(UIAccelerationTest, TheGoldFinishCostsFiveGoldLessThanOneAStartedMinute) {
    openResearch(1000);
    // 1000 s are 16 full minutes and a started one, hence 17. The label shows the price before the
    // five gold are taken off.
    EXPECT_EQ(label(widget("mainPanel/itemPanel0/numLab")), "17") << "the price shown";
    // One gold short of the cost: the tap leads to the recharge screen and no finish is requested.
    attrs({{P::POWER_gold, 11}});
    tapGold();
    EXPECT_EQ(journal, (std::vector<std::string>{"showRecharge"})) << "17 - 5 = 12 gold";
    journal.clear();
    attrs({{P::POWER_gold, 12}});
    tapGold();
    // The gold finish is kind 1, followed by the cost, the line's order and an item count of 0.
    EXPECT_EQ(journal, (std::vector<std::string>{"onQuickReq 1 12 1 0"}));

    // At VIP 0 an upgrade's price beyond the free time is what the finish costs.
    journal.clear();
    attrs({});
    openUpgrade(1000);
    // 1000 - 300 free seconds leave 700 s, which is 12 started minutes. The label already has the
    // free time taken off, so the finish costs exactly what it shows.
    EXPECT_EQ(label(widget("mainPanel/itemPanel0/numLab")), "12");
    attrs({{P::POWER_gold, 12}});
    tapGold();
    EXPECT_EQ(journal, (std::vector<std::string>{"onQuickReq 1 12 null 0"}));

    // Five minutes or less cost nothing.
    journal.clear();
    attrs({});
    // 300 s are five minutes, and 5 - 5 = 0. The request still goes out, with a cost of 0.
    openResearch(300);
    tapGold();
    EXPECT_EQ(journal, (std::vector<std::string>{"onQuickReq 1 0 1 0"}));
}

TEST_F(UIAccelerationTest, AnUnownedItemOpensTheBuyDialogAndItsPurchaseKeepsTheChoice) {
    items().setItemNumByType(3154, 10);
    openResearch(1000);
    EXPECT_EQ(dialog->getQuickType(), 2);
    // The argument is a position in getItems(), so 1 picks 3155, the second item of the research
    // list.
    dialog->onChangeItem(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"showGoodsBuy 3155"}));
    EXPECT_EQ(dialog->getChosenItem(), 3155);
    // The type moves with the choice: 2 for the first item and 3 for the second, while 1 is the
    // gold finish.
    EXPECT_EQ(dialog->getQuickType(), 3);
    EXPECT_EQ(dialog->getSlider()->getCurrPoint(), 0);
    ASSERT_NE(dialog->getItemIcon(1), nullptr);
    EXPECT_EQ(dialog->getItemIcon(1)->_data["num"], Value(0));

    // The purchase arrives with a reward push.
    items().setItemNumByType(3155, 4);
    // This notification makes the dialog redraw its items. The redraw must read the new count and
    // yet keep the second item chosen, not fall back to the first.
    role().sendNotification(game::AppEvent::PROXY_UPDATE_BUFF_NUM);
    EXPECT_EQ(dialog->getItemIcon(1)->_data["num"], Value(4));
    EXPECT_EQ(dialog->getChosenItem(), 3155);
    EXPECT_EQ(dialog->getQuickType(), 3);
    // 1000 / 900 rounded up is 2, within the four now owned.
    EXPECT_EQ(dialog->getSlider()->getCurrPoint(), 2) << "1000 s in items of 15 minutes";
    dialog->onChangeItem(0);
    // The one entry is the showGoodsBuy from the first choice.
    EXPECT_EQ(journal.size(), 1u) << "an owned item buys nothing";
}

TEST_F(UIAccelerationTest, AResearchHidesAtItsEndAndAnUpgradeAtItsLevelChange) {
    openResearch(3);
    for (int s = 0; s < 3; ++s) {
        step(1);
        // The test calls update() itself after each second; the third call finds the 3 s used up
        // and the dialog hides.
        dialog->update();
    }
    EXPECT_FALSE(dialog->isVisible());

    openUpgrade(600);
    Value record = buildings().getCurBuildingInfo();
    // A changed level time with the level still 5 must leave the dialog open. The level going to 6
    // is what ends the upgrade and hides it, even though the timer had not run out.
    record.set("levelTime", 100);
    buildings().updateBuildingInfo(record, false);
    EXPECT_TRUE(dialog->isVisible()) << "the same level";
    record.set("level", 6);
    buildings().updateBuildingInfo(record, false);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(UIAccelerationTest, OnlyTheBuildingFlagOffersTheFreeFinish) {
    struct Case {
        const char* what;
        bool upgrade;
        int64_t remain;
        int title;
        bool priceShown;
    };
    // The free time is 300 s, so 200 s are inside it and 301 s just outside. The research has the
    // same 200 s and still shows a price, since it was opened with the building flag off.
    const Case cases[] = {
        {"an upgrade within the free time", true, 200, 8402, false},
        {"an upgrade beyond it", true, 301, 8401, true},
        {"a research as short", false, 200, 8401, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.upgrade) {
            openUpgrade(c.remain);
        } else {
            openResearch(c.remain);
        }
        EXPECT_EQ(title(), text(c.title));
        // The price and the image beside it must appear and vanish together.
        EXPECT_EQ(widget("mainPanel/itemPanel0/numLab")->isVisible(), c.priceShown);
        EXPECT_EQ(widget("mainPanel/itemPanel0/Image_51")->isVisible(), c.priceShown);
    }
}

TEST_F(UIAccelerationTest, EveryItemNameStaysWithinItsOwnEntry) {
    for (bool upgrade : {false, true}) {
        SCOPED_TRACE(upgrade ? "upgrade items" : "research items");
        if (upgrade) {
            openUpgrade(1000);
        } else {
            openResearch(1000);
        }
        // Far to the left of anything on screen, so the first name passes the overlap check.
        double previousRight = -1e9;
        std::size_t names = 0;
        // The loop ends at the first position without an icon, so it follows the number of items
        // by itself.
        for (std::size_t p = 0; component::UIIcon* icon = dialog->getItemIcon(p); ++p) {
            engine::Text* name = icon->getNameChild();
            ASSERT_NE(name, nullptr);
            const double width = name->getMeasuredSize().width;
            // The edges are taken in world space, which brings names from different entries onto
            // one scale and includes any scaling of the text. Each left edge is then held against
            // the right edge of the name before it.
            const double left = name->convertToWorldSpace({0, 0}).x;
            const double right = name->convertToWorldSpace({width, 0}).x;
            EXPECT_LE(right - left, 100) << name->getString() << ": wider than its entry";
            EXPECT_GE(left, previousRight) << name->getString() << " runs into the name before it";
            previousRight = right;
            ++names;
        }
        // Without this the test would pass on an empty row, as the loop would check nothing.
        EXPECT_GE(names, 5u);
    }
}

TEST_F(UIAccelerationTest, RendersAResearchBeingSpedUp) {
    // Two items get different counts before the dialog opens, so that the picture shows unequal
    // stocks.
    items().setItemNumByType(3154, 3);
    items().setItemNumByType(3151, 1);
    openResearch(1000);
    stage.render("UIAcceleration-production");
}

}  // namespace
