// The hero reveal as the effect queue plays it (the change push queues the
// heroes new to the player): each hero's portrait, its
// name top to bottom in its quality colour and its talent 900 ms later; taps
// inside those 900 ms are ignored, and the tap after the last hero closes
// the screen and reports the effect complete to the queue.
#include "modules/heroGet/panel/HeroGetPanel.h"

#include <gtest/gtest.h>

#include "ActivityScreenFixture.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/StringUtils.h"
#include "game/manager/EffectQueueManager.h"
#include "modules/heroGet/HeroGetModule.h"
#include "modules/heroGet/view/HeroGetView.h"

namespace entrytest {
namespace {

using engine::Value;
using game::HeroGetPanel;

struct HeroGetModuleTest : ActivityScreenFixture {
    // Queues the reveal of `heroes` as the reward push does.
    void queueReveal(const std::vector<int64_t>& heroes) {
        Value ids = Value::list();
        for (int64_t id : heroes) ids.push(id);
        game::EffectQueueManager& effects = game->effectQueueManager();
        effects.addEffect(game::EffectQueueType::GET_HERO, engine::Callback::lambda([this](const Value& heroes) {
                              send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT,
                                   Value::map({{"moduleName", "HeroGetModule"}, {"extraMsg", heroes}}));
                          }),
                          ids);
    }
    game::HeroGetModule* module() {
        return dynamic_cast<game::HeroGetModule*>(state()->getModule("HeroGetModule"));
    }
    HeroGetPanel& panel() { return *module()->getHeroGetView()->getHeroGetPanel(); }
    bool revealShown() { return module() && module()->isModuleVisible(); }
    void tapPanel() { tap(panel().getPanelRoot()); }
    // In frames of 1/60 s: the fixture's own step is too coarse for 900 ms.
    void advance(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) stage.director.stepFrame(1.0 / 60);
    }
    // The queue ends only once the reveal has reported its completion.
    bool queueDone() { return game->effectQueueManager().isComplete(); }
    bool talentShown() {
        engine::Node* talent = panel().child("mainPanel/infoTxt");
        return talent && talent->isVisible();
    }
};

TEST_F(HeroGetModuleTest, TapsWithinNineHundredMillisecondsAreIgnoredAndTheTapAfterTheLastHandsTheQueueOn) {
    struct Case {
        std::vector<int64_t> heroes;
    };
    for (const Case& c : {Case{{22, 8, 1}}, Case{{5}}, Case{{}}}) {
        loginWith({}, "heroInfo", Value::list());
        queueReveal(c.heroes);
        for (int frames = 0; frames < 30 && !revealShown() && !queueDone(); ++frames) advance(1.0 / 60);
        if (c.heroes.empty()) {
            EXPECT_FALSE(revealShown()) << "an empty list closes at once";
            EXPECT_TRUE(queueDone());
            endRun();
            continue;
        }
        for (std::size_t i = 0; i < c.heroes.size(); ++i) {
            ASSERT_TRUE(revealShown()) << i;
            EXPECT_EQ(panel().getShownHero(), c.heroes[i]) << i;
            EXPECT_FALSE(talentShown()) << i;
            advance(0.7);
            tapPanel();
            EXPECT_EQ(panel().getShownHero(), c.heroes[i]) << "a tap 0.7 s after the hero is ignored";
            advance(0.15);
            EXPECT_FALSE(talentShown()) << "0.85 s after hero " << i;
            advance(0.1);
            EXPECT_TRUE(talentShown()) << "0.95 s after hero " << i;
            EXPECT_FALSE(queueDone());
            tapPanel();
        }
        EXPECT_FALSE(revealShown()) << c.heroes.size();
        advance(0.2);
        EXPECT_TRUE(queueDone()) << c.heroes.size();
        endRun();
    }
}

TEST_F(HeroGetModuleTest, ANewHeroOfTheChangePushShowsItsPortraitRaisedItsNameTopToBottomInItsColourAndItsTalent) {
    auto hero = [](uint32_t dbId, int64_t type) {
        return Value::map({{"heroDbId", Value(framework::StringUtils::int32ToFixed64(dbId))},
                           {"heroId", type},
                           {"heroLv", 1},
                           {"heroExp", 0},
                           {"heroStar", 0},
                           {"heroPosition", 0}});
    };
    loginWith({}, "heroInfo", Value::list({hero(1, 3)}));
    // A held hero and an experience card are not revealed.
    game->netChannel().deliver(
        2, 20007, Value::map({{"rs", 0}, {"heros", Value::list({hero(1, 3), hero(2, 101), hero(3, 22)})}}));
    step(1.2);
    ASSERT_TRUE(revealShown());
    EXPECT_EQ(panel().getShownHero(), 22);
    EXPECT_EQ(panel().getWaiting(), 0u);
    component::UICCBLayer* effect = panel().getHeroEffect();
    ASSERT_NE(effect, nullptr);
    auto* name = dynamic_cast<engine::Label*>(effect->owner()["nameTxt"].asObject());
    auto* portrait = dynamic_cast<engine::Sprite*>(effect->owner()["heroImg"].asObject());
    ASSERT_NE(name, nullptr);
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(name->getString(), framework::StringUtils::getVerticalString("关羽").first);
    const engine::Color3B orange = *framework::ColorUtils::getColorByQuality(5);
    EXPECT_EQ(name->getTextColor().r, orange.r);
    EXPECT_EQ(name->getTextColor().g, orange.g);
    EXPECT_DOUBLE_EQ(portrait->getPositionY(), HeroGetPanel::PORTRAIT_LIFT);
    auto* talent = panel().child<engine::Text>("mainPanel/infoTxt");
    ASSERT_NE(talent, nullptr);
    EXPECT_EQ(talent->getString(),
              game->services().configData().getConfigById("HeroGiftConfig", Value(22)).getText("info"));
    stage.render("HeroGetPanel-reveal");
}

}  // namespace
}  // namespace entrytest
