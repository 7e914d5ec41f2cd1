// The open-server gift over the real stores: each day's row by its state
// (claimable with its button, claimed, not reached), its four rewards, a
// claim that asks the server and marks the row at once, the server's answer
// clearing the day and red dot 12, and the list brought to the current day.
#include "modules/openServerGift/panel/OpenServerGiftPanel.h"

#include <gtest/gtest.h>

#include "ActivityScreenFixture.h"
#include "engine/ui/ListView.h"
#include "game/proxy/RedPointProxy.h"
#include "modules/openServerGift/OpenServerGiftModule.h"
#include "modules/openServerGift/view/OpenServerGiftView.h"

namespace entrytest {
namespace {

using engine::Value;

// The id of an attribute, not a level: {{LEVEL, 8}} gives attribute 110 the value 8.
constexpr int LEVEL = 110;

struct OpenServerGiftTest : ActivityScreenFixture {
    // allDay is the current day and canGet lists the days still claimable. A day up to allDay that
    // is absent from canGet counts as claimed. The gift data goes in with the login, before the
    // module opens.
    game::OpenServerGiftPanel& open(int64_t allDay, Value canGet) {
        loginWith({{LEVEL, 8}}, "legionrewardinfo", Value::map({{"type", 1}, {"allDay", allDay}, {"canGet", canGet}}));
        openModule("OpenServerGiftModule");
        step(0.5);
        return panel();
    }
    game::OpenServerGiftPanel& panel() {
        auto* module = dynamic_cast<game::OpenServerGiftModule*>(state()->getModule("OpenServerGiftModule"));
        // Nothing is checked for null on the way, so the module must have been opened first.
        return *module->getOpenServerGiftView()->getOpenServerGiftPanel();
    }
    // Days count from 1 and list items from 0: day 1 is item 0, and day 0 is not a valid argument.
    engine::Widget* row(std::size_t day) { return panel().getList()->getItem(day - 1); }
    // A day's row as "<title>|<state label>|<button shown>".
    std::string shown(std::size_t day) {
        engine::Widget* r = row(day);
        auto text = [r](const char* path) {
            auto* t = framework::BasicPanel::child<engine::Text>(r, path);
            return t ? t->getString() : std::string("<none>");
        };
        return text("text_1") + "|" + text("stateLab") + "|" +
               (framework::BasicPanel::child(r, "getBtn")->isVisible() ? "button" : "-");
    }
    int64_t giftDot() {
        // The records are indexed from 0, so red dot 12 is at index 11.
        return dynamic_cast<game::RedPointProxy*>(game->getProxy("RedPoint"))->getRedPointInfos()[11].num;
    }
};

TEST_F(OpenServerGiftTest, EachDayShowsItsStateAndItsRewards) {
    game::OpenServerGiftPanel& gift = open(3, Value::list({1, 3}));
    ASSERT_TRUE(gift.isVisible());
    ASSERT_EQ(gift.getList()->getItemCount(), 28u);
    // With allDay 3 and days 1 and 3 claimable, day 2 is claimed and day 4 not reached. A
    // claimable row has an empty state label, hence the two bars side by side.
    EXPECT_EQ(shown(1), "第1天||button");
    EXPECT_EQ(shown(2), "第2天|已领取|-");
    EXPECT_EQ(shown(3), "第3天||button");
    EXPECT_EQ(shown(4), "第4天|领取|-");
    EXPECT_EQ(giftDot(), 2) << "one for each claimable day";
    for (int k = 1; k <= 4; ++k) {
        auto* name = framework::BasicPanel::child<engine::Text>(row(1), "Panel_" + std::to_string(k) + "/nameLab");
        EXPECT_FALSE(name->getString().empty()) << "slot " << k;
    }
    stage.render("OpenServerGiftPanel");
}

TEST_F(OpenServerGiftTest, AClaimMarksTheRowAtOnceAndTheAnswerClearsTheDay) {
    game::OpenServerGiftPanel& gift = open(2, Value::list({1, 2}));
    tap(framework::BasicPanel::child(row(2), "getBtn"));
    EXPECT_EQ(sent(20015), (std::vector<std::string>{R"({"dayNum":2})"}));
    // Between the tap and the answer the row shows both the claimed label and its button; the
    // button goes when the server confirms.
    EXPECT_EQ(shown(2), "第2天|已领取|button") << "marked before the answer";
    // An rs of 0 accepts the claim, which leaves day 1 as the one claimable day and takes the red
    // dot from 2 to 1.
    game->netChannel().deliver(2, 20015, Value::map({{"rs", 0}, {"dayNum", 2}}));
    step(0.2);
    EXPECT_EQ(shown(2), "第2天|已领取|-");
    EXPECT_EQ(shown(1), "第1天||button");
    EXPECT_EQ(giftDot(), 1);
    game->netChannel().deliver(2, 20015, Value::map({{"rs", -6}, {"dayNum", 1}}));
    step(0.2);
    EXPECT_EQ(shown(1), "第1天||button") << "a refusal leaves the day";
    // Still 2, the allDay of the login, although just one claimable day is left.
    EXPECT_EQ(gift.getCanReceiveDays(), 2);
}

TEST_F(OpenServerGiftTest, TheListOpensOnTheCurrentDay) {
    struct Case {
        int64_t allDay;
        bool atTop;
    } cases[] = {{1, true}, {28, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.allDay);
        game::OpenServerGiftPanel& gift = open(c.allDay, Value::list({c.allDay}));
        engine::ListView* list = gift.getList();
        // The inner container's y when the list is scrolled to its top: a view 400 high over 1000
        // of content gives -600, while y = 0 shows the bottom.
        const double top = list->getContentSize().height - list->getInnerContainerSize().height;
        // Comparing the two truth values checks both directions, so day 28 must also not be at the
        // top.
        EXPECT_EQ(list->getInnerContainerPosition().y == top, c.atTop);
        EXPECT_EQ(list->getInnerContainerPosition().y == 0, !c.atTop) << "the last day at the bottom";
        // Ends this run so that the next case can log in and open the screen from the beginning.
        endRun();
    }
}

TEST_F(OpenServerGiftTest, BelowLevelEightTheScreenStaysShut) {
    // One level short of the 8 that open() uses, with day 1 claimable, so missing gifts can't be
    // what keeps the screen shut.
    loginWith({{LEVEL, 7}}, "legionrewardinfo", Value::map({{"type", 1}, {"allDay", 1}, {"canGet", Value::list({1})}}));
    openModule("OpenServerGiftModule");
    step(0.5);
    auto* module = state()->getModule("OpenServerGiftModule");
    // Either outcome counts as shut: no module at all, or one that is not visible.
    EXPECT_TRUE(!module || !module->isModuleVisible());
}

}  // namespace
}  // namespace entrytest
