// The new-player tutorial against the development server, played as a
// player plays it: every tap lands where the overlay points (the highlighted
// widget, or the adviser's box of a dialogue); a battle the tutorial starts,
// whose screen stands above the overlay, is left by its own exit button once
// the tutorial has taken its result, a celebration popup above the overlay
// is closed by a tap, and a box that asks above it is answered yes. A client
// that quits in the middle of it goes on from what it stored when it starts
// again.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ClientRun.h"
#include "engine/core/Value.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/WidgetPath.h"
#include "framework/event/MsgCenter.h"
#include "framework/module/BasicModule.h"
#include "framework/module/BasicPanel.h"
#include "game/events/AppEvent.h"
#include "game/manager/LocalDBManager.h"
#include "modules/guide/panel/GuidePanel.h"
#include "support/devserver/DevHeroes.h"
#include "support/devserver/DevRole.h"

namespace {

using namespace entrytest;
using engine::Value;

constexpr int TUTORIAL = 104;
constexpr int GIFT_CLAIM = 20301;
constexpr int STEP_LOG = 10002;
// Frames to wait for the overlay's next drawing: the longest wait is a
// battle's replay behind a battle-exit step.
constexpr int DRAWING_FRAMES = 7200;
// More taps than the tutorial asks for: one that lands nowhere (a popup
// still guarded) is tried again, a player's pace apart.
constexpr double TAP_SECONDS = 0.25;
constexpr int MAX_TAPS = 300;

// A node shown on screen: it and every ancestor visible.
bool onScreen(engine::Node* node) {
    for (engine::Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return node != nullptr;
}

engine::Vec2 middleOf(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

// The client's side of the tutorial: the steps it logs and the claims it
// sends, and the taps a player makes where the overlay points.
class TutorialPlayer {
public:
    explicit TutorialPlayer(ClientRun& run) : _run(run) { listen(); }

    // The tutorial's step logs (the game logs other events under the same
    // command) and the gift claims; after a restart, call it again for the
    // new client.
    void listen() {
        _run.boot->game()->getMsgCenter().addEventListener(
            std::string(game::AppEvent::NET_EVENT), std::string(game::AppEvent::NET_SEND_DATA),
            engine::Callback::lambda([this](const Value& r) {
                const int64_t event = r["obj"]["eventId"].asInt();
                if (r["cmdId"].asInt() == STEP_LOG && event / 1000 == TUTORIAL) steps.push_back(event);
                if (r["cmdId"].asInt() == GIFT_CLAIM) ++claims;
            }));
    }

    // Taps where the overlay points until `done`, the tutorial's end, or an
    // overlay that draws nothing to tap for too long (false).
    bool playUntil(const std::function<bool()>& done) {
        for (int taps = 0; !done() && _run.state()->isGuideRunning(); ++taps) {
            if (taps == MAX_TAPS) {
                ADD_FAILURE() << "the taps do not move the tutorial on from step " << snapshot();
                return false;
            }
            std::optional<engine::Vec2> at;
            const bool drawn = _run.pumpUntil([&] {
                at = battleExit();
                if (!at) at = celebration();
                if (!at) at = askingBox();
                if (!at) at = pointedAt();
                return at || done() || !_run.state()->isGuideRunning();
            }, DRAWING_FRAMES);
            if (!drawn) {
                ADD_FAILURE() << "the overlay draws nothing to tap at step " << snapshot();
                return false;
            }
            if (!at) continue;
            _run.stage.director.getTouchDispatcher().tap(*at);
            _run.stepSeconds(TAP_SECONDS, 1.0 / 60);
        }
        return done();
    }
    // Through the step of that number (from 1) of the tutorial's list.
    bool playThrough(int step) {
        return playUntil([this, step] { return !steps.empty() && steps.back() > TUTORIAL * 1000 + step; });
    }

    std::string snapshot() const {
        return _run.boot->services()->localDB().getValueForKey("guideSnapshot").value_or("");
    }

    std::vector<int64_t> steps;
    int claims = 0;

private:
    game::GuidePanel* overlay() const {
        framework::BasicModule* module = _run.state()->getModule("GuideModule");
        if (!module || !_run.state()->isModuleShow("GuideModule")) return nullptr;
        return dynamic_cast<game::GuidePanel*>(module->getPanel(game::GuidePanel::NAME));
    }

    // Where the overlay points, while it takes a tap: the highlight's circle
    // with its tip shown, or the box of a dialogue.
    std::optional<engine::Vec2> pointedAt() const {
        game::GuidePanel* panel = overlay();
        if (!panel || !panel->isVisible() || panel->isTouchBlocked()) return std::nullopt;
        engine::Node* circle = panel->getChildByName("areaClickPanel/circleImg");
        if (onScreen(circle) && onScreen(panel->getChildByName("areaClickPanel/infoTxt")))
            return circle->getParent()->convertToWorldSpace(circle->getPosition());
        for (const char* box : {"onlyDialogPanel", "dialogPanel"}) {
            if (engine::Node* node = panel->getChildByName(box); onScreen(node)) return middleOf(node);
        }
        return std::nullopt;
    }

    // The exit of a battle's result once the tutorial has taken it (its
    // battle-exit step withdraws the published button and goes on).
    std::optional<engine::Vec2> battleExit() const {
        framework::BasicModule* battle = _run.state()->getModule("BattleModule");
        if (!battle || !_run.state()->isModuleShow("BattleModule")) return std::nullopt;
        framework::BasicPanel* result = battle->getPanel("BattleResultPanel");
        if (!result || !result->isVisible() || result->getStoredWidget("exitBtn")) return std::nullopt;
        engine::Node* exit = result->getChildByName("mainPanel/exitBtn");
        if (!onScreen(exit)) return std::nullopt;
        return middleOf(exit);
    }

    // A celebration the effect queue shows above the overlay (a function
    // unlock, a new hero), which a tap closes once it is all out; the
    // tutorial's next step waits for the queue.
    std::optional<engine::Vec2> celebration() const {
        for (const char* popup : {"UnlockModule", "HeroGetModule"}) {
            if (_run.state()->isModuleShow(popup)) return engine::Vec2(320, 480);
        }
        return std::nullopt;
    }

    // A box that asks above the overlay (a step's target without what it
    // needs offers to pay instead): the player says yes, as the tutorial
    // leads him to do what the box offers.
    std::optional<engine::Vec2> askingBox() const {
        engine::Widget* ok = shownNamed(_run.state()->getLayer("uiTopLayer"), "okBtn");
        if (!ok) return std::nullopt;
        return middleOf(ok);
    }

    ClientRun& _run;
};

// The new-player gift's popup on the top layer: its title shown.
bool giftShown(ClientRun& run) {
    engine::Node* top = run.state()->getLayer("uiTopLayer");
    if (!top) return false;
    for (const auto& child : top->getChildren()) {
        auto* popup = dynamic_cast<engine::Widget*>(child.get());
        if (child->getName() == "root" && popup && onScreen(engine::findWidgetByPath(popup, "mainPanel/Image_11/titleImg")))
            return true;
    }
    return false;
}

TEST(EntryToCityTest, TutorialPlayedToItsGift) {
    constexpr int STEPS = 98;
    ClientRun run;
    TutorialPlayer player(run);
    testsupport::DevRole* role = createTheRoleIntoItsTutorial(run);
    ASSERT_NE(role, nullptr);
    // The bandit camp's battle, then the second recruiting's count.
    ASSERT_TRUE(player.playThrough(16));
    run.stepSeconds(3, 1.0 / 60);
    run.stage.render("tutorial-battle");
    ASSERT_TRUE(player.playThrough(55));
    run.stepSeconds(1, 1.0 / 60);
    run.stage.render("tutorial-barracks");
    // The gift's popup goes in about 2.3 s, so it is looked for on every frame.
    bool gift = false;
    const auto giftSeen = [&] { return gift = gift || giftShown(run); };
    ASSERT_TRUE(player.playUntil([&] {
        giftSeen();
        return !run.state()->isGuideRunning();
    })) << "at step " << player.snapshot();
    ASSERT_TRUE(run.pumpUntil(giftSeen, 600)) << "the gift's popup shows";
    run.stage.render("tutorial-gift");
    EXPECT_EQ(player.claims, 1);
    EXPECT_TRUE(role->tutorialRewarded);
    std::vector<int64_t> inOrder;
    for (int step = 1; step <= STEPS; ++step) inOrder.push_back(TUTORIAL * 1000 + step);
    EXPECT_EQ(player.steps, inOrder) << "every step logged once, in order, and no skip";
    EXPECT_EQ(run.boot->services()->localDB().getValueForKey("guide104"), "true");
    EXPECT_EQ(player.snapshot(), "") << "the ended guide leaves no snapshot";
    EXPECT_FALSE(run.state()->isModuleShow("GuideModule"));
    EXPECT_EQ(role->item(4051), 0) << "the recruit book was used";
    bool placed = false;
    for (const auto& [id, hero] : role->state<testsupport::DevHeroes>().heroes())
        placed = placed || hero["heroPosition"].asInt() == 1;
    EXPECT_TRUE(placed) << "a hero stands on troop position 1";
}

TEST(EntryToCityTest, TutorialResumedAfterRestart) {
    constexpr int LEFT_AT = 37;  // in the campaign's first chapter, its first stage's team set
    ClientRun run;
    TutorialPlayer player(run);
    testsupport::DevRole* role = createTheRoleIntoItsTutorial(run);
    ASSERT_NE(role, nullptr);
    ASSERT_TRUE(player.playThrough(LEFT_AT - 1));
    ASSERT_EQ(player.snapshot(), std::to_string(TUTORIAL) + "-" + std::to_string(LEFT_AT));
    EXPECT_EQ(player.claims, 0);

    run.restart();
    player.listen();
    player.steps.clear();
    ASSERT_TRUE(run.pumpUntil([&] { return run.sceneEntries == 1 && cityOnScreen(run); }, 3600));
    // The stored done key says the tutorial has run on this device: the
    // steps left are not shown again, and the city claims the gift instead.
    ASSERT_TRUE(run.pumpUntil([&] { return role->tutorialRewarded; }));
    EXPECT_EQ(player.claims, 1);
    EXPECT_FALSE(run.state()->isGuideRunning());
    EXPECT_FALSE(run.state()->isModuleShow("GuideModule"));
    EXPECT_TRUE(player.steps.empty());
}

}  // namespace
