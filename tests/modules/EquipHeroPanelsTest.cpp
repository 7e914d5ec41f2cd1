// The change of a position's general and a general's level-up: the reserve
// in rows, the choice and the change request, the pills and their checks.
#include "modules/equip/panel/EquipHeroGenghuanPanel.h"

#include <gtest/gtest.h>

#include "EquipScreenFixture.h"
#include "component/ComponentUtils.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "modules/equip/panel/EquipHeroUpPanel.h"
#include "modules/equip/panel/EquipMainPanelNewPanel.h"
#include "modules/equip/panel/EquipLoadingBar.h"

namespace entrytest {
namespace {

using engine::Value;
using game::EquipHeroGenghuanPanel;

// Reaches both dialogs as a player does, by way of the main panel of a position, and touches the
// widgets directly with an Ended event instead of going through the dispatcher.
struct EquipHeroPanelsTest : EquipScreenFixture {
    EquipHeroGenghuanPanel& changePanel() { return panel<EquipHeroGenghuanPanel>(); }
    // The main panel is shown for the position first, because that is where the change dialog gets
    // the position it later sends. The 0.7 seconds give the dialog time to open.
    void openChange(int pos) {
        openEquip();
        panel<game::EquipMainPanelNewPanel>().show(Value(pos), "EquipHeroChangePanel");
        step(0.1);
        component::ComponentUtils::touch(
            dynamic_cast<engine::Widget*>(
                panel<game::EquipMainPanelNewPanel>().getChildByName("mainPanel/changeImg")),
            engine::TouchEventType::Ended);
        step(0.7);
    }
    // The names on the shown cards, row by row.
    std::vector<std::string> cards() {
        // Hidden rows and hidden cards are passed over, so that leftovers in the list do not count
        // as generals. A row holds up to three cards, numbered from 1.
        std::vector<std::string> names;
        auto* list = dynamic_cast<engine::ListView*>(changePanel().getChildByName("mainPanel/heroListView"));
        for (const auto& row : list->getItems()) {
            if (!row->isVisible()) continue;
            for (int i = 1; i <= 3; ++i) {
                engine::Widget* card = engine::findWidgetByPath(row.get(), "HeroCardImg" + std::to_string(i));
                if (!card || !card->isVisible()) continue;
                auto* name = dynamic_cast<engine::Text*>(engine::findWidgetByPath(card, "lvAndNameImg/nameLab"));
                names.push_back(name->getString());
            }
        }
        return names;
    }
    engine::Widget* cardOf(int row, int index) {
        auto* list = dynamic_cast<engine::ListView*>(changePanel().getChildByName("mainPanel/heroListView"));
        int shown = 0;
        for (const auto& item : list->getItems()) {
            // The counter moves only on visible rows, because a hidden one ends the condition
            // early. With rows hidden, shown, shown, row 1 is the third entry: the first shown row
            // raises the counter from 0 to 1 and the second matches.
            if (!item->isVisible() || shown++ != row) continue;
            return engine::findWidgetByPath(item.get(), "HeroCardImg" + std::to_string(index));
        }
        return nullptr;
    }
    game::EquipHeroUpPanel& upPanel() { return panel<game::EquipHeroUpPanel>(); }
    void openLevelUp(int pos) {
        openEquip();
        panel<game::EquipMainPanelNewPanel>().show(Value(pos), "EquipHeroChangePanel");
        step(0.1);
        component::ComponentUtils::touch(
            dynamic_cast<engine::Widget*>(
                panel<game::EquipMainPanelNewPanel>().getChildByName("mainPanel/lvUpImg")),
            engine::TouchEventType::Ended);
        step(0.7);
    }
    std::string upText(const std::string& path) {
        auto* label = dynamic_cast<engine::Text*>(
            upPanel().getChildByName("mainPanel/topPanel/infoPanel/" + path));
        return label ? label->getString() : "<none>";
    }
    void tapPill(int i) {
        component::ComponentUtils::touch(
            dynamic_cast<engine::Widget*>(
                upPanel().getChildByName("mainPanel/downPanel/touchPanel" + std::to_string(i))),
            engine::TouchEventType::Ended);
        step(0.25);
    }
    // Shared by the refused and the accepted change; the caller looks at the toasts and the sent
    // requests to tell which it was.
    void tapChange() {
        component::ComponentUtils::touch(
            dynamic_cast<engine::Widget*>(changePanel().getChildByName("mainPanel/changeBtn")),
            engine::TouchEventType::Ended);
        step(0.7);
    }
};

TEST_F(EquipHeroPanelsTest, AnEmptyReserveListsNothingAndTheChangeAsksForAChoice) {
    // The only general already stands on position 2, so nobody is in reserve.
    login(10, Value::list(), Value::list({general(1, 2)}));
    openChange(2);
    ASSERT_TRUE(changePanel().isVisible());
    EXPECT_TRUE(cards().empty());
    tapChange();
    EXPECT_EQ(toasts.back(), "选择需要出战的武将！");
    // The refusal stays on the client: a toast and no request.
    EXPECT_TRUE(sent(290001).empty());
}

TEST_F(EquipHeroPanelsTest, TheReserveComesByLevelAndTheChosenGeneralGoesOnThePositionOnce) {
    // Generals 3 and 4 (苏定, level 2; general 4, level 9) and 5 (level 9) stand in the reserve.
    login(10, Value::list(),
          Value::list({general(1, 2), general(3, 0, 2), general(4, 0, 9), general(5, 0, 9)}));
    gameServer.answer(29, 290001, Value::map({{"rs", 0}}));
    openChange(2);
    const std::vector<std::string> shown = cards();
    // Generals 4 and 5 share level 9 and their order is left open; what is checked is that the
    // level 2 general comes after both.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown.back(), "苏定") << "the lowest level comes last";
    // Three generals fill one row, so the last of them is the third card of row 0.
    engine::Widget* last = cardOf(0, 3);
    ASSERT_TRUE(last);
    component::ComponentUtils::touch(last, engine::TouchEventType::Ended);
    step(0.25);
    // The touch on the card only records the choice; the request waits for the change button.
    EXPECT_EQ(changePanel().getChoice()["generalId"].asInt(), 3);
    tapChange();
    EXPECT_EQ(sent(290001), std::vector<std::string>{R"({"generalId":3,"position":2})"});
    // Requests and toasts are emptied so that the second tap is judged by itself.
    forgetSent();
    toasts.clear();
    tapChange();
    EXPECT_EQ(toasts, std::vector<std::string>{"选择需要出战的武将！"}) << "the choice was cleared";
    EXPECT_TRUE(sent(290001).empty());

    // The change push puts general 3 on position 2: the list follows.
    change(Value::list(), Value::list({general(1, 0), general(3, 2, 2)}));
    const std::vector<std::string> after = cards();
    // Still three: general 3 left the reserve for position 2 and general 1, now in position 0,
    // took his place in it.
    EXPECT_EQ(after.size(), 3u);
    EXPECT_EQ(std::count(after.begin(), after.end(), "苏定"), 0);
    stage.render("EquipHeroGenghuanPanel-reserve");
}

TEST_F(EquipHeroPanelsTest, TheLevelUpDialogShowsTheGeneralAndFeedsAHeldPillBelowTheTop) {
    // Level 1 with nothing spent; one pill 3402 held.
    login(10, Value::list(), Value::list({general(1, 2, 1)}), {}, {{3402, 1}});
    gameServer.answer(29, 290003, Value::map({{"rs", 0}}));
    openLevelUp(2);
    ASSERT_TRUE(upPanel().isVisible());
    EXPECT_EQ(upText("nameLVLab"), "程远 Lv.1");
    EXPECT_EQ(upText("loadingLab"), "0/10");
    EXPECT_EQ(upText("qianliPanel/qianliLab"), "0");
    EXPECT_EQ(upText("qianliPanel/qianliInfoLab"), "（下级+1)");
    EXPECT_EQ(upText("daibingPanel/daibingliangLab"), "101");
    // No pill of the first kind is held, so this tap ends in a toast. The list compared after the
    // second tap has a single entry, which proves that the first one sent nothing.
    tapPill(1);
    EXPECT_EQ(toasts.back(), "当前此经验丹数量不足");
    tapPill(2);
    // The request names the general by id and the pill by its type id: the second pill is 3402,
    // the one held.
    EXPECT_EQ(sent(290003), std::vector<std::string>{R"({"id":1,"useId":3402})"});
    stage.render("EquipHeroUpPanel-level-1");
}

TEST_F(EquipHeroPanelsTest, APillOfTwoLevelsStepsThroughBothAndOneToTheTopShowsItAtOnce) {
    // Level 3 with 20 experience, and two pills of the third kind, which the checks at the top
    // level need.
    login(10, Value::list(), Value::list({general(1, 2, 3, Value::list(), 20)}), {}, {{3403, 2}});
    openLevelUp(2);
    toasts.clear();
    // The change push: two levels up, 5 experience into level 5.
    change(Value::list(), Value::list({general(1, 2, 5, Value::list(), 5)}));
    // The level is already 5 in the data, but the dialog plays the rise one level at a time; read
    // straight after the push, it still shows 3.
    EXPECT_EQ(upText("nameLVLab"), "程远 Lv.3") << "the run starts from what was shown";
    step(3);
    // One toast for each level passed, 3 to 4 and 4 to 5, so the three seconds have covered the
    // whole run.
    EXPECT_EQ(toasts, (std::vector<std::string>{"武将升级成功!", "武将升级成功!"}));
    EXPECT_EQ(upText("nameLVLab"), "程远 Lv.5");
    EXPECT_EQ(upText("loadingLab"), "5/90");

    toasts.clear();
    // A jump from 5 to 79, the top level. Played step by step it would raise many toasts, so an
    // empty list shows that the dialog went straight to the end.
    change(Value::list(), Value::list({general(1, 2, 79, Value::list(), 0)}));
    step(3);
    EXPECT_TRUE(toasts.empty()) << "no run up to the top";
    EXPECT_EQ(upText("loadingLab"), "已满级");
    EXPECT_EQ(upText("qianliPanel/qianliInfoLab"), "已满级");
    // Pills of the third kind are held, so this tap gets past the count check and is stopped by
    // the top level.
    tapPill(3);
    EXPECT_EQ(toasts.back(), "武将已满级!");
    // The first kind is not held, and the toast speaks of the missing pill even at the top level:
    // the count is checked before the level.
    tapPill(1);
    EXPECT_EQ(toasts.back(), "当前此经验丹数量不足");
}

}  // namespace
}  // namespace entrytest
