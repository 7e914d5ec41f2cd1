// The function-unlock popup as the effect queue plays it: the functions of
// the level reached as cards, each revealed half a second after the one
// before with its toolbar icon, description and opened mark; touches within
// 1.5 s are ignored, the next one closes the popup and the queue goes on
// 100 ms later.
#include "modules/unlock/panel/UnlockPanel.h"

#include <gtest/gtest.h>

#include "ActivityScreenFixture.h"
#include "engine/ui/Text.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/EffectQueueManager.h"
#include "modules/unlock/UnlockModule.h"
#include "modules/unlock/view/UnlockView.h"

namespace entrytest {
namespace {

using engine::Value;
using game::UnlockPanel;

struct UnlockModuleTest : ActivityScreenFixture {
    UnlockModuleTest() {
        loginWith({{game::PlayerPowerDefine::POWER_level, 7}}, "itemList", Value::list());
    }
    // Queues the popup as the role and building stores do.
    void queueUnlock(int64_t openType, int64_t openLevel) {
        game->effectQueueManager().addEffect(
            game::EffectQueueType::UNLOCK, engine::Callback::lambda([this](const Value& record) {
                send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT,
                     Value::map({{"moduleName", "UnlockModule"}, {"extraMsg", record}}));
            }),
            Value::map({{"openType", openType}, {"openLevel", openLevel}}));
    }
    game::UnlockModule* module() { return dynamic_cast<game::UnlockModule*>(state()->getModule("UnlockModule")); }
    UnlockPanel& panel() { return *module()->getUnlockView()->getUnlockPanel(); }
    bool popupShown() { return module() && module()->isModuleVisible(); }
    // In frames of 1/60 s: the fixture's own step is too coarse for the reveals.
    void advance(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) stage.director.stepFrame(1.0 / 60);
    }
    // Until the queue has opened the popup; the time from then on is the popup's own.
    void untilShown() {
        for (int frames = 0; frames < 60 && !popupShown(); ++frames) advance(1.0 / 60);
        ASSERT_TRUE(popupShown());
    }
    std::vector<bool> cardsShown() {
        std::vector<bool> shown;
        for (int i = 1; i <= UnlockPanel::CARDS; ++i) {
            engine::Node* card = panel().child("mainPanel/funPanel" + std::to_string(i));
            shown.push_back(card && card->isVisible());
        }
        return shown;
    }
    std::string cardText(int i) {
        auto* text = panel().child<engine::Text>("mainPanel/funPanel" + std::to_string(i) + "/infoTxt");
        return text ? text->getString() : "";
    }
    bool markShown(int i, const char* mark) {
        engine::Node* node = panel().child("mainPanel/funPanel" + std::to_string(i) + "/" + mark);
        return node && node->isVisible();
    }
    bool queueDone() { return game->effectQueueManager().isComplete(); }
};

TEST_F(UnlockModuleTest, LevelEightRevealsItsTwoFunctionsHalfASecondApartAndClosesOnATouchAfterTheGuard) {
    queueUnlock(1, 8);
    untilShown();
    const auto row = [&](int64_t id) {
        return game->services().configData().getConfigById("NewFunctionOpenConfig", Value(id)).getText("info");
    };
    EXPECT_EQ(cardsShown(), (std::vector<bool>{false, false, false}));
    advance(0.45);
    EXPECT_EQ(cardsShown(), (std::vector<bool>{false, false, false}));
    advance(0.1);
    EXPECT_EQ(cardsShown(), (std::vector<bool>{true, false, false}));
    advance(0.5);
    EXPECT_EQ(cardsShown(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(cardText(1), row(4));
    EXPECT_EQ(cardText(2), row(5));
    for (int i : {1, 2}) {
        EXPECT_TRUE(markShown(i, "openImg")) << i;
        EXPECT_FALSE(markShown(i, "nextImg")) << i;
    }
    EXPECT_FALSE(panel().isAnimationStopped());

    tap(panel().getPanelRoot());
    EXPECT_TRUE(popupShown()) << "a touch at 1.05 s is ignored";
    advance(0.55);
    stage.render("UnlockPanel-cards");
    tap(panel().getPanelRoot());
    EXPECT_FALSE(popupShown()) << "a touch at 1.6 s closes";
    EXPECT_TRUE(panel().isAnimationStopped());
    EXPECT_FALSE(queueDone()) << "the queue moves on 100 ms later";
    advance(0.15);
    EXPECT_TRUE(queueDone());
}

TEST_F(UnlockModuleTest, ALaterPopupFillsTheCardsAnewAndLeavesThoseWithoutAFunctionHidden) {
    queueUnlock(1, 8);
    untilShown();
    advance(1.6);
    tap(panel().getPanelRoot());
    // The command centre at level 4 opens one function.
    queueUnlock(2, 4);
    untilShown();
    advance(1.6);
    EXPECT_EQ(cardsShown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(cardText(1), game->services().configData().getConfigById("NewFunctionOpenConfig", Value(int64_t{15})).getText("info"));
}

}  // namespace
}  // namespace entrytest
