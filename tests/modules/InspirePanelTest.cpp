// The world boss's inspire dialog: a row for each kind with its level, the
// price goldneed x (L + 1) asked in a confirmation against the gold read at
// the tap, the top level's refusal, the recharge prompt for short gold, and
// a level raised by the server's success only while the dialog is shown.
#include "modules/worldBoss/panel/InspirePanel.h"

#include <gtest/gtest.h>

#include "WorldBossFixture.h"
#include "engine/ui/ListView.h"
#include "modules/worldBoss/panel/InspireBanner.h"

namespace entrytest {
namespace {

using engine::Value;

// Drives the inspire dialog from the tap that opens it to the server's reply, with gold and levels
// chosen by the test. openInspire logs in, opens the boss screen, delivers the levels and taps the
// button, in that order, because the dialog is reached from that screen. A test then taps a row's
// button, answers the confirmation box and delivers the reply to command 320002. Toasts, box text,
// sent requests, row labels and the stored level tell what happened.
struct InspirePanelTest : WorldBossFixture {
    // Levels: kind 1 at its top, kind 3 one below; kind 2 has none.
    void openInspire(int64_t gold) {
        loginBoss(30, gold);
        openBoss();
        // Kind 2 is left out of the record on purpose, so its row must fall back to level 0.
        deliverBoss(bossRecord(Value::map(
            {{"inSpireinfos", Value::list({Value::map({{"inSpireId", 1}, {"level", 4}}),
                                           Value::map({{"inSpireId", 3}, {"level", 3}})})}})));
        tapPanel("bottomPanel/inspireBtn");
    }
    game::InspirePanel& inspire() { return *view().getInspirePanel(); }
    // The shown row of a kind (rows follow the kinds' ID order).
    engine::Widget* row(int kind) {
        // Kinds count from 1 and list items from 0. A kind of 0 would wrap to a huge index, so
        // callers must pass 1 to 3.
        return inspire().child<engine::ListView>("ListView_2")->getItem(static_cast<std::size_t>(kind - 1));
    }
    std::string rowLabel(int kind) {
        auto* text = dynamic_cast<engine::Text*>(framework::BasicPanel::child(row(kind), "infoLab"));
        return text ? text->getString() : "<none>";
    }
    void levelUp(int kind) {
        tap(framework::BasicPanel::child(row(kind), "lvUpBtn"));
        // Gives the confirmation box or the refusal toast time to appear before the test looks for
        // it.
        step(0.5);
    }
};

TEST_F(InspirePanelTest, EachKindShowsItsLevel) {
    openInspire(1000);
    ASSERT_TRUE(inspire().isVisible());
    EXPECT_EQ(rowLabel(1), "急速穿刺 Lv.4");
    EXPECT_EQ(rowLabel(2), "急速暴击 Lv.0");
    EXPECT_EQ(rowLabel(3), "急速伤害 Lv.3");
    stage.render("InspirePanel");
}

TEST_F(InspirePanelTest, TheInspireBannerFliesOnTheButtonAndOverEveryRow) {
    openInspire(1000);
    auto banners = [](engine::Node* on) {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise, so a banner added twice shows as 2.
        for (const auto& node : on->getChildren()) n += node->getName() == game::InspireBanner::CLIP;
        return n;
    };
    EXPECT_EQ(banners(panel().child("bottomPanel/inspireBtn")), 1);
    for (int kind = 1; kind <= 3; ++kind)
        EXPECT_EQ(banners(framework::BasicPanel::child(row(kind), "iconImg")), 1) << kind;
    levelUp(2);
    tapBox("okBtn");
    step(0.5);
    // The success redraws the row of kind 2, which already carries a banner; drawing without
    // checking for it would leave two.
    deliver(320002, Value::map({{"rs", 0}}));
    EXPECT_EQ(banners(framework::BasicPanel::child(row(2), "iconImg")), 1) << "a redrawn row keeps its one banner";
}

TEST_F(InspirePanelTest, TheNextLevelCostsTwentyTimesTheLevelAfterIt) {
    struct Case {
        const char* what;
        int kind;
        int64_t gold;
        const char* toast;
        const char* box;
        bool sends;
    };
    // The price is 20 x (L + 1): level 0 asks 20 and level 3 asks 80. Gold of 80 and 79 tests both
    // sides of the comparison, and equal gold is enough.
    const Case cases[] = {
        {"a kind never raised", 2, 1000, nullptr, "是否花费20元宝提升鼓舞等级？", true},
        {"level 3 with gold equal to the price", 3, 80, nullptr, "是否花费80元宝提升鼓舞等级？", true},
        {"level 3 one gold short", 3, 79, nullptr, "是否花费80元宝提升鼓舞等级？", false},
        {"at the top level", 1, 1000, "该鼓舞已达到最高等级", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openInspire(c.gold);
        // Clears what login and opening may have shown, so the comparison sees the toasts of this
        // tap alone.
        toasts.clear();
        levelUp(c.kind);
        EXPECT_EQ(toasts, c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        EXPECT_EQ(boxText(), c.box);
        // An empty expected text means that no box opens, so there is nothing to confirm.
        if (*c.box) {
            tapBox("okBtn");
            step(0.5);
        }
        EXPECT_EQ(sent(320002), c.sends ? std::vector<std::string>{R"({"typeId":)" + std::to_string(c.kind) + "}"}
                                        : std::vector<std::string>{});
        EXPECT_EQ(prompt(inspire()) != nullptr, *c.box && !c.sends) << "short gold opens the recharge prompt";
        // Ends the run so that the next case can log in with its own gold.
        endRun();
    }
}

TEST_F(InspirePanelTest, TheGoldComparedIsTheGoldAtTheTap) {
    openInspire(20);
    levelUp(2);
    // The gold falls from 20 to 0 while the box is open. The request still goes out, because the
    // price was compared when the row's button was tapped, not at the confirmation.
    attrs({{game::PlayerPowerDefine::POWER_gold, 0}});
    step(0.25);
    tapBox("okBtn");
    step(0.5);
    EXPECT_EQ(sent(320002), std::vector<std::string>{R"({"typeId":2})"});
}

TEST_F(InspirePanelTest, ASuccessRaisesTheLevelOnlyWhileTheDialogIsShown) {
    openInspire(1000);
    levelUp(2);
    tapBox("okBtn");
    step(0.5);
    deliver(320002, Value::map({{"rs", 0}}));
    EXPECT_EQ(toasts.back(), "鼓舞成功");
    EXPECT_EQ(rowLabel(2), "急速暴击 Lv.1");
    EXPECT_EQ(store().getInspireLevelByType(1, 2), 1);

    levelUp(2);
    tapBox("okBtn");
    step(0.5);
    // The request has already been sent when the dialog closes, so the success below arrives with
    // no dialog shown; the stored level stays at 1 instead of reaching 2.
    inspire().hide();
    step(0.5);
    deliver(320002, Value::map({{"rs", 0}}));
    EXPECT_EQ(store().getInspireLevelByType(1, 2), 1) << "a success after closing raises nothing";
}

}  // namespace
}  // namespace entrytest
