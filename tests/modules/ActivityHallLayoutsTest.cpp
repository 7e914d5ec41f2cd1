// The activity hall's layouts: the progress bar of kind 4, the rank strip of
// kinds 5 and 9, kind 2's buttons by count and VIP level, the row buttons by
// state, a buy row's price and count, kind 1's pictures loaded once, and
// kind 6's server rich text, parsed once and drawn within its bounds however
// hostile the text.
#include "modules/activity/panel/ActivityPanel.h"

#include <gtest/gtest.h>

#include <set>

#include "ActivityHallFixture.h"
#include "component/ServerRichText.h"
#include "component/TipLineLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"

namespace entrytest {
namespace {

using engine::Value;

struct ActivityHallLayoutsTest : ActivityHallFixture {
    // The record is the only one in the hall, so the hall opens on it without a tap on an entry.
    void openOn(Value record, int64_t vipLevel = 0) {
        loginHall(Value::list({record}), vipLevel);
        openHall();
        // A ranking activity's hall is drawn on the ranks' reply.
        if (record["uitype"] == Value(5)) {
            // The rank list in this reply is empty, so the record keeps the already value the test
            // gave it. Kind 9 shows a rank strip too but is drawn without waiting for this reply.
            game->netChannel().deliver(23, 230013, Value::map({{"rs", 0}, {"activityRankInfo", Value::list()}}));
            step(0.2);
        }
    }
    engine::Widget* widget(const std::string& path) { return hallPanel().child<engine::Widget>(path); }
    std::string label(const std::string& path) { return text(hallPanel().getPanelRoot(), path); }
    // "title on|off" of a shown button, "hidden" otherwise.
    static std::string look(engine::Widget* w) {
        // "on" needs the button to be both enabled and bright; failing either gives "off". A null
        // or a widget that is not a Button reads as "hidden".
        auto* button = dynamic_cast<engine::Button*>(w);
        if (!button || !button->isVisible()) return "hidden";
        return button->getTitleText() + (button->isEnabled() && button->isBright() ? " on" : " off");
    }
    void restart() {
        // The test framework runs SetUp once per test, so a loop over cases has to end the run and
        // set up anew itself. Otherwise the next login would meet the hall of the case before.
        endRun();
        SetUp();
    }
};

TEST_F(ActivityHallLayoutsTest, TheProgressBarIsCappedAndItsTargetNamed) {
    // The share is already over total, capped at 100: 5 of 20 gives 25, and 30 of 20 gives 100
    // rather than 150. A total of zero must not be divided by: it gives 100 once something was
    // done and 0 when nothing was.
    struct Case {
        int64_t already, total;
        double percent;
    } cases[] = {{30, 20, 100}, {5, 20, 25}, {3, 0, 100}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.already) + "/" + std::to_string(c.total));
        Value record = hall(1003, 4, 1);
        record.set("already", c.already);
        record.set("total", c.total);
        openOn(record);
        auto* bar = hallPanel().child<engine::LoadingBar>("Panel_bg/bgImgO/Image_187/toolBar");
        ASSERT_NE(bar, nullptr);
        EXPECT_DOUBLE_EQ(bar->getPercent(), c.percent);
        // The count beside the bar is not capped: 30 of 20 still reads "30" while the bar stands
        // at 100. The right-hand label is only searched for the total, since it may hold other
        // words around it.
        EXPECT_EQ(label("Panel_bg/bgImgO/Image_187/count"), std::to_string(c.already));
        EXPECT_NE(label("Panel_bg/bgImgO/Image_187/count_R").find(std::to_string(c.total)), std::string::npos);
        restart();
    }
}

TEST_F(ActivityHallLayoutsTest, TheRankStripShowsThePlaceOrWhyThereIsNone) {
    // The sign of already carries the meaning. At -3 the strip shows the below-rank wording with
    // 3, the sign dropped; at 0 there is no place; at 4 the place itself is shown. An empty right
    // stands for the not-ranked text, which can be looked up only once the panel exists.
    struct Case {
        int64_t kind, already;
        int leftText;
        std::string right;
    } cases[] = {{5, -3, game::ActivityPanel::RANK_BELOW_TEXT, "3"},
                 {5, 0, game::ActivityPanel::RANK_TEXT, ""},
                 {9, 4, game::ActivityPanel::RANK_TEXT, "4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.already);
        Value record = hall(1004, c.kind, 1, Value::list({row(41, 1, 3)}));
        record.set("already", c.already);
        // With two buttons the first goes to the left and the second to the right, and the centre
        // one stays hidden. Type 3 marks the claimed button, which is shown but cannot be pressed.
        record.set("buttons", Value::list({Value::map({{"type", 1}, {"name", "排行"}, {"jump", "ActivityRankModule"}}),
                                           Value::map({{"type", 3}, {"name", "已领取"}})}));
        openOn(record);
        EXPECT_TRUE(shown("downPanel/Panel_rank"));
        EXPECT_EQ(label("downPanel/Panel_rank/Label_left"), hallPanel().getTextWord(c.leftText));
        EXPECT_EQ(label("downPanel/Panel_rank/Label_right"),
                  c.right.empty() ? hallPanel().getTextWord(game::ActivityPanel::NOT_RANKED_TEXT) : c.right);
        EXPECT_EQ(look(widget("downPanel/leftBtn")), "排行 on");
        EXPECT_EQ(look(widget("downPanel/rightBtn")), "已领取 off") << "a claimed button is dimmed";
        EXPECT_EQ(look(widget("downPanel/centerBtn")), "hidden");
        restart();
    }
}

TEST_F(ActivityHallLayoutsTest, KindTwoShowsItsButtonsByCountAndTheSecondFromVipTwo) {
    const Value go = Value::map({{"type", 1}, {"name", "充值"}, {"jump", "RechargeModule"}});
    const Value claim = Value::map({{"type", 2}, {"name", "领取"}});
    // The first two cases differ in VIP level alone: at 2 the second button is live, at 1 it is
    // shown but off. The other two keep VIP 2 and take buttons away, so what disappears there is
    // due to the count.
    struct Case {
        Value buttons;
        int64_t vip;
        std::string first, second;
    } cases[] = {{Value::list({go, claim}), 2, "充值 on", "领取 on"},
                 {Value::list({go, claim}), 1, "充值 on", "领取 off"},
                 {Value::list({go}), 2, "充值 on", "hidden"},
                 {Value::list(), 2, "hidden", "hidden"}};
    for (const Case& c : cases) {
        // Packs the button count and the VIP level into one number: two buttons at VIP 1 trace as
        // 21.
        SCOPED_TRACE(c.buttons.size() * 10 + static_cast<std::size_t>(c.vip));
        Value record = hall(1005, 2, 1, Value::list({row(51, 1, 1)}));
        record.set("buttons", c.buttons);
        openOn(record, c.vip);
        EXPECT_EQ(look(widget("Panel_bg/bgImg2/btn1")), c.first);
        EXPECT_EQ(look(widget("Panel_bg/bgImg2/btn2")), c.second);
        if (c.second == "hidden") {
            EXPECT_FALSE(widget("Panel_bg/bgImg2/btn2")->isBright()) << "and dimmed";
        }
        // The reward rows do not depend on the buttons: the list holds its row even when the
        // record has none.
        EXPECT_EQ(rows("rightLv2").size(), 1u);
        restart();
    }
}

TEST_F(ActivityHallLayoutsTest, ARowsButtonFollowsItsState) {
    // This row has the same state as the claimable one, 1, but also names a module to jump to.
    // That name must win, turning the claim into a go button in the other slot.
    Value go = row(16, 6, 1);
    go.set("jumpbutton", "BagModule");
    // The first five rows run through iscanget 0 to 4 in sort order and the go row comes last, so
    // the expected pairs below can be matched by index.
    openOn(hall(1001, 3, 1, Value::list({row(11, 1, 0), row(12, 2, 1), row(13, 3, 2), row(14, 4, 3), row(15, 5, 4), go})));
    const std::vector<engine::Widget*> shownRows = rows("rightLv1");
    // Stops the test on a wrong number of rows, because the loop below indexes expected by row.
    ASSERT_EQ(shownRows.size(), 6u);
    const auto word = [&](int id) { return hallPanel().getTextWord(id); };
    using P = game::ActivityPanel;
    // Each pair is getBtn, then buyBtn. State 0 shows neither, 1 claims, 2 buys through the second
    // button, 3 is not met and 4 is claimed; the last two are shown but off.
    const std::pair<std::string, std::string> expected[] = {
        {"hidden", "hidden"},
        {word(P::CLAIM_TEXT) + " on", "hidden"},
        {"hidden", word(P::BUY_TEXT) + " on"},
        {word(P::NOT_MET_TEXT) + " off", "hidden"},
        {word(P::CLAIMED_TEXT) + " off", "hidden"},
        {"hidden", word(P::GO_TEXT) + " on"},  // a go row, not a claim
    };
    for (std::size_t i = 0; i < shownRows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(look(framework::BasicPanel::child(shownRows[i], "getBtn")), expected[i].first);
        EXPECT_EQ(look(framework::BasicPanel::child(shownRows[i], "buyBtn")), expected[i].second);
    }
}

TEST_F(ActivityHallLayoutsTest, ABuyRowShowsItsPricesAndHowOftenItCanBeBought) {
    Value buy = row(81, 1, 2);
    // The limit comes before the total in the label: limit 2 and totalLimit 5 read as "2/5". The
    // prices below are lists of cost records, and the num of the entry is what gets drawn.
    buy.set("limit", 2);
    buy.set("totalLimit", 5);
    buy.set("originalprice", Value::list({Value::map({{"power", 407}, {"typeId", 206}, {"num", 300}})}));
    buy.set("disprice", Value::list({Value::map({{"power", 407}, {"typeId", 206}, {"num", 120}})}));
    // The second row carries no price fields, so its price panel must be hidden rather than show
    // the numbers of the row above.
    openOn(hall(1008, 8, 1, Value::list({buy, row(82, 2, 3)})));
    const std::vector<engine::Widget*> shownRows = rows("rightLv3");
    ASSERT_EQ(shownRows.size(), 2u);
    EXPECT_EQ(text(shownRows[0], "count"), "可购买2/5次数");
    EXPECT_EQ(text(shownRows[0], "Panel_178/oriPrice"), "300");
    EXPECT_EQ(text(shownRows[0], "Panel_178/endPrice"), "120");
    EXPECT_FALSE(framework::BasicPanel::child(shownRows[1], "Panel_178")->isVisible()) << "no price";
}

TEST_F(ActivityHallLayoutsTest, KindOneLoadsItsPicturesOnlyWhenItsBannerChanges) {
    Value record = hall(1006, 1, 1, Value::list({row(61, 1, 1)}));
    record.set("buttons", Value::list({Value::map({{"type", 2}, {"name", "领取"}})}));
    openOn(record);
    auto* banner = hallPanel().child<engine::ImageView>("Panel_bg/bgImg1/bgImg1Src");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getImage().name.find("bg/activity/1.webp") != std::string::npos, true);
    // Plants another picture as a marker. If updateOne loaded the unchanged banner again, the
    // marker would be replaced, so finding it afterwards proves that the load was skipped.
    banner->loadTexture({"ui/images/kit/goods_bg.png"});
    hallPanel().updateOne(record);
    EXPECT_EQ(banner->getImage().name, "ui/images/kit/goods_bg.png") << "the same banner is not loaded again";
    // The record's one button, of type 2, appears as rewardBtn, and getBtn stays hidden.
    EXPECT_EQ(look(widget("Panel_bg/bgImg1/rewardBtn")), "领取 on");
    EXPECT_EQ(look(widget("Panel_bg/bgImg1/getBtn")), "hidden");
}

// Lines stacked by the rich label, and the labels it draws.
std::pair<std::size_t, std::size_t> drawn(component::TipLineLabel& rich) {
    // Labels at exactly the same height count as one line, so two runs on the first line and one
    // on the second give 2 lines and 3 labels.
    std::size_t labels = 0;
    std::set<double> rows;
    for (const auto& label : rich.getChildren()) {
        ++labels;
        rows.insert(label->getPositionY());
    }
    return {rows.size(), labels};
}

TEST_F(ActivityHallLayoutsTest, KindSixParsesItsRichTextOnceAndDrawsAHostileOneWithinBounds) {
    // Strains both limits at once: one line of 400 runs, with a font size of 9999 and a colour
    // that is not hexadecimal, then 400 more lines, each with a break tag inside.
    std::string hostile;
    for (int i = 0; i < 400; ++i) hostile += "x,9999,#zzzzzz;";
    hostile += "@";
    for (int i = 0; i < 400; ++i) hostile += "y<br/>@";
    // In the notice, @ separates the lines and a semicolon the runs: two runs and then plain text
    // make 2 lines and 3 labels. The hostile text is held to the parser's own limits instead.
    struct Case {
        const char* what;
        std::string text;
        std::size_t maxLines, maxLabels;
    } cases[] = {
        {"a notice", "'欢迎',30,#ff0000;'活动',20@第二行", 2, 3},
        {"a hostile text", hostile, component::ServerRichText::MAX_LINES,
         component::ServerRichText::MAX_LINES * component::ServerRichText::MAX_RUNS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Value record = hall(1007, 6, 1);
        record.set("text", c.text);
        openOn(record);
        // The first draw has replaced the text field, a string at login, with the parsed list.
        const Value kept = store().getDataById(1007)["text"];
        ASSERT_TRUE(kept.isList()) << "the lines stay in the record";
        hallPanel().updateOne(store().getDataById(1007));
        // A second parse could give an equal list but not the same storage, so this check tells a
        // reused result from a repeated one.
        EXPECT_TRUE(store().getDataById(1007)["text"].sameStorage(kept)) << "parsed on the first draw only";
        component::TipLineLabel* label = nullptr;
        // The rich label is found by its type among the children, as it is added beside the
        // panel's other nodes.
        for (const auto& node : hallPanel().child("Panel_bg/bgImgO")->getChildren())
            if (auto* found = dynamic_cast<component::TipLineLabel*>(node.get())) label = found;
        ASSERT_NE(label, nullptr);
        const auto [lines, labels] = drawn(*label);
        EXPECT_LE(lines, c.maxLines);
        EXPECT_LE(labels, c.maxLabels);
        // The size is checked run by run, since the 9999 asked for in the text must be cut down
        // wherever it is drawn.
        for (const auto& node : label->getChildren()) {
            auto* run = dynamic_cast<engine::Text*>(node.get());
            ASSERT_NE(run, nullptr);
            EXPECT_LE(run->getFontSize(), component::ServerRichText::MAX_FONT);
        }
        restart();
    }
}

}  // namespace
}  // namespace entrytest
