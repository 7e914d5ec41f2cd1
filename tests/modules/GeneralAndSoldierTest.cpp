// The limited recruit over the real stores: both soldier kinds with the
// fragments held, training only at a full bar, the free single draw sent at
// once and given back when the server refuses it, the ten-draw priced at
// its own price even with a free draw left, too little gold leading to
// the recharge prompt, and a unit's picture opening its soldier popup.
#include "modules/generalAndSoldier/panel/GeneralAndSoldierPanel.h"

#include <gtest/gtest.h>

#include "ActivityScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/proxy/GeneralAndSoldierProxy.h"
#include "modules/generalAndSoldier/GeneralAndSoldierModule.h"
#include "modules/generalAndSoldier/view/GeneralAndSoldierView.h"

namespace entrytest {
namespace {

using engine::Value;

// The expected request texts below spell this id out as 2003, so a change here must be made in
// those strings too.
constexpr int64_t ACTIVITY = 2003;
constexpr int GOLD = 206;

// One count of a unit type, the shape used both in the login record and in the server's answers.
// Type 1 is shown by the left panel and type 2 by the right one: silver 19 and gold 3 read "19/20"
// and "3/20".
Value held(int64_t type, int64_t value) { return Value::map({{"type", type}, {"value", value}}); }

struct GeneralAndSoldierTest : ActivityScreenFixture {
    // The activity and the login record must be in place before the module opens, because the
    // panel shows their numbers. The half second lets the panel come up before it is looked for.
    game::GeneralAndSoldierPanel& open(int64_t free, int64_t silver, int64_t gold, int64_t money = 1000) {
        withActivity(ACTIVITY, 1);
        loginWith({{GOLD, money}}, "theleague",
                  Value::list({Value::map({{"activityId", ACTIVITY}, {"free", free},
                                           {"attr", Value::list({held(1, silver), held(2, gold)})}})}));
        openModule("GeneralAndSoldierModule");
        step(0.5);
        return panel();
    }
    // Looked up anew on each call and not checked for null, so it may be called only while a run
    // has the module open.
    game::GeneralAndSoldierPanel& panel() {
        auto* module = dynamic_cast<game::GeneralAndSoldierModule*>(state()->getModule("GeneralAndSoldierModule"));
        return *module->getGeneralAndSoldierView()->getGeneralAndSoldierPanel();
    }
    // A missing label gives a text naming its path, so the comparison fails with a readable
    // message instead of a null access.
    std::string label(const std::string& path) {
        auto* text = panel().child<engine::Text>(path);
        return text ? text->getString() : "<no " + path + ">";
    }
    std::string recruitTitle() { return panel().child<engine::Button>("bottomPanel/recruitBtn")->getTitleText(); }
    // The soldier popup on the top layer, found by its share button; null before the first.
    engine::Node* soldierPopup() {
        // The button lies somewhere inside the popup, so the loop climbs until the parent is the
        // layer itself. The result is the popup's root, which can be compared between two taps.
        // Without the button the loop is skipped and null returned.
        engine::Node* top = state()->getLayer("uiTopLayer");
        engine::Node* node = find(top, "worldShareBtn");
        while (node && node->getParent() != top) node = node->getParent();
        return node;
    }
    // Read from the proxy and not from the button, so a test can tell the stored count from what
    // the panel draws.
    int64_t freeLeft() { return dynamic_cast<game::GeneralAndSoldierProxy*>(game->getProxy("GeneralAndSoldier"))->getIsFree(); }
};

TEST_F(GeneralAndSoldierTest, TrainingNeedsAFullBar) {
    // One below the bar, exactly at it and above it. The shown count is not capped: 25 reads
    // "25/20" and still trains.
    struct Case {
        int64_t silver;
        std::string shown;
        bool trains;
    } cases[] = {{19, "19/20", false}, {20, "20/20", true}, {25, "25/20", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        game::GeneralAndSoldierPanel& recruit = open(1, c.silver, 3);
        ASSERT_TRUE(recruit.isVisible());
        EXPECT_EQ(label("leftPanel/numLab"), c.shown);
        EXPECT_EQ(label("rightPanel/numLab"), "3/20");
        EXPECT_EQ(label("topPanel/timeLab"), "1/5 09:03 - 1/12 21:30");
        tap(recruit.child("leftPanel/trainBtn"));
        step(0.2);
        if (c.trains) {
            EXPECT_EQ(sent(230025).back(), R"({"activityId":2003,"id":1})");
        } else {
            EXPECT_TRUE(sent(230025).empty());
            // Guards the back() below, which is undefined on an empty list.
            ASSERT_FALSE(toasts.empty());
            EXPECT_EQ(toasts.back(), game::GeneralAndSoldierPanel::TOO_FEW);
        }
        if (c.silver == 20) {
            // This answer carries a single entry in attr, where the draw's answer carries a list
            // of them. It leaves type 1 with 0, so the left bar falls from "20/20" to "0/20".
            game->netChannel().deliver(23, 230025, Value::map({{"rs", 0}, {"attr", held(1, 0)}, {"id", 1}}));
            step(0.2);
            EXPECT_EQ(label("leftPanel/numLab"), "0/20");
            stage.render("GeneralAndSoldierPanel");
        }
        // Each case logs in with its own numbers, so the run ends here and the panel reference
        // must not be used past this point.
        endRun();
    }
}

TEST_F(GeneralAndSoldierTest, ARefusedFreeDrawIsOfferedAgain) {
    game::GeneralAndSoldierPanel& recruit = open(1, 0, 0);
    EXPECT_EQ(recruitTitle(), game::GeneralAndSoldierPanel::FREE_TITLE);
    tap(recruit.child("bottomPanel/recruitBtn"));
    EXPECT_EQ(sent(230024).back(), R"({"activityId":2003,"times":1})") << "the free draw asks no question";
    // No time is stepped between the tap and this check, so the count has dropped from 1 to 0 on
    // the tap itself.
    EXPECT_EQ(freeLeft(), 0) << "taken before the answer";
    game->netChannel().deliver(23, 230024, Value::map({{"rs", -1}}));
    step(2);
    EXPECT_EQ(freeLeft(), 1);
    EXPECT_EQ(recruitTitle(), game::GeneralAndSoldierPanel::FREE_TITLE);
    tap(recruit.child("bottomPanel/recruitBtn"));
    step(0.2);
    // The accepted draw reports both types, and the left count goes from 0 to 2. The free draw now
    // stays spent, so the title turns to the paid one.
    game->netChannel().deliver(23, 230024, Value::map({{"rs", 0}, {"attr", Value::list({held(1, 2), held(2, 1)})}}));
    step(2);
    EXPECT_EQ(freeLeft(), 0);
    EXPECT_EQ(recruitTitle(), game::GeneralAndSoldierPanel::PAID_TITLE);
    EXPECT_EQ(label("leftPanel/numLab"), "2/20");
}

TEST_F(GeneralAndSoldierTest, TheTenDrawPaysItsOwnPriceEvenWithAFreeDrawLeft) {
    game::GeneralAndSoldierPanel& recruit = open(1, 0, 0, 100);
    // This button only chooses the count and reprices the panel; the draw itself still starts from
    // recruitBtn.
    tap(recruit.child("bottomPanel/tenBtn"));
    EXPECT_EQ(recruit.getTimes(), 10);
    EXPECT_EQ(label("bottomPanel/priceLab"), "190");
    EXPECT_EQ(recruitTitle(), game::GeneralAndSoldierPanel::PAID_TITLE);
    step(0.5);
    tap(recruit.child("bottomPanel/recruitBtn"));
    step(0.5);
    EXPECT_NE(boxText().find("190"), std::string::npos) << boxText();
    // The question comes before the gold check: confirming 190 with 100 gold brings the prompt and
    // sends nothing.
    tapBox("okBtn");
    step(0.5);
    EXPECT_TRUE(sent(230024).empty()) << "100 gold is short of 190";
    EXPECT_EQ(prompts(), 1);
    EXPECT_EQ(freeLeft(), 1);
}

TEST_F(GeneralAndSoldierTest, AUnitPictureOpensItsSoldierPopup) {
    game::GeneralAndSoldierPanel& recruit = open(1, 0, 0);
    const std::string left = label("leftPanel/nameLab"), right = label("rightPanel/nameLab");
    // Equal names would make the last check of this test meaningless, since the left name must
    // vanish when the right one is shown.
    ASSERT_NE(left, right);
    EXPECT_EQ(soldierPopup(), nullptr);
    tap(recruit.child("leftPanel/unitImg"));
    step(0.2);
    engine::Node* popup = soldierPopup();
    ASSERT_NE(popup, nullptr) << "on the top layer";
    EXPECT_TRUE(showsText(popup, left));
    tap(recruit.child("rightPanel/unitImg"));
    step(0.2);
    EXPECT_EQ(soldierPopup(), popup) << "made once";
    EXPECT_TRUE(showsText(popup, right));
    EXPECT_FALSE(showsText(popup, left));
}

}  // namespace
}  // namespace entrytest
