// The limited recruit's animations on its page: the halos from the first
// show, the drum of every recruit answer (one at a time), the energies
// flown per fragment to their own plate 600 ms later, the runes they light
// there for half a second, and the upgrade over the unit trained.
#include "modules/generalAndSoldier/panel/GeneralAndSoldierEffects.h"

#include <gtest/gtest.h>

#include "ActivityScreenFixture.h"
#include "engine/anim/TimelineEffect.h"
#include "modules/generalAndSoldier/GeneralAndSoldierModule.h"
#include "modules/generalAndSoldier/panel/GeneralAndSoldierPanel.h"
#include "modules/generalAndSoldier/view/GeneralAndSoldierView.h"

namespace entrytest {
namespace {

using engine::Value;
using game::GeneralAndSoldierEffects;

constexpr int64_t ACTIVITY = 2003;

// One entry of a recruit answer: the fragment kind and how many of it were drawn.
Value drawn(int64_t type, int64_t times) { return Value::map({{"type", type}, {"times", times}}); }

struct GeneralAndSoldierEffectsTest : ActivityScreenFixture {
    void open() {
        // The activity is set up before the login whose data refers to it by id; the module opens
        // last, when both are in place.
        withActivity(ACTIVITY, 1);
        loginWith({{206, 1000}}, "theleague",
                  Value::list({Value::map({{"activityId", ACTIVITY}, {"free", 1},
                                           {"attr", Value::list({Value::map({{"type", 1}, {"value", 20}}),
                                                                 Value::map({{"type", 2}, {"value", 20}})})}})}));
        openModule("GeneralAndSoldierModule");
        step(0.5);
    }
    // Usable only after open(), since the module is looked up in the current state.
    game::GeneralAndSoldierPanel& panel() {
        auto* module = dynamic_cast<game::GeneralAndSoldierModule*>(state()->getModule("GeneralAndSoldierModule"));
        return *module->getGeneralAndSoldierView()->getGeneralAndSoldierPanel();
    }
    GeneralAndSoldierEffects& effects() { return *panel().getEffects(); }
    // Timeline effects standing on a widget of the page.
    int effectsOn(const std::string& path) {
        // The widget's ordinary children are skipped by the cast, so only running effects are
        // counted.
        int n = 0;
        for (const auto& node : panel().child(path)->getChildren())
            n += dynamic_cast<engine::TimelineEffect*>(node.get()) != nullptr;
        return n;
    }
    // Delivered, then one frame (steps go by frames of 0.125 s).
    void recruitAnswer(const Value& reply) {
        // The answer is handed to the channel without a request before it; the effects depend on
        // the answer alone.
        game->netChannel().deliver(23, 230024, reply);
        step(0.125);
    }
};

TEST_F(GeneralAndSoldierEffectsTest, EachFragmentFliesAnEnergyToItsOwnPlate) {
    struct Case {
        const char* what;
        Value times;
        int energies;
        bool goldRunes, silverRunes;
    };
    // Even kinds are gold and odd ones silver, so {1: 3, 2: 2} sends three silver and two gold
    // energies. In the fourth case 8 gold and 6 silver make 14, but there are ten points: all 8
    // gold fly and only 2 silver, so both plates still light up. A count of 0 sends nothing.
    const Case cases[] = {
        {"both kinds", Value::list({drawn(1, 3), drawn(2, 2)}), 5, true, true},
        {"gold only (an even kind)", Value::list({drawn(2, 3), drawn(1, 0)}), 3, true, false},
        {"silver only (an odd kind)", Value::list({drawn(1, 2)}), 2, false, true},
        {"more than the ten points: gold first", Value::list({drawn(2, 8), drawn(1, 6)}), 10, true, true},
        {"none drawn: the drum alone", Value::list({drawn(1, 0), drawn(2, 0)}), 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        recruitAnswer(Value::map({{"rs", 0}, {"attr", Value::list()}, {"times", c.times}}));
        ASSERT_NE(effects().drum(), nullptr) << "the drum beats at once";
        // With the frame in recruitAnswer() this is 0.5 seconds after the answer, short of the 600
        // ms; the next step reaches 0.75 and the energies are out.
        step(0.375);
        EXPECT_EQ(effects().energiesInFlight(), 0) << "no energy before 600 ms";
        step(0.25);
        EXPECT_EQ(effects().energiesInFlight(), c.energies);
        if (c.energies == 5) {
            step(0.3);
            stage.render("GeneralAndSoldierPanel-recruit");
        }
        bool gold = false, silver = false;
        // A rune is gone after half a second and the energies land at different times, so each
        // frame of these 2.5 seconds is sampled and a sighting is remembered.
        for (int i = 0; i < 20; ++i) {
            step(0.125);
            gold = gold || effectsOn("animPanel/goldPlate") > 0;
            silver = silver || effectsOn("animPanel/silverPlate") > 0;
        }
        EXPECT_EQ(effects().energiesInFlight(), 0) << "every energy arrived within 0.2 + 0.4 + 1.5 s";
        EXPECT_EQ(gold, c.goldRunes);
        EXPECT_EQ(silver, c.silverRunes);
        step(0.5);
        EXPECT_EQ(effects().runesLit(), 0) << "a rune shows for half a second";
        EXPECT_EQ(effectsOn("animPanel/goldPlate") + effectsOn("animPanel/silverPlate"), 0);
        // Ends the game so that the next case's open() starts on a page without leftover effects.
        endRun();
    }
}

TEST_F(GeneralAndSoldierEffectsTest, ANewAnswerRestartsTheDrum) {
    open();
    recruitAnswer(Value::map({{"rs", 0}, {"times", Value::list({drawn(1, 1)})}}));
    component::UICCBLayer* first = effects().drum();
    ASSERT_NE(first, nullptr);
    // Arrives one frame after the first answer, while that drum is still beating, and carries no
    // draws.
    recruitAnswer(Value::map({{"rs", -1}}));
    EXPECT_NE(effects().drum(), nullptr) << "a refused recruit still beats the drum";
    // Counting the effects on the panel is what shows the replacement: two overlapping beats would
    // give 2.
    EXPECT_EQ(effectsOn("animPanel"), 1) << "the running beat is removed first";
    step(1.5);
    EXPECT_EQ(effects().drum(), nullptr) << "a beat removes itself at its end";
}

TEST_F(GeneralAndSoldierEffectsTest, TheHalosComeWithTheFirstShowOnly) {
    open();
    EXPECT_EQ(effects().halos(), 2);
    EXPECT_EQ(effectsOn("leftPanel/trainBtn"), 1);
    EXPECT_EQ(effectsOn("rightPanel/trainBtn"), 1);
    // Hiding and showing again would leave two halos on the button if they were made on each show.
    panel().hide();
    step(0.5);
    panel().show();
    step(0.5);
    EXPECT_EQ(effectsOn("leftPanel/trainBtn"), 1) << "a later show adds none";
}

TEST_F(GeneralAndSoldierEffectsTest, TheUpgradeRisesOverTheUnitTrainedForOneAndAHalfSeconds) {
    // Id 1 is the unit on the left and id 2 the one on the right; the other side must stay empty.
    struct Case {
        int64_t id;
        const char* side;
        const char* other;
    } cases[] = {{1, "leftPanel/unitImg", "rightPanel/unitImg"}, {2, "rightPanel/unitImg", "leftPanel/unitImg"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        open();
        // A training answer carries attr as a single record, where the recruit answer has a list.
        game->netChannel().deliver(23, 230025, Value::map({{"rs", 0}, {"attr", Value::map({{"type", c.id}, {"value", 0}})}, {"id", c.id}}));
        step(0.125);
        EXPECT_EQ(effectsOn(c.side), 1);
        EXPECT_EQ(effectsOn(c.other), 0);
        step(1.25);
        EXPECT_EQ(effectsOn(c.side), 1) << "still up at 1.375 s";
        // Now 1.625 seconds after the answer, past the one and a half the effect lasts.
        step(0.25);
        EXPECT_EQ(effectsOn(c.side), 0);
        // The effects' own counter has to drop together with the removed node.
        EXPECT_EQ(effects().upgradesShown(), 0);
        endRun();
    }
}

}  // namespace
}  // namespace entrytest
